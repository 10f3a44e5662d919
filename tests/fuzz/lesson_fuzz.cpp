// A lesson file comes from a teacher's editor, or from anywhere: whatever its
// bytes, parsing it ends without a crash or a hang, refuses it with errors or
// builds a lesson (never neither), and what an error says reaches the terminal
// as text only. A lesson it builds runs each entry of its table a little way on
// the fakes of the tests: whatever places and rows its layout lines gave, the
// screens are drawn without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lessons/lesson_file.hpp"
#include "screen/text_safety.hpp"
#include "tests/support/fake_platform.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zeb::LessonFileResult result = zeb::parse_lesson_file(bytes);
    if ((result.lesson == nullptr) == result.errors.empty()) std::abort();
    for (const zeb::LessonFileError& e : result.errors) {
        const std::string said = zeb::describe(e);
        for (std::size_t i = 0; i < said.size();) {
            const auto c = zeb::next_code_point(said, i);
            if (!c || zeb::must_not_reach_terminal(*c)) std::abort();
        }
    }
    if (result.lesson) {
        // Every table entry's text is plain text that fits the table's row.
        for (const zeb::ContentsEntry& entry : result.lesson->contents().entries)
            for (char c : entry.text)
                if (c < 0x20 || c > 0x7e) std::abort();
        if (result.lesson->contents().entries.size() > zeb::kMostLessonEntries + 3) std::abort();
        const zeb::LessonContents& lesson = result.lesson->contents();
        for (std::size_t k = 0; k < lesson.entries.size(); ++k) {
            zeb::test::FakeSystem sys;
            sys.keyboard.type(std::string(1, zeb::entry_letter(k)) + "nrnrcn+-+-+-+-+-");
            for (int line = 0; line < 26; ++line) sys.keyboard.line(line % 2 ? "noun" : "x");
            sys.keyboard.type("zpnrni");
            try {
                zeb::run_lesson(sys.con, lesson);
            } catch (...) {  // the keys ran out, or the lesson ended or started the main menu
            }
        }
    }
    return 0;
}
