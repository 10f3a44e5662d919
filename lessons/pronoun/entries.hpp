#pragma once
// The pronoun lesson: its table of contents and its teaching pages; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/page.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kPronounContents;

namespace pronoun {
extern const TeachingPage kPronounsDefinedPage;  // page 9, own N/P/I prompt
extern const TeachingPage kPronounLists;  // the two list screens; returns on R
extern const TeachingPage kPronounReviewPage;  // page 14; returns on C
}  // namespace pronoun

}  // namespace zeb
