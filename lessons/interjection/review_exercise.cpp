// Review Exercise H, page 61: the part of speech of each numbered yellow word.
#include "lessons/interjection/review_exercise.hpp"
#include "lessons/exercise_forms.hpp"

namespace zeb::interjection {

// Braces mark the coloured words, and in the paragraph each also carries its number. The answers
// go by position: {1.morning } is the first, "noun", and {20.Hallelujah!} the twentieth,
// "interjection". Adding, removing or moving a numbered word therefore means changing
// numbered_answers in step, or every later answer is marked against the wrong word. The blank
// after a word stays inside its braces. The go_back text has no indent of its own; the grade test
// expects it on the screen after seven blanks, below "You got 11 correct.  However, you missed 9."
const ReviewExercise kReviewH = forms::review({
    .heading = " Review exercise H.  ",
    .instruction_rows = {{"     For each numbered yellow word, type its part of speech, one of these:"},
                         {"     {noun, pronoun, adjective, verb, adverb, preposition, conjunction, }or"},
                         {"     {interjection, }beside its number below the paragraph.  Then press Enter."},
                         {"     You will not be able to change an answer after you press Enter, so make"},
                         {"     sure that each word is spelled correctly before you press Enter."}},
    .paragraph = {"          Early on Sunday {1.morning }the women {2.walked }to the tomb",
                  "     {3.with }spices.  {4.Suddenly }the earth shook, {5.and }an angel rolled",
                  "     the {6.heavy }stone away.  The guards {7.trembled }with fear.  The angel",
                  "     said, \"Do not be afraid.  Jesus is {8.not }here.  {9.He }has risen!\"",
                  "     The women ran {10.quickly }{11.toward }the city with fear and great joy.",
                  "     They told the {12.disciples }the {13.wonderful }news, {14.but }the men",
                  "     {15.doubted }{16.them.  }{17.Soon }Jesus came to the disciples, and their",
                  "     doubt turned to joy.",
                  // The cry is ours, said today, not a word of the story.
                  "          Today we can say, \"{18.Oh, }{19.he }is alive!  {20.Hallelujah!}\""},
    .prompts = forms::review_narrow_prompts(),
    .numbered_answers = {"noun", "verb", "preposition", "adverb", "conjunction",
                         "adjective", "verb", "adverb", "pronoun", "adverb",
                         "preposition", "noun", "adjective", "conjunction", "verb",
                         "pronoun", "adverb", "interjection", "pronoun", "interjection"},
    .go_back = "You should go back to page fifty-five and study interjections again.",
    // The student's answers 1-10 start two blanks after "preposition".
    .second_key_column = 41,
    .first_answer_column = 23});

}  // namespace zeb::interjection
