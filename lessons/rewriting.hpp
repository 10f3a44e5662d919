#pragma once
#include <array>
#include <string>
#include <string_view>

#include "lessons/exactly.hpp"
#include "lessons/exercise_screens.hpp"
#include "lessons/last_key.hpp"
#include "screen/console.hpp"

namespace zeb {

// Where the answers are typed on the entry screen.
enum class AnswerPlace {
    after_sentence,  // on the row below the sentence, after its number
    fixed_rows,      // answer k at a fixed place (below), below a blank first row
};

// The ten sentences, each without its number.
using RewritingSentences = Exactly<std::string_view, 10>;

// The fixed-rows entry screen: each number label is padded with blanks to this width,
// which paints the answer's cells WHITE so that it echoes in WHITE, and answer k is
// typed from kFixedAnswerColumn of row fixed_answer_row(k).
inline constexpr std::size_t kPaddedLabelWidth = 66;
inline constexpr int kFixedAnswerColumn = 6;
constexpr int fixed_answer_row(int k) { return 2 * k + 1; }

// One lesson's rewriting exercise. In the instruction rows and the rewritten example,
// the words between braces are written in RED.
struct RewritingExercise {
    PlacedText heading;                             // MAGENTA
    Exactly<std::string_view, 6> instructions;      // WHITE; the first follows the heading,
    int instruction_column;                         // the others each start a row here
    std::string_view example_label;                 // MAGENTA
    std::string_view example;                       // with its own line ends
    Colour example_colour;
    std::string_view rewritten;                     // WHITE
    PlacedText next_prompt;                         // GREEN
    RewritingSentences sentences;
    AnswerPlace answer_place;
    PlacedText list_prompt;                         // GREEN
    Prompt printer_rows;                            // over the RED band below the listing
    Prompt continue_row;                            // over the MAGENTA band below that
    Prompt index_row;                               // over the LIGHTGRAY band at the bottom
};

using RewrittenSentences = std::array<std::string, RewritingSentences::size()>;

// An answer field holds at most this many characters.
constexpr std::size_t kAnswerCapacity = 80;

// Instructions, ten typed sentences, then their listing, which the student may print
// any number of times. Returns the key that ended it (N or I, as typed) and leaves it
// in last_key.
int rewriting_exercise(Console& con, const RewritingExercise& exercise, LastKey& last_key);

// Sends the ten numbered answers to the printer; nothing happens if it cannot be opened.
void print_sentences(Console& con, const RewrittenSentences& answers);

}  // namespace zeb
