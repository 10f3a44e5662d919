// Runs the nine programs on a pseudo-terminal of 80x25, the way a student's
// terminal sees them, and prints how fast and how frugal they are: start to the
// first title frame, key to the next screen fully written, bytes written per
// screen, the output of a whole student session beside the cells it changes,
// CPU while waiting for a key, and peak memory. Not a test: it prints
// figures beside their targets and always exits 0 unless a program could not
// be driven at all.
//
// Usage: terminal_bench [drive-A folder]

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef ZEB_DRIVE_A
// Relative to the working directory, so without a folder argument the bench finds the programs
// only when started from the directory that holds build/.
#define ZEB_DRIVE_A "build/drives/A"
#endif

namespace {

// Both the size handed to the pseudo-terminal and the size of the VtScreen grid come from these
// two constants. The report's heading spells out 80x25 as plain text, so a change here must be
// made there too.
constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kQuietMs = 50;          // a screen is fully written once output pauses this long
constexpr int kIdleSeconds = 10;      // how long a program waits for a key while its CPU is read
constexpr int kRoundTrips = 5;        // menu round trips, for a median and a worst time

// These targets only choose between "ok" and "MISSED" in the report; missing one changes neither
// the run nor the exit status.
constexpr double kFirstFrameTargetMs = 20;
constexpr double kKeyTargetMs = 5;
constexpr double kBytesPerCellTarget = 2;

// VtScreen::contains looks at one row at a time, so the fifteen stars must stand side by side in a
// single row to count as the title.
const std::string kTitleCross = "***************";
// Waited for in ZEB's main menu and in the lessons' tables of contents alike, so finding it proves
// that a menu is up but not which one.
const std::string kMenuPrompt = "Type the letter of your choice.";

using Clock = std::chrono::steady_clock;

// The result is negative when `to` lies before `from`; the waiting loops rely on that to see that
// a deadline has passed.
double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// ---------------------------------------------------------------------------
// A small terminal: enough of an xterm to follow what a curses program writes,
// so that the bench sees the picture a student would (the title's cross comes
// as "*" and a repeat count, not as fifteen stars).

enum : unsigned { kBold = 1, kUnderline = 2, kBlink = 4, kReverse = 8, kInvisible = 16, kDim = 32 };

// A default Cell is an erased position in default colours, and it doubles as the reset state of
// the pen, where `ch` is not used.
struct Cell {
    char32_t ch = U' ';
    // Values 0 to 255 are palette numbers. A direct RGB colour has bit 24 set as well (see sgr),
    // so it can never equal a palette number.
    int fg = -1;  // -1: the terminal's default colour
    int bg = -1;
    unsigned flags = 0;
};

// A blank shows only its background, so its text colour does not count.
bool looks_same(const Cell& a, const Cell& b) {
    if (a.ch != b.ch || a.bg != b.bg || (a.flags & kReverse) != (b.flags & kReverse)) return false;
    return a.ch == U' ' || (a.fg == b.fg && a.flags == b.flags);
}

// A byte-driven state machine: feed passes each byte to step, which hands it to the handler for
// the current state. The state, the parameters and a half-read UTF-8 character live in members, so
// a sequence split between two reads still decodes. The class is plain data and can be copied,
// which Session::collect uses to keep the picture from before a burst.
class VtScreen {
public:
    VtScreen() : cells_(kColumns * kRows), saved_main_(kColumns * kRows) {}

    void feed(std::string_view bytes) {
        // The loop variable is unsigned because plain char may be signed; a byte such as 0xE2
        // would then be negative and fail the `c >= 0x80` test in ground.
        for (unsigned char c : bytes) step(c);
    }

    // The result has exactly one char for each column, so an offset in the string is a column
    // number. Anything outside ASCII becomes '?', and trailing blanks stay.
    std::string row_text(int row) const {
        std::string text;
        for (int col = 0; col < kColumns; ++col) {
            char32_t ch = at(col, row).ch;
            text.push_back(ch < 128 ? static_cast<char>(ch) : '?');
        }
        return text;
    }

    // Text that runs over the end of a row is not found, so the strings waited for must fit within
    // one row of the screen.
    bool contains(std::string_view text) const {
        for (int row = 0; row < kRows; ++row)
            if (row_text(row).find(text) != std::string::npos) return true;
        return false;
    }

    // What the program asked of the terminal (a cursor report), to send back.
    std::string take_replies() { return std::exchange(replies_, {}); }

    // Compares only the two end states: a cell that changed and changed back within a burst counts
    // as unchanged, and cursor movement does not count at all.
    friend int changed_cells(const VtScreen& before, const VtScreen& after) {
        int n = 0;
        for (std::size_t i = 0; i < before.cells_.size(); ++i)
            if (!looks_same(before.cells_[i], after.cells_[i])) ++n;
        return n;
    }

private:
    // Charset waits for the one byte that names a character set, Csi gathers parameters up to a
    // final byte, and OscEscape has seen an ESC inside an Osc string and waits for the backslash
    // that closes it.
    enum class State { Ground, Escape, Charset, Csi, Osc, OscEscape };

    // Does no range check: callers must keep col in 0..79 and row in 0..24, as move_to, print and
    // line_feed do for the cursor. Column 5 of row 2 is index 2 * 80 + 5 = 165.
    Cell& at(int col, int row) { return cells_[static_cast<std::size_t>(row * kColumns + col)]; }
    const Cell& at(int col, int row) const {
        return cells_[static_cast<std::size_t>(row * kColumns + col)];
    }

    // Erased cells take the current background (the terminal erases in colour).
    Cell blank() const {
        Cell c;
        c.bg = pen_.bg;
        c.fg = pen_.fg;
        c.flags = pen_.flags & kReverse;
        return c;
    }

    void step(unsigned char c) {
        switch (state_) {
            case State::Ground: ground(c); break;
            case State::Escape: escape(c); break;
            // Swallows the byte after ESC ( and its kin. Without this state the B of ESC ( B would
            // be printed as text.
            case State::Charset: state_ = State::Ground; break;
            case State::Csi: csi_byte(c); break;
            case State::Osc:
                // An Osc string, such as a window title, ends with BEL or with ESC and a
                // backslash. Its content is dropped, so it never reaches the cells.
                if (c == 0x07) state_ = State::Ground;
                else if (c == 0x1b) state_ = State::OscEscape;
                break;
            case State::OscEscape: state_ = c == '\\' ? State::Ground : State::Osc; break;
        }
    }

