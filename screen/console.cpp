/*
 * Gives the lessons a text screen and keyboard in the manner of a PC's, on top of whatever
 * Platform supplies. Writing changes the cells of video_ at its cursor, and nothing is shown until
 * present() hands them to the display. Methods that wait, print results to the record or leave the
 * program therefore present first, so the student sees the screen as written so far. Keys, pauses,
 * printing, records and the start of other programs are passed to the platform's parts, while the
 * Console keeps the current colours, a half-read key, the last failure and the practice offer.
 */
#include "screen/console.hpp"

#include <cstdlib>
#include <optional>

#include "screen/ascii.hpp"
#include "screen/keys.hpp"

namespace zeb {

Console::Console(Platform& platform, FillForm form) : Console(platform, form, VideoMemory{}) {}

Console::Console(Platform& platform, FillForm form, const VideoMemory& inherited)
    : platform_(platform), form_(form), video_(inherited) {
    // The program starts in the colours of the cell under the cursor, without blink.
    attribute_ = static_cast<TextAttribute>(
        video_.at(video_.cursor_column(), video_.cursor_row()).attr & 0x7F);
}

// Keeps the background bits and takes the foreground with the blink bit: YELLOW (14) over 0x17
// gives 0x1E, and adding 128 to a colour makes it blink.
void Console::set_text_color(int colour) {
    attribute_ = static_cast<TextAttribute>((attribute_ & 0x70) | (colour & 0x8F));
}

// The background has three bits, so a bright colour falls back to its dark partner: 9 gives 0x90,
// masked to 0x10, which is BLUE.
void Console::set_text_background(int colour) {
    attribute_ = static_cast<TextAttribute>((attribute_ & 0x8F) | ((colour * 16) & 0x70));
}

void Console::go_to(int column, int row) {
    // A place off the screen is ignored and the cursor stays where it was.
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
    video_.set_cursor(column, row);
}

// Writes the plain stretches and the values in turn; "%d" and "%s" are treated alike, as the
// values are text already. Any other use of "%" is written as it stands.
void Console::put_formatted(std::string_view format, const std::vector<std::string>& values) {
    std::size_t next_value = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%' || (format[i + 1] != 'd' && format[i + 1] != 's')) continue;
        write_text(format.substr(start, i - start));
        // Format<N> holds exactly as many "%d" and "%s" as there are values.
        write_text(values[next_value++]);
        start = i + 2;
        ++i;
    }
    if (start < format.size()) write_text(format.substr(start));
}

void Console::write_text(std::string_view text) {
    for (char c : text) {
        if (c == '\n') new_line();
        else put_char(c);
    }
}

void Console::put_char(char c) {
    video_.at(video_.cursor_column(), video_.cursor_row()) = Cell{c, attribute_};
    advance();
}

// Changes the character and leaves the cell's colours, unlike put_char, so text takes on the
// colours already laid on the screen.
void Console::put_char_in_cell_colours(char c) {
    video_.at(video_.cursor_column(), video_.cursor_row()).ch = c;
    advance();
}

// Wraps as soon as the last column is filled, so writing in the last cell of the bottom row
// scrolls the screen.
void Console::advance() {
    int col = video_.cursor_column() + 1;
    if (col > kColumns) {
        new_line();
    } else {
        video_.set_cursor(col, video_.cursor_row());
    }
}

void Console::new_line() {
    int row = video_.cursor_row() + 1;
    if (row > kRows) {
        // The new bottom row takes the colours that its first cell had.
        video_.scroll_up(video_.at(1, kRows).attr);
        row = kRows;
    }
    video_.set_cursor(1, row);
}

void Console::caption_rows(int top, int bottom, std::string_view words) {
    platform_.display.caption_rows(top, bottom, words);
}

void Console::describe_row(int row, std::string_view shown, std::string_view words) {
    platform_.display.describe_row(row, shown, words);
}

void Console::begin_screen() { platform_.display.begin_screen(); }

void Console::present() { platform_.display.present(video_); }

// A key without a character takes two calls: the first returns 0 and the second its scan code. A
// caller that gets 0 must read again, or the scan code will pass for the next key.
int Console::read_key() {
    if (pending_scan_ >= 0) {
        int scan = pending_scan_;
        pending_scan_ = -1;
        return scan;
    }
    present();
    int key = platform_.keyboard.next_key();
    if (key & keys::Extended) {
        pending_scan_ = key & 0xFF;
        return 0;
    }
    return key & 0xFF;
}

