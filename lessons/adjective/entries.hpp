#pragma once
// The adjective lesson: its table of contents and the teaching pages that it runs; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kAdjectiveContents;

namespace adjective {
void adjectives_defined_page(Console& con);               // page 16
void proper_adjectives_screen(Console& con);              // opens page 19; returns on N
void speech_review_page(Console& con);                    // page 21
}  // namespace adjective

}  // namespace zeb
