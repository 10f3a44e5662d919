// Review Exercise H, page 61: the part of speech of each numbered yellow word.
#include "lessons/interjection/entries.hpp"
#include "lessons/interjection/review_exercise.hpp"
#include "lessons/exercise_forms.hpp"

namespace zeb::interjection {

// The numbers in the paragraph's braces and the rows of .numbered have to run in step: the third
// marked word is "with", and the third row gives "with" as a preposition. The rows hold the bare
// word, so "Oh," and "Hallelujah!" lose their marks there, but keep the case of the paragraph:
// "He" is 9 and "he" is 13. "preposition" has eleven letters, so two blanks before column 23 put
// the first ten parts of speech at column 10. "interjection" is one letter longer and stands at 12
// and 14; moved into the first ten, it would leave just one blank.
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
                  "     Their hearts sang, \"{12.Oh, }{13.he }is alive!  {14.Hallelujah!}\"  They told",
                  "     the {15.disciples }the {16.wonderful }news, {17.but }the men {18.doubted }{19.them.}",
                  "     {20.Soon }Jesus came to the disciples, and their doubt turned to joy."},
    .prompts = forms::review_narrow_prompts(),
    .numbered = {{"morning", "noun"}, {"walked", "verb"}, {"with", "preposition"},
                 {"Suddenly", "adverb"}, {"and", "conjunction"}, {"heavy", "adjective"},
                 {"trembled", "verb"}, {"not", "adverb"}, {"He", "pronoun"}, {"quickly", "adverb"},
                 {"toward", "preposition"}, {"Oh", "interjection"}, {"he", "pronoun"},
                 {"Hallelujah", "interjection"}, {"disciples", "noun"}, {"wonderful", "adjective"},
                 {"but", "conjunction"}, {"doubted", "verb"}, {"them", "pronoun"},
                 {"Soon", "adverb"}},
    .go_back = "You should go back to page fifty-five and study interjections again.",
    // The student's answers 1-10 start two blanks after "preposition".
    .second_key_column = 41,
    .first_answer_column = 23});

// The shared runner does the work, so a change to this exercise's wording, key or columns belongs
// in the record above.
void review_exercise_h(Console& con) { run_review_exercise(con, kReviewH); }

}  // namespace zeb::interjection
