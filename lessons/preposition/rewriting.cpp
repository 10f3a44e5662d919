// Exercise 24, page 44: a prepositional phrase added to each sentence.
#include "lessons/exercise_forms.hpp"
#include "lessons/preposition/rewriting.hpp"

namespace zeb::preposition {

// None of the ten sentences holds a preposition yet; each can take a phrase that
// tells where, when, how or which one.
const RewritingExercise kRewriting{
    .heading = {.column = 5, .row = 5, .text = " Exercise 24.  "},
    .instructions = {
        "Type each sentence on the next screen again.",
        "This time, add a prepositional phrase to each sentence.",
        "Do {not }press Enter until you have finished the whole sentence.",
        "When you press Enter, the program goes on to the next sentence.",
        "You cannot go back to a sentence that you have already done,",
        "so check each sentence before you press Enter.",
    },
    .instruction_column = 5,
    .example_label = "     Example sentence,\n",
    .example = "     The dog barked.\n\n",
    .example_colour = YELLOW,
    .rewritten = "     The dog barked {at the mail carrier.}\n",
    .next_prompt = forms::kRewritingNextPrompt,
    .sentences = {
        "The children played.",
        "A bird sang.",
        "Grandma baked bread.",
        "Jesus taught the crowd.",
        "Our team won the game.",
        "The puppy slept.",
        "Moses climbed the mountain.",
        "We sang a hymn.",
        "My brother found a dollar.",
        "The farmer planted corn.",
    },
    .answer_place = AnswerPlace::fixed_rows,
    .list_prompt = {.column = 6, .row = 24, .text = "Type Z for a list of your sentences. "},
    .printer_rows = forms::rewriting_printer_rows(),
    .continue_row = forms::rewriting_continue_row(),
    .index_row = forms::rewriting_index_row(),
};

}  // namespace zeb::preposition
