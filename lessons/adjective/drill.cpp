// Exercise 9, page 17: is the green word of each phrase an adjective?
#include "lessons/adjective/drill.hpp"

namespace zeb::adjective {

// An item expects '+' when its word is an adjective and '-' otherwise. Each reason opens with
// "No," because it answers a wrong key, and the closing starts with a verb so that the item's word
// can be its subject: "easily" gives No, "easily" does not modify a noun or pronoun. Reasons are
// broken by hand to fit from column 28: the longest line, the one for "game", has 52 characters
// and ends at column 79. Keep the order of the items, since "Correct again!" follows a "Correct!"
// and "Right again!" follows a "Right!".
const MarkingDrill kDrill{
    .heading = "     Exercise 9  ",
    .instruction = {.before_plus = "As each phrase comes up on the screen, type ",
                    .after_plus = "if the",
                    .before_minus = "     green word is an adjective or ",
                    .after_minus = "if the green word is not an adjective."},
    .items = {{
        {.word = "funny", .rest = "picture", .expected = '+', .praise = "Correct!",
         .reason = "No, it modifies the noun \"picture\" by telling what\n"
                 "kind of picture it is.  ",
         .closing = "is an adjective."},
        {.word = "windy", .rest = "day", .expected = '+', .praise = "Correct!",
         .reason = "No, it modifies the noun \"day\" by telling what kind\n"
                 "of day it is.  ",
         .closing = "is an adjective."},
        {.word = "easily", .rest = "done", .expected = '-', .praise = "Correct!",
         .reason = "No, ",
         .red = RedWord::Quoted, .closing = "does not modify a noun or pronoun."},
        {.word = "ten", .rest = "men", .expected = '+', .praise = "Yes, you are correct!",
         .reason = "No, it modifies the noun \"men\" by telling how many\n"
                 "men there are.  ",
         .closing = "is an adjective."},
        {.word = "Go", .rest = "quickly.", .expected = '-', .praise = "Correct!",
         .reason = "No, it tells someone what to do.  ",
         .closing = "is a verb."},
        {.word = "Jump", .rest = "up.", .expected = '-', .praise = "Correct again!",
         .reason = "No, it names an action.  ",
         .closing = "is a verb."},
        {.word = "great", .rest = "game", .expected = '+', .praise = "Right!",
         .reason = "No, it modifies the noun \"game\" by telling what kind\n"
                 "of game it was.  ",
         .closing = "is an adjective."},
        {.word = "biggest", .rest = "house", .expected = '+', .praise = "Right again!",
         .reason = "No, it modifies the noun \"house\" by comparing it\n"
                 "with other houses.  ",
         .closing = "is an adjective."},
        {.word = "desk", .rest = "in the room", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it names a thing in the room.  ",
         .closing = "is a noun."},
        {.word = "green", .rest = "trees", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, it modifies the noun \"trees\" by telling what\n"
                 "the trees look like.  ",
         .closing = "is an adjective."},
    }},
    .feedback_column = 28,
    .study_again = "     You need to study again from page 16.",
};

}  // namespace zeb::adjective
