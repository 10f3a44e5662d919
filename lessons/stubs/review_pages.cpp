// Stand-in until the review pages land.
#include "lessons/entries.hpp"

namespace zeb {
void noun::noun_review_page(Console&) {}
void pronoun::pronoun_review_page(Console&) {}
void adjective::speech_review_page(Console&) {}
}  // namespace zeb
