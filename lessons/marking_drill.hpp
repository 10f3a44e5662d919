#pragma once
#include <array>
#include <string>
#include <string_view>

#include "screen/console.hpp"

namespace zeb {

// How a wrong answer's explanation names the word, in RED.
enum class RedWord {
    Capitalised,  // "Dog "
    Quoted,       // "\"easily\" "
};

// One word (or phrase) of a marking drill and what is written when it is judged.
// A "\n" inside the explanation starts its second row at the feedback column.
struct DrillItem {
    std::string_view word;       // YELLOW; in the phrase drill the judged word, GREEN
    std::string_view rest{};     // the rest of a phrase, YELLOW; empty for single words
    char expected;               // '+' or '-'
    std::string_view praise;     // WHITE, when the answer is right
    std::string_view reason;     // BLACK
    RedWord red = RedWord::Capitalised;
    std::string_view closing;    // BLACK, names the word's part of speech
};

// The word as the explanation names it, with the blank before the closing.
std::string red_word(const DrillItem& item);

// The two instruction rows: the key names "+ " and "- " stand between the pieces in
// RED, and a line end follows after_plus.
struct DrillInstruction {
    std::string_view before_plus;
    std::string_view after_plus;
    std::string_view before_minus;
    std::string_view after_minus;
};

struct MarkingDrill {
    std::string_view heading;    // MAGENTA, on row 2 before the instruction
    DrillInstruction instruction;
    std::array<DrillItem, 10> items;
    int feedback_column;         // where praise and explanations begin
    std::string_view study_again;
};

// Ten items judged with "+" or "-", marked at once, then a grade and the counts.
// Expects a BLUE background; leaves the cursor at column 1 of the second row below
// the counts, in BLACK, for the shell's prompt.
void run_marking_drill(Console& con, const MarkingDrill& drill);

}  // namespace zeb
