#pragma once
// The interjection lesson: its table of contents and the teaching pages that it runs; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kInterjectionContents;

namespace interjection {
int interjections_defined_page(Console& con, LastKey& last_key);      // page 55, own N/P/I prompt
int punctuating_interjections_page(Console& con, LastKey& last_key);  // page 57, own N/P/I prompt
void interjection_review_page(Console& con);                          // page 60
}  // namespace interjection

}  // namespace zeb
