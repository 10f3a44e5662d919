// Exercise 26, page 49: the twenty coordinating conjunctions of a paragraph.
#include "lessons/conjunction/word_lists.hpp"
#include "lessons/exercise_forms.hpp"

namespace zeb::conjunction {

// The story of Ruth and Naomi holds only coordinating conjunctions: every "for" joins
// two clauses (none is a preposition), and no "that", "when", "as" or "then" appears.
const WordListExercise kExercise26List = forms::word_list({
    .title = "Exercise 26",
    .instruction_rows = {{"         coordinating conjunctions.  Some of them appear more than once:"},
                         {"         list such a word each time it appears.  List the conjunctions after"},
                         {"         the numbers below the paragraph, in any order.  Type one conjunction"},
                         {"         beside each number and press {Enter.}  You will not be able to"},
                         {"         change an answer after you press {Enter.}"}},
    .paragraph = {"       Naomi and her husband left Bethlehem, for there was no food.  In",
                  "     Moab he died, and her sons married Ruth and Orpah, but in time the",
                  "     two sons died.  Naomi was sad, yet she was not alone.  News came of",
                  "     food in Judah, so she set out with Ruth and Orpah.  \"Go back to",
                  "     your mothers,\" she said.  Orpah kissed her and left, but Ruth held",
                  "     on to her.  \"I will not leave you, nor will I go back to my people.\"",
                  "     Ruth gathered grain in a field of Boaz, for she and Naomi needed",
                  "     food.  Boaz was rich, yet he was kind and generous.  \"Do not go to",
                  "     another field or leave my workers,\" he said.  He let her take grain",
                  "     from the bundles or the ground, so she carried plenty home.  Ruth",
                  "     came from Moab, but Boaz married her, and God gave them a son.",
                  "     Naomi's sorrow turned to joy."},
    .listed = {"and", "for", "and", "and", "but", "yet", "so", "and", "and", "but",
               "nor", "for", "and", "yet", "and", "or", "or", "so", "but", "and"},
    .go_back = "You should go back to page forty-seven and study conjunctions again."});

}  // namespace zeb::conjunction
