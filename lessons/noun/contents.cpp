/*
 * Lays out the noun lesson's table of contents as constant data. Rows pair a label with a page, an
 * exercise or an action, and some also say what the N key does; the continue prompts are passed in
 * where a page or exercise needs one. kNounContents gathers the rows and the look of the table,
 * and it is the one name here that other files can use.
 */
#include "lessons/noun/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/noun/drill.hpp"
#include "lessons/noun/review_exercise.hpp"
#include "lessons/noun/rewriting.hpp"
#include "lessons/noun/sentence_picks.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

// Page 4 draws no prompt of its own. Its text ends on row 19, so row 24 is free for this one.
constexpr ContinuePrompt kProperNounsPrompt{
    .pieces = {{{.column = 6, .row = 24, .text = "To continue, type N for NEXT page; type I for INDEX.  "}}},
    .keys = "NI"};
// Inside the bottom band of the review page.
constexpr ContinuePrompt kNounReviewPrompt{
    .pieces = {{{.column = 10, .row = 23, .text = "To continue, type N.  To return the INDEX, type I."}}},
    .keys = "NI"};
// The text and .keys are separate, so a key added to one has to be added to the other. Extra
// Exercises 1 and 2 share this prompt.
constexpr ContinuePrompt kExtraPrompt{
    .pieces = {{{.column = 1, .row = 25, .text = "         Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};
// Extra Exercise 3 is the last row of the table, so there is no next entry: N is left out of the
// text and the keys, and its row passes no OnN.
constexpr ContinuePrompt kLastExtraPrompt{
    .pieces = {{{.column = 1, .row = 25, .text = "         Type I for Index.  "}}},
    .keys = "I"};

// The order of the rows matters, because OnN::NextEntry ties a row to the one below it: a row put
// between pages 4 and 5 would come next after page 4. Page 8 goes back to the table instead, which
// keeps FOOTNOTES, MENU and EXIT out of the run of pages, and A-1 to A-3 form a second run. The
// page numbers are plain text and must be renumbered by hand.
constexpr ContentsEntry kEntries[] = {
    keyed_page("Page 1   -  Nouns defined", noun::kNounsDefinedPage, OnN::NextEntry),
    exercise_entry("Page 2   -  Exercise #1", noun::kDrill, kDrillPrompt, OnN::NextEntry),
    exercise_entry("Page 3   -  Exercise #2", noun::kExercise2List, kSummaryPrompt, OnN::NextEntry),
    page_entry("Page 4   -  Proper nouns defined", noun::kProperNounsPage, kProperNounsPrompt, OnN::NextEntry),
    exercise_entry("Page 5   -  Exercise #3", noun::kExercise3, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 6   -  Exercise #4", noun::kRewriting, OnN::NextEntry),
    page_entry("Page 7   -  Review of nouns", noun::kNounReviewPage, kNounReviewPrompt, OnN::NextEntry),
    exercise_then_table("Page 8   -  Review Exercise A", noun::kReviewA),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MENU     -  Return to MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    exercise_entry("Page A-1 -  Extra Exercise #1", noun::kExtraExercise1List, kExtraPrompt, OnN::NextEntry),
    exercise_entry("Page A-2 -  Extra Exercise #2", noun::kExtraExercise2List, kExtraPrompt, OnN::NextEntry),
    exercise_entry("Page A-3 -  Extra Exercise #3", noun::kExtraExercise3, kLastExtraPrompt),
};

}  // namespace

// The title starts on row 3 and has three line ends, 3 + 3 = 6, so .first_row must change with
// either of them. At one row each, the 14 entries fill rows 6 to 19.
const LessonContents kNounContents{
    .program = "NOUN",
    .look = {.background = LIGHTGRAY,
             .title_column = 29,
             .title_row = 3,
             // The title's line ends bring the cursor to the entries' first row.
             .title = "Table of Contents  \n\n\n",
             .first_row = 6,
             .entry_colour = RED,
             .letters_apart = false,
             .prompt_column = 24},
    .entries = kEntries,
    .loading_text = "Loading Main Menu...\n\n",
    .failure_label = "ZEB",
};

}  // namespace zeb
