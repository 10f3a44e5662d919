// Exercise 14, page 25: twenty action verbs to find in a paragraph. The lesson has
// not yet taught linking and helping verbs, so the paragraph holds none: every
// verb in it is one word, and no infinitive or -ing word stands in it either.
#include "lessons/verb/word_lists.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace verb {

const WordListExercise kExercise14List = forms::word_list({
    .title = "Exercise 14",
    .instruction_rows = {{"         verbs.  Each of them is an action verb of one word.  List the"},
                         {"         verbs after the numbers below the paragraph, in any order."},
                         {"         Type one verb beside each number and press {Enter.}"},
                         {"         You will not be able to change an answer after you press {Enter.}"},
                         {"         Spell each verb correctly before you press {Enter.}"}},
    .paragraph = {"       Goliath stood in the valley and shouted at the soldiers of",
                  "     Israel.  The soldiers trembled with fear, and the Philistines",
                  "     watched from the hill.  A young shepherd heard the proud words",
                  "     of the giant.  David spoke to King Saul.  Saul gave David his",
                  "     own armor, but the heavy armor slowed the boy.  So David left",
                  "     the armor behind.  He chose five smooth stones from a brook",
                  "     and dropped them into his bag.  The giant mocked the small",
                  "     shepherd.  David trusted God with all his heart.  He ran",
                  "     toward Goliath and swung his sling.  The stone flew through",
                  "     the air and struck the giant.  Goliath fell to the ground.",
                  "     The army of Israel cheered, and the Philistines fled from the",
                  "     valley."},
    .listed = {"stood", "shouted", "trembled", "watched", "heard", "spoke", "gave", "slowed",
               "left", "chose", "dropped", "mocked", "trusted", "ran", "swung", "flew", "struck",
               "fell", "cheered", "fled"},
    .go_back = "You should go back to page twenty-three and study verbs again."});

}  // namespace verb

}  // namespace zeb
