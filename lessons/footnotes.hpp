#pragma once
// The footnotes on using the tutorial, shared word for word by every lesson.

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/console.hpp"

namespace zeb {

struct Footnote {
    std::string_view menu_text;  // from the "-" in column 30
    std::string_view lines;      // GREEN from row 6; "\n\n" leaves a gap row
};

// The blanks before the later lines, which line up after "NOTE:  ", and before the
// return prompt on row 22.
std::size_t note_indent(const Footnote& note);

extern const std::array<Footnote, 5> kFootnotes;

// The letter of the note at `index` (from 0) of kFootnotes: the menu letters them from B.
constexpr char footnote_letter(std::size_t index) { return static_cast<char>('B' + index); }

// The footnote menu and its notes, a table entry of every lesson; returns on R.
void show_footnotes(Console& con);

// One note screen; returns when the student types R.
void show_note(Console& con, const Footnote& note);

}  // namespace zeb
