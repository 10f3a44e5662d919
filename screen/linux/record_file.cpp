#include "screen/linux/record_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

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
bool ends_with_line_end(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return true;
    char last = '\n';
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
    ::close(fd);
    return last == '\n';
}

std::string shown(std::string_view text) {
    // A hand-edited file may hold anything: control characters are not sent to the terminal.
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return out;
}

// Columns on a terminal: a UTF-8 character counts once.
std::size_t width_of(std::string_view text) {
    std::size_t w = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++w;
    return w;
}

}  // namespace

std::optional<std::string> start_record(const std::string& path, std::string_view student) {
    const std::string cannot = "zeb: cannot keep the record in " + path + ": ";
    if (path.empty()) return "zeb: --record needs the name of a file";
    // Not blocking: a FIFO with no reader is refused below, not waited for.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) return cannot + std::strerror(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return cannot + "it is not a plain file";
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    std::string reason;
    if (st.st_size == 0) reason = append_whole(fd, std::string(kRecordHeader) + "\r\n");
    else if (!ends_with_line_end(path)) reason = append_whole(fd, "\r\n");
    if (!reason.empty()) {
        ::close(fd);
        return cannot + reason;
    }
    // Handed on across exec to every program of the sitting; lp gets no descriptor of ours.
    const std::string entry = std::to_string(fd) + " " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino);
    setenv(kRecordHandover, entry.c_str(), 1);
    unsetenv(kRecordLostHandover);
    if (student.empty()) unsetenv(kStudentHandover);
    else setenv(kStudentHandover, std::string(student).c_str(), 1);
    return std::nullopt;
}

FileRecord::FileRecord(int fd, std::string student, std::function<void(const std::string&)> on_failure)
    : fd_(fd), student_(std::move(student)), on_failure_(std::move(on_failure)) {}

void FileRecord::record(const ExerciseResult& result) {
    if (fd_ < 0) return;
    const std::string reason = append_whole(fd_, record_line(result, student_, record_date()));
    if (reason.empty()) return;
    const std::string line = "zeb: the result of " + result.program + " " + result.exercise +
                             " could not be kept in the record: " + reason;
    setenv(kRecordLostHandover, line.c_str(), 1);
    if (on_failure_) on_failure_(line);
}

FileRecord take_handed_over_record(std::function<void(const std::string&)> on_failure) {
    const char* entry = std::getenv(kRecordHandover);
    const char* name = std::getenv(kStudentHandover);
    std::string student = name != nullptr && student_name_problem(name).empty() ? name : "";
    if (entry == nullptr) return FileRecord(-1, "");
    long long fd = -1;
    unsigned long long dev = 0, ino = 0;
    char extra = 0;
    const bool read = std::sscanf(entry, "%lld %llu %llu%c", &fd, &dev, &ino, &extra) == 3;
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
        return FileRecord(-1, "");
    }
    // A file-size limit (ulimit -f) would end the program at the write that meets
    // it: the write is refused instead, and the result said to be lost.
    signal(SIGXFSZ, SIG_IGN);
    if (const char* lost = std::getenv(kRecordLostHandover); lost != nullptr && on_failure) {
        const std::string line = shown(std::string_view(lost).substr(0, 300));
        if (line.starts_with("zeb: ")) on_failure(line);
    }
    return FileRecord(static_cast<int>(fd), std::move(student), std::move(on_failure));
}

int print_record_report(const std::string& path, std::ostream& out, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "zeb: cannot read the record " << path << ": " << std::strerror(errno) << "\n";
        return 2;
    }
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        err << "zeb: cannot read the record " << path << "\n";
        return 2;
    }

    std::vector<RecordRow> rows;
    std::size_t number = 0;
    for (std::size_t start = 0; start < all.size();) {
        ++number;
        const std::size_t end = all.find('\n', start);
        const bool whole = end != std::string::npos;
        std::string_view line(all.data() + start, (whole ? end : all.size()) - start);
        start = whole ? end + 1 : all.size();
        std::string_view bare = line;
        if (!bare.empty() && bare.back() == '\r') bare.remove_suffix(1);
        if (whole && is_record_header(bare)) continue;
        if (whole && bare.empty()) continue;
        auto row = whole ? parse_record_line(line) : std::nullopt;
        if (!row) {
            err << "zeb: " << path << ": line " << number << " is damaged and is left out\n";
            continue;
        }
        rows.push_back(std::move(*row));
    }
    if (rows.empty()) {
        out << "No results are kept in " << path << ".\n";
        return 0;
    }

    const std::vector<std::string> titles = {"Student", "Program", "Exercise", "Score", "Grade", "Date"};
    std::vector<std::vector<std::string>> table;
    for (const RecordRow& r : rows)
        table.push_back({shown(r.student.empty() ? "-" : r.student), shown(r.program), shown(r.exercise),
                         r.total ? std::to_string(*r.right) + "/" + std::to_string(*r.total) : "-",
                         shown(r.grade), r.date});
    std::vector<std::size_t> widths;
    for (const std::string& t : titles) widths.push_back(t.size());
    for (const auto& cells : table)
        for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], width_of(cells[i]));
    auto print_row = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            line += cells[i];
            if (i + 1 < cells.size()) line += std::string(widths[i] - width_of(cells[i]) + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
    };
    print_row(titles);
    std::vector<std::string> rules;
    for (std::size_t w : widths) rules.emplace_back(w, '-');
    print_row(rules);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        print_row(table[i]);
        for (std::size_t k = 0; k < rows[i].sentences.size(); ++k) {
            std::string line = (k + 1 < 10 ? "     " : "    ") + std::to_string(k + 1) + ".  " + shown(rows[i].sentences[k]);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out << line << "\n";
        }
    }
    return 0;
}

}  // namespace zeb
