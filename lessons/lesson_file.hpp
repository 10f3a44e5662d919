#pragma once
// A teacher's own lesson, read from a plain-text lesson file (doc/lesson-file.md)
// into the same records the built-in lessons hold, run by the same shell and
// routines, and checked by the same content rules. Only the bytes are handed in:
// nothing in a file opens another file or starts a program.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/marking_drill.hpp"
#include "lessons/page.hpp"
#include "lessons/paragraph_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"
#include "lessons/shell.hpp"
#include "screen/lesson_file_hook.hpp"

namespace zeb {

// Limits that keep any file, of any size or bytes, quick to refuse.
inline constexpr std::size_t kLongestLessonLine = 200;
// The table's rows 6 to 21 hold the file's entries and FOOTNOTES, MENU and EXIT.
inline constexpr std::size_t kMostLessonEntries = 13;
// A page's screens in a file.
inline constexpr std::size_t kMostPageScreens = 20;

struct LessonFileError {
    int line;    // from 1; 0 for the file as a whole
    int column;  // from 1
    std::string message;
};

// "line 14, column 3: the sentence is 61 characters; ..."
std::string describe(const LessonFileError& error);

// The parsed lesson: owns every text its records view.
class LoadedLesson {
public:
    const LessonContents& contents() const { return contents_; }
    const std::string& title() const { return title_; }

private:
    friend class LessonFileParser;
    std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

    std::deque<std::string> texts_;
    std::deque<std::vector<PageStep>> steps_;
    std::deque<std::vector<PageScreen>> screens_;
    std::deque<TeachingPage> pages_;
    std::deque<ContinuePrompt> prompts_;
    std::deque<NextPrompt> next_prompts_;
    std::deque<MarkingDrill> drills_;
    std::deque<ParagraphExercise> paragraphs_;
    std::deque<SentencePickItems> pick_items_;
    std::deque<std::vector<TextPiece>> pieces_;
    std::deque<SentencePick> picks_;
    std::deque<RewritingExercise> rewritings_;
    std::vector<ContentsEntry> entries_;
    std::string title_;
    LessonContents contents_{};
};

struct LessonFileResult {
    std::unique_ptr<LoadedLesson> lesson;  // null when there are errors
    std::vector<LessonFileError> errors;   // in line order
};

LessonFileResult parse_lesson_file(std::string_view bytes);

// The same, with the lesson as far as it could be read even when there are errors:
// what the exporter compares the built-in records with before it has written all
// that a file needs.
LessonFileResult parse_lesson_draft(std::string_view bytes);

// zeb --check: every error a line, or one line that the file is sound. Returns
// the exit status: 1 when there is any error, 0 otherwise.
int check_lesson_file(std::string_view bytes, std::string_view name, std::ostream& out);

// zeb --lesson: the lesson parsed and kept for the program's life, and the program
// that runs it; with errors, they are written as --check writes them and nothing
// is returned.
LessonProgram load_lesson_program(std::string_view bytes, std::string_view name, std::ostream& err);

}  // namespace zeb
