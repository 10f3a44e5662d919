#pragma once
#include <string_view>

#include "screen/platform.hpp"

namespace zeb {

// The printer is the system's print spooler: `lp` from PATH, fed on its standard
// input. Opening the device starts the spooler, so that one that cannot be
// started means the printer could not be opened; the spooler runs on its own,
// its output goes to /dev/null, and the screen never waits for it.
class SpoolerPrinter : public PrinterPort {
public:
    SpoolerPrinter() = default;
    SpoolerPrinter(const SpoolerPrinter&) = delete;
    SpoolerPrinter& operator=(const SpoolerPrinter&) = delete;
    ~SpoolerPrinter() override { close(); }

    bool open() override;
    void write(std::string_view bytes) override;
    void close() override;

private:
    int to_spooler_ = -1;  // the write end of the spooler's standard input
};

}  // namespace zeb
