#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/video.hpp"

namespace zeb::test {

// A copy of the built drive tree in a folder of its own, so that a test can take
// programs away or put others in.
class DriveTree {
public:
    DriveTree();
    ~DriveTree();
    std::filesystem::path root() const { return root_; }
    std::filesystem::path program(char drive, const std::string& name) const;

private:
    std::filesystem::path root_;
};

// Runs a command in a real terminal (a tmux pane of 80x25 by default) and reads the
// screen back as cells with their PC colours. The command runs in a small shell
// wrapper that records the terminal modes before and after, and the exit status.
class TmuxTerminal {
public:
    struct Options {
        int columns = 80;
        int rows = 25;
        std::string term = "screen-256color";
        std::vector<std::string> env;  // extra NAME=value entries
        std::string shell_banner = "user shell screen";
        std::string cwd;  // the folder the command starts in, if not this one
        // The wrapper shell runs the command as a job of its own, as an interactive
        // shell does, so that Ctrl-Z stops it. Each time it stops, the shell records
        // the terminal's modes and continues it with fg: at once, or, with
        // `hold_stops`, when the test calls fg().
        bool job_control = false;
        bool hold_stops = false;
        // The programs run in the clear colours: the 256-colour numbers read back
        // stand for the PC colours by the clear colours' numbers.
        bool clear_colours = false;
    };

    explicit TmuxTerminal(const std::string& command) : TmuxTerminal(command, Options{}) {}
    TmuxTerminal(const std::string& command, const Options& options);
    ~TmuxTerminal();

    // Typed as they stand.
    void type(const std::string& text);
    // tmux key names: "Enter", "Down", "F1", "C-c", "BSpace" ...
    void key(const std::string& name);
    // Pasted as one block, as a terminal's paste does (line ends arrive as CR).
    void paste(const std::string& text);
    void resize(int columns, int rows);

    // The screen now, as seen through the terminal: the 80x25 cells in the middle of
    // the pane.
    VideoMemory screen() const;
    // The cells of the pane around the screen that show anything but a blank in the
    // terminal's own background, as "column,row" of the pane.
    std::vector<std::string> painted_around_the_screen() const;
    std::string row_text(int row) const;
    // Every line the pane has shown, its history included, as plain text.
    std::string pane_text() const;

    // Waits (up to `timeout`) until `ready` holds for the screen.
    bool wait_for(const std::function<bool(const VideoMemory&)>& ready,
                  std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    bool wait_for_text(const std::string& text,
                       std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    // Waits until the screen has not changed for `quiet`.
    VideoMemory settled(std::chrono::milliseconds quiet = std::chrono::milliseconds(300)) const;

    // The command's exit status once it has ended.
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout = std::chrono::seconds(15)) const;
    std::string stty_before() const;
    std::string stty_after() const;
    // With job control: the terminal's modes at each stop, in order.
    std::vector<std::string> stty_when_stopped() const;
    // With held stops: lets the shell continue the stopped command.
    void fg();
    // The terminal device of the pane, for another process to write on.
    std::string tty() const;
    // Process id of the command (a child of the wrapper shell), 0 if none.
    int program_pid() const;
    std::filesystem::path folder() const { return dir_; }

private:
    struct Pane;
    Pane pane() const;
    std::string tmux(const std::vector<std::string>& args) const;
    std::string socket_;
    std::filesystem::path dir_;
    bool clear_colours_ = false;
};

// The two screens look the same to the student: same characters, same background
// everywhere, same text colour wherever a character shows, same cursor.
::testing::AssertionResult same_picture(const VideoMemory& a, const VideoMemory& b);

// The PC colour that a terminal colour index (as tmux reports it) stands for.
int pc_colour_of(int index256);
// The same in the clear colours, for a text colour or a background.
int pc_colour_of_clear(int index256, bool background);

}  // namespace zeb::test
