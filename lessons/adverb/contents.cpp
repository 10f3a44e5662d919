/*
 * Builds the adverb lesson's table of contents by tying each title to the page, exercise or exit
 * that it runs. Pages 31 to 37 send N to the next entry, so the order of the array is also the
 * path through the lesson; Review Exercise E ends that chain.
 */
#include "lessons/adverb/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/adverb/drill.hpp"
#include "lessons/adverb/review_exercise.hpp"
#include "lessons/adverb/rewriting.hpp"
#include "lessons/adverb/sentence_picks.hpp"
#include "lessons/adverb/word_lists.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

// The keys must match the letters offered in the text. Page 37 needs this prompt because, unlike
// pages 31 and 34, it has none of its own.
constexpr ContinuePrompt kReviewPrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

// Moving an entry changes where N leads from the one before it. Titles start at character 13, in
// "Page 31  -  " as in "Page A-11 - ".
constexpr ContentsEntry kEntries[] = {
    keyed_page("Page 31  -  Adverbs defined", adverb::kAdverbsDefinedPage, OnN::NextEntry),
    exercise_entry("Page 32  -  Exercise #17", adverb::kDrill, kDrillPrompt, OnN::NextEntry),
    exercise_entry("Page 33  -  Exercise #18", adverb::kExercise18List, kSummaryPrompt, OnN::NextEntry),
    keyed_page("Page 34  -  Finding adverbs", adverb::kFindingAdverbsPage, OnN::NextEntry),
    exercise_entry("Page 35  -  Exercise #19", adverb::kExercise19, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 36  -  Exercise #20", adverb::kRewriting, OnN::NextEntry),
    page_entry("Page 37  -  Review of adverbs", adverb::kAdverbReviewPage, kReviewPrompt, OnN::NextEntry),
    exercise_then_table("Page 38  -  Review Exercise E", adverb::kReviewE),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    // With a two-digit extra number one blank stands on each side of the dash.
    exercise_entry("Page A-11 - Extra Exercise #11", adverb::kExtraExercise11, kLastSummaryPrompt),
};

}  // namespace

// The extern declaration in entries.hpp gives this const external linkage.
const LessonContents kAdverbContents{
    .program = "ADVERB",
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
