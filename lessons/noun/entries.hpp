#pragma once
// The noun lesson: its table of contents and its teaching pages; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/page.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kNounContents;

namespace noun {
extern const TeachingPage kNounsDefinedPage;  // page 1, own N/P/I prompt
extern const TeachingPage kProperNounsPage;  // page 4
extern const TeachingPage kNounReviewPage;  // page 7
}  // namespace noun

}  // namespace zeb