    // Decodes UTF-8 by hand. E2 94 80 starts with two bytes to come and value 2; the next byte
    // gives 2 * 64 + 20 = 148, the last 148 * 64 + 0 = 9472, which is U+2500, and only then is one
    // cell printed.
    void ground(unsigned char c) {
        if (utf8_left_ > 0) {
            if ((c & 0xC0) == 0x80) {
                utf8_value_ = (utf8_value_ << 6) | (c & 0x3F);
                if (--utf8_left_ == 0) print(utf8_value_);
                return;
            }
            // The character broke off early. It shows as '?', and the current byte then goes
            // through the tests below as a fresh one, so an ESC that cuts a character short still
            // starts its sequence.
            utf8_left_ = 0;
            print(U'?');
        }
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) { utf8_left_ = 1; utf8_value_ = c & 0x1F; }
            else if ((c & 0xF0) == 0xE0) { utf8_left_ = 2; utf8_value_ = c & 0x0F; }
            else if ((c & 0xF8) == 0xF0) { utf8_left_ = 3; utf8_value_ = c & 0x07; }
            else print(U'?');
            return;
        }
        switch (c) {
            case 0x1b: state_ = State::Escape; return;
            // Carriage return also cancels a pending wrap; otherwise the next character would jump
            // to the following row instead of overwriting this one.
            case '\r': col_ = 0; wrap_pending_ = false; return;
            // Only the row changes here. The column stays where it was, and a return to column 0
            // needs its own carriage return.
            case '\n': case 0x0b: case 0x0c: line_feed(); return;
            case 0x08:
                if (col_ > 0) --col_;
                wrap_pending_ = false;
                return;
            case '\t':
                // Tab stops lie every eight columns: column 10 goes to (1 + 1) * 8 = 16, while
                // column 75 would reach 80 and is held at 79.
                col_ = std::min(kColumns - 1, (col_ / 8 + 1) * 8);
                wrap_pending_ = false;
                return;
            default:
                // The control bytes not handled above, BEL among them, and DEL leave no mark and
                // do not move the cursor.
                if (c >= 0x20 && c < 0x7f) print(c);
                return;
        }
    }

    void escape(unsigned char c) {
        // Ground is the default outcome; the cases that open a longer sequence overwrite it, and
        // an unknown escape simply ends here.
        state_ = State::Ground;
        switch (c) {
            // The parameters must be emptied here because csi_byte only appends; what the previous
            // sequence left would otherwise run into this one.
            case '[': state_ = State::Csi; params_.clear(); return;
            case ']': state_ = State::Osc; return;
            case '(': case ')': case '*': case '+': state_ = State::Charset; return;
            // There is one saved position, shared with CSI s and with the switch to the alternate
            // screen, so the latest save is the one restored.
            case '7': saved_col_ = col_; saved_row_ = row_; return;
            case '8': move_to(saved_col_, saved_row_); return;
            case 'D': line_feed(); return;
            case 'E': col_ = 0; line_feed(); return;
            case 'M':
                // The mirror of line_feed: on the top row of the scrolling region the contents
                // move down, anywhere else the cursor moves up, and row 0 is the limit.
                if (row_ == top_) scroll_down(1);
                else if (row_ > 0) --row_;
                wrap_pending_ = false;
                return;
            default: return;
        }
    }

    void csi_byte(unsigned char c) {
        // Bytes from 0x40 to 0x7e end the sequence and name its command; what came before them is
        // in params_ for numbers to split.
        if (c >= 0x40 && c <= 0x7e) {
            state_ = State::Ground;
            csi(c);
        } else if (c == 0x1b) {
            // An ESC inside a sequence drops it and starts a new one, so a sequence cut short does
            // not swallow the next.
            state_ = State::Escape;
        } else {
            params_.push_back(static_cast<char>(c));
        }
    }

    // Wrapping is put off. A character in column 79 leaves the cursor there with wrap_pending_
    // set, and only the next character moves to the following row. Were the wrap done at once,
    // filling the last cell of row 24 would scroll the whole picture up. With autowrap off,
    // further characters keep overwriting column 79.
    void print(char32_t ch) {
        if (wrap_pending_ && autowrap_) {
            col_ = 0;
            line_feed();
        }
        wrap_pending_ = false;
        Cell& cell = at(col_, row_);
        cell.ch = ch;
        cell.fg = pen_.fg;
        cell.bg = pen_.bg;
        cell.flags = pen_.flags;
        // Kept for CSI b, which repeats the last character without sending it again.
        last_printed_ = ch;
        if (col_ == kColumns - 1) wrap_pending_ = autowrap_;
        else ++col_;
    }

    void line_feed() {
        wrap_pending_ = false;
        // Scrolling happens only on the region's last row. A cursor below the region moves down as
        // far as row 24 and stays there, leaving the region untouched.
        if (row_ == bottom_) scroll_up(1);
        else if (row_ < kRows - 1) ++row_;
    }

    // Takes zero-based positions and pulls them into the grid, so a request for row 999 lands on
    // row 24. Cursor commands can thus pass sums and differences unchecked.
    void move_to(int col, int row) {
        col_ = std::clamp(col, 0, kColumns - 1);
        row_ = std::clamp(row, 0, kRows - 1);
        wrap_pending_ = false;
    }

    void erase(int from, int to) {  // cell indexes, `to` excluded
        for (int i = from; i < to; ++i) cells_[static_cast<std::size_t>(i)] = blank();
    }

    // Moves the rows between top_ and bottom_ up by one, n times, blanking the last row each time.
    // Rows are copied from the top down so that each is read before it is overwritten. An n above
    // the region's height leaves it blank.
    void scroll_up(int n) {
        for (int k = 0; k < n; ++k) {
            for (int r = top_; r < bottom_; ++r)
                for (int col = 0; col < kColumns; ++col) at(col, r) = at(col, r + 1);
            erase(bottom_ * kColumns, (bottom_ + 1) * kColumns);
        }
    }

    void scroll_down(int n) {
        for (int k = 0; k < n; ++k) {
            // Copies from the bottom up, the reverse of scroll_up, since going down would spread
            // the top row over the entire region.
            for (int r = bottom_; r > top_; --r)
                for (int col = 0; col < kColumns; ++col) at(col, r) = at(col, r - 1);
            erase(top_ * kColumns, (top_ + 1) * kColumns);
        }
    }

    // Splits params_ into numbers, with -1 for one left out: "5;;7" gives 5, -1, 7, and an empty
    // string gives a single -1. The list is therefore never empty, and csi may read p[0] without a
    // check. A leading '?', '>' or '=' is removed and reported through is_private.
    std::vector<int> numbers(bool& is_private) const {
        std::vector<int> out;
        std::string_view p = params_;
        is_private = !p.empty() && (p[0] == '?' || p[0] == '>' || p[0] == '=');
        if (is_private) p.remove_prefix(1);
        int value = -1;
        for (char ch : p) {
            if (ch >= '0' && ch <= '9') {
                value = (value < 0 ? 0 : value * 10) + (ch - '0');
            } else if (ch == ';' || ch == ':') {
                out.push_back(value);
                value = -1;
            }
        }
        out.push_back(value);
        return out;
    }

    void csi(unsigned char final) {
        bool is_private = false;
        std::vector<int> p = numbers(is_private);
        // Replaces a missing, omitted or zero parameter with the fallback. CSI H alone thus goes
        // to the top left corner, as CSI 1;1H does.
        auto arg = [&](std::size_t i, int fallback) {
            return i < p.size() && p[i] > 0 ? p[i] : fallback;
        };
        const int n = arg(0, 1);
        switch (final) {
            // The sequence gives the row first and counts from 1: CSI 5;10H becomes move_to(9, 4).
            case 'H': case 'f': move_to(arg(1, 1) - 1, arg(0, 1) - 1); return;
            case 'd': move_to(col_, n - 1); return;
            case 'G': case '`': move_to(n - 1, row_); return;
            case 'A': move_to(col_, row_ - n); return;
            case 'B': case 'e': move_to(col_, row_ + n); return;
            case 'C': case 'a': move_to(col_ + n, row_); return;
            case 'D': move_to(col_ - n, row_); return;
            case 'E': move_to(0, row_ + n); return;
            case 'F': move_to(0, row_ - n); return;
            case 'J': {
                const int here = row_ * kColumns + col_;
                // Read without arg because zero is a real mode here: from the cursor to the end.
                // Mode 1 erases up to and including the cursor's cell, hence `here + 1`, and other
                // values erase the whole screen.
                const int mode = p[0] < 0 ? 0 : p[0];
                if (mode == 0) erase(here, kColumns * kRows);
                else if (mode == 1) erase(0, here + 1);
                else erase(0, kColumns * kRows);
                return;
            }
            case 'K': {
                const int start = row_ * kColumns;
                const int mode = p[0] < 0 ? 0 : p[0];
                if (mode == 0) erase(start + col_, start + kColumns);
                else if (mode == 1) erase(start, start + col_ + 1);
                else erase(start, start + kColumns);
                return;
            }
            case 'X': {
                const int start = row_ * kColumns + col_;
                // Held to what is left of the row, since the cells are one long array: five cells
                // from column 78 erase only 78 and 79, not the start of the next row.
                erase(start, start + std::min(n, kColumns - col_));
                return;
            }
            case 'b':
                // Repeats go through print, so they take the current pen and wrap like typed-out
                // text. One star followed by CSI 14 b makes the title's fifteen.
                for (int i = 0; i < n; ++i) print(last_printed_);
                return;
            case '@': {
                // Runs from the right so that each source cell is read before it is overwritten.
                // With the cursor in column 10 and n = 3, column 79 takes 76, column 13 takes 10,
                // and columns 10 to 12 become blank.
                for (int col = kColumns - 1; col >= col_; --col)
                    at(col, row_) = col - n >= col_ ? at(col - n, row_) : blank();
                return;
            }
            case 'P': {
                // Runs from the left for the same reason. With the cursor in column 10 and n = 3,
                // column 10 takes 13, column 76 takes 79, and columns 77 to 79 become blank.
                for (int col = col_; col < kColumns; ++col)
                    at(col, row_) = col + n < kColumns ? at(col + n, row_) : blank();
                return;
            }
            case 'L': case 'M': {
                // Inserting or deleting lines is scrolling a region that starts at the cursor's
                // row, so top_ is lowered to it for the one call and put back after. Outside the
                // scrolling region the command does nothing.
                if (row_ < top_ || row_ > bottom_) return;
                const int saved_top = top_;
                top_ = row_;
                if (final == 'L') scroll_down(n);
                else scroll_up(n);
                top_ = saved_top;
                return;
            }
            case 'S': scroll_up(n); return;
            case 'T': scroll_down(n); return;
            case 'm': sgr(p); return;
            case 'r':
                // Parameters count from 1 and include both ends: CSI 3;20r sets top_ to 2 and
                // bottom_ to 19. A region of fewer than two rows falls back to the whole screen,
                // and the cursor goes home either way.
                top_ = arg(0, 1) - 1;
                bottom_ = std::min(arg(1, kRows), kRows) - 1;
                if (top_ >= bottom_) { top_ = 0; bottom_ = kRows - 1; }
                move_to(0, 0);
                return;
            case 's': saved_col_ = col_; saved_row_ = row_; return;
            case 'u': move_to(saved_col_, saved_row_); return;
            case 'n':
                // The answer is only queued here; Session::read_some takes it with take_replies
                // and writes it to the program. Positions in it count from 1.
                if (!is_private && p[0] == 6)
                    replies_ += "\x1b[" + std::to_string(row_ + 1) + ";" + std::to_string(col_ + 1) + "R";
                return;
            case 'h': case 'l':
                if (is_private) set_mode(p, final == 'h');
                return;
            default: return;
        }
    }

    // One sequence may carry several modes, so each is looked at in turn; numbers other than 7 and
    // 1049 pass without effect.
    void set_mode(const std::vector<int>& modes, bool on) {
        for (int mode : modes) {
            if (mode == 7) autowrap_ = on;
            // Acts only on a real change. A second "on" would otherwise overwrite saved_main_ with
            // the alternate screen's contents, and the main screen could not be restored.
            if (mode == 1049 && on != in_alternate_) {
                in_alternate_ = on;
                if (on) {
                    saved_main_ = cells_;
                    saved_col_ = col_;
                    saved_row_ = row_;
                    erase(0, kColumns * kRows);
                } else {
                    cells_ = saved_main_;
                    move_to(saved_col_, saved_row_);
                }
            }
        }
    }

    // Applies the attributes from left to right to pen_, which print and blank copy into cells. A
    // bare CSI m arrives as a single -1 and counts as 0, a full reset. Colours 90 to 97 and 100 to
    // 107 become 8 to 15, the same numbers that 38;5;8 to 38;5;15 give, so both spellings compare
    // equal in looks_same.
    void sgr(const std::vector<int>& p) {
        for (std::size_t i = 0; i < p.size(); ++i) {
            const int v = p[i] < 0 ? 0 : p[i];
            if (v == 0) pen_ = Cell{};
            else if (v == 1) pen_.flags |= kBold;
            else if (v == 2) pen_.flags |= kDim;
            else if (v == 4) pen_.flags |= kUnderline;
            else if (v == 5) pen_.flags |= kBlink;
            else if (v == 7) pen_.flags |= kReverse;
            else if (v == 8) pen_.flags |= kInvisible;
            else if (v == 22) pen_.flags &= ~(kBold | kDim);
            else if (v == 24) pen_.flags &= ~kUnderline;
            else if (v == 25) pen_.flags &= ~kBlink;
            else if (v == 27) pen_.flags &= ~kReverse;
            else if (v == 28) pen_.flags &= ~kInvisible;
            else if (v >= 30 && v <= 37) pen_.fg = v - 30;
            else if (v == 39) pen_.fg = -1;
            else if (v >= 40 && v <= 47) pen_.bg = v - 40;
            else if (v == 49) pen_.bg = -1;
            else if (v >= 90 && v <= 97) pen_.fg = v - 90 + 8;
            else if (v >= 100 && v <= 107) pen_.bg = v - 100 + 8;
            else if ((v == 38 || v == 48) && i + 1 < p.size()) {
                int colour = -1;
                // An extended colour spans several parameters, and i skips over them so they are
                // not read as attributes of their own. In 38;5;1 the final 1 is a colour; left in
                // the list it would switch on bold.
                if (p[i + 1] == 5 && i + 2 < p.size()) {
                    colour = p[i + 2];
                    i += 2;
                } else if (p[i + 1] == 2 && i + 4 < p.size()) {
                    // Bit 24 marks a direct colour. RGB 0,0,12 becomes 0x100000C, which cannot be
                    // mistaken for palette colour 12.
                    colour = 0x1000000 | (p[i + 2] << 16) | (p[i + 3] << 8) | p[i + 4];
                    i += 4;
                }
                (v == 38 ? pen_.fg : pen_.bg) = colour;
            }
        }
    }

    // The grid, row after row; its size never changes after construction, which changed_cells
    // relies on when it walks two screens with one index.
    std::vector<Cell> cells_;
    std::vector<Cell> saved_main_;
    Cell pen_;
    int col_ = 0, row_ = 0;
    int saved_col_ = 0, saved_row_ = 0;
    // The scrolling region in zero-based rows, both ends included. top_ stays above bottom_ except
    // while lines are being inserted or deleted on the region's last row.
    int top_ = 0, bottom_ = kRows - 1;
    bool wrap_pending_ = false;
    bool autowrap_ = true;
    bool in_alternate_ = false;
    char32_t last_printed_ = U' ';
    State state_ = State::Ground;
    // The raw text between ESC [ and the final byte, including a leading '?'.
    std::string params_;
    int utf8_left_ = 0;
    char32_t utf8_value_ = 0;
    std::string replies_;
};

