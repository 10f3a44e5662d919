// Exercise 16, page 28: a vivid verb in place of each dull one. Each sentence
// has one verb, so the student knows which word to change.
#include "lessons/exercise_forms.hpp"
#include "lessons/verb/rewriting.hpp"

namespace zeb::verb {

// There is no list of right answers here, since many verbs can fit a sentence. A new sentence must
// keep to one dull verb, or the student cannot tell which word to replace. The example changes
// nothing but the verb: "ate" becomes "gobbled", and the braces enclose just the new word and the
// blank after it. The list prompt is 37 characters long, so from column 6 it reaches column 42 of
// row 24. The fields must stay in the order in which the type declares them, as C++ requires of
// designated initializers.
const RewritingExercise kRewriting{
    .heading = {.column = 5, .row = 5, .text = " Exercise 16.  "},
    .instructions = {
        "Type each sentence on the next screen again.",
        "This time, put a vivid verb in place of the dull verb in each",
        "sentence: choose a verb that shows more exactly what happens.",
        "Do {not }press Enter until you have finished the whole sentence.",
        "When you press Enter, the program goes on to the next sentence.",
        "You cannot go back to a sentence, so check it before you press Enter.",
    },
    .instruction_column = 5,
    .example_label = "     Example sentence,\n",
    .example = "     The dog ate its dinner.\n\n",
    .example_colour = YELLOW,
    .rewritten = "     The dog {gobbled }its dinner.\n",
    .next_prompt = forms::kRewritingNextPrompt,
    .sentences = {
        "The children went across the field.",
        "The old man walked down the road with his cane.",
        "The wind moved the tall trees.",
        "Maria got a letter from her aunt.",
        "The baby looked at the bright lights.",
        "The shepherd put the lamb on his shoulders.",
        "The girl took the last cookie from the jar.",
        "The rain hit the roof all night.",
        "Grandpa made a birdhouse for us.",
        "The crowd said words of praise to Jesus.",
    },
    .answer_place = AnswerPlace::fixed_rows,
    .list_prompt = {.column = 6, .row = 24, .text = "Type Z for a list of your sentences. "},
    .printer_rows = forms::rewriting_printer_rows(),
    .continue_row = forms::rewriting_continue_row(),
    .index_row = forms::rewriting_index_row(),
};

}  // namespace zeb::verb
