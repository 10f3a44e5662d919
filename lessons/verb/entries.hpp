#pragma once
// The verb lesson: its table of contents and the teaching pages that it runs; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kVerbContents;

namespace verb {
int verbs_defined_page(Console& con, LastKey& last_key);              // page 23, own N/P/I prompt
int linking_and_helping_verbs_page(Console& con, LastKey& last_key);  // page 26, own N/P/I prompt
void verb_review_page(Console& con);                                  // page 29
}  // namespace verb

}  // namespace zeb
