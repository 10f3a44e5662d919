#include "screen/linux/command_line.hpp"

#include <iostream>
#include <string>
#include <string_view>

#include "screen/linux/loader.hpp"
#include "screen/linux/lifetime.hpp"

namespace zeb {

namespace {

void write_usage(std::ostream& to) {
    std::string drives = drives_root();
    to << "Usage: zeb [--clear-colours] [--help | --version]\n"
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
          "The programs are installed in "
       << (drives.empty() ? std::string("their drive folders A and B") : drives + "/A and " + drives + "/B")
       << ".\n";
}

}  // namespace

std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err, RunOptions& options) {
    // The clear colours go with any of the others, once, before them.
    if (argc > 1 && std::string_view(argv[1]) == kClearColoursOption) {
        options.clear_colours = true;
        --argc;
        ++argv;
    }
    if (argc <= 1) return std::nullopt;
    std::string_view arg = argv[1];
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
        write_usage(out);
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        out << "zeb " << ZEB_VERSION << "\n";
        return 0;
    }
    err << "zeb: unknown argument '" << arg << "'\n\n";
    write_usage(err);
    return 2;
}

int run_command(int argc, char** argv, FillForm form, void (*program)(Console&)) {
    RunOptions options;
    if (auto status = answer_command_line(argc, argv, std::cout, std::cerr, options)) return *status;
    run_on_terminal(form, program, options);
}

}  // namespace zeb
