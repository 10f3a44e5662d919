// Exercise 5, page 10: is each word a pronoun?
#include "lessons/pronoun/drill.hpp"

namespace zeb::pronoun {

// Ten words, six expecting '+' and four expecting '-'. The reasons open with "No," and so answer a
// wrong key, while praise answers a right one. The closing is the end of a sentence about the
// word, as in "he" and "is a pronoun.", so it must read well after the word. A reason ends in two
// spaces to let that sentence follow on the same row, or in a newline to put it on the next, as
// for "it", whose reason fills most of a row. "Jim" expects '-' because a name is a noun, and it
// is the one item that sets RedWord::Quoted.
const MarkingDrill kDrill{
    .heading = "     Exercise 5  ",
    .instruction = {.before_plus = "As each word comes up on the screen, type ",
                    .after_plus = "for",
                    .before_minus = "     pronouns or ",
                    .after_minus = "for a word that is not a pronoun."},
    .items = {{
        {.word = "he", .expected = '+', .praise = "Correct!",
         .reason = "No, it stands for a man or boy.  ",
         .closing = "is a pronoun."},
        {.word = "she", .expected = '+', .praise = "Correct!",
         .reason = "No, it stands for a woman or girl.  ",
         .closing = "is a pronoun."},
        {.word = "Jim", .expected = '-', .praise = "Correct!",
         .reason = "No, it is the name of a person.  ",
         .red = RedWord::Quoted, .closing = "is a proper noun."},
        {.word = "it", .expected = '+', .praise = "Yes, you are correct!",
         .reason = "No, it takes the place of the name of a thing or an animal.\n",
         .closing = "is a pronoun."},
        {.word = "run", .expected = '-', .praise = "Correct!",
         .reason = "No, it shows an action, something you do.  ",
         .closing = "is a verb."},
        {.word = "laugh", .expected = '-', .praise = "Correct again!",
         .reason = "No, it shows an action, something you do.  ",
         .closing = "is a verb."},
        {.word = "they", .expected = '+', .praise = "Right!",
         .reason = "No, it takes the place of the names of two or more people\n"
                 "or things.  ",
         .closing = "is a pronoun."},
        {.word = "I", .expected = '+', .praise = "Right again!",
         .reason = "No, it stands for your own name.  ",
         .closing = "is a pronoun."},
        {.word = "food", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it names a thing that you can eat.  ",
         .closing = "is a noun."},
        {.word = "you", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, it takes the place of the name of the person you are\n"
                 "talking to.  ",
         .closing = "is a pronoun."},
    }},
    .feedback_column = 17,
    .study_again = "     You need to study again from page 9.",
};

}  // namespace zeb::pronoun
