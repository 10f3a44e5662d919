#include "lessons/page.hpp"

#include "screen/helpers.hpp"

namespace zeb {

namespace {

void paint_steps(Console& con, std::span<const PageStep> steps, int& base) {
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
            paint_steps(con, step.steps, base);
            break;
        case PageStep::Kind::Caption:
            con.caption_rows(step.rows.first, step.rows.last, step.text);
            break;
        }
    }
}

}  // namespace

void paint_screen(Console& con, std::span<const PageStep> steps) {
    int base = foreground_of(con.attribute());
    paint_steps(con, steps, base);
}

int show_screens(Console& con, std::span<const PageScreen> screens) {
    std::size_t shown = 0;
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

void show_page_with_lists(Console& con, std::span<const PageScreen> screens,
                          void (*lists)(Console&)) {
    while (!is_key(show_screens(con, screens), 'C')) lists(con);
}

int show_screens(Console& con, std::span<const PageScreen> screens, LastKey& last_key) {
    const int key = show_screens(con, screens);
    last_key = static_cast<LastKey>(key);
    return key;
}

}  // namespace zeb
