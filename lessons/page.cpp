#include "lessons/page.hpp"

#include <string>
#include <vector>

#include "lessons/text.hpp"
#include "screen/helpers.hpp"

namespace zeb {

namespace {

// What a screen's own text says its colours mean, gathered while it is painted.
using Named = std::vector<const PageStep*>;

// Blanks in a row become one, as a reader says them.
void describe_named_colours(Console& con, const Named& named) {
    const VideoMemory& video = con.video();
    for (int row = 1; row <= kRows; ++row) {
        const std::string text = video.row_text(row);
        int colour = -1;     // of the row's first letter
        bool mixed = false;  // letters in more than one colour
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = video.at(column, row);
            if (cell.ch == ' ') continue;
            if (colour < 0) colour = foreground_of(cell.attr);
            mixed = mixed || foreground_of(cell.attr) != colour;
        }
        // A row all in one colour (a prompt, a heading) says nothing by its colour.
        if (!mixed) continue;
        std::string said;
        for (const PageStep* n : named) {
            if (row < n->rows.first || row > n->rows.last) continue;
            // The runs of letters in this colour, each with the blanks inside it.
            std::vector<std::string> runs;
            std::string run;
            for (int column = 1; column <= kColumns + 1; ++column) {
                const bool in = column <= kColumns && foreground_of(video.at(column, row).attr) == n->colours.text &&
                                (video.at(column, row).ch != ' ' || !run.empty());
                if (in) {
                    run += video.at(column, row).ch;
                } else if (!run.empty()) {
                    // The words, without the stop or comma that ends them in their sentence.
                    std::string words = spoken(run);
                    while (!words.empty() && std::string_view(".,;:!?").find(words.back()) != std::string_view::npos)
                        words.pop_back();
                    runs.push_back(words);
                    run.clear();
                }
            }
            std::erase(runs, std::string());
            if (runs.empty()) continue;
            said += said.empty() ? " (in " : "; in ";
            said += std::string(n->text) + ":";
            for (std::size_t i = 0; i < runs.size(); ++i) said += (i ? ", \"" : " \"") + runs[i] + "\"";
        }
        if (said.empty()) continue;
        // The row as it reads, then which of its words are in which colour, aside.
        con.describe_row(row, trimmed(text), spoken(text) + said + ")");
    }
}

void paint_steps(Console& con, std::span<const PageStep> steps, int& base, Named& named) {
    for (const PageStep& step : steps) {
        switch (step.kind) {
        case PageStep::Kind::Fill:
            con.set_text_background(step.colours.background);
            con.set_text_color(step.colours.text);
            base = step.colours.text;
            fill_screen(con);
            break;
        case PageStep::Kind::At:
            con.go_to(step.at.column, step.at.row);
            break;
        case PageStep::Kind::Colour:
            con.set_text_color(step.colours.text);
            base = step.colours.text;
            break;
        case PageStep::Kind::Background:
            con.set_text_background(step.colours.background);
            break;
        case PageStep::Kind::Text:
            con.write_text(step.text);
            break;
        case PageStep::Kind::Word:
            con.set_text_color(step.colours.text);
            con.write_text(step.text);
            con.set_text_color(base);
            break;
        case PageStep::Kind::Band:
            con.set_text_background(step.colours.background);
            blank_rows(con, step.rows);
            break;
        case PageStep::Kind::Include:
            paint_steps(con, step.steps, base, named);
            break;
        case PageStep::Kind::Caption:
            con.caption_rows(step.rows.first, step.rows.last, step.text);
            break;
        case PageStep::Kind::Named:
            named.push_back(&step);
            break;
        }
    }
}

}  // namespace

void paint_screen(Console& con, std::span<const PageStep> steps) {
    int base = foreground_of(con.attribute());
    Named named;
    paint_steps(con, steps, base, named);
    if (!named.empty()) describe_named_colours(con, named);
}

namespace {

// From screen `shown` on; `shown` is left at the screen whose key ended the page.
int show_screens_from(Console& con, std::span<const PageScreen> screens, std::size_t& shown) {
    for (;;) {
        const PageScreen& screen = screens[shown];
        paint_screen(con, screen.steps);
        if (screen.keys.empty()) return 0;
        const int key = await_key(con, screen.keys);
        if (is_key(key, 'P') && shown > 0) {
            --shown;
        } else if (is_key(key, 'N') && shown + 1 < screens.size()) {
            ++shown;
        } else {
            return key;
        }
    }
}

}  // namespace

int show_screens(Console& con, std::span<const PageScreen> screens) {
    std::size_t shown = 0;
    return show_screens_from(con, screens, shown);
}

int show_page(Console& con, const TeachingPage& page) {
    // Back from the lists, the student is where they left the page.
    std::size_t shown = 0;
    for (;;) {
        const int key = show_screens_from(con, page.screens, shown);
        if (page.lists == nullptr || is_key(key, 'C')) return key;
        show_page(con, *page.lists);
    }
}

}  // namespace zeb
