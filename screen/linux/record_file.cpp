#include "screen/linux/record_file.hpp"

#include "screen/ascii.hpp"
#include "screen/class_report.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>

namespace zeb {

namespace {

// One whole line or nothing: a write that comes out short (a disk that fills up
// under it) is cut off again, so that the file still ends with a whole line.
// Returns the reason when the line is not kept.
std::string append_whole(int fd, std::string_view line) {
    for (;;) {
        const ssize_t n = ::write(fd, line.data(), line.size());
        if (n == static_cast<ssize_t>(line.size())) return {};
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        // The file is open for appending, so after the short write the offset stands just behind
        // the bytes written. With 50 bytes of a line written and the offset at 1050, the file is
        // cut back to 1000.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end >= n) {
            const int ignored = ::ftruncate(fd, end - n);
            (void)ignored;  // nothing more can be done for a file that takes no change
        }
        return "only part of it could be written";
    }
}

// The record file's last byte is a line end (or there is none): a line cut by hand
// is not glued onto the first line of this sitting.
bool ends_with_line_end(const std::string& path, const struct stat& open_file) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return true;
    char last = '\n';
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_dev == open_file.st_dev && st.st_ino == open_file.st_ino &&
        st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1)
        last = '\n';
    ::close(fd);
    return last == '\n';
}

// Why a file of this kind cannot hold a record, or be read as one.
std::string not_a_file(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a plain file";
}

// Why `path` could not be opened, `error` being the errno.
std::string open_failure(const std::string& path, int error) {
    struct stat st {};
    const bool known = ::lstat(path.c_str(), &st) == 0;
    if (known && S_ISLNK(st.st_mode)) return "it is a symbolic link; name the file itself";
    if (known && !S_ISREG(st.st_mode)) return not_a_file(st.st_mode);
    return std::strerror(error);
}

struct Opened {
    int fd = -1;
    struct stat st {};
    std::string reason;  // why not, when fd < 0
};

// Opens the record at `path` for appending, as start_record says; makes it with
// its header when missing. A file this made is taken away again when it cannot
// get its header, so that a start that fails leaves nothing behind.
Opened open_for_appending(const std::string& path) {
    // Not blocking: a FIFO with no reader is refused, not waited for; and no link
    // is followed, so that the record goes nowhere but the file named.
    constexpr int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    Opened o;
    bool made = false;
    for (int tries = 0; tries < 2 && o.fd < 0; ++tries) {
        o.fd = ::open(path.c_str(), flags);
        if (o.fd >= 0 || errno != ENOENT) break;
        o.fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0644);
        made = o.fd >= 0;
        if (o.fd < 0 && errno != EEXIST) break;  // EEXIST: made by another meanwhile, opened next time round
    }
    if (o.fd < 0) {
        o.reason = open_failure(path, errno);
        return o;
    }
    if (::fstat(o.fd, &o.st) != 0 || !S_ISREG(o.st.st_mode)) {
        o.reason = not_a_file(o.st.st_mode);
    } else {
        ::fcntl(o.fd, F_SETFL, O_APPEND);
        if (o.st.st_size == 0) o.reason = append_whole(o.fd, std::string(kRecordHeader) + "\r\n");
        else if (!ends_with_line_end(path, o.st)) o.reason = append_whole(o.fd, "\r\n");
    }
    if (o.reason.empty()) return o;
    struct stat now {}, at {};
    if (made && ::fstat(o.fd, &now) == 0 && now.st_size == 0 && ::lstat(path.c_str(), &at) == 0 &&
        at.st_dev == now.st_dev && at.st_ino == now.st_ino)
        ::unlink(path.c_str());
    ::close(o.fd);
    o.fd = -1;
    return o;
}

std::string handover_entry(int fd, const struct stat& st, const std::string& path) {
    return std::to_string(fd) + " " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " + path;
}

std::string joined_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

// A record line is never longer than this: a 64-character name, the grade, and
// the answers and sentences of the longest exercise (each a row wide at most, each
// byte written twice at worst) come to well under it. A longer line is damaged,
// and is passed over without being held.
constexpr std::size_t kLongestLine = 16 * 1024;

// Reads a file one line at a time, holding one line at most.
class LineReader {
public:
    explicit LineReader(int fd, off_t stop) : fd_(fd), left_(stop) {}

