#pragma once
#include <string>

#include "screen/platform.hpp"

namespace zeb {

// The printer is the system's print spooler: `lp` from PATH, fed on its standard
// input. The text is handed over when the device is closed; the spooler runs on
// its own, its output goes to /dev/null, and the screen never waits for it.
class SpoolerPrinter : public PrinterPort {
public:
    bool open() override;
    void write(std::string_view bytes) override;
    void close() override;

private:
    std::string spooler_;
    std::string text_;
    bool open_ = false;
};

}  // namespace zeb
