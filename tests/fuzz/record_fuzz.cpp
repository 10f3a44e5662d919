// A record file may have been changed by hand: whatever a line holds, reading it
// never fails badly, and a result made from the bytes reads back exactly as it was
// kept, one line whatever was typed. Whatever it holds, what a terminal is given of
// it is valid UTF-8 with no character that must not reach a terminal, and a name
// that the rule takes is shown as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "screen/linux/record_file.hpp"
#include "screen/text_safety.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string shown = zeb::shown_on_terminal(bytes);
    for (std::size_t i = 0; i < shown.size();) {
        const auto c = zeb::next_code_point(shown, i);
        if (!c || zeb::must_not_reach_terminal(*c)) std::abort();
    }
    if (zeb::student_name_problem(bytes).empty() && shown != bytes) std::abort();
    if (auto row = zeb::parse_record_line(bytes)) {
        if (row->right && (!row->total || *row->right > *row->total)) std::abort();
        if (row->answers.size() != static_cast<std::size_t>(row->total.value_or(row->answers.size())))
            std::abort();
    }

    // Answers and sentences cut from the bytes at each 0, in what a student can type.
    zeb::ExerciseResult result{.program = "NOUN", .exercise = "Page 2 - Exercise #1"};
    std::string piece;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0) {
            piece += static_cast<char>(32 + data[i] % 95);
            continue;
        }
        if (i % 2 == 0) result.answers.push_back({piece, piece.size() % 2 == 0});
        else result.sentences.push_back(piece);
        piece.clear();
    }
    result.total = static_cast<int>(result.answers.size());
    for (const auto& a : result.answers) result.right += a.counted ? 1 : 0;
    if (result.total > 999) return 0;
    const std::string line = zeb::record_line(result, piece, "2026-12-25 10:31:07");
    if (line.find('\n') != line.size() - 1) std::abort();
    const auto back = zeb::parse_record_line(std::string_view(line).substr(0, line.size() - 1));
    // One empty sentence alone reads back as none (a rewriting exercise has ten).
    if (result.sentences.size() == 1 && result.sentences[0].empty()) result.sentences.clear();
    if (!back || back->answers != result.answers || back->sentences != result.sentences) std::abort();
    if (result.total > 0 && (back->right != result.right || back->total != result.total)) std::abort();
    return 0;
}
