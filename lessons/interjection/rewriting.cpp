// Exercise 31, page 59: an interjection in each blank.
#include "lessons/exercise_forms.hpp"
#include "lessons/interjection/rewriting.hpp"

namespace zeb::interjection {

// Each sentence opens with ten underscores and then its mark, so the mark is always at index 10,
// where the content test looks for "!" or ",". The mark stays outside the blank because the
// student chooses a word to suit it. A sentence may hold no second blank and, with five columns
// before it, must end by column 79, so 74 characters is the limit. After a comma the sentence goes
// on with a small letter or "I". The example's sentence is not among the ten.
const RewritingExercise kRewriting{
    .heading = {.column = 5, .row = 5, .text = " Exercise 31.  "},
    .instructions = {
        "Type each sentence on the next screen again.",
        "This time, fill in each blank with an interjection.",
        "Choose one that fits the feeling and the mark after the blank.",
        "Do {not }press Enter until you have finished the whole sentence.",
        "When you press Enter, the program goes on to the next sentence.",
        "You cannot go back to a sentence that you have already done.",
    },
    .instruction_column = 5,
    .example_label = "     Example,\n",
    .example = "     __________!  I stubbed my toe.\n",
    .example_colour = WHITE,
    .rewritten = "     {Ouch}!  I stubbed my toe.\n",
    .next_prompt = forms::kRewritingNextPrompt,
    .sentences = {
        "__________!  Our team won the championship.",
        "__________, I forgot my umbrella.",
        "__________!  That pan is hot.",
        "__________!  What a huge pumpkin!",
        "__________, I think it will rain today.",
        "__________!  I dropped the eggs.",
        "__________!  We finished the race at last.",
        "__________, this blanket feels warm.",
        "__________!  There is a spider on my desk.",
        "__________!  God answered our prayer.",
    },
    .answer_place = AnswerPlace::fixed_rows,
    .list_prompt = {.column = 6, .row = 24, .text = "Type Z for a list of your sentences. "},
    .printer_rows = forms::rewriting_printer_rows(),
    .continue_row = forms::rewriting_continue_row(),
    .index_row = forms::rewriting_index_row(),
};

}  // namespace zeb::interjection
