// A teacher's lesson file on the page: the bytes of a file chosen, dropped or
// fetched from beside the site, checked by the same parser as zeb --check, and
// the sound one kept until the page starts it (web/page/lesson_file.js).
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "lessons/lesson_file.hpp"
#include "screen/text_safety.hpp"
#include "screen/web/page.hpp"

namespace {

std::string g_report;                             // what the last check said, a line each
std::unique_ptr<zeb::LoadedLesson> g_opened;      // checked, not started yet
std::unique_ptr<zeb::LoadedLesson> g_running;     // the one on the screen

void run_opened(zeb::Console& con) { zeb::run_lesson(con, g_running->contents()); }

}  // namespace

namespace zeb::web {

// The running lesson is only let go here, once its program has ended: a file
// opened while it runs waits until then.
LessonProgram start_opened_lesson() {
    if (g_opened) g_running = std::move(g_opened);
    return g_running ? run_opened : nullptr;
}

}  // namespace zeb::web

extern "C" {

// `length` bytes of the file, of `size` in all (the page reads no more than one
// past the limit): 0 when the lesson is sound and kept for the page to start; 1
// when it is not, with zeb_lesson_report holding what zeb --check writes of it.
EMSCRIPTEN_KEEPALIVE int zeb_lesson_open(const char* name, const char* bytes, int length, double size) {
    const std::string shown = zeb::shown_on_terminal(name ? name : "");
    g_report.clear();
    if (size > static_cast<double>(zeb::kLongestLessonFile)) {
        g_report = zeb::lesson_file_too_large(shown, static_cast<std::uintmax_t>(size)) + "\n";
        return 1;
    }
    zeb::LessonFileResult result = zeb::parse_lesson_file(std::string_view(bytes, static_cast<std::size_t>(length)));
    for (const zeb::LessonFileError& e : result.errors) g_report += shown + ": " + zeb::describe(e) + "\n";
    if (!result.lesson) return 1;
    g_opened = std::move(result.lesson);
    return 0;
}

// The lines of the last zeb_lesson_open that failed; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* zeb_lesson_report() { return g_report.c_str(); }

// The title of the lesson waiting to start, for the page's title and address.
EMSCRIPTEN_KEEPALIVE const char* zeb_lesson_title() { return g_opened ? g_opened->title().c_str() : ""; }

}  // extern "C"
