/*
 * Runs a program inside a private tmux server and reads back what its terminal shows, so that
 * end-to-end tests can compare it with an expected picture. The constructor writes a shell script
 * that starts the program and leaves small files behind: terminal modes, shell pid and exit
 * status. Input goes in through tmux commands. Output comes back as a captured pane, which is
 * parsed into coloured cells and cut down to an 80x25 VideoMemory. The script and the test share
 * no memory: the waiting calls poll the pane or those files until something appears or time runs
 * out.
 */
#include "tests/e2e/tmux_terminal.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/screen_assert.hpp"

namespace zeb::test {

namespace fs = std::filesystem;

namespace {

// Shared by DriveTree and TmuxTerminal. With the process id it keeps directory and socket names
// apart, both within one test process and between processes running at once.
std::atomic<int> g_counter{0};

// A file that is missing gives an empty string, the same as an empty one. The callers rely on this
// while the script has not yet written its files.
std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Wraps the text in single quotes, where the shell expands nothing. A quote inside must close the
// string, add an escaped quote and open it again: it's becomes 'it'\''s'.
std::string shell_quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Runs a program with arguments, without a shell, and returns what it printed.
std::string run_capture(const std::vector<std::string>& args) {
    // Only standard output goes into the pipe. Error output stays where the test's own goes, and
    // the exit status is not passed on, so a failed command looks like one that printed little or
    // nothing.
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, which would otherwise run or be flushed a second time.
        _exit(127);
    }
    // The parent must drop its own write end, or the read loop below would never see end of file.
    close(fds[1]);
    std::string out;
    char buf[8192];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Reap the child only after its output is drained. Waiting first could hang both sides once
    // the output filled the pipe.
    waitpid(pid, &status, 0);
    return out;
}

}  // namespace

DriveTree::DriveTree() {
    root_ = fs::temp_directory_path() /
            ("zeb-drives-" + std::to_string(getpid()) + "-" + std::to_string(g_counter++));
    fs::create_directories(root_);
    // Every tree gets its own copy of the built drives, so what a program changes there touches
    // neither the build directory nor another test.
    fs::copy(fs::path(ZEB_BUILD_DIR) / "drives", root_ / "drives", fs::copy_options::recursive);
}

DriveTree::~DriveTree() {
    // The error_code form reports failure without throwing, which matters in a destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path DriveTree::program(char drive, const std::string& name) const {
    return root_ / "drives" / std::string(1, drive) / name;
}

namespace {
// The PC colour that each ANSI colour (0-15) stands for: ANSI blue is PC BLUE,
// ANSI yellow is PC BROWN, and so on. Fixed here, not taken from the programs'
// palette, so that a wrong palette entry shows as a wrong colour.
constexpr int kPcOfAnsi[16] = {BLACK,    RED,        GREEN,      BROWN,  BLUE,         MAGENTA,   CYAN,  LIGHTGRAY,
                               DARKGRAY, LIGHTRED,   LIGHTGREEN, YELLOW, LIGHTBLUE,    LIGHTMAGENTA, LIGHTCYAN, WHITE};

// For example 4 (ANSI blue) gives BLUE and 3 gives BROWN. A number outside 0-15 gives -1.
int pc_from_ansi(int ansi) { return ansi >= 0 && ansi < 16 ? kPcOfAnsi[ansi] : -1; }

// The xterm-256 colour that stands for each PC colour, by PC colour number.
constexpr int kXtermOfPc[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
// And in the clear colours: light text colours, dark backgrounds.
constexpr int kXtermOfClearText[16] = {248, 153, 120, 123, 210, 177, 215, 252,
                                       250, 111, 157, 159, 217, 219, 227, 231};
// Eight entries, as backgrounds here run from 0 to 7; a lookup must not go beyond them.
constexpr int kXtermOfClearBackground[8] = {16, 17, 22, 23, 52, 53, 58, 236};
}  // namespace

// Searches the tables above backwards. Text colour 227 gives 14 and background 17 gives 1; an
// index that is not in the chosen table gives -1.
int pc_colour_of_clear(int index, bool background) {
    const int* table = background ? kXtermOfClearBackground : kXtermOfClearText;
    for (int pc = 0; pc < (background ? 8 : 16); ++pc)
        if (table[pc] == index) return pc;
    return -1;
}

::testing::AssertionResult same_picture(const VideoMemory& a, const VideoMemory& b) {
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kColumns; ++col) {
            const Cell& x = a.at(col, row);
            const Cell& y = b.at(col, row);
            // A blank shows nothing of its foreground, so two spaces that differ only there count
            // as the same.
            bool same = x.ch == y.ch && background_of(x.attr) == background_of(y.attr) &&
                        (x.ch == ' ' || foreground_of(x.attr) == foreground_of(y.attr));
            if (!same)
                return ::testing::AssertionFailure()
                       << "the pictures differ at " << col << "," << row << "\n" << dump(a) << "\n" << dump(b);
        }
    if (a.cursor_column() != b.cursor_column() || a.cursor_row() != b.cursor_row())
        return ::testing::AssertionFailure() << "the cursors differ";
    return ::testing::AssertionSuccess();
}

