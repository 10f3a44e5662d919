// Exercise 17, page 32: is the green word of each phrase an adverb? Each word
// stands in a phrase that fixes its use, since many words are adverbs in one
// place and adjectives in another.
#include "lessons/adverb/drill.hpp"


namespace zeb::adverb {

// Some explanations take two rows, but with every answer wrong nothing scrolls: the
// counts stand above the lesson's prompt.
const MarkingDrill kDrill{
    .heading = "     Exercise 17  ",
    .instruction = {.before_plus = "As each phrase comes up on the screen, type ",
                    .after_plus = "if the",
                    .before_minus = "     green word is an adverb or ",
                    .after_minus = "if the green word is not an adverb."},
    .items = {{
        {.word = "quietly", .rest = "prayed", .expected = '+', .praise = "Correct!",
         .reason = "No, it tells how someone prayed, so it modifies\n"
                 "the verb \"prayed.\"  ",
         .closing = "is an adverb."},
        {.word = "very", .rest = "cold night", .expected = '+', .praise = "Correct!",
         .reason = "No, it modifies the adjective \"cold\" by telling\n"
                 "how cold the night is.  ",
         .closing = "is an adverb."},
        {.word = "friendly", .rest = "neighbor", .expected = '-', .praise = "Correct!",
         .reason = "No, it modifies a noun.  ",
         .closing = "is an adjective."},
        {.word = "always", .rest = "smiles", .expected = '+', .praise = "Yes, you are correct!",
         .reason = "No, it modifies the verb \"smiles\" by telling\n"
                 "when.  ",
         .closing = "is an adverb."},
        {.word = "fast", .rest = "car", .expected = '-', .praise = "Correct!",
         .reason = "No, it modifies the noun \"car\" by telling what\n"
                 "kind of car.  ",
         .closing = "is an adjective here."},
        {.word = "clapped", .rest = "happily", .expected = '-', .praise = "Correct again!",
         .reason = "No, it shows an action.  ",
         .closing = "is a verb."},
        {.word = "too", .rest = "heavy", .expected = '+', .praise = "Right!",
         .reason = "No, it tells to what extent.  ",
         .closing = "is an adverb."},
        {.word = "quite", .rest = "quickly", .expected = '+', .praise = "Right again!",
         .reason = "No, it tells to what extent.  ",
         .closing = "is an adverb."},
        {.word = "lily", .rest = "of the field", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it names a flower.  ",
         .closing = "is a noun."},
        {.word = "not", .rest = "ready", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, it modifies the adjective \"ready,\" and\n"
                 "that is the work of an adverb.  ",
         .closing = "is an adverb."},
    }},
    .feedback_column = 29,
    .study_again = "     You need to study again from page 31.",
};

}  // namespace zeb::adverb
