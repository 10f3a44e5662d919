// Review exercise F: the part of speech of each numbered yellow word. Only the six
// parts taught so far are asked for; the conjunction and the interjection come later.
#include "lessons/preposition/review_exercise.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace preposition {

const ReviewExercise kReviewF = forms::review({
    .heading = " Review exercise F.  ",
    .instruction_rows = {{"     For each numbered yellow word, type its part of speech: {noun, pronoun,}"},
                         {"     {adjective, verb, adverb, }or {preposition}.  Type it beside the word's"},
                         {"     number below the paragraph and press Enter.  You will not be able to"},
                         {"     change an answer after you press Enter, so make sure that each word"},
                         {"     is spelled correctly before you press Enter."}},
    .paragraph = {"          Paul and Silas {1.sat }{2.in }a dark {3.prison.  }At midnight {4.they }",
                  "     prayed and sang {5.hymns }{6.loudly.  }The {7.weary }prisoners listened",
                  "     {8.quietly.  }{9.Suddenly }a {10.great }earthquake {11.shook }the {12.jail.  }The",
                  "     doors flew open, and the chains fell {13.from }{14.everyone.  }The jailer",
                  "     {15.woke }and saw the {16.open }doors.  He {17.trembled }{18.with }fear.  Paul",
                  "     {19.told }him about {20.Jesus.}"},
    // "preposition" fits after each prompt, and each column's prompts stand clear of
    // the answers to their left.
    .prompts = {{.first = 1, .last = 5, .column = 1, .row = 15, .number_width = 6},
                {.first = 6, .last = 10, .column = 22, .row = 15, .number_width = 4},
                {.first = 11, .last = 15, .column = 41, .row = 15, .number_width = 4},
                {.first = 16, .last = 20, .column = 60, .row = 15, .number_width = 4}},
    .numbered_answers = {"verb", "preposition", "noun", "pronoun", "noun",
                         "adverb", "adjective", "adverb", "adverb", "adjective",
                         "verb", "noun", "preposition", "pronoun", "verb",
                         "adjective", "verb", "preposition", "verb", "noun"},
    .go_back = "You should go back to page thirty-nine and study prepositions again."});

}  // namespace preposition

}  // namespace zeb