// The same backward search for the normal colours, with one table for text and background: 130
// gives 6, and an unlisted index gives -1.
int pc_colour_of(int index) {
    for (int pc = 0; pc < 16; ++pc)
        if (kXtermOfPc[pc] == index) return pc;
    return -1;
}

// The order matters: the directory comes first, then both files, each in its own block so that it
// is closed and flushed, and only then tmux, which reads them at once.
TmuxTerminal::TmuxTerminal(const std::string& command, const Options& o) : clear_colours_(o.clear_colours) {
    int n = g_counter++;
    socket_ = "zeb-e2e-" + std::to_string(getpid()) + "-" + std::to_string(n);
    dir_ = fs::temp_directory_path() / socket_;
    fs::create_directories(dir_);
    {
        std::ofstream conf(dir_ / "tmux.conf");
        conf << "set -g default-terminal " << o.term << "\n"
             << "set -g status off\n"
             << "set -g escape-time 0\n";
    }
    {
        std::ofstream script(dir_ / "run.sh");
        // Job control has to be on before the program starts, as the fg further down needs it. The
        // terminal modes are saved before the program can change them.
        script << (o.job_control ? "set -m\n" : "")
               << "stty -g > " << shell_quote((dir_ / "stty_before").string()) << "\n"
               << "printf '%s\\n' " << shell_quote(o.shell_banner) << "\n"
               << "echo $$ > " << shell_quote((dir_ / "shell_pid").string()) << "\n"
               << (o.cwd.empty() ? std::string() : "cd " + shell_quote(o.cwd) + " || exit 1\n")
               << "env TERM=" << o.term;
        // Each NAME=value pair is quoted as one word for env. The command after them is left
        // unquoted, so the shell splits it and interprets it.
        for (const auto& e : o.env) script << " " << shell_quote(e);
        script << " " << command << "\n"
               << "status=$?\n";
        if (o.job_control) {
            // 148 is a stop by SIGTSTP, 147 one by SIGSTOP.
            const std::string go_on = shell_quote((dir_ / "go_on").string());
            // The shell reports 128 plus the signal number for a stopped job. Each stop appends
            // one line of terminal modes, so the file grows by one line per stop.
            script << "while [ $status -eq 148 ] || [ $status -eq 147 ]; do\n"
                   << "  stty -g >> " << shell_quote((dir_ / "stty_stopped").string()) << "\n";
            // Hold the program stopped until fg() creates the go_on file. Removing the file
            // afterwards makes the next stop wait again.
            if (o.hold_stops)
                script << "  while [ ! -e " << go_on << " ]; do sleep 0.05; done\n"
                       << "  rm -f " << go_on << "\n";
            // Only the job line that fg itself prints is thrown away; the program keeps its own
            // output. The new status may be another stop, which sends the loop round again.
            script << "  fg >/dev/null\n"
                   << "  status=$?\n"
                   << "done\n";
        }
        // stty_after is written before status, so once wait_for_exit sees a status the modes are
        // complete. The long sleep keeps the pane open, and with it the program's last picture.
        script
               << "stty -g > " << shell_quote((dir_ / "stty_after").string()) << "\n"
               << "echo $status > " << shell_quote((dir_ / "status").string()) << "\n"
               << "exec sleep 600\n";
    }
    // The socket name is new, so this starts a fresh server, which is when tmux reads the file
    // given with -f. The session is named t, the target of the other commands here.
    tmux({"-f", (dir_ / "tmux.conf").string(), "new-session", "-d", "-x", std::to_string(o.columns), "-y",
          std::to_string(o.rows), "-s", "t", "sh " + shell_quote((dir_ / "run.sh").string())});
}

