// Exercise 29, page 56: is each word an interjection?
#include "lessons/interjection/drill.hpp"

namespace zeb::interjection {

// Only words with one part of speech: "wow", "hooray" and "well" can also be nouns,
// verbs or adverbs, so they are not items here.
const MarkingDrill kDrill{
    .heading = "     Exercise 29  ",
    .instruction = {.before_plus = "As each word comes up on the screen, type ",
                    .after_plus = "for",
                    .before_minus = "     interjections or ",
                    .after_minus = "for a word that is not an interjection."},
    .items = {{
        {.word = "ouch", .expected = '+', .praise = "Correct!",
         .reason = "No, it is a cry of pain.  ", .closing = "is an interjection."},
        {.word = "oops", .expected = '+', .praise = "Correct!",
         .reason = "No, it is a cry after a mistake.  ",
         .closing = "is an interjection."},
        {.word = "quietly", .expected = '-', .praise = "Correct!",
         .reason = "No, it tells how something is done.  ",
         .closing = "is an adverb."},
        {.word = "alas", .expected = '+', .praise = "Yes, you are correct!",
         .reason = "No, it shows sorrow.  ", .closing = "is an interjection."},
        {.word = "from", .expected = '-', .praise = "Correct!",
         .reason = "No, it relates a noun or pronoun to another word,\n"
                   "as in \"a letter from home.\"  ",
         .closing = "is a preposition."},
        {.word = "because", .expected = '-', .praise = "Correct again!",
         .reason = "No, it joins a clause to the rest of the sentence.\n",
         .closing = "is a conjunction."},
        {.word = "yikes", .expected = '+', .praise = "Right!",
         .reason = "No, it shows fright or surprise.  ",
         .closing = "is an interjection."},
        {.word = "aha", .expected = '+', .praise = "Right again!",
         .reason = "No, it shows sudden understanding.  ",
         .closing = "is an interjection."},
        {.word = "mountain", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it names a place or thing.  ", .closing = "is a noun."},
        {.word = "phew", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, it shows relief.  ", .closing = "is an interjection."},
    }},
    .feedback_column = 20,
    .study_again = "     You need to study again from page 55.",
};

}  // namespace zeb::interjection
