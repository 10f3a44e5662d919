// Exercise 4, page 6: common nouns rewritten as proper nouns.
#include "lessons/noun/rewriting.hpp"

namespace zeb::noun {

// The texts carry their own layout. The first instruction has no indent because it is written to
// follow the heading, which ends in two blanks; the later ones bring five blanks of their own. The
// newlines after the example leave one blank row before its rewritten form. Of the closing rows,
// the printer offer fills rows 17 and 18 and its last newlines lead to row 20, the offer to
// continue stands on row 21 and the index prompt on row 24, so a longer printer text would run
// into the rows below it. Each sentence holds at least one common noun and no proper noun, so
// there is something to replace.
const RewritingExercise kRewriting{
    .heading = {.column = 1, .row = 4, .text = "          Exercise 4.  "},
    .instructions = {
        "Type each sentence on the next screen again.",
        "     This time, change each common noun into a proper noun.",
        "     Do {not }press Enter until you have finished the whole sentence.",
        "     When you press Enter, the program goes on to the next sentence.",
        "     You cannot go back to a sentence that you have already done,",
        "     so check each sentence before you press Enter.",
    },
    .instruction_column = 1,
    .example_label = "     Example sentence,\n",
    .example = "     Two friends ate at a restaurant.\n\n",
    .example_colour = YELLOW,
    .rewritten = "     Anna Webster and Carlos Reyes ate at Lily's Corner Cafe.\n",
    .next_prompt = {.column = 30, .row = 24, .text = "Type N for NEXT screen.  "},
    .sentences = {
        "The girl bought a book.",
        "My uncle lives in a city by the ocean.",
        "The teacher read us a story about a king.",
        "Our dog ran down the street.",
        "The boy visited his aunt on a holiday.",
        "We crossed the river to climb the mountain.",
        "The doctor works at the hospital downtown.",
        "My cousin moved to a town in another state.",
        "The pilot flew her plane over the lake.",
        "A man from the school spoke at our church.",
    },
    .answer_place = AnswerPlace::after_sentence,
    .list_prompt = {.column = 1, .row = 24, .text = "     Type Z for a list of your sentence. "},
    .printer_rows = {.colours = {.text = WHITE, .background = RED},
                     .pieces = {{.column = 1, .row = 17,
                                 .text = "     For a printout of you answers, turn your printer on and\n"
                                         "     type the letter P for the printer.\n\n"}}},
    .continue_row = {.colours = {.text = WHITE, .background = MAGENTA},
                     .pieces = {{.column = 1, .row = 21,
                                 .text = "     To continue without printing, type N. \n\n"}}},
    .index_row = {.colours = {.text = GREEN, .background = RED},
                  .pieces = {{.column = 6, .row = 24,
                                 .text = "To return to INDEX, type I.  "}}},
};

}  // namespace zeb::noun
