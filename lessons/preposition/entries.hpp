#pragma once
// The preposition lesson: its table of contents and its teaching pages; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/page.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kPrepositionContents;

namespace preposition {
extern const TeachingPage kPrepositionsDefinedPage;  // page 39, own N/P/I prompt
extern const TeachingPage kPrepositionOrAdverbPage;  // page 42, own N/P/I prompt
extern const TeachingPage kPrepositionReviewPage;  // page 45
}  // namespace preposition

}  // namespace zeb
