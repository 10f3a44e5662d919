#pragma once
// The pronoun lesson: its table of contents and the teaching pages that it runs; its
// exercises are records, each declared beside its kind (drill.hpp, word_lists.hpp ...).

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct LessonContents;
extern const LessonContents kPronounContents;

namespace pronoun {
int pronouns_defined_page(Console& con, LastKey& last_key);  // page 9, own N/P/I prompt
void pronoun_lists(Console& con);                            // the two list screens; returns on R
void pronoun_review_page(Console& con);                      // page 14; returns on C
}  // namespace pronoun

}  // namespace zeb
