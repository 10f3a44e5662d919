// The adjective lesson's word list: twenty adjectives to find in a paragraph.
#include "lessons/adjective/word_lists.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace adjective {

// Gives the shared word-list form its title, instructions, paragraph and accepted adjectives for a
// twenty-answer exercise. The listed words follow the paragraph from "excellent" in its first row
// to "new" in its eleventh, although the student may type them in any order. They keep the
// paragraph's capitals, as in "One" and "Godlike". The articles stay out of the list because the
// instructions rule them out. An adjective added to the paragraph needs a place in the list, and
// the count then no longer matches twenty. The first instruction row picks up a sentence already
// begun, so its opening word must fit that beginning.
const WordListExercise kExercise10List = forms::word_list({
    .title = "Exercise 10",
    .instruction_rows = {{"         adjectives.  Do not list the articles a, an, and the.  List the"},
                         {"         adjectives after the numbers below the paragraph, in any order."},
                         {"         Type one adjective beside each number and press {Enter.}"},
                         {"         You will not be able to change an answer after you press {Enter.}"},
                         {"         Spell each adjective correctly before you press {Enter.}"}},
    .paragraph = {"       The fisherman was an excellent sailor.  He had much skill",
                  "     with nets and boats.  He and a younger brother fished together",
                  "     on the lake.  One day Jesus stood on the shore and saw the big,",
                  "     seaworthy boat and the old nets of the brothers.  Jesus called",
                  "     them, and the fisherman became a faithful follower.  He was a",
                  "     bold, outspoken man with leadership ability.  Jesus chose",
                  "     twelve men as disciples, and the fisherman soon led the dozen",
                  "     followers.  Along the sandy shore and across the hills, he",
                  "     walked with Jesus for three years.  He learned many lessons and",
                  "     deep truths.  Jesus taught him to lead a righteous life and to",
                  "     show Godlike love toward others.  The fisherman became a new",
                  "     man."},
    .listed = {"excellent", "much", "younger", "One", "big", "seaworthy", "old", "faithful",
               "bold", "outspoken", "leadership", "twelve", "dozen", "sandy", "three", "many",
               "deep", "righteous", "Godlike", "new"},
    .go_back = "You should go back to page sixteen and study adjectives again."});

}  // namespace adjective

}  // namespace zeb
