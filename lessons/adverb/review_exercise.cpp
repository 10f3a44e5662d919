// Review exercise E, page 38: the part of speech of each numbered yellow word, one
// of the five taught so far.
#include "lessons/adverb/review_exercise.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb::adverb {

// Hands the shared review form a paragraph with twenty numbered words and the part of speech of
// each. An answer belongs to a word by position alone: {13.completely } takes the thirteenth
// answer, "adverb", and {14.calm.  } the fourteenth, "adjective". A word added in the middle
// therefore means renumbering those after it and inserting its answer at the same place.
// Punctuation and following blanks sit inside the braces, so {1.disciples }{2.sailed } needs no
// blank between the two. Each answer is one of the five names in the instructions, spelled the
// same way.
const ReviewExercise kReviewE = forms::review({
    .heading = " Review exercise E.  ",
    .instruction_rows = {{"     For each numbered yellow word, type its part of speech: {noun,}"},
                         {"     {pronoun, adjective, verb, }or {adverb}.  Type it beside the word's"},
                         {"     number below the paragraph and press Enter.  You will not be able to"},
                         {"     change an answer after you press Enter, so make sure that each word"},
                         {"     is spelled correctly before you press Enter."}},
    .paragraph = {
                  "          One evening Jesus and his {1.disciples }{2.sailed }across the lake.",
                  "     Jesus was {3.weary, }and he lay in the back of the boat and slept",
                  "     {4.peacefully.  }{5.Suddenly }a {6.fierce }{7.storm }arose.  The wind howled",
                  "     {8.wildly, }and the waves {9.crashed }over the sides.  \"Teacher, help",
                  "     {10.us!  }{11.We }are sinking!\" the men cried.  Jesus spoke {12.firmly }to",
                  "     the wind and the waves, and the lake became {13.completely }{14.calm.  }",
                  "     Jesus asked {15.them }why they were {16.afraid.  }The disciples",
                  "     {17.whispered }in wonder, \"Even the wind and the {18.waves }do what he",
                  "     says!\"  We can {19.always }trust Jesus in the storms of {20.life.}"
            },
    .numbered_answers = {"noun", "verb", "adjective", "adverb", "adverb",
                         "adjective", "noun", "adverb", "verb", "pronoun",
                         "pronoun", "adverb", "adverb", "adjective", "pronoun",
                         "adjective", "verb", "noun", "adverb", "noun"},
    .go_back = "You should go back to page thirty-one and study adverbs again."});

}  // namespace zeb::adverb