// ---------------------------------------------------------------------------
// One program on its own pseudo-terminal.

struct Burst {
    bool seen = false;    // some output came
    double ms = 0;        // last byte of the burst, from the reference time
    std::size_t bytes = 0;
    // Stays -1 when the count could not be read either before or after the burst.
    long writes = -1;     // write calls the program made for it
    double gap_ms = 0;    // the longest pause inside the burst
    int changed = 0;      // cells that look different afterwards
};

struct ProcessFigures {
    // In the kernel's clock ticks; ticks_to_ms turns them into time.
    long cpu_ticks = 0;          // user + sys
    long context_switches = 0;   // voluntary + involuntary: how often it woke up
};

// Gives nothing when the process's stat line cannot be read or split. An unreadable status file,
// by contrast, leaves context_switches at 0.
std::optional<ProcessFigures> process_figures(pid_t pid) {
    ProcessFigures f;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The program's name stands in parentheses and may itself hold spaces or a ')', so the fields
    // are counted from the last ')'. The first one after it is field 3, which puts field 14 at
    // v[11] and field 15 at v[12].
    auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::vector<std::string> v;
    for (std::string s; fields >> s;) v.push_back(s);
    if (v.size() < 13) return std::nullopt;
    f.cpu_ticks = std::stol(v[11]) + std::stol(v[12]);  // utime, stime (fields 14 and 15)
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    while (std::getline(status, line)) {
        // rfind with position 0 tests only the start of the line. Both names are needed because
        // "nonvoluntary" does not begin with "voluntary".
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
            f.context_switches += std::stol(line.substr(line.find(':') + 1));
    }
    return f;
}

