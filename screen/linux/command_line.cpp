/*
 * Turns the arguments into an exit status, or into a RunOptions with which the program goes on to
 * the terminal. answer_command_line first strips the leading options that combine with the rest,
 * then tries the requests that need no screen, and last reads the options that start a record. An
 * empty result means run; a number means the request was answered or refused, with its text
 * already written. Status 2 marks a refused command line or record, status 1 a lesson file that
 * cannot be read or loaded.
 */
#include "screen/linux/command_line.hpp"

#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "screen/linux/loader.hpp"
#include "screen/linux/lifetime.hpp"
#include "screen/linux/record_file.hpp"
#include "screen/lesson_file_hook.hpp"
#include "screen/open_target.hpp"
#include "screen/text_safety.hpp"

namespace zeb {

namespace {

// The test file holds each line of this text to 80 characters and looks for one phrase across a
// line break, so rewrapping can fail it. The folder from drives_root() counts towards the length
// of the last line.
void write_usage(std::ostream& to) {
    std::string drives = drives_root();
    to << "Usage: zeb [--clear-colours] [--practice] [--open LESSON[/ENTRY]]\n"
          "           [--record FILE [--student NAME]]\n"
          "       zeb --help | --version\n"
          "       zeb --report [--csv] FILE...\n"
          "       zeb --check FILE | --export LESSON\n"
          "       zeb [--practice] --lesson FILE [--record FILE [--student NAME]]\n"
          "\n"
          "An interactive English-grammar tutorial on the eight parts of speech, for\n"
          "a colour text screen of 80 columns by 25 rows. The main menu leads to the\n"
          "lessons; each teaches with pages of explanation and gives exercises that\n"
          "it marks, scores and grades.\n"
          "\n"
          "  --clear-colours  show the screen in clear colours, light text on dark\n"
          "                   backgrounds, every pair at a contrast of 4.5:1 or more, for\n"
          "                   every program the tutorial starts. It needs a terminal of\n"
          "                   256 colours; on fewer the usual PC colours are shown.\n"
          "  --open NOUN/E    start the lesson NOUN at entry E of its table (the letter\n"
          "                   as the table shows it), after the lesson's title; NOUN\n"
          "                   alone starts at its table. The lessons: NOUN, PRONOUN,\n"
          "                   ADJECTIVE, VERB, ADVERB, PREPOSIT, CONJUNCT, INTERJEC.\n"
          "  --practice       after an exercise's summary, offer a round of practice on\n"
          "                   the items missed (R), again until none is left; each\n"
          "                   round is kept in the record as a result of its own.\n"
          "\n"
          "  --check FILE     check a teacher's lesson file: each mistake with its line\n"
          "                   and column, or a line saying that the file is sound.\n"
          "  --lesson FILE    run a teacher's lesson file as a lesson of its own.\n"
          "  --export NOUN    write a built-in lesson (its pages and exercises) as a lesson\n"
          "                   file, to copy and edit.\n"
          "\n"
          "Keys that always work:\n"
          "  Ctrl-C   leave the tutorial at once; the terminal is left as it was\n"
          "  Ctrl-L   draw the whole screen again\n"
          "  Ctrl-Z   stop the tutorial for a while; fg brings it back\n"
          "\n"
          "Printing: the rewriting exercises print the student's sentences with lp,\n"
          "the system's print spooler. Without lp nothing is printed and the lesson\n"
          "goes on.\n"
          "\n"
          "The teacher's record: with --record FILE every exercise finished in this\n"
          "sitting (in the main menu and every lesson started from it) adds one line\n"
          "to FILE: the date, the student's NAME, the program, the exercise, the\n"
          "number right of the total, the grade shown, each answer typed with the item\n"
          "it answered and whether it counted, each round of practice, and the ten\n"
          "sentences of a rewriting exercise. FILE is a CSV file that a spreadsheet\n"
          "opens; it is made when missing, and lines are only ever added to it.\n"
          "\n"
          "The class report: --report FILE... reads the records of a class together\n"
          "(files written by --record or saved from the web page, and folders of them)\n"
          "and prints each student's first and best score and tries of each exercise,\n"
          "each exercise's means, and the items the class missed most; --csv gives the\n"
          "same tables as CSV. A damaged line is named and left out. Without --record\n"
          "nothing is written anywhere.\n"
          "\n"
          "The programs are installed in "
       << (drives.empty() ? std::string("their drive folders A and B") : drives + "/A and " + drives + "/B")
       << ".\n";
}

// A command line that asks for nothing the program does: what is wrong, and where
// the usage is, a line each.
int usage_error(std::ostream& err, const std::string& what) {
    err << "zeb: " << what << "\nTry 'zeb --help'.\n";
    return 2;
}

// The bytes of a lesson file, at most kLongestLessonFile of them; only a regular
// file is read, so that a device or a pipe named instead is refused at once.
std::optional<std::string> read_lesson_file(const std::string& path, std::ostream& err) {
    const std::string shown = shown_on_terminal(path);
    struct stat st{};
    // stat follows symbolic links, so a link to a regular file is accepted, while a folder is
    // refused along with a missing name.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        err << "zeb: " << shown << ": no lesson file of that name (a lesson file is a plain text file)\n";
        return std::nullopt;
    }
    // A file of exactly 262144 bytes passes and one of 262145 is refused.
    if (static_cast<std::size_t>(st.st_size) > kLongestLessonFile) {
        err << lesson_file_too_large(shown, static_cast<std::uintmax_t>(st.st_size)) << "\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(kLongestLessonFile + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        err << "zeb: " << shown << ": the file cannot be read\n";
        return std::nullopt;
    }
    // gcount() is what the read really delivered: a file of 10 bytes leaves 10 here, and without
    // the trim the rest of the 262145-byte buffer would follow as zero bytes.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err, RunOptions& options) {
    // The clear colours, practice and a link go with any of the others, each once, before them.
    while (argc > 1) {
        // argv[1] is the next argument not yet taken, since each option moves argv past itself and
        // lowers argc by as much. For zeb --open NOUN/E --help, argc goes from 4 to 2 and --help
        // is then seen as if it stood alone.
        const std::string_view a = argv[1];
        // A second --open fails this test, matches no flag below either and so ends the loop; it
        // is refused at the end as an unknown argument.
        if (a == kOpenOption && options.open.empty()) {
            if (argc < 3 || !parse_open_target(argv[2]))
                return usage_error(err, "--open takes a lesson, or a lesson and the letter of an entry of its table: NOUN/E");
            options.open = argv[2];
            argc -= 2;
            argv += 2;
            continue;
        }
        // With no load hook set, or with a lesson already loaded, --lesson is left to the
        // unknown-argument message at the end; --check and --export without their hooks go the
        // same way.
        if (a == "--lesson" && options.lesson == nullptr && lesson_file_hooks().load != nullptr) {
            if (argc < 3) return usage_error(err, "--lesson takes a lesson FILE");
            const std::optional<std::string> bytes = read_lesson_file(argv[2], err);
            if (!bytes) return 1;
            // bytes lives only to the end of this turn of the loop, while the function returned is
            // run later: load must not leave it relying on this buffer.
            options.lesson = lesson_file_hooks().load(*bytes, argv[2], err);
            if (options.lesson == nullptr) return 1;
            argc -= 2;
            argv += 2;
            continue;
        }
        // option points at the flag to set, and is null for any other argument. A flag already
        // true ends the loop too, so the second --practice of two stays in argv[1] and is refused
        // below.
        bool* option = a == kClearColoursOption ? &options.clear_colours
                       : a == kPracticeOption   ? &options.practice
                                                : nullptr;
        if (option == nullptr || *option) break;
        *option = true;
        --argc;
        ++argv;
    }
    if (argc <= 1) return std::nullopt;
    std::string_view arg = argv[1];
    // The count is part of the test, so --help --version is no request for help: it goes on to the
    // last loop and is refused as unknown argument '--help'.
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
        write_usage(out);
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        out << "zeb " << ZEB_VERSION << "\n";
        return 0;
    }
    if (arg == "--check" && lesson_file_hooks().check != nullptr) {
        if (argc != 3) return usage_error(err, "--check takes one lesson FILE");
        const std::optional<std::string> bytes = read_lesson_file(argv[2], err);
        if (!bytes) return 1;
        return lesson_file_hooks().check(*bytes, argv[2], out);
    }
    if (arg == "--export" && lesson_file_hooks().export_lesson != nullptr) {
        if (argc != 3) return usage_error(err, "--export takes one lesson: NOUN");
        return lesson_file_hooks().export_lesson(argv[2], out, err);
    }
    if (arg == "--report") {
        // --report [--csv] FILE...: files and folders of records, read together.
        int first = 2;
        // --csv counts only directly after --report; anywhere later it is read as a path. With
        // --report --csv alone, first becomes 3, equal to argc, and the missing FILE is reported.
        const bool csv = argc > first && std::string_view(argv[first]) == "--csv";
        if (csv) ++first;
        if (argc <= first) return usage_error(err, "--report takes one FILE or more");
        const std::vector<std::string> paths(argv + first, argv + argc);
        return print_record_report(paths, csv ? ReportForm::Csv : ReportForm::Text, out, err);
    }

