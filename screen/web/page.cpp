#include "screen/web/page.hpp"

#include <emscripten.h>

#include <array>
#include <exception>
#include <string>

#include "screen/platform.hpp"
#include "screen/web/result_json.hpp"

// The page's side of these calls is web/page/page.js (ZebPage).

EM_JS(void, zeb_page_add_program, (const char* dos_path, const char* name, const char* title), {
    ZebPage.addProgram(UTF8ToString(dos_path), UTF8ToString(name), UTF8ToString(title));
});
EM_JS(int, zeb_page_first_program, (), { return ZebPage.firstProgram(); });
EM_JS(int, zeb_page_find_program, (const char* dos_path), {
    return ZebPage.findProgram(UTF8ToString(dos_path));
});
EM_JS(void, zeb_page_started, (int index, int new_entry), { ZebPage.started(index, new_entry); });
EM_JS(void, zeb_page_draw_row, (int row, const unsigned char* cells), {
    ZebPage.drawRow(row, HEAPU8.subarray(cells, cells + 160));
});
EM_JS(void, zeb_page_cursor, (int column, int row, int colour), {
    ZebPage.moveCursor(column, row, colour);
});
EM_JS(void, zeb_page_caption, (int top, int bottom, const char* words, int length), {
    ZebPage.caption(top, bottom, UTF8ToString(words, length));
});
EM_JS(void, zeb_page_describe, (int row, const char* shown, int shown_length, const char* words, int length), {
    ZebPage.describe(row, UTF8ToString(shown, shown_length), UTF8ToString(words, length));
});
EM_JS(void, zeb_page_begin_screen, (), { ZebPage.beginScreen(); });
EM_JS(void, zeb_page_typing, (const char* line, int length), { ZebPage.typing(UTF8ToString(line, length)); });
EM_JS(int, zeb_page_take_key, (), { return ZebPage.takeKey(); });
EM_JS(int, zeb_page_keys_waiting, (), { return ZebPage.keysWaiting() ? 1 : 0; });
EM_JS(void, zeb_page_keep_keys, (int most), { ZebPage.keepKeys(most); });
EM_ASYNC_JS(int, zeb_page_wait_key, (), { return await ZebPage.waitKey(); });
EM_ASYNC_JS(int, zeb_page_key_within, (int milliseconds), { return await ZebPage.keyWithin(milliseconds); });
EM_ASYNC_JS(int, zeb_page_sleep, (int milliseconds), { return await ZebPage.sleep(milliseconds); });
EM_JS(void, zeb_page_discard_keys, (), { ZebPage.discardKeys(); });
EM_ASYNC_JS(int, zeb_page_wait_restart, (const char* failure), {
    return await ZebPage.waitRestart(UTF8ToString(failure));
});
EM_JS(void, zeb_page_print, (const char* text, int length), {
    ZebPage.print(UTF8ToString(text, length));
});
// The teacher's record: each exercise that reaches its summary hands the page one
// JSON object (UTF-8), every field always present:
//   {"program":"NOUN",                  the program, as the address names it
//    "exercise":"Page 2 - Exercise #1", its entry in the lesson's table, blanks made single
//    "right":7,"total":10,              answers that counted, of those asked for; both 0
//                                       for a rewriting exercise, which is not scored
//    "grade":"That's not too bad.",     the grade message shown, rows joined by a blank;
//                                       "" when there is none
//    "answers":[{"text":"+","counted":true,"item":"dog","expected":"+"},...],
//                                       each answer as typed, in order (a drill's "+"
//                                       or "-"), whether it counted, the item it
//                                       answered and what was right there ("" when
//                                       it answered none)
//    "sentences":["...",...],           a rewriting exercise's ten sentences, else []
//    "not_found":["...",...],           a word list's words that no answer found
//    "round":0}                         0 for the exercise, k for its k-th round of
//                                       practice on the items missed
// ZebPage.record adds "time" (an ISO 8601 string) and passes the object to
// window.zebRecord when the page defines it; nothing is kept otherwise.
EM_JS(void, zeb_page_record, (const char* json), { ZebPage.record(UTF8ToString(json)); });
// Where the student is in a lesson: its table (letter 0) or the entry of that letter.
EM_JS(void, zeb_page_place, (const char* program, int letter), {
    ZebPage.place(UTF8ToString(program), letter ? String.fromCharCode(letter) : '');
});
// Whether the student practises the items missed: the page's control, or its address.
EM_JS(int, zeb_page_practice, (), { return ZebPage.practice() ? 1 : 0; });
EM_JS(int, zeb_page_linked_entry, (), { return ZebPage.linkedEntry(); });

