// The preposition lesson's word list: twenty prepositions to find in a paragraph.
#include "lessons/preposition/word_lists.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace preposition {

// No "to" before a verb and no word of the list of prepositions used as an adverb
// ("woke him", not "woke him up"): the twenty are the paragraph's only prepositions.
const WordListExercise kExercise22List = forms::word_list({
    .title = "Exercise 22",
    .instruction_rows = {{"         prepositions.  Some of them appear more than once: list such a word"},
                         {"         each time it appears.  List the prepositions after the numbers below"},
                         {"         the paragraph, in any order.  Type one preposition beside each number"},
                         {"         and press {Enter.}  You will not be able to change an answer after you"},
                         {"         press {Enter.}"}},
    .paragraph = {"       God gave Jonah a message for the people of Nineveh.  But Jonah",
                  "     ran from God and boarded a ship for Tarshish.  During the voyage, a",
                  "     great storm struck the ship.  The sailors threw the cargo into the",
                  "     sea.  Jonah lay asleep in the bottom of the ship.  The captain woke",
                  "     him, and the sailors cast lots among themselves.  The lot fell on",
                  "     Jonah.  At his own request, they threw him over the side.  A huge",
                  "     fish swallowed Jonah, and he stayed inside the fish for three days.",
                  "     There he prayed to the Lord.  Then the fish spat Jonah onto dry",
                  "     land.  This time Jonah went straight to Nineveh and preached",
                  "     against its wickedness.  The people turned from their evil ways,",
                  "     and God had mercy on them."},
    .listed = {"for", "of", "from", "for", "During", "into", "in", "of", "among", "on", "At",
               "over", "inside", "for", "to", "onto", "to", "against", "from", "on"},
    .go_back = "You should go back to page thirty-nine and study prepositions again.",
    .summary_heading = forms::kSummaryHeading});

}  // namespace preposition

}  // namespace zeb