    // The next line without its line end; `whole` false when the file ended first,
    // `too_long` when it was passed over. False at the end, or when reading fails
    // (error() then says why).
    bool next(std::string& line, bool& whole, bool& too_long) {
        line.clear();
        whole = too_long = false;
        bool any = false;
        for (;;) {
            if (at_ == have_ && !fill()) return any && error_ == 0;
            any = true;
            const char* from = buf_ + at_;
            const char* end = static_cast<const char*>(std::memchr(from, '\n', have_ - at_));
            const std::size_t n = (end != nullptr ? end : buf_ + have_) - from;
            if (!too_long && line.size() + n <= kLongestLine) {
                line.append(from, n);
            } else {
                too_long = true;
                line.clear();
            }
            at_ += n;
            if (end != nullptr) {
                ++at_;
                whole = true;
                return true;
            }
        }
    }
    int error() const { return error_; }
    off_t consumed() const { return consumed_; }

private:
    bool fill() {
        at_ = have_ = 0;
        if (left_ <= 0) return false;
        for (;;) {
            const ssize_t n = ::read(fd_, buf_, static_cast<std::size_t>(std::min<off_t>(left_, sizeof buf_)));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error_ = errno;
            if (n <= 0) return false;
            have_ = static_cast<std::size_t>(n);
            left_ -= n;
            consumed_ += n;
            return true;
        }
    }

    int fd_;
    off_t left_;
    off_t consumed_ = 0;
    int error_ = 0;
    char buf_[64 * 1024];
    std::size_t at_ = 0, have_ = 0;
};

}  // namespace

std::optional<std::string> start_record(const std::string& path, std::string_view student) {
    if (path.empty()) return "zeb: --record needs the name of a file";
    const Opened o = open_for_appending(path);
    if (o.fd < 0) return "zeb: cannot keep the record in " + path + ": " + o.reason;
    // Handed on across exec to every program of the sitting; lp gets no descriptor of ours.
    setenv(kRecordHandover, handover_entry(o.fd, o.st, path).c_str(), 1);
    unsetenv(kRecordLostHandover);
    if (student.empty()) unsetenv(kStudentHandover);
    else setenv(kStudentHandover, std::string(student).c_str(), 1);
    return std::nullopt;
}

FileRecord::FileRecord(int fd, std::string path, std::string student,
                       std::function<void(const std::string&)> on_failure, std::vector<std::string> said)
    : fd_(fd), path_(std::move(path)), student_(std::move(student)), on_failure_(std::move(on_failure)),
      said_(std::move(said)) {}

void FileRecord::say(const std::string& line) {
    if (std::find(said_.begin(), said_.end(), line) != said_.end()) return;
    said_.push_back(line);
    const std::string all = joined_lines(said_);
    setenv(kRecordLostHandover, all.c_str(), 1);
    if (on_failure_) on_failure_(all);
}

// The open file is still the one at the record's name, or the file now there is
// opened in its place, under the same descriptor, which the programs after this one
// are handed. Returns why the result cannot be kept.
std::string FileRecord::follow_path() {
    struct stat at {}, kept {};
    if (::lstat(path_.c_str(), &at) == 0 && ::fstat(fd_, &kept) == 0 && at.st_dev == kept.st_dev &&
        at.st_ino == kept.st_ino)
        return {};
    say("zeb: the record file " + path_ +
        " was moved, deleted or replaced; the results after that are in the file of that name");
    const Opened o = open_for_appending(path_);
    if (o.fd < 0) return o.reason;
    if (::dup2(o.fd, fd_) < 0) {
        const std::string reason = std::strerror(errno);
        ::close(o.fd);
        return reason;
    }
    ::close(o.fd);
    setenv(kRecordHandover, handover_entry(fd_, o.st, path_).c_str(), 1);
    return {};
}

void FileRecord::record(const ExerciseResult& result) {
    if (fd_ < 0) return;
    std::string reason = follow_path();
    if (reason.empty()) reason = append_whole(fd_, record_line(result, student_, record_date()));
    if (reason.empty()) return;
    say("zeb: the result of " + result.program + " " + result.exercise + " could not be kept in the record: " + reason);
}

