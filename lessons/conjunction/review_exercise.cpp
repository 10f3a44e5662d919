// Review Exercise G, page 54: the part of speech of each numbered yellow word.
#include "lessons/conjunction/review_exercise.hpp"
#include "lessons/exercise_forms.hpp"

namespace zeb::conjunction {

// Answers pair with marked words by position: run k of the paragraph takes entry k of
// numbered_answers, so {4.but } goes with "conjunction" and {20.blessed } with "verb". Adding,
// dropping or moving a marked word means renumbering the runs and shifting the answers to match.
// Some answers rest on the sentence around the word: "for" is a preposition because "the food" is
// its object, while "until" is a conjunction because the clause "they were full" follows it. Each
// label must be spelled as in the instruction rows, since those are the words the student is told
// to type.
const ReviewExercise kReviewG = forms::review({
    .heading = " Review exercise G.  ",
    .instruction_rows = {{"     For each numbered yellow word, type its part of speech, one of these:"},
                         {"     {noun, pronoun, adjective, verb, adverb, preposition, }or {conjunction,}"},
                         {"     beside its number below the paragraph.  Then press Enter.  You will not"},
                         {"     be able to change an answer after you press Enter, so make sure that"},
                         {"     each word is spelled correctly before you press Enter."}},
    .paragraph = {"          A large {1.crowd }followed Jesus to a hill {2.beside }the lake.",
                  "     The people were {3.hungry, }{4.but }the disciples could {5.not }feed",
                  "     {6.them.  }A {7.boy }had five {8.small }loaves and two fish.  Jesus",
                  "     {9.thanked }God {10.for }the food, {11.and }the disciples passed it to",
                  "     the people.  The people ate {12.until }{13.they }were full.",
                  "     {14.Afterward }the disciples {15.gathered }the {16.leftover }pieces",
                  "     {17.into }twelve {18.baskets.  }God {19.richly }{20.blessed }the small meal."},
    .prompts = forms::review_narrow_prompts(),
    .numbered_answers = {"noun", "preposition", "adjective", "conjunction", "adverb",
                         "pronoun", "noun", "adjective", "verb", "preposition",
                         "conjunction", "conjunction", "pronoun", "adverb", "verb",
                         "adjective", "preposition", "noun", "adverb", "verb"},
    .go_back = "You should go back to page forty-seven and study conjunctions again.",
    // The student's answers 1-10 start two blanks after "preposition".
    .second_key_column = 41,
    .first_answer_column = 23});

}  // namespace zeb::conjunction
