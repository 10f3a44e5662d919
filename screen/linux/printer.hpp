#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "screen/platform.hpp"

namespace zeb {

// The spooler's file: `lp` in the first folder of `path_list` (the value of PATH,
// the usual command folders when it is not set) that holds one we may run.
// Only folders named from the root count.
std::optional<std::string> find_spooler(const char* path_list);

// A limit on open files too low for printing would leave P doing nothing, for
// no reason the student could see: the program refuses it at its start with the
// line this gives. Empty when the descriptors a printout takes are there.
std::string refusal_for_too_few_descriptors();

// The printer is the system's print spooler: `lp` from PATH, fed on its standard
// input. Opening the device starts the spooler, so that one that cannot be
// started means the printer could not be opened; the spooler runs on its own,
// its output goes to /dev/null, and the screen never waits for it. While the
// spooler of one printout is still running the printer cannot be opened again.
class SpoolerPrinter : public PrinterPort {
public:
    SpoolerPrinter() = default;
    SpoolerPrinter(const SpoolerPrinter&) = delete;
    SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;
    ~SpoolerPrinter() override;

    bool open() override;
    void write(std::string_view bytes) override;
    void close() override;

private:
    int to_spooler_ = -1;    // the write end of the spooler's standard input
    int last_spooler_ = -1;  // readable once the last printout's spooler has ended
};

}  // namespace zeb
