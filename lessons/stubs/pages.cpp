// Stand-in until the teaching pages land: each returns at once.
#include "lessons/entries.hpp"

namespace zeb {
namespace noun {
int nouns_defined_page(Console&, LastKey& k) { return k = 'I'; }
void proper_nouns_page(Console&) {}
}  // namespace noun
namespace pronoun {
int pronouns_defined_page(Console&, LastKey& k) { return k = 'I'; }
void pronoun_lists(Console&) {}
}  // namespace pronoun
namespace adjective {
void adjectives_defined_page(Console&) {}
void proper_adjectives_screen(Console&) {}
}  // namespace adjective
}  // namespace zeb
