#pragma once
// The layout of an exercise in a lesson file: the places, colours and fixed texts
// of its screens, a line each ("summary.correct.2: 11 to 20, column 40, row 10,
// width 2"), named after the fields of its record. The file's plain keys give the
// content (items, paragraph, answers); these lines change the form the content
// stands in, so that every exercise of the built-in lessons can be written out
// and read back as it is. One list of each record's fields serves both ways: it
// describes a record as lines, and sets the field a line names.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lessons/marking_drill.hpp"
#include "lessons/page.hpp"
#include "lessons/paragraph_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"

namespace zeb::layout {

// A field's name and its value, as a line of the file writes them.
using Line = std::pair<std::string, std::string>;
using Lines = std::vector<Line>;

// Names a page that a record refers to (a pick's lead-in or lists).
using PageName = std::function<std::string(const TeachingPage*)>;

Lines describe(const MarkingDrill& drill, const PageName& name);
Lines describe(const ParagraphExercise& exercise, const PageName& name);
Lines describe(const SentencePick& pick, const PageName& name);
Lines describe(const RewritingExercise& exercise, const PageName& name);

// The lines of `record` that `base` does not have as they are: what a file writes
// to turn the default form into the record's own.
Lines differences(const Lines& record, const Lines& base);

// What setting a field needs from the lesson that owns the record: a place to keep
// new texts and runs of coloured text, and the pages named by their sections.
struct Keeper {
    std::function<std::string_view(std::string)> text;
    std::function<std::vector<TextPiece>&()> pieces;
    std::function<NextPrompt&()> next_prompt;
    // Remembers that `slot` is to point at the page named `name`, once all are read.
    std::function<void(const TeachingPage*& slot, std::string_view name)> page;
};

// Whether `key` names a layout field of the kind: a first name of its fields.
bool is_layout_key(const MarkingDrill&, std::string_view key);
bool is_layout_key(const ParagraphExercise&, std::string_view key);
bool is_layout_key(const SentencePick&, std::string_view key);
bool is_layout_key(const RewritingExercise&, std::string_view key);

// The first names of the kind's layout fields, "a, b and c", for a message that
// says what a line may name.
std::string layout_parts(const MarkingDrill&);
std::string layout_parts(const ParagraphExercise&);
std::string layout_parts(const SentencePick&);
std::string layout_parts(const RewritingExercise&);

// Sets the field that `key` names from `value`; the mistake, and how far into the
// value it stands, otherwise.
struct Problem {
    std::size_t offset;
    std::string message;
};
std::optional<Problem> apply(MarkingDrill& drill, std::string_view key, std::string_view value, const Keeper& keep);
std::optional<Problem> apply(ParagraphExercise& exercise, std::string_view key, std::string_view value,
                             const Keeper& keep);
std::optional<Problem> apply(SentencePick& pick, std::string_view key, std::string_view value, const Keeper& keep);
std::optional<Problem> apply(RewritingExercise& exercise, std::string_view key, std::string_view value,
                             const Keeper& keep);

// The names and the values of the small parts, shared with the pages and the table.
std::string colour_name(Colour c);
std::optional<Colour> colour_named(std::string_view name);

}  // namespace zeb::layout