// The program's write calls so far.
long write_calls(pid_t pid) {
    // The count covers the process's writes to any file, not just the terminal, and callers use
    // the difference between two readings. -1 means it could not be read.
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("syscw:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Must be asked while the program still runs: once a process has exited, its status no longer has
// this line and the result is -1.
long peak_resident_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Owns one child process and the master side of its terminal, from fork to kill. All output comes
// in through read_some, which keeps the screen, the byte total, the time of the last byte and the
// ended flag in step; press, repaint, idle and the waits are built on it.
class Session {
public:
    // `args` follow the program's name on its command line.
    Session(const std::string& path, const std::string& name, const std::vector<std::string>& args = {}) {
        winsize ws{};
        ws.ws_row = kRows;
        ws.ws_col = kColumns;
        // Taken before the fork, so the time to the first frame includes creating the process and
        // loading the program.
        started_ = Clock::now();
        pid_ = forkpty(&fd_, nullptr, nullptr, &ws);
        if (pid_ < 0) {
            std::perror("forkpty");
            std::exit(2);
        }
        if (pid_ == 0) {
            // From here to execv this is the child. A fixed terminal type keeps the control
            // sequences, and so the byte counts, independent of where the bench is run.
            setenv("TERM", "xterm-256color", 1);
            // The size must come from the terminal, not from the bench's own shell.
            unsetenv("LINES");
            unsetenv("COLUMNS");
            unsetenv("ZEB_SCREEN");
            // argv points into these strings, so the list must be complete before the pointers are
            // taken and must live until execv. The pointer list itself has to end with a null.
            std::vector<std::string> words{name};
            words.insert(words.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& w : words) argv.push_back(w.data());
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            // Reached only if execv failed. The child's stderr is the pseudo-terminal, so this
            // message lands in the session's VtScreen and not on the user's terminal.
            std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(errno));
            // Ends the child without running destructors or flushing output buffers copied from
            // the bench, which would otherwise appear twice.
            std::_Exit(127);
        }
    }

    ~Session() {
        // The child is waited for only here, so until then its process number cannot pass to
        // another process and the signal reaches the right one. SIGKILL cannot be ignored, so the
        // wait after it does not depend on the program's own exit path.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(fd_);
    }

    // A copy would kill the same process and close the same descriptor a second time.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    pid_t pid() const { return pid_; }
    // Becomes true only when a read finds the terminal closed, so a program that has just exited
    // counts as running until the next read.
    bool ended() const { return ended_; }
    const VtScreen& screen() const { return screen_; }
    std::size_t total_bytes() const { return total_bytes_; }

    // Milliseconds from the start until the screen first shows `text`.
    std::optional<double> wait_for_text(const std::string& text, int timeout_ms) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!screen_.contains(text)) {
            // Less than a whole millisecond rounds down to 0 and counts as expired, so poll is
            // never called with a timeout of 0 or below.
            int left = static_cast<int>(ms_between(Clock::now(), deadline));
            if (left <= 0 || read_some(left) < 0) return std::nullopt;
        }
        // Measured to the arrival of the read that completed the text, which leaves out the time
        // spent parsing and searching the screen.
        return ms_between(started_, last_byte_);
    }

    // Waits up to `first_byte_ms` for output, then reads until it goes quiet;
    // `under_way` when the burst has already begun.
    Burst collect(Clock::time_point reference, int first_byte_ms, bool under_way = false) {
        return collect(reference, first_byte_ms, under_way, write_calls(pid_));
    }

    // Sends the keys in one write and gathers the answer. A short write gives an empty Burst,
    // which callers treat as no output. An empty string sends nothing and simply waits for output,
    // as StudentRun::key does for screens that come by themselves.
    Burst press(std::string_view keys) {
        // Read before the clock starts, so opening the /proc file is not counted in the key's
        // time.
        const long writes = write_calls(pid_);
        const auto sent = Clock::now();
        if (write(fd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
            return {};
        return collect(sent, 2000, false, writes);
    }

    // A window-size signal makes the program paint its whole screen again.
    Burst repaint() {
        const long writes = write_calls(pid_);
        const auto sent = Clock::now();
        // Only the signal is sent; the terminal keeps its size, so the picture should be the same
        // afterwards, which full_repaint checks.
        kill(pid_, SIGWINCH);
        return collect(sent, 2000, false, writes);
    }

    // Keeps reading (and counting) for `seconds` while the program waits for a key.
    std::size_t idle(int seconds) {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        std::size_t bytes = 0;
        for (;;) {
            int left = static_cast<int>(ms_between(Clock::now(), end));
            if (left <= 0) break;
            long n = read_some(left);
            // The program has ended, so the wait stops early with the bytes read so far.
            if (n < 0) break;
            bytes += static_cast<std::size_t>(n);
        }
        return bytes;
    }

private:
    // Waits in two stages: up to first_byte_ms for the first output, then until kQuietMs pass
    // without more. With under_way the first stage is skipped, so last_byte_ must already be set
    // by an earlier read. writes_before comes from the caller so that it can be read before the
    // key is sent.
    Burst collect(Clock::time_point reference, int first_byte_ms, bool under_way, long writes_before) {
        Burst b;
        b.seen = under_way;
        const VtScreen before = screen_;
        const auto deadline = Clock::now() + std::chrono::milliseconds(first_byte_ms);
        for (;;) {
            const auto now = Clock::now();
            // Once output has come, the allowance runs from the last byte: if that was 12 ms ago,
            // 38 ms remain. Each new read starts the full 50 ms again.
            int wait = b.seen ? kQuietMs - static_cast<int>(ms_between(last_byte_, now))
                              : static_cast<int>(ms_between(now, deadline));
            if (wait <= 0) break;
            // Saved first because read_some moves last_byte_ forward, and the pause is the
            // distance between the two.
            const auto previous = last_byte_;
            long n = read_some(wait);
            if (n < 0) break;
            if (n > 0) {
                if (b.seen) b.gap_ms = std::max(b.gap_ms, ms_between(previous, last_byte_));
                b.seen = true;
                b.bytes += static_cast<std::size_t>(n);
            }
        }
        // Ends at the last byte rather than now, so the 50 ms of silence that prove the screen
        // complete are not charged to the program.
        if (b.seen) b.ms = ms_between(reference, last_byte_);
        b.changed = changed_cells(before, screen_);
        const long writes_after = write_calls(pid_);
        if (writes_before >= 0 && writes_after >= 0) b.writes = writes_after - writes_before;
        return b;
    }

    // Bytes read within `timeout_ms` (0 if none), or -1 once the program has gone.
    long read_some(int timeout_ms) {
        if (ended_) return -1;
        pollfd p{fd_, POLLIN, 0};
        int r = poll(&p, 1, timeout_ms);
        // An interrupted wait counts as no data; callers work out their remaining time again and
        // go on.
        if (r < 0) return errno == EINTR ? 0 : -1;
        if (r == 0) return 0;
        char buf[65536];
        ssize_t n = read(fd_, buf, sizeof buf);
        // On Linux, reading the master side fails with an error once the last holder of the other
        // side has closed it, so errors other than the two below mean the program has gone, just
        // as end of file does.
        if (n <= 0) {
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
            ended_ = true;  // the slave side closed: the program ended
            return -1;
        }
        // Stamped before the bytes are parsed, so VtScreen's own work on this read is not counted
        // in the time.
        last_byte_ = Clock::now();
        total_bytes_ += static_cast<std::size_t>(n);
        screen_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
        // Sent back at once, because a program that asked for the cursor's position may be waiting
        // for the answer before it draws on.
        std::string replies = screen_.take_replies();
        if (!replies.empty()) {
            ssize_t ignored = write(fd_, replies.data(), replies.size());
            (void)ignored;
        }
        return n;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool ended_ = false;
    Clock::time_point started_;
    Clock::time_point last_byte_;
    std::size_t total_bytes_ = 0;
    VtScreen screen_;
};

// ---------------------------------------------------------------------------
// Figures and the report.

struct KeyStep {
    // Also the key by which add_key gathers repeated presses into one row of the report.
    std::string name;
    std::vector<Burst> samples;
};

struct ScreenBytes {
    std::string name;
    Burst paint;             // the change to this screen
    // Empty when the screen was not painted again; the report then shows "-".
    std::optional<Burst> full;  // the same screen painted whole
};

// An empty optional or -1 marks a figure that was never taken, so a program that failed early
// still gets its row in the start table.
struct ProgramFigures {
    std::string name;
    std::optional<double> first_frame_ms;
    std::size_t first_paint_bytes = 0;
    long first_paint_writes = -1;
    std::string waiting_at;
    std::optional<double> idle_cpu_ms;
    long idle_wakeups = -1;
    std::size_t idle_bytes = 0;
    long peak_kb = -1;
};

// One student's whole run through the programs, one wait after each burst of keys.
struct SessionFigures {
    std::string route;
    bool finished = false;        // every screen of the route came
    int waits = 0;                // output bursts, each followed by a wait for a key
    std::size_t bytes = 0;        // everything the programs wrote, repaints below excluded
    long changed = 0;             // cells that looked different after each burst, summed
    int line_waits = 0;           // of them, the echo of a typed answer line
    std::size_t line_bytes = 0;
    long line_changed = 0;
    std::vector<std::pair<std::string, std::size_t>> repaints;  // full repaints on the way
};

// Filled by the bench functions one after another and printed only at the end, so printing does
// not fall between measurements. Trouble on the way goes into notes and does not stop the run.
struct Report {
    std::vector<ProgramFigures> programs;
    std::vector<KeyStep> keys;
    std::vector<ScreenBytes> screens;
    std::optional<SessionFigures> session;
    std::vector<std::string> notes;
};

const char* verdict(bool ok) { return ok ? "ok" : "MISSED"; }

// Takes a copy because it sorts. An even count gives the upper of the two middle values: 1, 2, 3,
// 4 gives 3. An empty list gives 0.
double median_ms(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// With 100 ticks a second, a common setting, 3 ticks are 30 ms, and anything short of one tick
// shows as 0.
double ticks_to_ms(long ticks) { return 1000.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)); }

// Starts a program, takes its first frame and waits through the title for its menu.
std::optional<Burst> start_to_menu(Session& s, ProgramFigures& f, Report& report) {
    // The steps must stay in this order: wait for the cross, drain the rest of the title, take the
    // first-paint totals, then wait for the menu. Read any later, the totals would include the
    // menu's output.
    f.first_frame_ms = s.wait_for_text(kTitleCross, 3000);
    if (!f.first_frame_ms) {
        report.notes.push_back(f.name + ": no title cross within 3 s; not measured further");
        return std::nullopt;
    }
    s.collect(Clock::now(), 0, true);  // the rest of the title, until output pauses
    f.first_paint_bytes = s.total_bytes();
    f.first_paint_writes = write_calls(s.pid());
    // The title pauses before the menu, hence the long wait of up to 8 s. The burst's time
    // includes that pause, so the callers report only its bytes and cells.
    Burst menu = s.collect(Clock::now(), 8000);
    if (!s.screen().contains(kMenuPrompt)) {
        report.notes.push_back(f.name + ": its menu did not come after the title");
        return std::nullopt;
    }
    return menu;
}

void measure_idle(Session& s, ProgramFigures& f) {
    auto before = process_figures(s.pid());
    f.idle_bytes = s.idle(kIdleSeconds);
    auto after = process_figures(s.pid());
    // If either reading failed, idle_cpu_ms stays empty and the report leaves the program out of
    // its waiting table.
    if (before && after) {
        f.idle_cpu_ms = ticks_to_ms(after->cpu_ticks - before->cpu_ticks);
        f.idle_wakeups = after->context_switches - before->context_switches;
    }
}

// Paints the screen whole and checks that the picture stayed the same.
Burst full_repaint(Session& s, Report& report, const std::string& screen) {
    // The burst is returned even when nothing came; its `seen` is then false and the report prints
    // "-" for it.
    Burst b = s.repaint();
    if (!b.seen) report.notes.push_back(screen + ": no repaint after a window-size signal");
    else if (b.changed != 0)
        report.notes.push_back(screen + ": the full repaint changed " + std::to_string(b.changed) + " cells");
    return b;
}

void add_key(Report& report, const std::string& name, const Burst& b) {
    // A plain search keeps the rows in the order the steps were first taken, which is the order of
    // the report.
    for (auto& k : report.keys)
        if (k.name == name) {
            k.samples.push_back(b);
            return;
        }
    report.keys.push_back({name, {b}});
}

// Presses a key and keeps the figure; false (with a note) when nothing came.
bool step(Session& s, Report& report, const std::string& name, std::string_view keys,
          Burst* out = nullptr) {
    // On failure `out` is left as it was, so a caller that goes on regardless holds a default
    // Burst.
    Burst b = s.press(keys);
    if (!b.seen) {
        report.notes.push_back(name + ": no output after the key");
        return false;
    }
    add_key(report, name, b);
    if (out) *out = b;
    return true;
}

void bench_zeb(const std::string& drive, Report& report) {
    ProgramFigures f;
    f.name = "ZEB";
    f.waiting_at = "main menu";
    Session s(drive + "/ZEB.EXE", "ZEB.EXE");
    if (auto menu = start_to_menu(s, f, report)) {
        measure_idle(s, f);
        ScreenBytes main_after_title{"ZEB title -> main menu", *menu,
                                     full_repaint(s, report, "ZEB main menu")};
        ScreenBytes chapter{"ZEB main menu -> chapter 1 menu", {}, std::nullopt};
        ScreenBytes main_again{"ZEB chapter 1 menu -> main menu", {}, std::nullopt};
        for (int i = 0; i < kRoundTrips; ++i) {
            Burst b;
            // A key without an answer ends the trips, because the next key would then be typed
            // into the wrong menu.
            if (!step(s, report, "ZEB main menu -> chapter 1 menu (B)", "B", &b)) break;
            // Only the first trip fills the table of bytes per screen and asks for a repaint; the
            // later ones just add timing samples.
            if (i == 0) {
                chapter.paint = b;
                chapter.full = full_repaint(s, report, "ZEB chapter 1 menu");
            }
            if (!step(s, report, "ZEB chapter 1 menu -> main menu (9)", "9", &b)) break;
            if (i == 0) main_again.paint = b;
        }
        report.screens.push_back(main_after_title);
        report.screens.push_back(chapter);
        report.screens.push_back(main_again);
    }
    // Has to come before the function returns, since the Session's destructor kills the program.
    f.peak_kb = peak_resident_kb(s.pid());
    report.programs.push_back(f);
}

void bench_lesson(const std::string& drive, const std::string& name, Report& report) {
    ProgramFigures f;
    f.name = name;
    f.waiting_at = "table of contents";
    Session s(drive + "/" + name + ".EXE", name + ".EXE");
    if (auto table = start_to_menu(s, f, report)) {
        measure_idle(s, f);
        report.screens.push_back({name + " title -> table of contents", *table,
                                  full_repaint(s, report, name + " table of contents")});
        if (name == "NOUN") {
            // The sentence-pick exercise: its list of twenty sentences, twenty typed
            // answers, the grade, the summary of both lists, and back to the table.
            step(s, report, "NOUN table -> exercise 3 instructions (E)", "E");
            step(s, report, "NOUN instructions -> twenty sentences (N)", "N");
            // The first nineteen answers each lead to another answer line and share one row of the
            // report; the twentieth brings the grade and so gets a row of its own below.
            for (int i = 1; i < 20; ++i) step(s, report, "NOUN answer -> next answer line (Enter)", "xx\r");
            step(s, report, "NOUN 20th answer -> grade message (Enter)", "xx\r");
            Burst summary;
            step(s, report, "NOUN grade -> answer summary (Z)", "Z", &summary);
            Burst table_again;
            if (step(s, report, "NOUN summary -> table of contents (I)", "I", &table_again))
                report.screens.push_back({"NOUN summary -> table of contents", table_again, std::nullopt});
            if (!s.screen().contains(kMenuPrompt))
                report.notes.push_back("NOUN: the table of contents did not come back after the summary");
        }
        Burst page;
        if (step(s, report, name + " table -> page 1 (A)", "A", &page))
            report.screens.push_back({name + " table -> page 1", page,
                                      full_repaint(s, report, name + " page 1")});
        step(s, report, name + " page 1 -> its next screen (N)", "N");
    }
    f.peak_kb = peak_resident_kb(s.pid());
    report.programs.push_back(f);
}

// The teacher's record: the same summary screen with and without --record, the
// heaviest exercise of NOUN run kRecordRuns times each way. The result is written
// once the summary is on the terminal, so only its write call shows.
constexpr int kRecordRuns = 7;

void bench_record(const std::string& drive, Report& report) {
    // A writable array, not a pointer to a literal, because mkdtemp puts the chosen name in place
    // of the X's.
    char folder[] = "/tmp/zeb-bench-record-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        report.notes.push_back("the record: no folder for its file");
        return;
    }
    const std::string file = std::string(folder) + "/record.csv";
    for (bool recording : {false, true}) {
        ProgramFigures f;
        f.name = "NOUN";
        // Made inside the loop, so each way runs in a fresh process, and the recording one has
        // been killed and waited for before its file is read below.
        Session s(drive + "/NOUN.EXE", "NOUN.EXE",
                  recording ? std::vector<std::string>{"--record", file, "--student", "Bench"}
                            : std::vector<std::string>{});
        if (!start_to_menu(s, f, report)) continue;
        const std::string name = std::string("NOUN grade -> answer summary (Z), ") +
                                 (recording ? "with --record" : "no record");
        for (int run = 0; run < kRecordRuns; ++run) {
            // These keys only lead up to the summary. They go through press directly, which keeps
            // them out of the report; Z alone is taken with step.
            s.press("E");
            s.press("N");
            for (int i = 1; i <= 20; ++i) s.press("xx\r");
            step(s, report, name, "Z");
            s.press("I");
            if (!s.screen().contains(kMenuPrompt)) {
                report.notes.push_back(name + ": the table of contents did not come back");
                break;
            }
        }
    }
    std::ifstream kept(file);
    int lines = 0;
    for (std::string line; std::getline(kept, line);) ++lines;
    // The file's first line is not counted as a result, so seven results make eight lines. A file
    // that could not be read shows as -1.
    report.notes.push_back("the record: " + std::to_string(lines - 1) + " results kept with --record (" +
                           std::to_string(kRecordRuns) + " expected)");
    // rmdir removes only an empty folder, so the file has to go first.
    std::remove(file.c_str());
    rmdir(folder);
}

