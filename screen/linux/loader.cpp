/*
 * Maps DOS paths to files in drive folders beside the running program's own folder, and replaces
 * this process with the program named there. The screen and unread keys cross the exec in
 * environment variables: start sets them, and the take_handed_over functions read and remove them
 * in the next program. A successful start never returns, so whatever start gives back is a
 * DOS-style reason for failure.
 */
#include "screen/linux/loader.hpp"

#include "screen/linux/lifetime.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "screen/ascii.hpp"

namespace zeb {

std::string drives_root() {
    // Without our own file's place there are no drives: never the current folder,
    // which could hold anything.
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.is_absolute()) return {};
    // The program's own drive folder, and the folder that holds the drives.
    const std::filesystem::path drive = exe.parent_path();
    // A program directly in the root folder has no drive folder: /C/prog gives "/", but /prog is
    // refused.
    if (drive == drive.root_path()) return {};
    return drive.parent_path().string();
}

// With drives "/srv/d", "c:\A.EXE" becomes "/srv/d/C/A.EXE". Only the drive letter is upper-cased;
// the name keeps its case, which matters on Linux. Whether the file exists shows only at execv.
std::optional<std::string> host_path(std::string_view drives, std::string_view dos_path) {
    if (drives.empty()) return std::nullopt;
    // Four characters are the least that leave a name after "C:\", so rest is never empty.
    if (dos_path.size() < 4 || dos_path[1] != ':' || dos_path[2] != '\\') return std::nullopt;
    const char drive = static_cast<char>(ascii_upper(dos_path[0]));
    if (drive < 'A' || drive > 'Z') return std::nullopt;
    std::string rest(dos_path.substr(3));
    // Only a plain file name on the drive: nothing that could lead out of it.
    if (rest == "." || rest == ".." || rest.find_first_of("/\\") != std::string::npos ||
        rest.find('\0') != std::string::npos)
        return std::nullopt;
    std::string path(drives);
    if (path.empty() || path.back() != '/') path += '/';
    path += drive;
    path += '/';
    path += rest;
    return path;
}

std::string reason_for_errno(int error) {
    switch (error) {
        case ENOENT: case ENOTDIR: return "No such file or directory";
        case ENOMEM: case E2BIG: return "Not enough core";
        case ENOEXEC: return "Exec format error";
        case EMFILE: case ENFILE: return "Too many open files";
        case EACCES: case EPERM: return "Permission denied";
        default: return "Unknown error";
    }
}

ExecLoader::ExecLoader(std::vector<std::string> arguments, std::function<std::string()> typed_ahead,
                       std::function<void()> before_exec, std::function<void()> after_failure,
                       std::function<void(int, const std::string&)> at_exit)
    : arguments_(std::move(arguments)),
      typed_ahead_(std::move(typed_ahead)),
      before_exec_(std::move(before_exec)),
      after_failure_(std::move(after_failure)),
      at_exit_(std::move(at_exit)) {}

std::string ExecLoader::start(std::string_view dos_path, std::string_view name,
                              const VideoMemory& video) {
    auto path = host_path(drives_root(), dos_path);
    if (!path) return reason_for_errno(ENOENT);
    std::string arg0(name);
    // argv holds bare pointers into arg0, arguments_, open_option and open_next_; none of these
    // may change or go away before execv.
    std::vector<char*> argv{arg0.data()};
    for (std::string& arg : arguments_) argv.push_back(arg.data());
    std::string open_option = kOpenOption;
    if (!open_next_.empty()) {
        argv.push_back(open_option.data());
        argv.push_back(open_next_.data());
    }
    argv.push_back(nullptr);
    setenv(kScreenHandover, video.serialize().c_str(), 1);
    // May end the program instead of returning, when a signal is already waiting.
    before_exec_();
    // Taken after the terminal is handed on: nothing is read from it after this.
    const std::string keys = typed_ahead_ ? typed_ahead_() : std::string();
    if (keys.empty()) unsetenv(kKeysHandover);
    else setenv(kKeysHandover, keys.c_str(), 1);
    execv(path->c_str(), argv.data());
    // Saved at once, since the clean-up calls below may overwrite errno.
    int error = errno;
    unsetenv(kScreenHandover);
    unsetenv(kKeysHandover);
    after_failure_();
    return reason_for_errno(error);
}

void ExecLoader::exit(int status, const VideoMemory&) {
    at_exit_(status, failure_);
    // Reached only if at_exit_ returns; exit itself must not.
    std::_Exit(status);
}

VideoMemory take_handed_over_screen() {
    VideoMemory video;
    if (const char* data = std::getenv(kScreenHandover)) video.deserialize(data);
    unsetenv(kScreenHandover);
    return video;
}

TypedAhead take_handed_over_keys() {
    std::optional<TypedAhead> typed;
    if (const char* data = std::getenv(kKeysHandover)) typed = deserialize_typed_ahead(data);
    unsetenv(kKeysHandover);
    // Missing or unreadable keys count as none typed.
    return typed ? *typed : TypedAhead{};
}

}  // namespace zeb
