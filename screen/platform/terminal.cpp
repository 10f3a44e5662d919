#include "screen/platform/terminal.hpp"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <string>

#include "screen/platform/key_decoder.hpp"
#include "screen/platform/loader.hpp"
#include "screen/platform/palette.hpp"
#include "screen/platform/printer.hpp"
#include "screen/keys.hpp"

namespace zeb {

namespace {

// Signals only set a flag and wake the main flow, which does the real work.
volatile sig_atomic_t g_signal = 0;
volatile sig_atomic_t g_resized = 0;
int g_wake[2] = {-1, -1};

extern "C" void on_signal(int sig) {
    int saved = errno;
    if (sig == SIGWINCH) g_resized = 1;
    else if (g_signal == 0) g_signal = sig;
    if (g_wake[1] >= 0) {
        char c = 1;
        ssize_t ignored = ::write(g_wake[1], &c, 1);
        (void)ignored;
    }
    errno = saved;
}

extern "C" void on_sigpipe(int) {}

void install_handlers() {
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH}) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        // A signal the user's shell ignores stays ignored (nohup, background jobs).
        if (old.sa_handler == SIG_IGN && sig != SIGWINCH) continue;
        sigaction(sig, &sa, nullptr);
    }
    struct sigaction pipe_sa {};
    pipe_sa.sa_handler = on_sigpipe;  // caught, not ignored, so it resets at exec
    sigemptyset(&pipe_sa.sa_mask);
    sigaction(SIGPIPE, &pipe_sa, nullptr);
}

void drain_wake() {
    char buf[64];
    while (g_wake[0] >= 0 && ::read(g_wake[0], buf, sizeof buf) > 0) {
    }
}

long long now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The real terminal: draws the video memory, reads keys, sleeps.
class Terminal : public Display, public Keyboard, public Clock {
public:
    bool start() {
        screen_ = newterm(nullptr, stdout, stdin);
        if (!screen_) return false;
        active_ = true;
        raw();
        noecho();
        nonl();
        typeahead(-1);  // draw every update, even while keys are waiting
        intrflush(stdscr, FALSE);
        leaveok(stdscr, FALSE);
        curs_set(1);
        palette_ = Palette::for_terminal();
        palette_.install();
        bkgdset(palette_.blank_black());
        erase();
        return true;
    }

    // Leaves the terminal as the user had it.
    void stop() {
        if (!active_) return;
        active_ = false;
        endwin();
        std::fflush(stdout);
    }

    // Before another program takes over the terminal: the user's modes, the
    // alternate screen and its picture kept.
    void suspend() {
        reset_shell_mode();
        std::fflush(stdout);
    }
    void resume() {
        reset_prog_mode();
    }

    // With keys already waiting (a paste, fast typing) the program will not wait
    // before its next change, so the drawing is left for the moment it does.
    void present(const VideoMemory& video) override {
        wanted_ = video;
        have_wanted_ = true;
        if (!keys_.empty() && fits()) {
            behind_ = true;
            return;
        }
        draw();
    }

    int next_key() override {
        drain();
        for (;;) {
            check_signals();
            if (!keys_.empty() && fits()) {
                int key = keys_.front();
                keys_.pop_front();
                return key;
            }
            catch_up();
            wait_for_input(decoder_.waiting_on_escape() ? 30 : -1);
        }
    }

    // Discards what has been typed and not taken. The rest of a paste may still be
    // arriving: that is drained at the next wait, once the screen is up to date,
    // so that the student never waits for it.
    void discard_pending() override {
        read_available();
        keys_.clear();
        keys_kept_ = 0;
        decoder_.clear();
        draining_ = true;
    }

    void pause_ms(unsigned milliseconds) override {
        catch_up();
        drain();
        long long end = now_ms() + milliseconds;
        for (;;) {
            check_signals();
            long long left = end - now_ms();
            if (left <= 0) return;
            // Keys typed meanwhile are kept for the next screen (those typed while
            // the terminal is too small are dropped); reading them now lets Ctrl-C
            // end the program at once.
            pollfd p[2] = {{g_wake[0], POLLIN, 0}, {0, POLLIN, 0}};
            int r = poll(p, 2, static_cast<int>(left));
            if (r > 0 && p[0].revents) drain_wake();
            if (r > 0 && p[1].revents) {
                if (!read_available() && !(p[1].revents & POLLIN)) lost_terminal();
                drop_keys_typed_while_small();
            }
        }
    }

    [[noreturn]] void finish(int status, const std::string& failure = {}) {
        stop();
        if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
        std::fflush(stderr);
        std::_Exit(status);
    }

private:
    // Drops input until typing pauses (or a second has passed).
    void drain() {
        if (!draining_) return;
        draining_ = false;
        catch_up();
        const long long give_up = now_ms() + 1000;
        for (;;) {
            pollfd p{0, POLLIN, 0};
            if (now_ms() > give_up || poll(&p, 1, 30) <= 0) break;
            read_available();
            keys_.clear();
            keys_kept_ = 0;
            decoder_.clear();
        }
    }

    void catch_up() {
        if (behind_) draw();
    }

    bool fits() const { return LINES >= kRows && COLS >= kColumns; }