// ---------------------------------------------------------------------------
// A scripted student's session: the main menu, chapter 1, the noun lesson's
// every entry in order along its chains, back to the main menu, and out.

using Answers = std::vector<std::string>;

// The number of entries matters as much as the words: answers_then_z expects the grade right after
// the last one. The exercise lists have twenty entries each and the review has twenty-five.
const Answers kNounExercise2{"land", "John.", "Jesus", "disciples", "John", "James", "Peter",
                             "Jesus", "Pharisees", "diseases", "people", "Jesus", "Israel",
                             "fields", "roads", "women", "men", "Galilee", "sea", "Jesus "};
const Answers kNounExercise3{"Jesus", "god", "Joseph", "mary", "Bethlehem", "john", "Peter",
                             "lazarus", "Peter", "jairus", "Israel", "galilee", "Cana",
                             "bethsaida", "Bartimaeus", "jesus", "Capernaum", "Jordan",
                             "Nicodemus", "Christ"};
const Answers kNounReview{"time", "God", "heavens", "earth", "God", "light", "light", "water",
                          "earth", "GOD", "land", "water", "God", "animals", "birds", "adam",
                          "existence", "God", "power", "faith", "word", "world", "goodness",
                          "kindness", "God"};
const Answers kNounExtra1{"people", "thunderstorms", "Lightning", "storm", "lightning", "soil",
                          "Lightning", "lot", "nitrogen", "ground", "Nitrogen", "Lightning.",
                          "grass ", "fire", "rain", "cloud", "thunder", "storms", "people", "soil"};
