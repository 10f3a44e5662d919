// Exercise 13, page 24: is each word a verb?
#include "lessons/verb/drill.hpp"

namespace zeb::verb {

// Every word can be only one part of speech, whatever sentence it stands in.
const MarkingDrill kDrill{
    .heading = "     Exercise 13  ",
    .instruction = {.before_plus = "As each word comes up on the screen, type ",
                    .after_plus = "for",
                    .before_minus = "     verbs or ",
                    .after_minus = "for a word that is not a verb."},
    .items = {{
        {.word = "pray", .expected = '+', .praise = "Correct!",
         .reason = "No, it shows an action: talking to God.  ",
         .closing = "is a verb."},
        {.word = "erase", .expected = '+', .praise = "Correct!",
         .reason = "No, it tells what you do to a mistake.  ",
         .closing = "is a verb."},
        {.word = "happy", .expected = '-', .praise = "Correct!",
         .reason = "No, it describes a noun.  ",
         .closing = "is an adjective."},
        {.word = "forgive", .expected = '+', .praise = "Yes!  Jesus taught us to forgive one another.",
         .reason = "No, it tells what you do for someone who has\n"
                   "wronged you.  ",
         .closing = "is a verb."},
        {.word = "teacher", .expected = '-', .praise = "Correct!",
         .reason = "No, a teacher is a person.  ",
         .closing = "is a noun."},
        {.word = "they", .expected = '-', .praise = "Correct again!",
         .reason = "No, it stands for a noun.  ",
         .closing = "is a pronoun."},
        {.word = "realize", .expected = '+', .praise = "Right!",
         .reason = "No, it shows an action that takes place in the mind:\n"
                   "coming to understand something.  ",
         .closing = "is a verb."},
        {.word = "arrive", .expected = '+', .praise = "Right again!",
         .reason = "No, it shows an action: coming to a place.  ",
         .closing = "is a verb."},
        {.word = "gently", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it tells how something is done.  ",
         .closing = "is not a verb."},
        {.word = "obey", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, it tells what you do when you follow a rule\n"
                   "or a command.  ",
         .closing = "is a verb."},
    }},
    .feedback_column = 19,
    .study_again = "     You need to study again from page 23.",
};

}  // namespace zeb::verb
