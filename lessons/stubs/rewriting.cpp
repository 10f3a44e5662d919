// Stand-in until the rewriting exercises land.
#include "lessons/entries.hpp"

namespace zeb {
int noun::rewriting_exercise(Console&, LastKey& k) { return k = 'I'; }
int pronoun::rewriting_exercise(Console&, LastKey& k) { return k = 'I'; }
int adjective::rewriting_exercise(Console&, LastKey& k) { return k = 'I'; }
}  // namespace zeb
