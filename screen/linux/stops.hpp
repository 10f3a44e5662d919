#pragma once

namespace zeb {

class TerminalInput;
class TerminalOutput;

// Gives the terminal back as the user had it and stops, as Ctrl-Z stops any
// program: the whole job for the key (`by_key`), this program for a signal sent
// to it. When the shell continues it, the screen comes back as it was, and what
// was typed meanwhile is read as usual.
void stop_for_shell(TerminalInput& input, TerminalOutput& output, bool by_key);

// The program went on after a stop it did not see coming (SIGSTOP): the shell may
// have changed the terminal's modes meanwhile, so this program's are set again
// and the screen drawn anew.
void go_on_after_outside_stop(TerminalOutput& output);

}  // namespace zeb
