#pragma once
// The exercises read on a paragraph: the word lists, where the student lists the
// paragraph's words of a kind in any order, and the review exercises, which end a
// lesson. Both run one routine on a ParagraphExercise; they differ only in data.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "lessons/exercise_screens.hpp"
#include "screen/console.hpp"

namespace zeb {

// A numbered word of a review paragraph ("{4.him }") and the answer it takes.
struct NumberedAnswer {
    std::string_view word;    // as the paragraph shows it after its number
    std::string_view answer;  // what the student types: "noun", "pronoun" ...
};

// The numbered words of a paragraph's rows in order: of each marked run ("{4.him.  }"),
// the letters after its number ("him").
std::vector<std::string_view> numbered_words(std::span<const std::string_view> rows);

struct ParagraphExercise {
    std::optional<InstructionScreen> instructions;  // waits for N
    ParagraphScreen page;
    std::vector<NumberedColumn> prompts;
    // Either the words to list in any order, as the paragraph holds them and the
    // summary shows them (how often each may count follows from them) ...
    std::vector<std::string_view> listed{};
    // ... or the answers to the paragraph's numbered words, answer k for word k (the
    // records set them five a row: words 1-5, 6-10 ...).
    std::vector<std::string_view> numbered_answers{};
    GradeLines grade;
    Prompt z_prompt;
    Summary summary;
    std::optional<Prompt> i_prompt{};  // on the summary of a review, which then waits for I

    // The correct answers, as the summary lists them.
    std::vector<std::string_view> answers() const;
    std::size_t answer_count() const { return listed.empty() ? numbered_answers.size() : listed.size(); }
    // Each numbered word with its answer; a word the paragraph lacks is empty.
    std::vector<NumberedAnswer> numbered() const;
};

// The whole exercise: instructions, paragraph and answers, grade, Z, summary (and I).
void run_paragraph_exercise(Console& con, const ParagraphExercise& exercise);

}  // namespace zeb