TmuxTerminal::~TmuxTerminal() {
    // Stop the server before deleting the directory that its script writes into.
    tmux({"kill-server"});
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::string TmuxTerminal::tmux(const std::vector<std::string>& args) const {
    // The socket name keeps these commands away from other tmux servers, including the one a
    // developer may be working in.
    std::vector<std::string> all{"tmux", "-L", socket_};
    all.insert(all.end(), args.begin(), args.end());
    return run_capture(all);
}

// With -l the text is typed letter by letter, so "Enter" arrives as five characters, and -- lets
// it begin with a dash. key() leaves out -l, so there "Enter" is the key.
void TmuxTerminal::type(const std::string& text) { tmux({"send-keys", "-t", "t", "-l", "--", text}); }
void TmuxTerminal::key(const std::string& name) { tmux({"send-keys", "-t", "t", name}); }
void TmuxTerminal::paste(const std::string& text) {
    // The text goes through a file and a tmux buffer, so it arrives in one piece rather than as
    // single keys. The -d drops the buffer after use.
    fs::path file = dir_ / "paste";
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    tmux({"load-buffer", "-b", "paste", file.string()});
    tmux({"paste-buffer", "-d", "-b", "paste", "-t", "t"});
}
void TmuxTerminal::resize(int columns, int rows) {
    tmux({"resize-window", "-t", "t", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

// What the pane shows, cell by cell, with the colours as the terminal was told
// them (kDefault: the terminal's own colour).
struct TmuxTerminal::Pane {
    // Kept apart from -1, which marks a colour the program did set but which is not in the lookup
    // tables.
    static constexpr int kDefault = -2;
    struct Cell {
        char ch = ' ';
        int fg = kDefault, bg = kDefault;
        bool bold = false;
    };
    int columns = 0, rows = 0;
    int cursor_x = 0, cursor_y = 0;  // 0-based
    // Stored row by row, columns * rows of them; at() does no range check.
    std::vector<Cell> cells;
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y * columns + x)]; }
    // Where the 80x25 screen stands: in the middle of a larger pane.
    int left() const { return columns > kColumns ? (columns - kColumns) / 2 : 0; }
    int top() const { return rows > kRows ? (rows - kRows) / 2 : 0; }
};

TmuxTerminal::Pane TmuxTerminal::pane() const {
    Pane pane;
    std::istringstream info(tmux({"display-message", "-p", "-t", "t",
                                  "#{pane_width} #{pane_height} #{cursor_x} #{cursor_y}"}));
    info >> pane.columns >> pane.rows >> pane.cursor_x >> pane.cursor_y;
    // If tmux gave no answer the sizes stay 0, and the pane simply has no cells.
    pane.cells.assign(static_cast<std::size_t>(std::max(pane.columns, 0) * std::max(pane.rows, 0)), {});
    // With -e the capture carries colour sequences, and -N keeps trailing spaces, which may have a
    // painted background. Colours and bold carry on from cell to cell, across line ends too, until
    // a sequence changes them.
    std::string text = tmux({"capture-pane", "-p", "-e", "-N", "-t", "t"});
    int fg = Pane::kDefault, bg = Pane::kDefault;
    bool bold = false;
    int col = 0, row = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            // Find the final byte that ends the sequence. Only those ending in 'm' set colours;
            // others are skipped without taking up a column.
            std::size_t j = i + 2;
            while (j < text.size() && !(text[j] >= 0x40 && text[j] <= 0x7e)) ++j;
            if (j < text.size() && text[j] == 'm') {
                std::vector<int> params;
                std::stringstream ps(text.substr(i + 2, j - i - 2));
                std::string item;
                while (std::getline(ps, item, ';')) params.push_back(item.empty() ? 0 : std::atoi(item.c_str()));
                // A sequence with no parameters means a reset, the same as a single 0.
                if (params.empty()) params.push_back(0);
                for (std::size_t k = 0; k < params.size(); ++k) {
                    int p = params[k];
                    if (p == 0) { fg = bg = Pane::kDefault; bold = false; }
                    else if (p == 1) bold = true;
                    else if (p == 22) bold = false;
                    else if ((p == 38 || p == 48) && k + 2 < params.size() && params[k + 1] == 5) {
                        // In 38;5;124 the index is two places on: with the normal colours 124
                        // gives PC colour 4 as foreground. Both extra parameters are then skipped,
                        // or the 5 and 124 would be read as codes of their own.
                        const int pc = clear_colours_ ? pc_colour_of_clear(params[k + 2], p == 48)
                                                      : pc_colour_of(params[k + 2]);
                        (p == 38 ? fg : bg) = pc < 0 ? -1 : pc;
                        k += 2;
                    } else if (p >= 30 && p <= 37) fg = pc_from_ansi(p - 30);
                    else if (p >= 90 && p <= 97) fg = pc_from_ansi(p - 90 + 8);
                    else if (p >= 40 && p <= 47) bg = pc_from_ansi(p - 40);
                    else if (p == 39) fg = Pane::kDefault;
                    else if (p == 49) bg = Pane::kDefault;
                }
            }
            i = j;
            continue;
        }
        if (c == '\n') {
            ++row;
            col = 0;
            continue;
        }
        // The size and the picture come from two separate tmux calls, so they may disagree after a
        // resize; characters outside the known size are dropped.
        if (row < pane.rows && col < pane.columns)
            pane.cells[static_cast<std::size_t>(row * pane.columns + col)] = Pane::Cell{c, fg, bg, bold};
        ++col;
    }
    return pane;
}

