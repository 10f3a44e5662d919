#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/video.hpp"

namespace zeb {

// What the screen kit needs from the machine. Linux implements these in
// screen/linux/, the web page in screen/web/; the tests implement them as fakes.

// Shows the video memory on the real screen.
class Display {
public:
    virtual ~Display() = default;
    // Brings the real screen up to date with `video` (cells and cursor), in one update.
    virtual void present(const VideoMemory& video) = 0;
    // Rows `top` to `bottom` hold a picture drawn in characters (block letters) that
    // reads as `words`; where the screen is read aloud, the words stand in its place.
    virtual void caption_rows(int /*top*/, int /*bottom*/, std::string_view /*words*/) {}
    // Row `row`, while it reads `shown` (blanks at its ends aside), says something by
    // its colours alone (the green word a drill asks about); where the screen is
    // read aloud, `words` stand in its place, which say it in words.
    virtual void describe_row(int /*row*/, std::string_view /*shown*/, std::string_view /*words*/) {}
    // The screen is being painted anew (fill_screen): where it is read aloud, what
    // follows is read as a new screen, whole, and not as the rows that changed.
    virtual void begin_screen() {}
    // The answer being typed (input_line) holds `line`, as the screen shows it: where
    // the screen is read aloud, a text field holds it for the student to review.
    // Empty when no answer is being typed or nothing of it yet.
    virtual void typing(std::string_view /*line*/) {}
};

// The most keys typed ahead that outlive a program start, on either platform; a
// longer queue (a long paste) keeps its first keys.
inline constexpr std::size_t kMostKeysHandedOn = 4096;

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Waits for one key: a character code 0-255, or keys::extended(scan) for a key
    // without a character.
    virtual int next_key() = 0;
    // Discards keys typed and not yet read.
    virtual void discard_pending() = 0;
    // Waits up to `milliseconds` for a key and tells it without taking it (the
    // next next_key() gives it); -1 when none came in that time. A keyboard that
    // keeps no time (a test's) says none came.
    virtual int key_within(unsigned /*milliseconds*/) { return -1; }
    // Whether the key next_key() gave last is the repeat of a key held down, not a
    // press; nothing when this keyboard cannot tell (a terminal's), and the time
    // between keys decides.
    virtual std::optional<bool> last_key_was_repeat() const { return std::nullopt; }
};

class ProgramLoader {
public:
    virtual ~ProgramLoader() = default;
    // Starts the program at a DOS path ("A:\NOUN.EXE") in place of this one, handing
    // it `name` as its name, the options this one runs with (the clear colours,
    // practice) and the screen as it stands. Returns only on failure, with the
    // reason's text ("No such file or directory", ...).
    virtual std::string start(std::string_view dos_path, std::string_view name,
                              const VideoMemory& video) = 0;
    // The next program started opens at `target` ("NOUN/E"): a link followed once.
    virtual void open_next(std::string_view /*target*/) {}
    // Ends the program with `status`; `video` is the screen it leaves.
    [[noreturn]] virtual void exit(int status, const VideoMemory& video) = 0;
    // A failure report written on the screen, kept so that it can outlive the screen.
    virtual void note_failure(std::string_view /*line*/) {}
};

// The printer device: opened for one printout, written, closed.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // False when the printer cannot be opened.
    virtual bool open() = 0;
    // Bytes as they reach the printer (line ends already CR LF).
    virtual void write(std::string_view bytes) = 0;
    virtual void close() = 0;
};

// One answer as the student typed it (a drill's "+" or "-", a typed word or line),
// whether it counted towards the score, and the item it answered: a drill's word
// and its right sign, a sentence's number and its answer, a review's numbered word
// and its part of speech; a listed word found names the word it found, and an
// answer that found none names no item.
struct RecordedAnswer {
    std::string text;
    bool counted = false;
    std::string item{};
    std::string expected{};

    bool operator==(const RecordedAnswer&) const = default;
};

// What an exercise leaves when it reaches its summary. The time is not in it: the
// port stamps a result when it takes it.
struct ExerciseResult {
    std::string program{};   // "NOUN"
    std::string exercise{};  // as the table of contents names it: "Page 2 - Exercise #1"
    int right = 0;
    int total = 0;         // 0 for a rewriting exercise, which is not scored
    std::string grade{};     // the grade line shown, its rows joined by one blank
    std::vector<RecordedAnswer> answers{};
    std::vector<std::string> sentences{};  // a rewriting exercise's ten sentences
    // The words of a list that no answer found, in the paragraph's order.
    std::vector<std::string> not_found{};
    // 0 for the exercise itself; k for its k-th round of practice on the items missed.
    int round = 0;

    bool operator==(const ExerciseResult&) const = default;
};

// Where results go: the teacher's record. Nothing is kept unless the user turned
// the record on; the port that a program gets otherwise keeps nothing.
class RecordPort {
public:
    virtual ~RecordPort() = default;
    virtual void record(const ExerciseResult& result) = 0;
    // Where the student is in a lesson: at its table (`letter` 0) or in the entry
    // `letter` of it, as the table shows the letter. A record that keeps the place
    // (a learning system's) can offer to go back there at the next visit.
    virtual void place(std::string_view /*program*/, char /*letter*/) {}
};

// The record that keeps nothing.
inline RecordPort& no_record() {
    struct Nothing final : RecordPort {
        void record(const ExerciseResult&) override {}
    };
    static Nothing nothing;
    return nothing;
}

class Clock {
public:
    virtual ~Clock() = default;
    virtual void pause_ms(unsigned milliseconds) = 0;
};

struct Platform {
    Display& display;
    Keyboard& keyboard;
    ProgramLoader& loader;
    PrinterPort& printer;
    Clock& clock;
    RecordPort& record = no_record();
    // A summary that shows items missed offers a round of practice on them.
    bool practice = false;
    // Where a link asks this program to open ("NOUN/E"); empty for a plain start.
    std::string open{};
};

}  // namespace zeb
