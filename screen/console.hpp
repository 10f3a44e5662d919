#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "screen/colour.hpp"
#include "screen/platform.hpp"
#include "screen/video.hpp"

namespace zeb {

// A format that the code writes: "%d" takes an integer, "%s" a string. It can only be
// made from a literal, and only with as many "%d" and "%s" as there are values, so a
// text from a content record can never be taken for a format; such texts go through
// Console::write_text.
// Not constexpr: a format whose values do not match calls it, and so fails to
// compile (also where exceptions are turned off, as in the page's lesson parser).
void a_format_needs_one_value_for_each_percent_d_and_percent_s();

template <std::size_t Values>
class Format {
public:
    template <std::size_t N>
    consteval Format(const char (&text)[N]) : text_(text, N - 1) {
        std::size_t found = 0;
        for (std::size_t i = 0; i + 1 < text_.size(); ++i)
            if (text_[i] == '%' && (text_[i + 1] == 'd' || text_[i + 1] == 's')) ++found, ++i;
        if (found != Values) a_format_needs_one_value_for_each_percent_d_and_percent_s();
    }
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

class Console;

// A round of practice on what an exercise missed: asks the items still missed once
// more, marks them and shows the round's summary with its prompt (R while items are
// still missed, N when `n_offered`, and I); returns the key typed there. `round`
// counts from 1.
using PracticeRound = std::function<int(Console& con, int round, bool n_offered)>;

// What a summary offers when practice is on and the exercise missed items.
struct PracticeOffer {
    int missed;             // items missed
    int asked;              // items asked
    std::string_view kind;  // what an item is, in the plural: "words", "sentences"
    PracticeRound round;
};

// How fill_screen paints: all 25 rows, the cursor back at 1,1 (the lessons), or
// the 24 rows above the bottom one, the cursor left at 1,25 (the main menu).
enum class FillForm { AllRows, AboveBottomRow };

// The eight console operations of the text screen, plus program start, the failure
// report and the printer. Every screen routine takes the Console it draws on.
class Console {
public:
    Console(Platform& platform, FillForm form);
    // Starts from a screen left by the program before (cells and cursor).
    Console(Platform& platform, FillForm form, const VideoMemory& inherited);

    void set_text_color(int colour);
    void set_text_background(int colour);
    void go_to(int column, int row);

    // Writes at the cursor in the current attribute. "%d" takes an integer, "%s" a
    // string; "\n" goes to column 1 of the next row, also inside a value.
    template <typename... Args>
    void put_text(std::type_identity_t<Format<sizeof...(Args)>> format, const Args&... args) {
        std::vector<std::string> values;
        values.reserve(sizeof...(Args));
        (values.push_back(to_value(args)), ...);
        put_formatted(format.text(), values);
    }
    // Writes `text` exactly as it stands, a "%" as a "%"; "\n" goes to column 1 of
    // the next row. Every text of the content goes this way.
    void write_text(std::string_view text);
    // Rows `top` to `bottom` are a picture of block letters that reads as `words`.
    void caption_rows(int top, int bottom, std::string_view words);
    // Row `row`, while it reads `shown`, is read aloud as `words` (what its colours say, in words).
    void describe_row(int row, std::string_view shown, std::string_view words);
    // The screen is painted anew from here on (fill_screen says so).
    void begin_screen();

    // One key: a character code; a key without a character gives 0, then its scan code.
    int read_key();
    // One line typed with echo, ended by Enter; holds at most capacity - 1 characters.
    std::string input_line(std::size_t capacity);
    void flush_input();
    void pause_ms(unsigned milliseconds);
    // For a key that acts at each press (P prints): after acting on `key`, waits a
    // while for it to come again. True when it comes as a press of its own (taken);
    // false when it does not come, or another key comes (left for the next read).
    // A key held down comes again as its repeats, which are taken and do not count:
    // the keyboard tells them where it can (the page); a terminal cannot, and there
    // the same key is a repeat when another of it follows within kRepeatGapMs, so a
    // second press counts once that short wait is over.
    bool pressed_again(int key);
    // Longer than a held key waits before it starts repeating (a quarter to two
    // thirds of a second on the usual keyboards): the same key after that is the
    // first of a new press, and acts at once.
    static constexpr unsigned kHeldKeyGapMs = 750;
    // Longer than between a held key's repeats (30 a second on the usual
    // keyboards), shorter than between two presses.
    static constexpr unsigned kRepeatGapMs = 100;

    // Starts the program at `dos_path` in place of this one; returns only on failure,
    // keeping the reason for report_failure.
    void run_program(std::string_view dos_path, std::string_view name);
    // Writes "label: reason" at the cursor in the cells' own colours, then a line end.
    void report_failure(std::string_view label);
    // Sends text to the printer; each "\n" reaches it as CR LF. False when the
    // printer could not be opened (nothing printed).
    bool print(std::string_view text);

    // Ends the program with `status`.
    [[noreturn]] void exit(int status);

    // The exercise about to run, as the program and its table of contents name it;
    // the results it hands to `record` are filed under these names.
    void set_exercise_name(std::string_view program, std::string_view exercise);
    // The student is at the table of `program` (`letter` 0) or in its entry `letter`.
    void note_place(std::string_view program, char letter);
    // Hands the result of the exercise named last to the record (which may keep
    // nothing), once the screen written so far shows.
    void record(ExerciseResult result);

    // Where a link asks this program to open, once: empty after the first call, and
    // for a plain start.
    std::string take_open();
    // The next program started opens at `target`.
    void open_next(std::string_view target);

    // Whether the student practises the items an exercise missed.
    bool practising() const;
    // An exercise that missed items, with practice on, leaves the offer for the
    // shell, which shows it after the summary's prompt.
    void offer_practice(PracticeOffer offer);
    std::optional<PracticeOffer> take_practice_offer();

    TextAttribute attribute() const { return attribute_; }
    FillForm fill_form() const { return form_; }
    const VideoMemory& video() const { return video_; }
    VideoMemory& video() { return video_; }

private:
    static std::string to_value(int v) { return std::to_string(v); }
    static std::string to_value(std::string_view v) { return std::string(v); }
    static std::string to_value(const std::string& v) { return v; }
    static std::string to_value(const char* v) { return v; }

    void put_formatted(std::string_view format, const std::vector<std::string>& values);
    void put_char(char c);                // in the current attribute
    void put_char_in_cell_colours(char c);  // the echo and the failure report
    void new_line();
    void advance();
    void present();

    Platform& platform_;
    FillForm form_;
    VideoMemory video_;
    TextAttribute attribute_;
    int pending_scan_ = -1;               // second half of a key without a character
    std::string failure_reason_;
    std::string program_name_;
    std::string exercise_name_;
    std::optional<PracticeOffer> practice_offer_;
};

}  // namespace zeb
