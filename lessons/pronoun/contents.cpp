/*
 * Builds the pronoun lesson's table of contents by joining menu labels to the pages and exercises
 * defined elsewhere in the lesson. The entry helpers turn each label and its target into a row of
 * kEntries, and kPronounContents wraps that array with the colours, positions and messages of the
 * menu. Where an entry is given OnN::NextEntry, the letter N leads on to the entry below it, so
 * the order of the array decides the path through the lesson as well as the look of the menu.
 */
#include "lessons/pronoun/entries.hpp"

#include "lessons/footnotes.hpp"
#include "lessons/pronoun/drill.hpp"
#include "lessons/pronoun/review_exercise.hpp"
#include "lessons/pronoun/rewriting.hpp"
#include "lessons/pronoun/sentence_picks.hpp"
#include "lessons/pronoun/word_lists.hpp"
#include "lessons/shell.hpp"

namespace zeb {

namespace {

// NextEntry names no target, so moving or inserting a row changes where N leads from the row
// above. The chain runs from page 9 to page 14; kReviewB then goes back to the table instead of
// running into the footnotes. The extra exercises form a second chain, A-4 to A-5 to A-6, and A-6
// has no NextEntry because nothing follows it. kReviewB is listed twice: once to follow page 14
// and once to be chosen directly.
constexpr ContentsEntry kEntries[] = {
    keyed_page("Page  9  -  Pronouns defined", pronoun::kPronounsDefinedPage, OnN::NextEntry),
    exercise_entry("Page 10  -  Exercise #5", pronoun::kDrill, kDrillPrompt, OnN::NextEntry),
    exercise_entry("Page 11  -  Exercise #6", pronoun::kExercise6List, kSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 12  -  Exercise #7", pronoun::kExercise7, kSentenceSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page 13  -  Exercise #8", pronoun::kRewriting, OnN::NextEntry),
    // Page 14 ends on C, and Review Exercise B follows without a prompt between.
    page_then_table("Page 14  -  Review nouns and pronouns", pronoun::kPronounReviewPage,
                    pronoun::kReviewB),
    exercise_then_table("Page 15  -  Review Exercise B", pronoun::kReviewB),
    page_then_table("FOOTNOTES", show_footnotes),
    main_menu_entry("MAIN MENU"),
    exit_entry("EXIT     -  Return to DOS"),
    exercise_entry("Page A-4 -  Extra Exercise #4", pronoun::kExtraExercise4, kSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page A-5 -  Extra Exercise #5", pronoun::kExtraExercise5, kSummaryPrompt, OnN::NextEntry),
    exercise_entry("Page A-6 -  Extra Exercise #6", pronoun::kExtraExercise6, kLastSummaryPrompt),
};

}  // namespace

// entries.hpp merely forward-declares LessonContents, so the full type must be included before
// this definition. The extern declaration there also gives this const object the external linkage
// that other files need. At one row apiece, the thirteen entries would fill rows 7 to 19, which
// shows how much room is left for more.
const LessonContents kPronounContents{
    .program = "PRONOUN",
    .look = {.background = RED,
             .title_column = 28,
             .title_row = 4,
             .title = "Table of Contents  ",
             .first_row = 7,
             .entry_colour = YELLOW,
             .letters_apart = true,
             .prompt_column = 22},
    .entries = kEntries,
    .loading_text = "Loading Main Menu. . .\n\n",
    .failure_label = "ZEB",
};

}  // namespace zeb
