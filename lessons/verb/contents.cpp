#include "lessons/verb/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

constexpr ContinuePrompt kReviewPrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

constexpr ContentsEntry kEntries[] = {
    keyed_page('A', "Page 23  -  Verbs defined", verb::verbs_defined_page, 'B'),
    page_entry('B', "Page 24  -  Exercise #13", verb::exercise_13, kDrillPrompt, 'C'),
    page_entry('C', "Page 25  -  Exercise #14", verb::exercise_14, kSummaryPrompt, 'D'),
    keyed_page('D', "Page 26  -  Linking and helping verbs", verb::linking_and_helping_verbs_page, 'E'),
    page_entry('E', "Page 27  -  Exercise #15", verb::exercise_15, kSentenceSummaryPrompt, 'F'),
    keyed_page('F', "Page 28  -  Exercise #16", verb::rewriting_exercise, 'G'),
    page_entry('G', "Page 29  -  Review of verbs", verb::verb_review_page, kReviewPrompt, 'H'),
    page_then_table('H', "Page 30  -  Review Exercise D", verb::review_exercise_d),
    page_then_table('I', "FOOTNOTES", show_footnotes),
    main_menu_entry('J', "MAIN MENU"),
    exit_entry('K', "EXIT     -  Return to DOS"),
    // "A-10" is one character longer than "23  ": the entry text keeps its column.
    page_entry('L', "Page A-10 - Extra Exercise #10", verb::extra_exercise_10, kLastSummaryPrompt),
};

}  // namespace

const LessonContents kVerbContents{
    .program = "VERB",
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