const Answers kNounExtra2{"ATHLETE", "CONFIDENCE", "PEOPLE", "ANGER", "ATHLETE", "MIND",
                          "COORDINATION", "STRENGTH", "POISE", "EXPERIENCE", "WILL", "THINGS",
                          "QUALITIES", "CONFIDENCE", "ATHLETE", "ATHLETE", "EMOTION", "ANGER",
                          "FEAR", "CONTEST"};
const Answers kNounExtra3{"pizza", "house", "Arnold", "Mr. Dravik", "George Oltmar", "Monica",
                          "Mary", "dream", "Harrisburg", "time", "school", "meeting", "horse",
                          "June", "names", "splinter", "song", "Ted", "people", "Hershey Park"};

// Stands for ZEB's main menu, both after the title and on the return from NOUN. It must match the
// screen to the letter, double spaces included.
const std::string kChapterOne = "B.  Chapter 1  -  Noun, Pronoun, and Adjective";

// Types a script and checks it as it goes. The first expected text that does not come clears ok_,
// and key, lines and repaint then do nothing, so the script can run straight through without
// checks and leaves one note about where it stopped. It holds references, so the session, report
// and figures must outlive it.
class StudentRun {
public:
    StudentRun(Session& s, Report& report, SessionFigures& f) : s_(s), report_(report), f_(f) {}

