#pragma once
// What a table-of-contents entry runs: a teaching page, or the record of one of
// the five exercise kinds, which the entry holds itself.
#include <variant>

#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

struct MarkingDrill;
struct ParagraphExercise;  // the word lists and the review exercises
struct SentencePick;
struct RewritingExercise;
struct TeachingPage;  // the screens of a page read from a lesson file

// A page that leaves the shell's prompt to the shell ...
using PageFunction = void (*)(Console&);
// ... or one that ends on its own N-or-I prompt and leaves the key in last_key.
using KeyedPageFunction = int (*)(Console&, LastKey&);

using EntryContent = std::variant<std::monostate, PageFunction, KeyedPageFunction, const MarkingDrill*,
                                  const ParagraphExercise*, const SentencePick*, const RewritingExercise*,
                                  const TeachingPage*>;

// Whether the content ends on its own N-or-I prompt.
constexpr bool ends_on_own_prompt(const EntryContent& content) {
    return std::holds_alternative<KeyedPageFunction>(content) ||
           std::holds_alternative<const RewritingExercise*>(content);
}

// Runs the content with its kind's routine; nothing for none.
void run_content(Console& con, const EntryContent& content, LastKey& last_key);

}  // namespace zeb
