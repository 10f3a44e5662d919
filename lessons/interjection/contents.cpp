#include "lessons/interjection/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/interjection/drill.hpp"
#include "lessons/interjection/review_exercise.hpp"
#include "lessons/interjection/rewriting.hpp"
#include "lessons/interjection/sentence_picks.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

constexpr ContinuePrompt kReviewPagePrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

// Interjections give no paragraph of twenty to list, so this lesson has no word list.
constexpr ContentsEntry kEntries[] = {
    keyed_page("Page 55  -  Interjections defined", interjection::kInterjectionsDefinedPage, OnN::NextEntry),
    exercise_entry("Page 56  -  Exercise #29", interjection::kDrill, kDrillPrompt, OnN::NextEntry),
    keyed_page("Page 57  -  Punctuating interjections",
               interjection::kPunctuatingInterjectionsPage, OnN::NextEntry),
    exercise_entry("Page 58  -  Exercise #30", interjection::kExercise30, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 59  -  Exercise #31", interjection::kRewriting, OnN::NextEntry),
    page_entry("Page 60  -  Review of interjections", interjection::kInterjectionReviewPage,
         kReviewPagePrompt, OnN::NextEntry),
    exercise_then_table("Page 61  -  Review Exercise H", interjection::kReviewH),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    // A two-digit page number leaves one blank on each side of the dash, so that the
    // entry text starts in the same column as on the rows above.
    exercise_entry("Page A-14 - Extra Exercise #14", interjection::kExtraExercise14, kLastSummaryPrompt),
};

}  // namespace

const LessonContents kInterjectionContents{
    .program = "INTERJEC",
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
