// Exercise 8, page 13: repeated nouns rewritten as pronouns.
#include "lessons/pronoun/rewriting.hpp"

namespace zeb::pronoun {

// No expected answers are stored; the student judges the work from the list behind Z or from the
// printout. Some sentences need more than one pronoun: in the last, "Sue" becomes "she" and "Bill"
// becomes "him". Braces mark the words to stand out, as with {they } in the example. The prompt
// rows are written out here, while the preposition lesson's kRewriting takes its own from forms,
// so a change there does not reach this exercise. The printer text starts at column 6 with five
// spaces and its second row has ten, so both rows begin at column 11.
const RewritingExercise kRewriting{
    .heading = {.column = 5, .row = 5, .text = " Exercise 8.  "},
    .instructions = {
        "Type each sentence on the next screen again.",
        "This time, use a pronoun in place of each noun that is repeated.",
        "Do {not }press Enter until you have finished the whole sentence.",
        "When you press Enter, the program goes on to the next sentence.",
        "You cannot go back to a sentence that you have already done,",
        "so check each sentence before you press Enter.",
    },
    .instruction_column = 5,
    .example_label = "     Example sentence,\n",
    .example = "     Two students ate pizza while two students waited for the bus.\n\n",
    .example_colour = YELLOW,
    .rewritten = "     Two students ate pizza while {they }waited for the bus.\n",
    .next_prompt = {.column = 5, .row = 24, .text = "     If you understand what to do, type N for NEXT screen.  "},
    .sentences = {
        "Mary lost Mary's coat at the game.",
        "The dog wagged the dog's tail.",
        "The pastor fed the pastor's sheep.",
        "Tom and Ann said that Tom and Ann would come early.",
        "The children played until the children were tired.",
        "Dad washed the car, and then Dad dried the car.",
        "The teacher gave the students a test, and the students passed the test.",
        "My sister called, and I told my sister the news.",
        "The tree lost the tree's leaves in the fall.",
        "Bill asked Sue if Sue would help Bill with the dishes.",
    },
    .answer_place = AnswerPlace::fixed_rows,
    .list_prompt = {.column = 5, .row = 24, .text = "Type Z for a list of your sentence. "},
    .printer_rows = {.colours = {.text = WHITE, .background = RED},
                     .pieces = {{.column = 6, .row = 17,
                                 .text = "     For a printout of your answers, turn your printer on and\n"
                                         "          type the letter P for PRINTER.\n\n"}}},
    .continue_row = {.colours = {.text = WHITE, .background = MAGENTA},
                     .pieces = {{.column = 1, .row = 21,
                                 .text = "          To continue without printing, type N. \n\n"}}},
    .index_row = {.colours = {.text = WHITE, .background = LIGHTGRAY},
                     .pieces = {{.column = 1, .row = 24,
                                 .text = "          To return to INDEX, type I."}}},
};

}  // namespace zeb::pronoun
