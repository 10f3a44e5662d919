/*
 * Builds the verb lesson's table of contents as constant data. Each row of kEntries ties a menu
 * line to a page, an exercise or an action, and kVerbContents joins those rows to the colours and
 * positions of the menu. Rows marked OnN::NextEntry lean on the order of the array, so the rows
 * have to stay in teaching order.
 */
#include "lessons/verb/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/verb/drill.hpp"
#include "lessons/verb/review_exercise.hpp"
#include "lessons/verb/rewriting.hpp"
#include "lessons/verb/sentence_picks.hpp"
#include "lessons/verb/word_lists.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

// Page 29 paints no prompt of its own and leaves row 24 blank for this one, unlike the keyed pages
// 23 and 26.
constexpr ContinuePrompt kReviewPrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

constexpr ContentsEntry kEntries[] = {
    keyed_page("Page 23  -  Verbs defined", verb::kVerbsDefinedPage, OnN::NextEntry),
    exercise_entry("Page 24  -  Exercise #13", verb::kDrill, kDrillPrompt, OnN::NextEntry),
    exercise_entry("Page 25  -  Exercise #14", verb::kExercise14List, kSummaryPrompt, OnN::NextEntry),
    keyed_page("Page 26  -  Linking and helping verbs", verb::kLinkingAndHelpingVerbsPage, OnN::NextEntry),
    exercise_entry("Page 27  -  Exercise #15", verb::kExercise15, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 28  -  Exercise #16", verb::kRewriting, OnN::NextEntry),
    page_entry("Page 29  -  Review of verbs", verb::kVerbReviewPage, kReviewPrompt, OnN::NextEntry),
    exercise_then_table("Page 30  -  Review Exercise D", verb::kReviewD),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    // "A-10" is one character longer than "23  ": the entry text keeps its column.
    exercise_entry("Page A-10 - Extra Exercise #10", verb::kExtraExercise10, kLastSummaryPrompt),
};

}  // namespace

// Needs the extern declaration from entries.hpp ahead of it, since a const at namespace scope is
// otherwise private to its own file.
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
