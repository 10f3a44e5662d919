// Exercise 12, page 20: an adjective in each blank.
#include "lessons/exercise_forms.hpp"
#include "lessons/adjective/rewriting.hpp"

namespace zeb::adjective {

// Supplies the text and screen places for an exercise in which the student retypes ten sentences,
// one after another, and puts an adjective in the blank. Each sentence holds one run of ten or
// eleven underscores. The example shows the change to make: "an ________ time" becomes "an
// {exciting }time", with the blank after the word kept inside the braces, so the spacing stays
// single once the braces are dropped. Printer, continue and index rows come from shared form
// helpers. The designated initializers must stay in the order of the struct's members.
const RewritingExercise kRewriting{
    .heading = {.column = 5, .row = 5, .text = " Exercise 12.  "},
    .instructions = {
        "Type each sentence on the next screen again.",
        "This time, fill in each blank with an adjective of your own.",
        "Do {not }press Enter until you have finished the whole sentence.",
        "When you press Enter, the program goes on to the next sentence.",
        "You cannot go back to a sentence that you have already done,",
        "so check each sentence before you press Enter.",
    },
    .instruction_column = 5,
    .example_label = "     Example,\n",
    .example = "     We had an ________ time last night.\n",
    .example_colour = WHITE,
    .rewritten = "     We had an {exciting }time last night.\n",
    .next_prompt = forms::kRewritingNextPrompt,
    .sentences = {
        "What a ___________ sunset it is!",
        "The __________ dog barked at the cat.",
        "My grandmother bakes __________ cookies.",
        "The ___________ wind blew all night.",
        "Sara wore her __________ dress to the party.",
        "The beach was __________ today.",
        "Snow covered the ___________ mountains.",
        "Grandpa told us some __________ stories.",
        "The players felt ___________ after the game.",
        "They live in the __________ house on the hill.",
    },
    .answer_place = AnswerPlace::fixed_rows,
    .list_prompt = {.column = 6, .row = 24, .text = "Type Z for a list of your sentence. "},
    .printer_rows = forms::rewriting_printer_rows(),
    .continue_row = forms::rewriting_continue_row(),
    .index_row = forms::rewriting_index_row(),
};

}  // namespace zeb::adjective
