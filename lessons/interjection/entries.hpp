#pragma once
// The interjection lesson: its table of contents and its teaching pages; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/page.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kInterjectionContents;

namespace interjection {
extern const TeachingPage kInterjectionsDefinedPage;  // page 55, own N/P/I prompt
extern const TeachingPage kPunctuatingInterjectionsPage;  // page 57, own N/P/I prompt
extern const TeachingPage kInterjectionReviewPage;  // page 60
}  // namespace interjection

}  // namespace zeb
