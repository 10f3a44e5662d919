#pragma once
// The conjunction lesson: its table of contents and the teaching pages that it runs; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kConjunctionContents;

namespace conjunction {
int conjunctions_defined_page(Console& con, LastKey& last_key);        // page 47, own N/P/I prompt
int subordinating_conjunctions_page(Console& con, LastKey& last_key);  // page 50, own N/P/I prompt
void conjunction_review_page(Console& con);                            // page 53
}  // namespace conjunction

}  // namespace zeb