namespace zeb {

namespace {

// Codes that the page's key waits give besides keys (0-255, or 0x100 | scan code);
// web/page/keys.js has the same numbers.
constexpr int kNoKey = -1;
constexpr int kBreak = -2;
constexpr int kGoTo = -100;  // minus the index of the program to run

// Thrown to end the running program; run_site catches them at the top.
struct StartProgram {
    int index;
    bool new_entry;  // started by the program (a new history entry), not by Back
};
struct ProgramEnded {};

// The page as the machine: its screen, its keys, its timer, the program table, the
// print dialog and the record.
class Page : public Display,
             public Keyboard,
             public Clock,
             public ProgramLoader,
             public PrinterPort,
             public RecordPort {
public:
    // With keys waiting (a paste, fast typing) the program will not wait before
    // its next change, so the drawing is left for the moment it does.
    void present(const VideoMemory& video) override {
        screen_ = video;
        behind_ = true;
        if (!zeb_page_keys_waiting()) catch_up();
    }

    // Draws what present() left for later.
    void catch_up() {
        if (!behind_) return;
        behind_ = false;
        const VideoMemory& video = screen_;
        std::array<unsigned char, kColumns * 2> cells{};
        for (int row = 1; row <= kRows; ++row) {
            bool same = drawn_valid_;
            for (int col = 1; same && col <= kColumns; ++col) same = drawn_.at(col, row) == video.at(col, row);
            if (same) continue;
            for (int col = 1; col <= kColumns; ++col) {
                const Cell& cell = video.at(col, row);
                cells[static_cast<std::size_t>(col - 1) * 2] = static_cast<unsigned char>(cell.ch);
                cells[static_cast<std::size_t>(col - 1) * 2 + 1] = cell.attr;
            }
            zeb_page_draw_row(row, cells.data());
        }
        drawn_ = video;
        drawn_valid_ = true;
        const int col = video.cursor_column(), row = video.cursor_row();
        zeb_page_cursor(col, row, cursor_colour(video.at(col, row).attr));
    }

    void caption_rows(int top, int bottom, std::string_view words) override {
        zeb_page_caption(top, bottom, words.data(), static_cast<int>(words.size()));
    }

    void describe_row(int row, std::string_view shown, std::string_view words) override {
        zeb_page_describe(row, shown.data(), static_cast<int>(shown.size()), words.data(), static_cast<int>(words.size()));
    }

    void begin_screen() override { zeb_page_begin_screen(); }

    void typing(std::string_view line) override { zeb_page_typing(line.data(), static_cast<int>(line.size())); }

    int next_key() override {
        follow_practice();
        int key = zeb_page_take_key();
        if (key == kNoKey) {
            catch_up();
            key = zeb_page_wait_key();
        }
        act_on_interruption(key);
        return key;
    }

    int key_within(unsigned milliseconds) override {
        follow_practice();
        catch_up();
        const int key = zeb_page_key_within(static_cast<int>(milliseconds));
        act_on_interruption(key);
        return key;
    }

    // What the program before took and did not read: kept on the page, as much
    // of it as a program start hands on in the terminal edition.
    static void keep_keys_for_start() { zeb_page_keep_keys(static_cast<int>(kMostKeysHandedOn)); }

    void discard_pending() override { zeb_page_discard_keys(); }

    void pause_ms(unsigned milliseconds) override {
        catch_up();
        act_on_interruption(zeb_page_sleep(static_cast<int>(milliseconds)));
    }

    std::string start(std::string_view dos_path, std::string_view name,
                      const VideoMemory& video) override {
        (void)name;  // no program here reads its name
        const int index = zeb_page_find_program(std::string(dos_path).c_str());
        if (index < 0) return "No such file or directory";
        screen_ = video;
        throw StartProgram{index, true};
    }

    [[noreturn]] void exit(int, const VideoMemory& video) override {
        screen_ = video;
        throw ProgramEnded{};
    }

    void note_failure(std::string_view line) override { failure_ = line; }

    bool open() override {
        listing_.clear();
        return true;
    }
    void write(std::string_view bytes) override { listing_ += bytes; }
    // The print dialog gets the listing as the page shows text: line ends without CR.
    void close() override {
        std::string text;
        text.reserve(listing_.size());
        for (char c : listing_)
            if (c != '\r') text.push_back(c);
        listing_.clear();
        zeb_page_print(text.c_str(), static_cast<int>(text.size()));
    }

    void record(const ExerciseResult& result) override { zeb_page_record(web::result_json(result).c_str()); }
    void place(std::string_view program, char letter) override { zeb_page_place(std::string(program).c_str(), letter); }

    // The running program's platform, while it runs: its practice follows the
    // page's control.
    void running(Platform* platform) { running_ = platform; }

    // The screen the next program starts from.
    const VideoMemory& screen() const { return screen_; }
    void forget_screen() { screen_ = VideoMemory{}; }

    std::string take_failure() {
        std::string line = std::move(failure_);
        failure_.clear();
        return line;
    }
    void set_failure(std::string line) { failure_ = std::move(line); }

private:
    // The control may change while a program runs: the program sees the change at
    // its next key, so that it holds from the next exercise's summary on (an
    // exercise decides on its offer of practice when it ends).
    void follow_practice() {
        if (running_ != nullptr) running_->practice = zeb_page_practice() != 0;
    }

    // Ctrl-C ends the program and the address bar can name another one: both come
    // to the program while it waits.
    static void act_on_interruption(int code) {
        if (code == kBreak) throw ProgramEnded{};
        if (code <= kGoTo) throw StartProgram{kGoTo - code, false};
    }

    // The cursor shows in the colour of its cell's text, as the PC's did, except
    // where that text cannot show (the same colour as the background): there it
    // takes a colour of its own, as a terminal's cursor does.
    static int cursor_colour(TextAttribute attr) {
        const int fg = foreground_of(attr), bg = background_of(attr);
        if (fg != bg) return fg;
        return bg == LIGHTGRAY ? BLACK : WHITE;
    }

    VideoMemory screen_;
    bool behind_ = false;  // the page has not been shown the latest screen yet
    VideoMemory drawn_;
    bool drawn_valid_ = false;
    std::string failure_;
    std::string listing_;
    Platform* running_ = nullptr;
};

Page& page() {
    static Page instance;
    return instance;
}

}  // namespace

int run_command(int, char** argv, FillForm form, void (*program)(Console&)) {
    Page& p = page();
    Platform platform{p, p, p, p, p, p, zeb_page_practice() != 0};
    // A link to an entry of this program's table (#NOUN/E): "NOUN/E".
    if (const int entry = zeb_page_linked_entry(); entry != 0) {
        const std::string_view name = argv[0];
        platform.open = std::string(name.substr(0, name.find('.'))) + "/" + static_cast<char>(entry);
    }
    // The platform ends with this call, whichever way the program leaves it.
    struct Running {
        Page& page;
        ~Running() { page.running(nullptr); }
    } running{p};
    p.running(&platform);
    try {
        Console con(platform, form, p.screen());
        p.present(con.video());
        program(con);
        con.exit(0);
    } catch (const StartProgram&) {
        throw;
    } catch (const ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        p.set_failure(std::string("The tutorial stopped: ") + e.what());
        throw ProgramEnded{};
    } catch (...) {
        // Any other failure ends the program too, as in the terminal edition.
        throw ProgramEnded{};
    }
}

namespace web {

void run_site(const SiteProgram* programs, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) zeb_page_add_program(programs[i].dos_path, programs[i].name, programs[i].title);
    Page& p = page();
    int current = zeb_page_first_program();
    bool new_entry = false;
    for (;;) {
        zeb_page_started(current, new_entry ? 1 : 0);
        // A started program gets its bare file name and nothing else.
        const bool lesson = static_cast<std::size_t>(current) == count;
        std::string name = lesson ? std::string("LESSON") : std::string(programs[current].dos_path).substr(3);
        char* argv[] = {name.data(), nullptr};
        try {
            // A teacher's lesson paints as the built-in lessons do, as with `zeb --lesson`.
            const LessonProgram opened = lesson ? start_opened_lesson() : nullptr;
            if (opened != nullptr) run_command(1, argv, FillForm::AllRows, opened);
            else programs[lesson ? 0 : current].entry(1, argv);
        } catch (const StartProgram& next) {
            current = next.index;
            new_entry = next.new_entry;
            Page::keep_keys_for_start();
            continue;
        } catch (const ProgramEnded&) {
        }
        p.catch_up();
        // The last screen stays until a key starts the main menu again (or the
        // address names another program), on a fresh screen as a new run would.
        const std::string failure = p.take_failure();
        current = zeb_page_wait_restart(failure.c_str());
        p.forget_screen();
        new_entry = true;
    }
}

}  // namespace web

}  // namespace zeb
