#pragma once
// The preposition lesson: its table of contents and the teaching pages that it runs; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kPrepositionContents;

namespace preposition {
int prepositions_defined_page(Console& con, LastKey& last_key);   // page 39, own N/P/I prompt
int preposition_or_adverb_page(Console& con, LastKey& last_key);  // page 42, own N/P/I prompt
void preposition_review_page(Console& con);                       // page 45
}  // namespace preposition

}  // namespace zeb