    bool ok() const { return ok_; }

    // Types `keys` as one burst and waits until output goes quiet; when `text` is
    // given, goes on waiting through further bursts (a title's pause) until it shows.
    void key(std::string_view keys, const std::string& text = {}) {
        if (!ok_) return;
        const Burst b = s_.press(keys);
        add(b);
        // Only the burst that directly answers Enter goes into the line figures; any further
        // bursts read below count in the totals alone.
        if (b.seen && !keys.empty() && keys.back() == '\r') {
            ++f_.line_waits;
            f_.line_bytes += b.bytes;
            f_.line_changed += b.changed;
        }
        // Waits for at most four more bursts of up to 8 s each, and counts each one as a wait of
        // its own. Without a `text` the loop is skipped, and any answer, even none, is accepted.
        for (int tries = 0; !text.empty() && !s_.screen().contains(text) && tries < 4; ++tries) {
            Burst more = s_.collect(Clock::now(), 8000);
            if (!more.seen) break;
            add(more);
        }
        if (!text.empty() && !s_.screen().contains(text)) {
            ok_ = false;
            report_.notes.push_back("session: \"" + text + "\" did not come after typing \"" +
                                    std::string(keys) + "\"");
        }
    }

    // Each answer ended with Enter, one burst a line.
    void lines(const Answers& answers) {
        for (const auto& a : answers) key(a + "\r");
    }

    // Paints the screen whole; kept apart from the session's own output.
    void repaint(const std::string& screen) {
        if (!ok_) return;
        // Goes through full_repaint and not add, so these bytes stay out of the session's totals.
        Burst b = full_repaint(s_, report_, "session, " + screen);
        if (b.seen) f_.repaints.emplace_back(screen, b.bytes);
    }

    void answers_then_z(const Answers& answers, const std::string& end) {
        lines(answers);
        // Checked before Z is typed, because a wrong number of answers would leave the program on
        // another screen. Clearing ok_ turns the key call below into a no-op.
        if (ok_ && !s_.screen().contains("Type Z for a")) {
            ok_ = false;
            report_.notes.push_back("session: no grade after the answers");
        }
        key("z", end);
    }

private:
    void add(const Burst& b) {
        // A key that brings no output adds no wait, so the waits are bursts of output, not keys
        // typed.
        if (!b.seen) return;
        ++f_.waits;
        f_.bytes += b.bytes;
        f_.changed += b.changed;
    }

    Session& s_;
    Report& report_;
    SessionFigures& f_;
    bool ok_ = true;
};

// The second argument of each key proves that the next screen came. It is searched for on the
// whole screen, so it should be text the previous screen does not show, or the check passes too
// early.
void noun_lesson(StudentRun& r) {
    r.key("a", "Type N for NEXT screen.");
    r.repaint("noun page 1");
    r.key("n", "I for INDEX.");
    r.key("p", "Type N for NEXT screen.");
    r.key("n", "I for INDEX.");

    r.key("n", "As each ");  // exercise 1, the drill
    // One burst for each of the ten marks, so that each answer counts as a wait of its own.
    for (char mark : std::string("++-+--++-+")) r.key(std::string(1, mark));
    // Types nothing: the drill moves on by itself after the last mark, and this waits for the
    // closing line.
    r.key("", "Type N for NEXT page;  I for Index.");

    r.key("n", "There are twenty nouns");  // exercise 2
    r.answers_then_z(kNounExercise2, "or I for INDEX.");
    r.repaint("noun exercise 2 summary");
    r.key("n", "To continue, type N for NEXT page; type I for INDEX.");

    r.key("n", "type N for NEXT screen.");  // exercise 3
    r.key("n", " 1. ");
    r.answers_then_z(kNounExercise3, "or I for INDEX.");

    r.key("n", "N for NEXT screen.");  // exercise 4, rewriting
    r.key("n");
    Answers sentences;
    // The fourth sentence is left empty, so that line is Enter alone and the run covers a blank
    // entry as well.
    for (int k = 1; k <= 10; ++k)
        sentences.push_back(k == 4 ? "" : "Anna Lee wrote this sentence " + std::to_string(k) + ".");
    r.lines(sentences);
    r.key("z", "To return to INDEX, type I.");
    r.key("n", "To continue, type N.  To return the INDEX, type I.");

    r.key("n", "type the letter N.");  // review exercise A
    r.key("n");
    r.answers_then_z(kNounReview, "Type I for INDEX.");
    r.key("i", kMenuPrompt);

    r.key("i", "The following is a list of footnotes.");
    r.repaint("noun footnotes");
    for (char letter : std::string("BcDeF")) {
        r.key(std::string(1, letter), "Type R to RETURN.");
        r.key("r", "The following is a list of footnotes.");
    }
    r.key("r", kMenuPrompt);

    r.key("l", "N for NEXT screen.");  // the extra exercises
    r.key("n");
    r.answers_then_z(kNounExtra1, "Type N for NEXT page;  I for Index.");
    r.key("n", "N for NEXT screen.");
    r.key("n");
    r.answers_then_z(kNounExtra2, "Type N for NEXT page;  I for Index.");
    r.key("n", "type N for NEXT screen.");
    r.key("n", " 1. ");
    r.answers_then_z(kNounExtra3, "Type I for Index.");
    r.key("i", kMenuPrompt);
}

void bench_session(const std::string& drive, Report& report) {
    SessionFigures f;
    f.route = "ZEB -> B 1 -> every NOUN entry -> J -> ZEB -> D";
    Session s(drive + "/ZEB.EXE", "ZEB.EXE");
    StudentRun r(s, report, f);
    // Nothing is typed; the key call just reads through the title's pauses until the main menu
    // shows.
    r.key("", kChapterOne);  // the title, then the main menu
    r.repaint("main menu");
    r.key("b", "RETURN TO MAIN MENU");
    r.repaint("chapter 1 menu");
    // The process number and the terminal stay the same through the change of program, so this one
    // Session can follow the whole route.
    r.key("1", "Page 1   -  Nouns defined");  // NOUN replaces ZEB: its title, then its table
    r.repaint("noun table of contents");
    noun_lesson(r);
    r.key("j", kChapterOne);
    r.key("d");
    if (r.ok()) {
        // A closed terminal is noticed only by a read, so one more collect gives the program up to
        // 2 s to end. Its output is not added to the session's figures.
        if (!s.ended()) s.collect(Clock::now(), 2000);
        if (!s.ended()) report.notes.push_back("session: ZEB did not end after D");
    }
    f.finished = r.ok() && s.ended();
    report.session = f;
}

