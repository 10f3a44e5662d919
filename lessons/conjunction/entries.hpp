#pragma once
// The conjunction lesson: its table of contents and its teaching pages; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/page.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kConjunctionContents;

namespace conjunction {
extern const TeachingPage kConjunctionsDefinedPage;  // page 47, own N/P/I prompt
extern const TeachingPage kSubordinatingConjunctionsPage;  // page 50, own N/P/I prompt
extern const TeachingPage kConjunctionReviewPage;  // page 53
}  // namespace conjunction

}  // namespace zeb