std::string Console::input_line(std::size_t capacity) {
    std::string line;
    // The capacity counts one place more than can be typed: 10 takes nine characters, while 0 and
    // 1 take none. Enter still ends a full line.
    const std::size_t limit = capacity > 0 ? capacity - 1 : 0;
    for (;;) {
        platform_.display.typing(line);
        int key = read_key();
        if (key == 0) {
            read_key();  // the scan code of a key without a character
            continue;
        }
        if (key == keys::Enter) break;
        if (key == keys::Backspace) {
            // With nothing typed the cursor must not move back into the text before the answer.
            if (line.empty()) continue;
            line.pop_back();
            int col = video_.cursor_column() - 1;
            int row = video_.cursor_row();
            // The line had wrapped, so its last character is at the end of the row above.
            if (col < 1) {
                col = kColumns;
                row = row > 1 ? row - 1 : 1;
            }
            video_.set_cursor(col, row);
            video_.at(col, row).ch = ' ';
            continue;
        }
        if (key < 32 || key > 126) continue;  // only printable text is taken
        if (line.size() >= limit) continue;   // the line is full: refuse the key
        line.push_back(static_cast<char>(key));
        put_char_in_cell_colours(static_cast<char>(key));
    }
    platform_.display.typing({});
    new_line();
    return line;
}

void Console::flush_input() {
    // Draining waits for typing to pause, so the screen written so far shows first.
    present();
    platform_.keyboard.discard_pending();
}

bool Console::pressed_again(int key) {
    present();
    Keyboard& keyboard = platform_.keyboard;
    // Letters match in either case. Values outside 0 to 127 are ruled out before the fold, so they
    // match nothing.
    const auto same = [key](int k) { return k >= 0 && k <= 127 && ascii_upper(k) == ascii_upper(key); };
    for (;;) {
        // Another key, or none in time, ends the wait; it is not taken here and is left for the
        // next read.
        if (!same(keyboard.key_within(kHeldKeyGapMs))) return false;
        keyboard.next_key();
        // A keyboard that knows whether the key was a repeat settles it at once; the timing below
        // serves those that cannot tell.
        if (const std::optional<bool> repeat = keyboard.last_key_was_repeat()) {
            if (!*repeat) return true;
            continue;
        }
        // A single press with no other close behind it is a new one, whereas a held key sends a
        // stream. That stream is read away and the wait begins again, since a real press may still
        // follow.
        if (!same(keyboard.key_within(kRepeatGapMs))) return true;
        // A held key's repeats: the rest of them, until they pause.
        do keyboard.next_key();
        while (same(keyboard.key_within(kRepeatGapMs)));
    }
}

void Console::pause_ms(unsigned milliseconds) {
    present();
    platform_.clock.pause_ms(milliseconds);
}

// Coming back from the loader at all means that the start failed, so a reason is kept even if the
// loader gave none. report_failure reads it afterwards.
void Console::run_program(std::string_view dos_path, std::string_view name) {
    present();
    failure_reason_ = platform_.loader.start(dos_path, name, video_);
    if (failure_reason_.empty()) failure_reason_ = "Unknown error";
}

void Console::report_failure(std::string_view label) {
    std::string line(label);
    line += ": ";
    line += failure_reason_.empty() ? std::string("Unknown error") : failure_reason_;
    for (char c : line) put_char_in_cell_colours(c);
    new_line();
    platform_.loader.note_failure(line);
}

bool Console::print(std::string_view text) {
    PrinterPort& printer = platform_.printer;
    if (!printer.open()) return false;
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    // Printers need a carriage return with each line feed, so the text must come with bare "\n"; a
    // "\r\n" in it would get a second "\r".
    for (char c : text) {
        if (c == '\n') bytes += "\r\n";
        else bytes.push_back(c);
    }
    printer.write(bytes);
    printer.close();
    return true;
}

// Kept until the next call and put on the results recorded meanwhile.
void Console::set_exercise_name(std::string_view program, std::string_view exercise) {
    program_name_ = program;
    exercise_name_ = exercise;
}

void Console::note_place(std::string_view program, char letter) { platform_.record.place(program, letter); }

void Console::record(ExerciseResult result) {
    // The summary is on the screen before the record is written: the student never
    // waits for it.
    present();
    // Replaces any names that the caller had filled in.
    result.program = program_name_;
    result.exercise = exercise_name_;
    platform_.record.record(result);
}

bool Console::practising() const { return platform_.practice; }

std::string Console::take_open() {
    std::string target = std::move(platform_.open);
    // A moved-from string may hold anything, so it is cleared to make a second call return an
    // empty target.
    platform_.open.clear();
    return target;
}

void Console::open_next(std::string_view target) { platform_.loader.open_next(target); }

void Console::offer_practice(PracticeOffer offer) {
    // An offer that is turned down here leaves an earlier one in place; one that is accepted
    // replaces it.
    if (practising() && offer.missed > 0) practice_offer_ = std::move(offer);
}

std::optional<PracticeOffer> Console::take_practice_offer() {
    std::optional<PracticeOffer> offer = std::move(practice_offer_);
    // Moving out of an optional leaves it engaged, so without the reset the same offer would seem
    // to be there again.
    practice_offer_.reset();
    return offer;
}

// The final screen goes to the display and then to the loader along with the status.
void Console::exit(int status) {
    present();
    platform_.loader.exit(status, video_);
    std::abort();  // a loader's exit never comes back
}

}  // namespace zeb
