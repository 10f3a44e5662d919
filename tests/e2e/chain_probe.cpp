// Stands in for a program that starts the next one at once, again and again, as
// A:\CHAIN.EXE: each start counts up the number at the top left of the screen it
// hands on. The last one in the chain says so and waits for a key: P prints a
// line and says whether the printer could be opened, then waits again; any other
// key ends it. CHAIN_STARTS in the environment sets how many there are.
#include <cstdlib>

#include "screen/console.hpp"
#include "screen/run_command.hpp"

namespace {

int starts() {
    const char* n = std::getenv("CHAIN_STARTS");
    return n ? std::atoi(n) : 3000;
}

void chain(zeb::Console& con) {
    const int started = std::atoi(con.video().row_text(1).c_str()) + 1;
    con.go_to(1, 1);
    con.put_text("%d", started);
    if (started < starts()) {
        con.run_program("A:\\CHAIN.EXE", "CHAIN.EXE");
        con.report_failure("CHAIN");
    }
    con.go_to(1, 3);
    con.put_text("end of the chain");
    while (con.read_key() == 'p') {
        const bool printed = con.print("a printout\n");
        con.go_to(1, 4);
        con.write_text(printed ? "printed    " : "not printed");
    }
    con.exit(0);
}

}  // namespace

int main(int argc, char** argv) { return zeb::run_command(argc, argv, zeb::FillForm::AllRows, chain); }