    void draw() {
        behind_ = false;
        if (!active_) return;
        if (!fits()) {
            if (!showing_notice_) {
                bkgdset(palette_.blank_black());
                erase();
                attrset(palette_.notice());
                mvaddnstr(0, 0, "Please make the terminal at least 80 columns by 25 rows.", COLS);
                showing_notice_ = true;
                shown_valid_ = false;
                refresh();
            }
            return;
        }
        if (showing_notice_) {
            bkgdset(palette_.blank_black());
            erase();
            showing_notice_ = false;
            shown_valid_ = false;
        }
        if (!have_wanted_) {
            refresh();
            return;
        }
        for (int row = 1; row <= kRows; ++row) {
            for (int col = 1; col <= kColumns; ++col) {
                const Cell& cell = wanted_.at(col, row);
                if (shown_valid_ && shown_.at(col, row) == cell) continue;
                char ch = cell.ch >= 32 && cell.ch <= 126 ? cell.ch : ' ';
                mvaddch(row - 1, col - 1, static_cast<chtype>(ch) | palette_.attr(cell.attr));
            }
        }
        shown_ = wanted_;
        shown_valid_ = true;
        move(wanted_.cursor_row() - 1, wanted_.cursor_column() - 1);
        refresh();
    }

    void on_resize() {
        g_resized = 0;
        // Keys typed before the change keep counting (and those typed while the
        // terminal was too small do not), whatever the new size.
        read_available();
        drop_keys_typed_while_small();
        winsize ws{};
        if (ioctl(1, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
            resize_term(ws.ws_row, ws.ws_col);
        bkgdset(palette_.blank_black());
        erase();
        clearok(curscr, TRUE);
        keys_kept_ = keys_.size();
        shown_valid_ = false;
        showing_notice_ = false;
        draw();
    }

    void check_signals() {
        if (g_signal != 0) {
            int sig = g_signal;
            stop();
            signal(sig, SIG_DFL);
            raise(sig);
            std::_Exit(128 + sig);
        }
        if (g_resized) on_resize();
    }

    // Waits for bytes from the terminal (or a signal), up to `timeout` ms.
    void wait_for_input(int timeout) {
        pollfd p[2] = {{0, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        int r = poll(p, 2, timeout);
        if (r < 0) return;  // a signal: looked at on the next turn
        if (p[1].revents) drain_wake();
        if (r == 0) {
            decoder_.flush_escape(keys_);
            return;
        }
        // A hang-up with nothing left to read would wake every poll at once.
        if (p[0].revents && !read_available() && !(p[0].revents & POLLIN)) lost_terminal();
        drop_keys_typed_while_small();
    }

    // While the terminal is too small no key is acted on: what is typed then is
    // dropped, and only the keys typed before it became small are kept.
    void drop_keys_typed_while_small() {
        if (!fits() && keys_.size() > keys_kept_) keys_.resize(keys_kept_);
    }

    // Reads what the terminal has sent; false when nothing came. Ctrl-C ends the
    // program as soon as it arrives, ahead of any keys still waiting, as the break
    // key did, even while the terminal is too small.
    bool read_available() {
        char buf[4096];
        int flags = fcntl(0, F_GETFL);
        fcntl(0, F_SETFL, flags | O_NONBLOCK);
        bool alive = true;
        bool got = false;
        for (;;) {
            ssize_t n = ::read(0, buf, sizeof buf);
            if (n > 0) {
                got = true;
                if (std::memchr(buf, keys::CtrlC, static_cast<std::size_t>(n))) {
                    fcntl(0, F_SETFL, flags);
                    finish(0);
                }
                decoder_.feed(buf, static_cast<std::size_t>(n), keys_);
                continue;
            }
            if (n == 0) alive = false;
            else if (errno == EINTR) continue;
            else if (errno != EAGAIN && errno != EWOULDBLOCK) alive = false;
            break;
        }
        fcntl(0, F_SETFL, flags);
        if (!alive) lost_terminal();
        return got;
    }

    [[noreturn]] void lost_terminal() {
        // Nobody is left to see the screen: end at once.
        active_ = false;
        std::_Exit(1);
    }

    SCREEN* screen_ = nullptr;
    bool active_ = false;
    Palette palette_;
    VideoMemory wanted_;
    VideoMemory shown_;
    bool have_wanted_ = false;
    bool shown_valid_ = false;
    bool showing_notice_ = false;
    KeyDecoder decoder_;
    std::deque<int> keys_;
    std::size_t keys_kept_ = 0;  // of keys_, typed before the terminal became too small
    bool draining_ = false;
    bool behind_ = false;  // the terminal has not been shown the latest screen yet
};

Terminal* g_terminal = nullptr;

}  // namespace

void run_on_terminal(FillForm form, void (*program)(Console&)) {
    VideoMemory inherited = take_handed_over_screen();
    install_handlers();
    static Terminal terminal;
    g_terminal = &terminal;
    if (!isatty(0) || !isatty(1)) {
        std::fprintf(stderr, "This tutorial needs a terminal to run in.\n");
        std::_Exit(1);
    }
    if (!terminal.start()) {
        const char* type = std::getenv("TERM");
        std::fprintf(stderr, "This tutorial cannot work with the terminal type \"%s\".\n", type ? type : "");
        std::_Exit(1);
    }
    std::atexit([] {
        if (g_terminal) g_terminal->stop();
    });
    ExecLoader loader([] { g_terminal->suspend(); }, [] { g_terminal->resume(); },
                      [](int status, const std::string& failure) { g_terminal->finish(status, failure); });
    SpoolerPrinter printer;
    Platform platform{terminal, terminal, loader, printer, terminal};
    int status = 0;
    try {
        Console con(platform, form, inherited);
        terminal.present(con.video());
        program(con);
        con.exit(0);
    } catch (const std::exception& e) {
        terminal.stop();
        std::fprintf(stderr, "The tutorial stopped: %s\n", e.what());
        status = 1;
    } catch (...) {
        terminal.stop();
        status = 1;
    }
    terminal.finish(status);
}

}  // namespace zeb
