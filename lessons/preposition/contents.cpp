/*
 * Builds the table of contents through which a student enters the preposition lesson. The entry
 * rows tie each title to a page, exercise or footnote routine, and kPrepositionContents joins
 * those rows to the look of the table. On seven rows, pages 39 to 45, OnN::NextEntry lets N lead
 * on to the row below, so the order of the rows is also the order of study.
 */
#include "lessons/preposition/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/preposition/drill.hpp"
#include "lessons/preposition/review_exercise.hpp"
#include "lessons/preposition/rewriting.hpp"
#include "lessons/preposition/sentence_picks.hpp"
#include "lessons/preposition/word_lists.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

constexpr ContinuePrompt kReviewPrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

// Both keyed_page rows pass no prompt, because pages 39 and 42 draw their own on each screen.
// Moving a row changes where N leads from the row above it.
constexpr ContentsEntry kEntries[] = {
    keyed_page("Page 39  -  Prepositions defined", preposition::kPrepositionsDefinedPage, OnN::NextEntry),
    exercise_entry("Page 40  -  Exercise #21", preposition::kDrill, kDrillPrompt, OnN::NextEntry),
    exercise_entry("Page 41  -  Exercise #22", preposition::kExercise22List, kSummaryPrompt, OnN::NextEntry),
    keyed_page("Page 42  -  Prepositions, adverbs, and the word \"to\"", preposition::kPrepositionOrAdverbPage, OnN::NextEntry),
    exercise_entry("Page 43  -  Exercise #23", preposition::kExercise23, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 44  -  Exercise #24", preposition::kRewriting, OnN::NextEntry),
    page_entry("Page 45  -  Review of prepositions", preposition::kPrepositionReviewPage, kReviewPrompt, OnN::NextEntry),
    exercise_then_table("Page 46  -  Review Exercise F", preposition::kReviewF),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    // A two-digit page number leaves one blank each side of the dash, so that the
    // entry text starts in the same column as on the rows above.
    exercise_entry("Page A-12 - Extra Exercise #12", preposition::kExtraExercise12, kLastSummaryPrompt),
};

}  // namespace

// A const at namespace scope is local to its source unless it was declared extern first, so the
// include of entries.hpp is what lets other code link to this record.
const LessonContents kPrepositionContents{
    .program = "PREPOSIT",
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
