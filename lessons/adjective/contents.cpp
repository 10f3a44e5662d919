/*
 * Builds the adjective lesson's table of contents as constant data, pairing each label with the
 * page, exercise or action it opens. Rows marked OnN::NextEntry lead on to the row after them, so
 * the array order is also the reading order. The finished table is handed out through
 * kAdjectiveContents, which adds its colours and layout.
 */
#include "lessons/adjective/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/adjective/drill.hpp"
#include "lessons/adjective/review_exercise.hpp"
#include "lessons/adjective/rewriting.hpp"
#include "lessons/adjective/sentence_picks.hpp"
#include "lessons/adjective/word_lists.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

// Row 22 is free because the last screen of page 16 ends on row 20. The keys must match the
// letters the text offers.
constexpr ContinuePrompt kAdjectivesPrompt{
    .pieces = {{{.column = 1, .row = 22, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};
constexpr ContinuePrompt kSpeechReviewPrompt{
    .pieces = {{{.column = 1, .row = 24, .text = "          Type N for NEXT page;  I for Index.  "}}},
    .keys = "NI"};

// The extra exercises run A-7, A-8, A-9 after EXIT; A-9 is last, so it has no OnN::NextEntry and
// takes kLastSummaryPrompt.
constexpr ContentsEntry kEntries[] = {
    page_entry("Page 16  -  Adjectives defined", adjective::kAdjectivesDefinedPage, kAdjectivesPrompt, OnN::NextEntry),
    exercise_entry("Page 17  -  Exercise #9", adjective::kDrill, kDrillPrompt, OnN::NextEntry),
    exercise_entry("Page 18  -  Exercise #10", adjective::kExercise10List, kSummaryPrompt, OnN::NextEntry),
    // Exercise 11 opens with the proper adjectives screen itself.
    exercise_entry("Page 19  -  Exercise #11", adjective::kExercise11, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 20  -  Exercise #12", adjective::kRewriting, OnN::NextEntry),
    page_entry("Page 21  -  Review parts of speech", adjective::kSpeechReviewPage, kSpeechReviewPrompt, OnN::NextEntry),
    exercise_then_table("Page 22  -  Review Exercise C", adjective::kReviewC),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    exercise_entry("Page A-7 -  Extra Exercise #7", adjective::kExtraExercise7, kSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page A-8 -  Extra Exercise #8", adjective::kExtraExercise8, kSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page A-9 -  Extra Exercise #9", adjective::kExtraExercise9, kLastSummaryPrompt),
};

}  // namespace

// The extern declaration in entries.hpp gives this const external linkage.
const LessonContents kAdjectiveContents{
    .program = "ADJECTIVE",
    .look = {.background = RED,
             .title_column = 28,
             .title_row = 4,
             .title = "Table of Contents  ",
             .first_row = 6,
             .entry_colour = YELLOW,
             .letters_apart = true,
             .prompt_column = 22},
    .entries = kEntries,
    .loading_text = "Loading Main Menu . . .  .\n\n",
    .failure_label = "MENU",
};

}  // namespace zeb
