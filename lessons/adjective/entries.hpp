#pragma once
// The adjective lesson: its table of contents and its teaching pages; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/page.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kAdjectiveContents;

namespace adjective {
extern const TeachingPage kAdjectivesDefinedPage;  // page 16
extern const TeachingPage kProperAdjectivesScreen;  // opens page 19; returns on N
extern const TeachingPage kSpeechReviewPage;  // page 21
}  // namespace adjective

}  // namespace zeb