VideoMemory TmuxTerminal::screen() const {
    const Pane p = pane();
    VideoMemory video;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kColumns; ++col) {
            const int x = p.left() + col - 1, y = p.top() + row - 1;
            // In a pane smaller than the screen the cells beyond its edge keep what a new
            // VideoMemory holds.
            if (x >= p.columns || y >= p.rows) continue;
            const Pane::Cell& cell = p.at(x, y);
            // The terminal's own colours stand for LIGHTGRAY on BLACK, as on an
            // eight-colour terminal, where that is how the programs show them.
            int fg = cell.fg == Pane::kDefault ? LIGHTGRAY : cell.fg < 0 ? WHITE : cell.fg;
            // Both the default and an unknown background become BLACK, while an unknown foreground
            // became WHITE above.
            const int bg = cell.bg < 0 ? BLACK : cell.bg;
            // Bold stands for the bright half of the palette: default text in bold goes from 7 to
            // 15, WHITE. Colours from 8 up are bright already.
            if (cell.bold && fg < 8) fg += 8;
            video.at(col, row) = Cell{cell.ch, make_attribute(fg, bg)};
        }
    // From tmux's 0-based pane position to the 1-based screen: with 10 columns on the left, x 10
    // becomes column 1. A cursor outside the screen is not passed on.
    const int x = p.cursor_x - p.left() + 1, y = p.cursor_y - p.top() + 1;
    if (x >= 1 && x <= kColumns && y >= 1 && y <= kRows) video.set_cursor(x, y);
    return video;
}

