#pragma once
// The rules that every exercise's content keeps, whoever wrote it: the built-in
// lessons' tests and a teacher's lesson file (zeb --check) apply the same code.
// Each rule returns what is wrong as a sentence that says what to change, or
// nothing when the content keeps it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/matching.hpp"

namespace zeb::rules {

// The longest sentence of a sentence pick: it stands beside the answer field.
inline constexpr std::size_t kLongestSentence = 53;

// `text` without the braces that mark its key words.
std::string plain(std::string_view marked);

// Braces open and close in turn and none is left open.
std::optional<std::string> marks_problem(std::string_view text);

// The text, written from `column`, ends by column 80 (braces take no room).
std::optional<std::string> fits_problem(int column, std::string_view marked);

// `word` stands in `text` with no letter or digit touching it on either side.
bool has_whole_word(std::string_view text, std::string_view word);

// A sentence of a pick fits beside the answer field and holds its answer as a
// whole word: in lower case where capitals count (the student supplies them),
// in any case otherwise.
std::optional<std::string> sentence_problem(std::string_view sentence, std::string_view answer, CaseRule rule);

// The paragraph's words, letters only, in order (braces left out).
std::vector<std::string> paragraph_words(std::span<const std::string_view> rows);

// The words of the paragraph that a list of `listed` would take, as they stand.
std::vector<std::string> listed_words(std::span<const std::string_view> rows,
                                      std::span<const std::string_view> listed);

// The paragraph holds the listed words, each time the list has it, in the list's
// order, and no other occurrence of them.
std::optional<std::string> paragraph_problem(std::span<const std::string_view> rows,
                                             std::span<const std::string_view> listed);

// The marked runs of a review paragraph are "1.word" to "N.word" in order, word k
// followed only by blanks and punctuation.
std::optional<std::string> numbered_runs_problem(std::span<const std::string_view> rows, std::size_t count);

}  // namespace zeb::rules
