#pragma once

namespace zeb::keys {

// Character codes the programs act on.
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int CtrlC = 3;
// Keys of the terminal, which no program sees: draw the screen again, stop for the shell.
constexpr int CtrlL = 12;
constexpr int CtrlZ = 26;

// A key without a character comes as 0 and then one of these scan codes.
namespace scan {
constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67,
              F10 = 68, F11 = 133, F12 = 134;
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
              PgDn = 81, Insert = 82, Delete = 83;
}  // namespace scan

// How a keyboard reports a key without a character: this bit plus its scan code.
constexpr int Extended = 0x100;
constexpr int extended(int scan_code) { return Extended | scan_code; }

}  // namespace zeb::keys
