#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/linux/typed_ahead.hpp"
#include "screen/platform.hpp"

namespace zeb {

// The environment entry that carries the screen from one program to the next.
inline constexpr const char* kScreenHandover = "ZEB_SCREEN";
// And the one beside it that carries what was typed and not taken yet.
inline constexpr const char* kKeysHandover = "ZEB_KEYS";

// The folder that holds the drive folders: the parent of the folder of the
// running program's own file; empty when that file cannot be found.
std::string drives_root();

// "A:\NOUN.EXE" -> "<drives>/A/NOUN.EXE". Nothing for a path that is not a plain
// drive path (no drive letter, or a name that would leave the drive folder), and
// nothing when there are no drives.
std::optional<std::string> host_path(std::string_view drives, std::string_view dos_path);

// The reason's text for a failed start.
std::string reason_for_errno(int error);

// Starts programs with execv, handing over the screen and the keys typed ahead
// in the environment.
class ExecLoader : public ProgramLoader {
public:
    // `arguments` follow the name of every program started (the options this one
    // runs with). `typed_ahead` gives the keys for the next program (in
    // serialize_typed_ahead's form). `before_exec` restores the terminal's modes;
    // `after_failure` takes them back. `at_exit` ends the program (restores the
    // terminal, then exits).
    ExecLoader(std::vector<std::string> arguments, std::function<std::string()> typed_ahead,
               std::function<void()> before_exec,
               std::function<void()> after_failure, std::function<void(int, const std::string&)> at_exit);

    std::string start(std::string_view dos_path, std::string_view name,
                      const VideoMemory& video) override;
    [[noreturn]] void exit(int status, const VideoMemory& video) override;
    void note_failure(std::string_view line) override { failure_ = line; }
    void open_next(std::string_view target) override { open_next_ = target; }

private:
    std::vector<std::string> arguments_;
    std::string open_next_;  // handed to the next program started as --open
    std::function<std::string()> typed_ahead_;
    std::function<void()> before_exec_;
    std::function<void()> after_failure_;
    std::function<void(int, const std::string&)> at_exit_;
    std::string failure_;
};

// Reads the screen left by the program before, and removes the entry so that no
// program after this one sees it by accident. A fresh screen when it is missing
// or damaged.
VideoMemory take_handed_over_screen();
// The same for the keys typed ahead: none when missing or damaged.
TypedAhead take_handed_over_keys();

}  // namespace zeb
