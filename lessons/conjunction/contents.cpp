/*
 * Sets out the conjunction lesson's menu as data: each row pairs a printed label with the page,
 * exercise or action it opens. The rows stand in page order, and those with OnN::NextEntry lead on
 * to the row below, so moving a row also changes the path through the lesson. The last object
 * joins the rows to their colours, positions and texts, and is the one name other code uses.
 */
#include "lessons/conjunction/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/conjunction/drill.hpp"
#include "lessons/conjunction/review_exercise.hpp"
#include "lessons/conjunction/rewriting.hpp"
#include "lessons/conjunction/sentence_picks.hpp"
#include "lessons/conjunction/word_lists.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

constexpr ContinuePrompt kReviewPagePrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

// The chain runs from page 47 to Review Exercise G, which returns to the table. Extra Exercise #13
// stands below EXIT, outside the chain, and so names no OnN.
constexpr ContentsEntry kEntries[] = {
    keyed_page("Page 47  -  Conjunctions defined", conjunction::kConjunctionsDefinedPage, OnN::NextEntry),
    exercise_entry("Page 48  -  Exercise #25", conjunction::kDrill, kDrillPrompt, OnN::NextEntry),
    exercise_entry("Page 49  -  Exercise #26", conjunction::kExercise26List, kSummaryPrompt, OnN::NextEntry),
    keyed_page("Page 50  -  Subordinating conjunctions",
               conjunction::kSubordinatingConjunctionsPage, OnN::NextEntry),
    exercise_entry("Page 51  -  Exercise #27", conjunction::kExercise27, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 52  -  Exercise #28", conjunction::kRewriting, OnN::NextEntry),
    page_entry("Page 53  -  Review of conjunctions", conjunction::kConjunctionReviewPage,
         kReviewPagePrompt, OnN::NextEntry),
    exercise_then_table("Page 54  -  Review Exercise G", conjunction::kReviewG),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    // A two-digit page number leaves one blank on each side of the dash, so that the
    // entry text starts in the same column as on the rows above.
    exercise_entry("Page A-13 - Extra Exercise #13", conjunction::kExtraExercise13, kLastSummaryPrompt),
};

}  // namespace

// The extern declaration in entries.hpp gives this const object external linkage; without it the
// name would be local to this source.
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