    // --record FILE and --student NAME, in either order, each once.
    std::optional<std::string> record, student;
    // value is the slot the argument fills. The word after it is taken whatever it looks like: in
    // --record --student Ann the record file is named --student, and Ann is then the unknown
    // argument.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::optional<std::string>* value = a == "--record" ? &record : a == "--student" ? &student : nullptr;
        if (value == nullptr || value->has_value() || i + 1 >= argc)
            return usage_error(err, value == nullptr     ? "unknown argument '" + std::string(a) + "'"
                                    : value->has_value() ? "'" + std::string(a) + "' is given twice"
                                                         : "'" + std::string(a) + "' needs a value");
        *value = argv[++i];
    }
    if (!record) return usage_error(err, "--student goes with --record FILE");
    if (student) {
        // Tested before start_record, so that a refused name leaves no record file behind. A name
        // given as an empty string is tested too; a name not given skips this and goes on as empty
        // text.
        if (const std::string problem = student_name_problem(*student); !problem.empty()) {
            err << "zeb: " << problem << "\n";
            return 2;
        }
    }
    // Checked here, before the screen is touched: a record that cannot be kept
    // is said at once, not found out at the end of a lesson.
    if (auto failure = start_record(*record, student.value_or(""))) {
        err << *failure << "\n";
        return 2;
    }
    return std::nullopt;
}

// Ignoring SIGXFSZ comes first because answer_command_line can already start the record. With it
// ignored, a write over the limit fails with EFBIG, and POSIX keeps an ignored signal ignored
// across exec.
int run_command(int argc, char** argv, FillForm form, void (*program)(Console&)) {
    // A file-size limit (ulimit -f) would end the program at the write to the record
    // that meets it: the write is refused instead, and that is said.
    signal(SIGXFSZ, SIG_IGN);
    RunOptions options;
    if (auto status = answer_command_line(argc, argv, std::cout, std::cerr, options)) return *status;
    // A lesson read from a file paints its screens as the lesson programs do, every
    // row, not as the main menu program it runs in.
    if (options.lesson != nullptr) run_on_terminal(FillForm::AllRows, options.lesson, options);
    run_on_terminal(form, program, options);
}

}  // namespace zeb
