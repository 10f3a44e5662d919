#include "lessons/entries.hpp"
#include "lessons/verb/contents.hpp"
#include "lessons/verb/verb.hpp"

namespace zeb {

namespace {

constexpr ContinuePrompt kReviewPrompt{
    {{{1, 24, "          Type N for NEXT page;  I for Index.  "}}}, "NI"};

constexpr ContentsEntry kEntries[] = {
    keyed_page('A', "Page 23  -  Verbs defined", verb::verbs_defined_page, 'B'),
    page('B', "Page 24  -  Exercise #13", verb::exercise_13, kDrillPrompt, 'C'),
    page('C', "Page 25  -  Exercise #14", verb::exercise_14, kSummaryPrompt, 'D'),
    keyed_page('D', "Page 26  -  Linking and helping verbs", verb::linking_and_helping_verbs_page,
               'E'),
    page('E', "Page 27  -  Exercise #15", verb::exercise_15, kSentenceSummaryPrompt, 'F'),
    keyed_page('F', "Page 28  -  Exercise #16", verb::rewriting_exercise, 'G'),
    page('G', "Page 29  -  Review of verbs", verb::verb_review_page, kReviewPrompt, 'H'),
    page_then_table('H', "Page 30  -  Review Exercise D", verb::review_exercise_d),
    page_then_table('I', "FOOTNOTES", show_footnotes),
    main_menu_entry('J', "MAIN MENU"),
    exit_entry('K', "EXIT     -  Return to DOS"),
    page('L', "Page A-10 - Extra Exercise #10", verb::extra_exercise_10, kLastSummaryPrompt),
};

}  // namespace

const LessonContents kVerbContents{
    {RED, 28, 4, "Table of Contents  ", 6, YELLOW, true, 22},
    kEntries,
    "Loading Main Menu...\n\n",
    "ZEB",
};

}  // namespace zeb
