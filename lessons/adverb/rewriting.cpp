// Exercise 20, page 36: an adverb in each blank.
#include "lessons/adverb/rewriting.hpp"

#include "lessons/exercise_forms.hpp"

namespace zeb::adverb {

// Each sentence holds one blank where an adverb of how, when, where or to what
// extent fits, and no adverb of its own.
const RewritingExercise kRewriting{
    .heading = {.column = 5, .row = 5, .text = " Exercise 20.  "},
    .instructions = {
        "Type each sentence on the next screen again.",
        "This time, fill in each blank with an adverb of your own.",
        "Do {not }press Enter until you have finished the whole sentence.",
        "When you press Enter, the program goes on to the next sentence.",
        "You cannot go back to a sentence that you have already done,",
        "so check each sentence before you press Enter.",
    },
    .instruction_column = 5,
    .example_label = "     Example,\n",
    .example = "     The boy __________ opened the gift.\n",
    .example_colour = WHITE,
    .rewritten = "     The boy {carefully }opened the gift.\n",
    .next_prompt = forms::kRewritingNextPrompt,
    .sentences = {
        "The children sang __________ in church.",
        "The puppy wagged its tail ___________.",
        "Grandpa __________ drove the old tractor.",
        "We will visit our cousins __________.",
        "The thunder rumbled ___________ over the hills.",
        "Mom __________ wrapped the birthday present.",
        "The water in the pool was __________ cold.",
        "Jesus ___________ touched the blind man's eyes.",
        "The runners raced __________ to the finish line.",
        "Our class waited __________ for the bus.",
    },
    .answer_place = AnswerPlace::fixed_rows,
    .list_prompt = {.column = 6, .row = 24, .text = "Type Z for a list of your sentences. "},
    .printer_rows = forms::rewriting_printer_rows(),
    .continue_row = forms::rewriting_continue_row(),
    .index_row = forms::rewriting_index_row(),
};

}  // namespace zeb::adverb