std::vector<std::string> TmuxTerminal::painted_around_the_screen() const {
    const Pane p = pane();
    std::vector<std::string> found;
    for (int y = 0; y < p.rows; ++y)
        for (int x = 0; x < p.columns; ++x) {
            const bool inside = x >= p.left() && x < p.left() + kColumns && y >= p.top() && y < p.top() + kRows;
            const Pane::Cell& cell = p.at(x, y);
            // A background set explicitly counts as paint even if it is black, since only the
            // terminal's own colour is kDefault. The positions returned are 1-based and count from
            // the pane's corner, not the screen's.
            if (!inside && (cell.ch != ' ' || cell.bg != Pane::kDefault))
                found.push_back(std::to_string(x + 1) + "," + std::to_string(y + 1));
        }
    return found;
}

std::string TmuxTerminal::row_text(int row) const { return screen().row_text(row); }

// Unlike row_text, this takes the whole pane as plain text, with the scrolled-off history from its
// very start.
std::string TmuxTerminal::pane_text() const { return tmux({"capture-pane", "-p", "-S", "-", "-t", "t"}); }

bool TmuxTerminal::wait_for(const std::function<bool(const VideoMemory&)>& ready,
                            std::chrono::milliseconds timeout) const {
    auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The picture is tested before the clock, so even a zero timeout gets one look.
        if (ready(screen())) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

bool TmuxTerminal::wait_for_text(const std::string& text, std::chrono::milliseconds timeout) const {
    return wait_for(
        [&](const VideoMemory& v) {
            // The text has to lie within one row; a phrase that wraps onto the next is not found.
            for (int r = 1; r <= kRows; ++r)
                if (v.row_text(r).find(text) != std::string::npos) return true;
            return false;
        },
        timeout);
}

VideoMemory TmuxTerminal::settled(std::chrono::milliseconds quiet) const {
    VideoMemory last = screen();
    auto stable_since = std::chrono::steady_clock::now();
    // An upper limit for a screen that keeps changing: after 15 seconds the latest picture is
    // returned although it never settled.
    auto end = stable_since + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        VideoMemory now = screen();
        if (!(now == last)) {
            last = now;
            // Any change starts the quiet period again, so the picture must stay the same for the
            // whole of it.
            stable_since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - stable_since >= quiet) {
            break;
        }
    }
    return last;
}

std::optional<int> TmuxTerminal::wait_for_exit(std::chrono::milliseconds timeout) const {
    auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        std::string s = read_file(dir_ / "status");
        // The shell creates the file before echo fills it, so an empty one means not yet. The
        // newline at the end shows that the number is complete.
        if (!s.empty() && s.back() == '\n') return std::atoi(s.c_str());
        if (std::chrono::steady_clock::now() > end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

std::string TmuxTerminal::stty_before() const { return read_file(dir_ / "stty_before"); }
std::string TmuxTerminal::stty_after() const { return read_file(dir_ / "stty_after"); }

std::vector<std::string> TmuxTerminal::stty_when_stopped() const {
    std::vector<std::string> modes;
    std::istringstream in(read_file(dir_ / "stty_stopped"));
    std::string line;
    while (std::getline(in, line)) modes.push_back(line + "\n");
    return modes;
}

// Only the file's existence counts. The temporary stream creates and closes it within this
// statement, and the script looks for it only when hold_stops was set.
void TmuxTerminal::fg() { std::ofstream(dir_ / "go_on") << "\n"; }

std::string TmuxTerminal::tty() const {
    std::string path = tmux({"display-message", "-p", "-t", "t", "#{pane_tty}"});
    while (!path.empty() && path.back() == '\n') path.pop_back();
    return path;
}

int TmuxTerminal::program_pid() const {
    std::string shell = read_file(dir_ / "shell_pid");
    if (shell.empty()) return 0;
    // Looks for children of the script's shell and takes the first pid printed. With no child,
    // such as after the program has ended, the output is empty and the result is 0.
    std::string out = run_capture({"pgrep", "-P", std::to_string(std::atoi(shell.c_str()))});
    return std::atoi(out.c_str());
}

}  // namespace zeb::test