void print_report(const Report& r) {
    std::printf("Terminal bench: each program on an 80x25 pseudo-terminal, TERM=xterm-256color.\n");
    std::printf("A screen counts as fully written when output pauses for %d ms.\n\n", kQuietMs);

    std::printf("Start to first title frame (target: within %.0f ms)\n", kFirstFrameTargetMs);
    std::printf("  %-12s %12s %18s %7s\n", "program", "first frame", "first paint bytes", "writes");
    for (const auto& p : r.programs) {
        if (p.first_frame_ms)
            std::printf("  %-12s %9.2f ms %18zu %7ld   %s\n", p.name.c_str(), *p.first_frame_ms,
                        p.first_paint_bytes, p.first_paint_writes,
                        verdict(*p.first_frame_ms <= kFirstFrameTargetMs));
        else
            std::printf("  %-12s %12s\n", p.name.c_str(), "none");
    }

    std::printf("\nKey to screen fully written (target: within %.0f ms)\n", kKeyTargetMs);
    std::printf("  %-44s %3s %9s %9s %9s %6s %6s %6s\n", "step", "n", "median", "worst", "stall",
                "bytes", "cells", "writes");
    for (const auto& k : r.keys) {
        std::vector<double> ms;
        std::size_t bytes = 0;
        int cells = 0;
        long writes = -1;
        double gap = 0;
        // Each column takes its own largest value, so the figures of one row may come from
        // different samples.
        for (const auto& b : k.samples) {
            gap = std::max(gap, b.gap_ms);
            ms.push_back(b.ms);
            bytes = std::max(bytes, b.bytes);
            cells = std::max(cells, b.changed);
            writes = std::max(writes, b.writes);
        }
        // Safe to dereference because add_key creates a step together with its first sample.
        double worst = *std::max_element(ms.begin(), ms.end());
        std::printf("  %-44s %3zu %6.2f ms %6.2f ms %6.2f ms %6zu %6d %6ld   %s\n", k.name.c_str(),
                    ms.size(), median_ms(ms), worst, gap, bytes, cells, writes,
                    verdict(worst <= kKeyTargetMs));
    }
    std::printf("  (stall, bytes, cells, writes: the largest sample; stall: the longest pause in the\n"
                "   output of one screen; cells: cells that look different afterwards; writes: the\n"
                "   program's write calls for the screen)\n");

    std::printf("\nBytes written per screen (target: within %.0f x the cells that change)\n",
                kBytesPerCellTarget);
    std::printf("  %-40s %7s %7s %8s %12s\n", "screen", "bytes", "cells", "target", "full repaint");
    for (const auto& s : r.screens) {
        // A screen that changes 300 cells may cost 600 bytes.
        const double target = kBytesPerCellTarget * s.paint.changed;
        std::string full = s.full && s.full->seen ? std::to_string(s.full->bytes) : "-";
        std::printf("  %-40s %7zu %7d %8.0f %12s   %s\n", s.name.c_str(), s.paint.bytes, s.paint.changed,
                    target, full.c_str(), verdict(static_cast<double>(s.paint.bytes) <= target));
    }
    std::printf("  (full repaint: the same screen painted whole after a window-size signal)\n");

    if (r.session) {
        const SessionFigures& f = *r.session;
        std::size_t repaint_sum = 0;
        for (const auto& [screen, bytes] : f.repaints) repaint_sum += bytes;
        // The mean size of the repaints taken on the way. Multiplied by the waits below, it
        // estimates what the session would have cost had each wait been a full repaint.
        const double mean = f.repaints.empty() ? 0 : static_cast<double>(repaint_sum) / static_cast<double>(f.repaints.size());
        const double target = kBytesPerCellTarget * static_cast<double>(f.changed);
        std::printf("\nA whole session, %s%s\n", f.route.c_str(), f.finished ? "" : " (not finished)");
        std::printf("  (target: bytes within %.0f x the cells that change)\n", kBytesPerCellTarget);
        std::printf("  %-44s %9d\n", "waits (bursts of output)", f.waits);
        std::printf("  %-44s %9zu\n", "bytes written", f.bytes);
        std::printf("  %-44s %9ld\n", "cells changed, summed over the waits", f.changed);
        std::printf("  %-44s %9.0f   %s\n", "target (2 x cells changed)", target,
                    verdict(static_cast<double>(f.bytes) <= target));
        std::printf("  %-44s %9.0f\n", "full repaint at every wait (waits x mean)", mean * f.waits);
        // Guards both divisions. Cells are added together with a wait, so f.changed above 0 also
        // means f.waits is above 0.
        if (f.changed > 0 && mean > 0)
            std::printf("  %-44s %9.2f\n  %-44s %8.1f%%\n", "bytes per changed cell",
                        static_cast<double>(f.bytes) / static_cast<double>(f.changed),
                        "bytes beside a full repaint at every wait",
                        100.0 * static_cast<double>(f.bytes) / (mean * f.waits));
        std::printf("  %-44s %5d waits %7zu bytes %6ld cells\n", "  of them, a typed answer line and Enter",
                    f.line_waits, f.line_bytes, f.line_changed);
        std::printf("  %-44s %5d waits %7zu bytes %6ld cells\n", "  the other keys", f.waits - f.line_waits,
                    f.bytes - f.line_bytes, f.changed - f.line_changed);
        std::printf("  (full repaint: mean of %zu window-size repaints on the way, not counted above:",
                    f.repaints.size());
        for (const auto& [screen, bytes] : f.repaints) std::printf("\n   %s %zu", screen.c_str(), bytes);
        std::printf(")\n");
    }

    std::printf("\nWaiting %d s for a key (target: no CPU, no output)\n", kIdleSeconds);
    std::printf("  %-12s %-18s %12s %9s %7s\n", "program", "at", "user+sys", "wake-ups", "bytes");
    for (const auto& p : r.programs) {
        // No idle figures means the program never reached its menu, or its /proc files could not
        // be read.
        if (!p.idle_cpu_ms) continue;
        std::printf("  %-12s %-18s %9.0f ms %9ld %7zu   %s\n", p.name.c_str(), p.waiting_at.c_str(),
                    *p.idle_cpu_ms, p.idle_wakeups, p.idle_bytes,
                    verdict(*p.idle_cpu_ms == 0 && p.idle_bytes == 0));
    }
    std::printf("  (user+sys counts in clock ticks of %.0f ms; wake-ups: context switches)\n",
                ticks_to_ms(1));

    std::printf("\nPeak resident memory (VmHWM, at the end of its run)\n");
    for (const auto& p : r.programs)
        std::printf("  %-12s %8ld kB\n", p.name.c_str(), p.peak_kb);

    if (!r.notes.empty()) {
        std::printf("\nNotes\n");
        for (const auto& n : r.notes) std::printf("  %s\n", n.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string drive = argc > 1 ? argv[1] : ZEB_DRIVE_A;
    // Checked before anything is measured, so a missing build stops the bench at once with status
    // 2 and no half-filled report.
    for (const char* program : {"ZEB.EXE", "NOUN.EXE", "PRONOUN.EXE", "ADJECTIVE.EXE"}) {
        if (access((drive + "/" + program).c_str(), X_OK) != 0) {
            std::fprintf(stderr, "terminal_bench: %s/%s is missing; build the programs first\n",
                         drive.c_str(), program);
            return 2;
        }
    }
    // An ignored signal stays ignored across fork and execv, so the programs under test start with
    // SIGPIPE ignored too.
    signal(SIGPIPE, SIG_IGN);
    Report report;
    // Each of these calls finishes its sessions before it returns, so the programs run one at a
    // time and do not compete for the processor.
    bench_zeb(drive, report);
    for (const char* lesson : {"NOUN", "PRONOUN", "ADJECTIVE"}) bench_lesson(drive, lesson, report);
    bench_session(drive, report);
    bench_record(drive, report);
    print_report(report);
    return 0;
}
