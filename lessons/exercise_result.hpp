#pragma once
// What each kind of exercise hands the record at its summary, built from what the
// summary shows. The routines call these and Console::record; where results go is
// the platform's business.
#include <span>
#include <string>
#include <string_view>

#include "lessons/exercise_screens.hpp"
#include "lessons/matching.hpp"
#include "screen/platform.hpp"

namespace zeb {

// The entry's text as a name: runs of blanks made one ("Page 2   -  Exercise #1"
// is "Page 2 - Exercise #1").
std::string exercise_name(std::string_view entry_text);

// The grade message that `score` gives on `grade`, its rows joined by one blank,
// without the indent.
std::string grade_text(const GradeLines& grade, int score);
// A message written with its indent, as it is kept.
std::string grade_text(std::string_view shown);

// The student lists words in any order; each answer counts as score_answer counts it
// and names the word it found; the words that none found are kept as not found.
ExerciseResult listed_result(std::span<const std::string> answers, std::span<const MatchEntry> matching,
                             std::string grade);
ExerciseResult listed_result(std::span<const std::string> answers, std::span<const MatchEntry> matching,
                             const GradeLines& grade);
// Answer k is compared with key k, and answers item k.
ExerciseResult keyed_result(std::span<const std::string> answers, std::span<const std::string_view> key,
                            std::span<const std::string> items, CaseRule rule, std::string grade);
ExerciseResult keyed_result(std::span<const std::string> answers, std::span<const std::string_view> key,
                            std::span<const std::string> items, CaseRule rule, const GradeLines& grade);
// The sentences of a rewriting exercise, which is not scored.
ExerciseResult rewritten_result(std::span<const std::string> sentences);

}  // namespace zeb
