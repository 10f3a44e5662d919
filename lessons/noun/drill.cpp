// Exercise 1, page 2: is each word a noun?
#include "lessons/noun/drill.hpp"

namespace zeb::noun {

// Each .expected has to agree with its .closing: the six '+' words close with "is a noun.", the
// four '-' words with another part of speech. A .reason and its .closing are two parts of one
// explanation with room for the word between them, as in "so " + Jesus + "is a noun."; that is why
// the reasons end in blanks and the closings have no subject. The two long reasons carry their own
// line break. The instruction is cut into four pieces so that the plus and minus signs can stand
// between them, and the blanks at the cuts are part of the layout.
const MarkingDrill kDrill{
    .heading = "     Exercise 1  ",
    .instruction = {.before_plus = "As each word comes up on the screen, type ",
                    .after_plus = "for",
                    .before_minus = "     nouns or ",
                    .after_minus = "for a word that is not a noun."},
    .items = {{
        {.word = "dog", .expected = '+', .praise = "Correct!",
         .reason = "No, a dog is a thing you can see.  ",
         .closing = "is a noun."},
        {.word = "tree", .expected = '+', .praise = "Correct!",
         .reason = "No, a tree is a thing you can touch.  ",
         .closing = "is a noun."},
        {.word = "silly", .expected = '-', .praise = "Correct!",
         .reason = "No, it tells what someone is like.  ",
         .closing = "is an adjective."},
        {.word = "Jesus", .expected = '+', .praise = "Praise the Lord!  Yes, we can have Jesus, can't we!",
         .reason = "No, this word is the name of a person.  Names of people,\n"
                 "places and things are nouns, so ",
         .closing = "is a noun."},
        {.word = "funny", .expected = '-', .praise = "Correct!",
         .reason = "No, it tells what a joke is like.  ",
         .closing = "is an adjective."},
        {.word = "invite", .expected = '-', .praise = "Correct again!",
         .reason = "No, it is not a person, place or thing.  It shows an action,\n"
                 "something you do.  ",
         .closing = "is a verb."},
        {.word = "car", .expected = '+', .praise = "Right!",
         .reason = "No, a car is a thing you can ride in.  ",
         .closing = "is a noun."},
        {.word = "horse", .expected = '+', .praise = "Right again!",
         .reason = "No, a horse is an animal, a living thing.  ",
         .closing = "is a noun."},
        {.word = "quickly", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it tells how something is done.  ",
         .closing = "is an adverb."},
        {.word = "gold", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, gold is a metal, a thing you can touch.  ",
         .closing = "is a noun."},
    }},
    .feedback_column = 19,
    .study_again = "     You need to study again from page 1.",
};

}  // namespace zeb::noun
