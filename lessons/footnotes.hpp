#pragma once
// The footnotes on using the tutorial, shared word for word by the three lessons.
// show_footnotes itself is declared with the other table entries.

#include <array>
#include <string_view>

#include "lessons/entries.hpp"

namespace zeb {

struct Footnote {
    char letter;
    std::string_view menu_text;  // from the "-" in column 30
    std::string_view lines;      // GREEN from row 6; "\n\n" leaves a gap row
    int prompt_indent;           // blanks before the return prompt on row 22
};

extern const std::array<Footnote, 5> kFootnotes;

// One note screen; returns when the student types R.
void show_note(Console& con, const Footnote& note);

}  // namespace zeb
