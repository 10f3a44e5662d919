#pragma once
// The sentence-pick exercise: twenty sentences, one word typed for each, a grade,
// and a summary of the correct answers beside the student's.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "lessons/exercise_screens.hpp"
#include "lessons/matching.hpp"
#include "lessons/page.hpp"
#include "lessons/sentence_pick_item.hpp"
#include "screen/colour.hpp"
#include "screen/console.hpp"

namespace zeb {

// A run of text in one colour; "\n" inside it ends the row.
struct TextPiece {
    Colour colour;
    std::string_view text;
};

// The GREEN "type N" stop after the directions, on a background of its own.
struct NextPrompt {
    Colour background;
    int blank_rows;  // rows blanked from the cursor first, in that background
    PlacedText text;
};

// The summary: three heading rows from `heading_row` and an empty row, then the
// twenty correct answers numbered from `correct_column` and the student's from
// `answer_column`, one a row.
struct PickSummary {
    int heading_row;
    SummaryHeading heading;
    int correct_column;
    int answer_column;
};

// Where every member's screens stand: the twenty sentences from row kFirstItemRow,
// one a row; the answer field from kFieldColumn of each item's row, an answer typed
// after the item's number (" 1. "); the offer of the lists from row kOfferTop.
inline constexpr int kFirstItemRow = 2;
inline constexpr int kFieldColumn = 60;
inline constexpr int kFieldNumberWidth = 4;
inline constexpr int kOfferTop = 10;

// Where the grade stands, in BLACK on BLUE below the answer field: upper, a two-row
// rung ends on the row of the one-row rungs, with the Z prompt below it; lower,
// every rung starts on that row, and the Z prompt stands on the bottom row.
enum class GradePlacement { Upper, Lower };

struct SentencePick {
    std::string_view title;
    Colour title_colour;
    int directions_row;
    int directions_indent;                  // blanks before the title
    std::span<const TextPiece> directions;  // everything after the title and its two blanks

    const TeachingPage* lead_in = nullptr;       // a screen shown before the directions
    const TeachingPage* review_lists = nullptr;  // the lists offered from the directions
    std::array<std::string_view, 4> offer_lines{};  // the offer box, when there are lists
    const NextPrompt* next_prompt = nullptr;   // the N stop after the directions

    const SentencePickItems& items;
    std::span<const TextPiece> last_item_pieces{};  // item 20 in colours; empty: plain

    CaseRule case_rule;
    std::size_t answer_limit;  // the longest answer kept
    int field_width;

    std::string_view go_back;  // the second row of the lowest rung
    int grade_indent;          // blanks before every grade row and the Z prompt
    GradePlacement grade_placement;
    PickSummary summary;
};

// The grade rows of the exercise, and its Z prompt in GREEN on BLUE below them,
// which names the exercise: "Type Z for a summary of your work on Exercise 3.".
GradeLines grade_lines(const SentencePick& pick);
int z_prompt_row(const SentencePick& pick);
std::string z_prompt_text(const SentencePick& pick);

void run_sentence_pick(Console& con, const SentencePick& pick);

}  // namespace zeb
