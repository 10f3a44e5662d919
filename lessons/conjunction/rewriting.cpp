// Exercise 28, page 52: two sentences joined into one with a conjunction.
#include "lessons/exercise_forms.hpp"
#include "lessons/conjunction/rewriting.hpp"

namespace zeb::conjunction {

// The instruction lines carry no margin of their own, as instruction_column gives it, while the
// example strings hold their five blanks and newlines themselves. Braces mark key words and take
// in the blank after the word, as in {and }. The example shows the whole change asked for: the
// first period becomes a comma, "and" is added and "The" loses its capital. Each entry of
// sentences is one pair in one string, and no model answers stand beside them. Including the
// header matters: its extern declaration gives this const object external linkage, so other files
// can link to it.
const RewritingExercise kRewriting{
    .heading = {.column = 5, .row = 5, .text = " Exercise 28.  "},
    .instructions = {
        "Join each pair of sentences on the next screen into one",
        "sentence.  Use a conjunction such as {and, but, or, so, because }or",
        "{when, }and change the capitals and end marks as you need to.",
        "Do {not }press Enter until you have finished the whole sentence.",
        "When you press Enter, the program goes on to the next sentence.",
        "You cannot go back to a sentence that you have already done.",
    },
    .instruction_column = 5,
    .example_label = "     Example sentences,\n",
    .example = "     The rain stopped.  The children went outside to play.\n\n",
    .example_colour = YELLOW,
    .rewritten = "     The rain stopped, {and }the children went outside to play.\n",
    .next_prompt = forms::kRewritingNextPrompt,
    .sentences = {
        "The lamb was tired.  It followed the shepherd home.",
        "Mom baked bread.  Dad made soup.",
        "We can walk to church.  We can ride our bikes.",
        "The road was flooded.  We took another way.",
        "Sam stayed home from school.  He had a cold.",
        "The ground was dry.  The farmer prayed for rain.",
        "Anna practiced every day.  She wanted to play well at the recital.",
        "Grandpa called us.  His plane had landed.",
        "The night was cold.  The stars were bright.",
        "David was only a boy.  He was not afraid of the giant.",
    },
    .answer_place = AnswerPlace::fixed_rows,
    .list_prompt = {.column = 6, .row = 24, .text = "Type Z for a list of your sentences. "},
    .printer_rows = forms::rewriting_printer_rows(),
    .continue_row = forms::rewriting_continue_row(),
    .index_row = forms::rewriting_index_row(),
};

}  // namespace zeb::conjunction
