// Stands in for a program that starts the next one at once, again and again, as
// A:\CHAIN.EXE: each start counts up the number at the top left of the screen it
// hands on. The last one in the chain says so and waits for a key. CHAIN_STARTS
// in the environment sets how many there are.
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
    con.read_key();
    con.exit(0);
}

}  // namespace

int main(int argc, char** argv) { return zeb::run_command(argc, argv, zeb::FillForm::Lesson, chain); }
