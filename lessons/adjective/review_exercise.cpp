// Review exercise C: is each numbered yellow word a noun, a pronoun or an adjective?
#include "lessons/adjective/review_exercise.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace adjective {

// The number inside each pair of braces is the word's place in numbered_answers, counting from 1:
// {17.dark } takes the 17th answer, "adjective". There are 20 numbered words and 20 answers, so
// adding or removing a word means renumbering the ones after it and changing the list to match.
// Answers follow the word's use in this sentence: stand (10) comes after "a firm" and evil (19)
// after "of", so both are nouns. Spell the answers just as the instructions do, because the pupil
// types them in full.
const ReviewExercise kReviewC = forms::review({
    .heading = " Review exercise C.  ",
    .instruction_rows = {{"     For each numbered yellow word, type one of these: {noun, }{pronoun, }"},
                         {"{     adjective }(whichever fits) beside its number below the paragraph."},
                         {"     Then press Enter.  You cannot change an answer after you press Enter,"},
                         {"     so make sure that each word is spelled correctly before you press Enter."},
                         // His (3) and our (12) stand before nouns and are keyed pronoun.
                         {"     Words such as his and our count as pronouns here, even before a noun."}},
    .paragraph = {"          Finally, be {1.strong }in the {2.Lord }and trust in {3.his}",
                  "     {4.mighty }{5.power.  }Wear the {6.full }{7.armor }of {8.God, }so that",
                  "     {9.you }can make a firm {10.stand }against the {11.schemes }of the",
                  "     devil.  Remember that {12.our }{13.struggle }is not a fight against",
                  "     {14.flesh }and {15.blood.  }We battle against the {16.rulers }of a",
                  "     {17.dark }age and against the {18.spiritual }armies of {19.evil }in the",
                  "     {20.heavenly }places."},
    .numbered_answers = {"adjective", "noun", "pronoun", "adjective", "noun",
                         "adjective", "noun", "noun", "pronoun", "noun",
                         "noun", "pronoun", "noun", "noun", "noun",
                         "noun", "adjective", "adjective", "noun", "adjective"}});

}  // namespace adjective

}  // namespace zeb
