#pragma once
// The noun lesson: its table of contents and the teaching pages that it runs; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kNounContents;

namespace noun {
int nouns_defined_page(Console& con, LastKey& last_key);  // page 1, own N/P/I prompt
void proper_nouns_page(Console& con);                     // page 4
void noun_review_page(Console& con);                      // page 7
}  // namespace noun

}  // namespace zeb
