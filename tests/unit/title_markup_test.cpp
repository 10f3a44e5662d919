// The web page comes with the title screen already drawn in it, so that the
// student sees the title while the module still loads; the programs then draw the
// same picture over it. Those rows must be the programs' own: the main menu's
// title for an address that names no lesson, the lessons' title for one that does.
#include "screen/helpers.hpp"
#include "tests/support/fake_platform.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zeb {
namespace {

struct Run {
    int text, background;
    bool ink;  // holds a character other than a blank
    std::string chars;
};

// One row as the page's spans: a run of cells in one colour pair, as the page
// draws them, except that a blank joins its neighbours whatever its text colour
// (a blank shows its background only), which keeps the page small.
std::string row_markup(const VideoMemory& s, int row) {
    std::vector<Run> runs;
    for (int column = 1; column <= kColumns; ++column) {
        const Cell& cell = s.at(column, row);
        const char ch = cell.ch >= 32 && cell.ch <= 126 ? cell.ch : ' ';
        const int text = cell.attr & 15, background = (cell.attr >> 4) & 7;
        const bool ink = ch != ' ';
        if (!runs.empty() && runs.back().background == background &&
            (!ink || !runs.back().ink || runs.back().text == text)) {
            Run& run = runs.back();
            if (ink && !run.ink) run.text = text;
            run.ink = run.ink || ink;
            run.chars += ch;
        } else {
            runs.push_back({text, background, ink, std::string(1, ch)});
        }
    }
    std::string out = "<div class=\"row\">";
    for (const Run& run : runs) {
        out += "<span class=\"f" + std::to_string(run.text) + " b" + std::to_string(run.background) + "\">";
        for (char c : run.chars) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else out += c;
        }
        out += "</span>";
    }
    return out + "</div>";
}

std::string drawn_title(const char* id, FillForm form, const TitleStyle& style) {
    test::FakeSystem sys{form};
    show_title(sys.con, style);
    std::string out = std::string("<div id=\"") + id + "\" class=\"pre\" aria-hidden=\"true\">";
    for (int row = 1; row <= kRows; ++row) out += row_markup(sys.screen(), row);
    return out + "</div>";
}

TEST(PageTitle, TheRowsThePageComesWithAreTheProgramsTitles) {
    // ZEB paints the rows above the bottom one; a lesson paints them all. The
    // screen keeps its blanks, so nothing stands between its rows, not even a
    // line break.
    const std::string wanted = "<div id=\"screen\" role=\"region\" aria-label=\"Tutorial screen\">" + drawn_title("pre-menu", FillForm::AboveBottomRow, kMenuTitle) +
                               drawn_title("pre-lesson", FillForm::AllRows, kLessonTitle) + "</div>\n";
    std::ifstream in(ZEB_SOURCE_DIR "/web/index.html");
    std::stringstream page;
    page << in.rdbuf();
    if (page.str().find(wanted) == std::string::npos) {
        const auto path = std::filesystem::temp_directory_path() / "zeb-title-rows.html";
        std::ofstream(path) << wanted;
        ADD_FAILURE() << "web/index.html does not hold the titles as the programs draw them; "
                         "they are in "
                      << path.string() << ", to stand in place of the page's own";
    }
}

}  // namespace
}  // namespace zeb
