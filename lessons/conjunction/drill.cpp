// Exercise 25, page 48: is each word, or pair of words, a conjunction?
#include "lessons/conjunction/drill.hpp"

namespace zeb::conjunction {

// The pairs are shown with dots between their parts; the feedback starts two blanks
// after the longest, "neither ... nor".
const MarkingDrill kDrill{
    .heading = "     Exercise 25  ",
    .instruction = {.before_plus = "As each word or pair comes up on the screen, type ",
                    .after_plus = "for",
                    .before_minus = "     conjunctions or ",
                    .after_minus = "for a word that is not a conjunction."},
    .items = {{
        {.word = "and", .expected = '+', .praise = "Correct!",
         .reason = "No, it is a joining word.  ", .closing = "is a conjunction."},
        {.word = "or", .expected = '+', .praise = "Correct!",
         .reason = "No, it joins words or ideas.  ", .closing = "is a conjunction."},
        {.word = "happy", .expected = '-', .praise = "Correct!",
         .reason = "No, it modifies a noun.  ", .closing = "is an adjective."},
        {.word = "nor", .expected = '+', .praise = "Yes, you are correct!",
         .reason = "No, it joins negative ideas.  ", .closing = "is a conjunction."},
        {.word = "from", .expected = '-', .praise = "Correct!",
         .reason = "No, it relates a noun or pronoun to another word,\n"
                   "as in \"a letter from home.\"  ",
         .closing = "is a preposition."},
        {.word = "write", .expected = '-', .praise = "Correct again!",
         .reason = "No, it shows an action.  ", .closing = "is a verb."},
        {.word = "either ... or", .expected = '+', .praise = "Right!",
         .reason = "No, the pair gives a choice, as in \"either tea or\n"
                   "milk.\"  ",
         .closing = "is a correlative conjunction."},
        {.word = "both ... and", .expected = '+', .praise = "Right again!",
         .reason = "No, the pair joins two things, as in \"both you\n"
                   "and me.\"  ",
         .closing = "is a correlative conjunction."},
        {.word = "slowly", .expected = '-', .praise = "Yes, you are right!",
         .reason = "No, it modifies a verb.  ", .closing = "is an adverb."},
        {.word = "neither ... nor", .expected = '+', .praise = "Yes!  You are right.",
         .reason = "No, the pair joins two words or word groups.\n",
         .closing = "is a correlative conjunction."},
    }},
    .feedback_column = 27,
    .study_again = "     You need to study again from page 47.",
};

}  // namespace zeb::conjunction