FileRecord take_handed_over_record(std::function<void(const std::string&)> on_failure) {
    const char* entry = std::getenv(kRecordHandover);
    const char* name = std::getenv(kStudentHandover);
    std::string student = name != nullptr && student_name_problem(name).empty() ? name : "";
    if (entry == nullptr) return FileRecord(-1, "", "");
    long long fd = -1;
    unsigned long long dev = 0, ino = 0;
    int path_at = 0;
    // The name is the rest after one blank, whatever it holds.
    const bool read = std::sscanf(entry, "%lld %llu %llu%n", &fd, &dev, &ino, &path_at) == 3 && path_at > 0 &&
                      entry[path_at] == ' ' && entry[++path_at] != '\0';
    struct stat st {};
    const int flags = read && fd > STDERR_FILENO && fd < 1024 ? ::fcntl(static_cast<int>(fd), F_GETFL) : -1;
    // Only the file that the sitting opened for appending: a stale entry naming a
    // descriptor that is now something else keeps nothing, and goes no further.
    if (flags < 0 || (flags & O_APPEND) == 0 || (flags & O_ACCMODE) == O_RDONLY ||
        ::fstat(static_cast<int>(fd), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_dev) != dev || static_cast<unsigned long long>(st.st_ino) != ino) {
        unsetenv(kRecordHandover);
        unsetenv(kStudentHandover);
        unsetenv(kRecordLostHandover);
        return FileRecord(-1, "", "");
    }
    // What the programs before said, each line as text only, a few at most.
    std::vector<std::string> said;
    if (const char* lost = std::getenv(kRecordLostHandover)) {
        std::string_view rest = lost;
        while (!rest.empty() && said.size() < 4) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            const std::string line = shown_on_terminal(rest.substr(0, std::min<std::size_t>(end, 300)));
            if (line.starts_with("zeb: ")) said.push_back(line);
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    if (!said.empty() && on_failure) on_failure(joined_lines(said));
    return FileRecord(static_cast<int>(fd), entry + path_at, std::move(student), std::move(on_failure), std::move(said));
}

namespace {

// Reads the record's lines from the start, giving each result to `take` and the
// number of each damaged line to `damaged`. Returns the errno when reading failed.
int read_record(int fd, const std::function<void(RecordRow&&)>& take, const std::function<void(std::size_t)>& damaged) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    LineReader reader(fd, std::numeric_limits<off_t>::max());
    std::string line;
    bool whole = false, too_long = false;
    for (std::size_t number = 1; reader.next(line, whole, too_long); ++number) {
        ReadLine read = too_long ? ReadLine{.kind = LineKind::Damaged} : read_record_line(line, number == 1);
        // A last line without its line end was cut off as it was written.
        if (read.kind == LineKind::Result && !whole) read.kind = LineKind::Damaged;
        if (read.kind == LineKind::Result) take(std::move(*read.row));
        if (read.kind == LineKind::Damaged) damaged(number);
    }
    return reader.error();
}

// One record file's results into the tally; false, with the reason said, when it
// cannot be read.
bool tally_record(const std::string& path, ClassTally& tally, std::ostream& err) {
    const std::string cannot = "zeb: cannot read the record " + path + ": ";
    // Not blocking: a FIFO with no writer is refused below, not waited for.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        err << cannot << std::strerror(errno) << "\n";
        return false;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        err << cannot << not_a_file(st.st_mode) << "\n";
        return false;
    }
    ::fcntl(fd, F_SETFL, 0);
    const std::string source = std::filesystem::path(path).stem().string();
    const int error = read_record(
        fd, [&](RecordRow&& row) { tally.add({source, std::move(row)}); },
        [&](std::size_t number) {
            err << "zeb: " << shown_on_terminal(path) << ": line " << number << " is damaged and is left out\n";
        });
    if (error != 0) {
        err << cannot << std::strerror(error) << "\n";
        return false;
    }
    return true;
}

// The record files that `path` names: itself, or a folder's files ending in .csv.
std::vector<std::string> record_files(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) return {path};
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
        std::string ending = entry.path().extension().string();
        for (char& c : ending) c = static_cast<char>(ascii_lower(c));
        if (ending == ".csv") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int print_record_report(std::span<const std::string> paths, ReportForm form, std::ostream& out, std::ostream& err) {
    ClassTally tally;
    int status = 0;
    bool any = false;
    std::vector<std::filesystem::path> seen;  // a file named twice (and in its folder) is read once
    for (const std::string& path : paths)
        for (const std::string& file : record_files(path)) {
            std::error_code ec;
            const std::filesystem::path same = std::filesystem::weakly_canonical(file, ec);
            if (!ec && std::find(seen.begin(), seen.end(), same) != seen.end()) continue;
            seen.push_back(same);
            const bool read = tally_record(file, tally, err);
            any = any || read;
            if (!read) status = 2;
        }
    // Nothing that could be read: the reasons alone.
    if (!any && status != 0) return status;
    const ClassReport report = tally.report();
    if (form == ReportForm::Csv) out << class_report_csv(report);
    else if (report.results == 0 && paths.size() == 1) out << "No results are kept in " << shown_on_terminal(paths[0]) << ".\n";
    else out << class_report_text(report);
    return status;
}

int print_record_report(const std::string& path, std::ostream& out, std::ostream& err) {
    return print_record_report(std::span<const std::string>(&path, 1), ReportForm::Text, out, err);
}

}  // namespace zeb
