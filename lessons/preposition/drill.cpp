// Exercise 21, page 40: is the green word of each phrase a preposition?
#include "lessons/preposition/drill.hpp"

namespace zeb::preposition {

// The sign in expected must agree with closing: each '+' item closes with "is a preposition." and
// each '-' item names another part of speech. After a wrong answer the reason is followed by the
// word, capitalised, and then closing, so a reason ends in two blanks or a line break. "Quietly"
// needs the break: from column 28 its reason takes 32 columns, and with two blanks, "Quietly " and
// "is an adverb." the line would run to column 82 of an 80-column screen. The drill test types its
// keys in the order of these items, so reordering them changes its score.
const MarkingDrill kDrill{
    .heading = "     Exercise 21  ",
    .instruction = {.before_plus = "As each item comes up on the screen, type ",
                    .after_plus = "if the",
                    .before_minus = "     green word is a preposition or ",
                    .after_minus = "if the green word is not a preposition."},
    .items = {{
        {.word = "across", .rest = "the river", .expected = '+', .praise = "Correct!",
         .reason = "No, \"river\" is its object.  ",
         .closing = "is a preposition."},
        {.word = "under", .rest = "the bed", .expected = '+', .praise = "Correct!",
         .reason = "No, it shows where something is in relation to\n"
                   "\"bed,\" its object.  ",
         .closing = "is a preposition."},
        {.word = "sang", .rest = "a hymn", .expected = '-', .praise = "Correct!",
         .reason = "No, it shows an action.  ",
         .closing = "is a verb."},
        {.word = "toward", .rest = "the door", .expected = '+', .praise = "Yes, you are correct!",
         .reason = "No, \"door\" is its object.  ",
         .closing = "is a preposition."},
        {.word = "happy", .rest = "children", .expected = '-', .praise = "Correct!",
         .reason = "No, it modifies \"children.\"  ",
         .closing = "is an adjective."},
        {.word = "quietly", .rest = "prayed", .expected = '-', .praise = "Correct again!",
         .reason = "No, it tells how someone prayed.\n",
         .closing = "is an adverb."},
        {.word = "with", .rest = "his friends", .expected = '+', .praise = "Right!",
         .reason = "No, \"friends\" is its object.  ",
         .closing = "is a preposition."},
        {.word = "during", .rest = "the storm", .expected = '+', .praise = "Right again!",
         .reason = "No, it tells when something happens in relation\n"
                   "to \"storm,\" its object.  ",
         .closing = "is a preposition."},
        {.word = "they", .rest = "laughed", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it replaces a noun.  ",
         .closing = "is a pronoun."},
        {.word = "from", .rest = "Jerusalem", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, it begins a phrase and has an object,\n"
                   "\"Jerusalem.\"  ",
         .closing = "is a preposition."},
    }},
    .feedback_column = 28,
    .study_again = "     You need to study again from page 39.",
};

}  // namespace zeb::preposition
