#pragma once
// The verb lesson: its table of contents and its teaching pages; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/page.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kVerbContents;

namespace verb {
extern const TeachingPage kVerbsDefinedPage;  // page 23, own N/P/I prompt
extern const TeachingPage kLinkingAndHelpingVerbsPage;  // page 26, own N/P/I prompt
extern const TeachingPage kVerbReviewPage;  // page 29
}  // namespace verb

}  // namespace zeb
