#pragma once
// The sentence-pick exercise: twenty sentences, one word typed for each, a grade,
// and a summary of the correct answers beside the student's.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "lessons/sentence_pick_item.hpp"
#include "screen/colour.hpp"
#include "screen/console.hpp"

namespace zeb {

// A run of text in one colour; "\n" inside it ends the row.
struct TextPiece {
    int colour;
    std::string_view text;
};

enum class CaseRule { Matters, Ignored };

// Upper: the grade ends on row 23 and the Z prompt is on row 24.
// Lower: the grade starts on row 23 and the Z prompt is on row 25.
enum class GradePlacement { Upper, Lower };

// The GREEN "type N" stop after the directions, on a background of its own.
struct NextPrompt {
    int background;
    int blank_rows;  // rows blanked from the cursor first, in that background
    int column;
    int row;
    std::string_view text;
};

struct SentencePick {
    std::string_view title;  // also named in the Z prompt
    int title_colour;
    int directions_row;
    int directions_indent;                  // blanks before the title
    std::span<const TextPiece> directions;  // everything after the title and its two blanks

    void (*lead_in)(Console&);      // a screen shown before the directions, or nullptr
    void (*review_lists)(Console&);  // the lists offered from the directions, or nullptr
    std::array<std::string_view, 4> offer_lines;  // the offer box, when there are lists
    const NextPrompt* next_prompt;  // the N stop after the directions, or nullptr

    const SentencePickItems& items;
    std::span<const TextPiece> last_item_pieces;  // item 20 in colours; empty: plain

    CaseRule case_rule;
    std::size_t answer_limit;  // the longest answer kept
    int field_width;

    GradePlacement grade_placement;
    int grade_indent;
    std::string_view go_back;  // second row of the lowest grade

    std::string_view summary_heading;  // three rows, each ending in "\n"
    int summary_top;
    int dot_column;      // where the period after each correct answer's number stands
    int student_column;  // where each row of the student's answers starts
};

// Whether `typed` is the right answer under `rule`. Case ignored folds a-z only.
bool answer_matches(std::string_view typed, std::string_view answer, CaseRule rule);

void run_sentence_pick(Console& con, const SentencePick& pick);

}  // namespace zeb
