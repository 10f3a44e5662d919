#pragma once

namespace zeb {

class TerminalInput;
class TerminalOutput;

// True while this program's group has the terminal (or when nobody can tell).
bool in_foreground();

// Gives the terminal back as the user had it and stops, as Ctrl-Z stops any
// program: the whole job for the key (`by_key`), this program for a signal sent
// to it (unless a continue came after that signal, which undoes it). When the
// shell continues it, the screen comes back as it was, and what was typed
// meanwhile is read as usual. Continued without the terminal, it ends (when a
// signal that ends it came) or stops again, touching nothing of the terminal.
void stop_for_shell(TerminalInput& input, TerminalOutput& output, bool by_key);

// The program went on after a stop it did not see coming (SIGSTOP): the shell may
// have changed the terminal's modes meanwhile, so this program's are set again
// and the screen drawn anew, once the program has the terminal.
void go_on_after_outside_stop(TerminalOutput& output);

}  // namespace zeb
