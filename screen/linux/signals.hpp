#pragma once
#include <csignal>

namespace zeb {

// The signals the program acts on. Their handlers only set a flag and write a
// byte to a wake-up pipe; the main flow does the real work when it next looks.

// Puts in the handlers and makes the wake-up pipe. Signals that the user's shell
// ignores stay ignored (nohup, background jobs).
void install_signal_handlers();
// The read end of the wake-up pipe: readable when a signal has come (-1 when it
// could not be made, and wake_error() says why).
int wake_fd();
int wake_error();
// Empties the wake-up pipe.
void drain_wake();

// The signal that ends the program, once caught (0 until then).
int ending_signal();
// A stop was asked for from outside (SIGTSTP) and no continue came after it.
bool stop_requested();
// Each of these tells whether its signal came since the last look, and clears it.
bool take_stop_request();
bool take_continued();     // the program went on after a stop (SIGCONT)
bool take_resized();       // the terminal changed size (SIGWINCH)
// A stop only makes sense where the shell can continue the program: not when the
// program was started with stops ignored.
bool can_stop();

// Around a program start the signals that end or stop the program are held back:
// one that comes while the terminal is handed on waits, across exec, until the
// next program's handlers are in (or until this one takes the terminal back), so
// that it is neither lost nor acted on, by its default action, by a program that
// has not set up the terminal yet. A stop that was caught and not acted on yet is
// held back with them.
void hold_signals_for_start();
void release_held_signals();

// Keeps what the watchdog needs to give the terminal back without the main flow:
// the user's modes as they are now, the terminal's name, and (once curses knows
// the terminal) how it leaves the alternate screen.
void note_terminal_for_watchdog();
void note_leave_sequence();

// Ends as `sig` would have ended the program (its default action).
[[noreturn]] void end_as_signal(int sig);

}  // namespace zeb
