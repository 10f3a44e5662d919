#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/console.hpp"
#include "screen/keys.hpp"
#include "screen/platform.hpp"

namespace zeb::test {

// Thrown when a scripted keyboard is asked for a key it does not have: the test
// fails at once instead of hanging.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the scripted keyboard ran out of keys") {}
};

// Thrown by the fake loader when a program start succeeds: the routine that
// started it ends here, as the real program would be replaced.
struct ProgramStarted {
    std::string path;
    std::string name;
};

// Thrown by the fake loader when the program ends.
struct ProgramExited {
    int status;
};

class ScriptedKeyboard : public Keyboard {
public:
    // Each character is one key ('\r' or '\n' is Enter, '\b' Backspace).
    ScriptedKeyboard& type(std::string_view keys);
    // A typed line: its characters and Enter.
    ScriptedKeyboard& line(std::string_view text);
    // One key by code (a character code, or keys::extended(scan)).
    ScriptedKeyboard& key(int code);
    // A key without a character.
    ScriptedKeyboard& special(int scan_code) { return key(keys::extended(scan_code)); }
    // Keys up to this mark count as typed ahead: flush_input discards them.
    ScriptedKeyboard& flush_mark();
    // The keyboard keeps a clock of its own: the keys typed from here on come
    // `milliseconds` after those before (keys typed together come at once). A wait
    // for a key within a time finds the next one only if it comes in that time.
    ScriptedKeyboard& after(unsigned milliseconds);
    // The student waits a while here (ten seconds): longer than any wait for a key
    // within a time.
    ScriptedKeyboard& pause() { return after(10000); }
    // Tells which keys are a held key's repeats, as the page can: `keys` are the
    // repeats, the keys typed otherwise are presses.
    ScriptedKeyboard& tell_repeats() {
        tells_repeats_ = true;
        return *this;
    }
    ScriptedKeyboard& repeats(std::string_view keys);

    int next_key() override;
    void discard_pending() override;
    int key_within(unsigned milliseconds) override;
    std::optional<bool> last_key_was_repeat() const override;

    std::size_t remaining() const { return keys_.size(); }
    int flushes() const { return flushes_; }
    int keys_read() const { return read_; }

private:
    static constexpr int kMark = -1;
    struct Typed {
        int code;
        long long at;  // when it comes, in milliseconds on the keyboard's clock
        bool repeat = false;
    };
    std::deque<Typed> keys_;
    long long typed_at_ = 0;  // when the keys typed next come
    long long now_ = 0;       // the keyboard's clock: when the program last looked
    bool tells_repeats_ = false;
    bool last_repeat_ = false;
    int flushes_ = 0;
    int read_ = 0;
};

// Rows that a program said hold a picture of block letters, and their words.
struct Caption {
    int top;
    int bottom;
    std::string words;
    bool operator==(const Caption&) const = default;
};

// A row that a program said is read aloud in other words while it reads `shown`.
struct Description {
    int row;
    std::string shown;
    std::string words;
    bool operator==(const Description&) const = default;
};

class FakeDisplay : public Display {
public:
    void present(const VideoMemory& video) override {
        last = video;
        if (watch) watch(video);
    }
    void caption_rows(int top, int bottom, std::string_view words) override {
        captions.push_back({top, bottom, std::string(words)});
    }
    void describe_row(int row, std::string_view shown, std::string_view words) override {
        descriptions.push_back({row, std::string(shown), std::string(words)});
    }
    void begin_screen() override { ++screens_begun; }
    void typing(std::string_view line) override { typed.emplace_back(line); }
    VideoMemory last;
    // Sees every screen the student is shown, when set.
    std::function<void(const VideoMemory&)> watch;
    std::vector<Caption> captions;
    std::vector<Description> descriptions;
    int screens_begun = 0;
    std::vector<std::string> typed;  // the answer being typed, each time it was told
};

class FakeLoader : public ProgramLoader {
public:
    // Programs that start successfully, by DOS path.
    void install(std::string_view dos_path) { installed_[std::string(dos_path)] = ""; }
    // A path whose start fails with `reason`.
    void fail(std::string_view dos_path, std::string_view reason) {
        installed_[std::string(dos_path)] = std::string(reason);
    }

    std::string start(std::string_view dos_path, std::string_view name,
                      const VideoMemory& video) override;
    [[noreturn]] void exit(int status, const VideoMemory& video) override;
    void note_failure(std::string_view line) override { failures.emplace_back(line); }
    void open_next(std::string_view target) override { opened_next.emplace_back(target); }
    std::vector<std::string> opened_next;  // each target handed to the next start, in order

    struct Start {
        std::string path;
        std::string name;
        bool succeeded;
    };
    std::vector<Start> starts;
    std::vector<std::string> failures;
    VideoMemory handed_over;  // the screen a successful start or exit left

private:
    std::map<std::string, std::string> installed_;
};

class FakePrinter : public PrinterPort {
public:
    bool open() override;
    void write(std::string_view bytes) override;
    void close() override;

    bool available = true;
    std::vector<std::string> printouts;  // one per open/close, bytes as sent
    bool is_open = false;
};

class FakeClock : public Clock {
public:
    void pause_ms(unsigned milliseconds) override { pauses.push_back(milliseconds); }
    std::vector<unsigned> pauses;
};

// Keeps every result handed to it, in order.
class FakeRecord : public RecordPort {
public:
    void record(const ExerciseResult& result) override { results.push_back(result); }
    // Each place noted: "NOUN." at its table, "NOUN B" in its entry B.
    void place(std::string_view program, char letter) override {
        places.push_back(std::string(program) + (letter ? ' ' : '.') + (letter ? std::string(1, letter) : ""));
        if (on_place) on_place(letter);
    }
    std::vector<ExerciseResult> results;
    std::vector<std::string> places;
    // Told of each place as it is noted, when set.
    std::function<void(char letter)> on_place;
};

// A whole fake machine and a console on it. Starts on a fresh screen
// (LIGHTGRAY on BLACK, cursor at 1,1) unless given one.
struct FakeSystem {
    explicit FakeSystem(FillForm form = FillForm::AllRows);
    FakeSystem(FillForm form, const VideoMemory& inherited);

    ScriptedKeyboard keyboard;
    FakeDisplay display;
    FakeLoader loader;
    FakePrinter printer;
    FakeClock clock;
    FakeRecord record;
    Platform platform{display, keyboard, loader, printer, clock, record};
    Console con;

    const VideoMemory& screen() const { return con.video(); }
};

}  // namespace zeb::test
