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
struct TeachingPage;

// A screen that is drawn by a routine of its own rather than from a record: the
// footnotes, which every lesson shares.
using PageFunction = void (*)(Console&);

using EntryContent = std::variant<std::monostate, PageFunction, const TeachingPage*, const MarkingDrill*,
                                  const ParagraphExercise*, const SentencePick*, const RewritingExercise*>;

// Whether an exercise ends on its own N-or-I prompt (a page says so itself, by the
// keys of its last screen).
constexpr bool ends_on_own_prompt(const EntryContent& content) {
    return std::holds_alternative<const RewritingExercise*>(content);
}

// Runs the content with its kind's routine; nothing for none.
void run_content(Console& con, const EntryContent& content, LastKey& last_key);

}  // namespace zeb
