#include "lessons/conjunction/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

constexpr ContinuePrompt kReviewPagePrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

constexpr ContentsEntry kEntries[] = {
    keyed_page('A', "Page 47  -  Conjunctions defined", conjunction::conjunctions_defined_page, 'B'),
    page_entry('B', "Page 48  -  Exercise #25", conjunction::exercise_25, kDrillPrompt, 'C'),
    page_entry('C', "Page 49  -  Exercise #26", conjunction::exercise_26, kSummaryPrompt, 'D'),
    keyed_page('D', "Page 50  -  Subordinating conjunctions",
               conjunction::subordinating_conjunctions_page, 'E'),
    page_entry('E', "Page 51  -  Exercise #27", conjunction::exercise_27, kSentenceSummaryPrompt, 'F'),
    keyed_page('F', "Page 52  -  Exercise #28", conjunction::rewriting_exercise, 'G'),
    page_entry('G', "Page 53  -  Review of conjunctions", conjunction::conjunction_review_page,
         kReviewPagePrompt, 'H'),
    page_then_table('H', "Page 54  -  Review Exercise G", conjunction::review_exercise_g),
    page_then_table('I', "FOOTNOTES", show_footnotes),
    main_menu_entry('J', "MAIN MENU"),
    exit_entry('K', "EXIT     -  Return to DOS"),
    // A two-digit page number leaves one blank on each side of the dash, so that the
    // entry text starts in the same column as on the rows above.
    page_entry('L', "Page A-13 - Extra Exercise #13", conjunction::extra_exercise_13, kLastSummaryPrompt),
};

}  // namespace

const LessonContents kConjunctionContents{
    .program = "CONJUNCT",
    .look = {.background = RED,
             .title_column = 28,
             .title_row = 4,
             .title = "Table of Contents  ",
             .first_row = 6,
             .entry_colour = YELLOW,
             .letters_apart = true,
             .prompt_column = 22},
    .entries = kEntries,
    .loading_text = "Loading Main Menu...\n\n",
    .failure_label = "ZEB",
};

}  // namespace zeb
