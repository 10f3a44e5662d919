// zeb --export: each built-in lesson written as a lesson file passes the check, and
// each exercise it holds, parsed back, shows the built-in exercise's screens cell
// for cell over the same scripted session.
#include "lessons/lesson_export.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "lessons/lesson_file.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

const char* const kPrograms[] = {"NOUN", "PRONOUN", "ADJECTIVE", "VERB", "ADVERB", "PREPOSIT", "CONJUNCT", "INTERJEC"};

// The screens an exercise shows over a session, seen after each of a few cuts of
// it: N past its directions, a mark or an answer for each item, Z for the summary.
std::vector<VideoMemory> session(const EntryContent& content) {
    std::vector<std::string> script{"n", "+", "-", "+", "+", "-", "+", "-", "-", "+", "+"};
    for (int k = 0; k < 25; ++k) script.push_back(k % 3 == 0 ? "noun\n" : "the\n");
    script.push_back("z");
    std::vector<VideoMemory> seen;
    for (std::size_t cut : {1u, 3u, 11u, 14u, 25u, 36u, 37u}) {
        test::FakeSystem sys;
        for (std::size_t k = 0; k < cut && k < script.size(); ++k) {
            const std::string& step = script[k];
            if (step.ends_with('\n')) sys.keyboard.line(step.substr(0, step.size() - 1));
            else sys.keyboard.type(step);
        }
        LastKey last_key = 0;
        try {
            run_content(sys.con, content, last_key);
        } catch (const test::ScriptExhausted&) {
        }
        seen.push_back(sys.screen());
    }
    return seen;
}

const ContentsEntry* entry_named(const LessonContents& lesson, std::string_view text) {
    for (const ContentsEntry& e : lesson.entries)
        if (e.text == text) return &e;
    return nullptr;
}

// The exercises whose form the format's defaults hold: they come back with the
// built-in screens. The others are exported with their texts in the default form
// of their kind (a word list that is its own, a rewriting with its own places).
const std::set<std::pair<std::string, std::string>> kSameScreens = {
    {"NOUN", "Page 2   -  Exercise #1"},
    {"PRONOUN", "Page 10  -  Exercise #5"},
    {"ADJECTIVE", "Page 17  -  Exercise #9"},
    {"ADJECTIVE", "Page 18  -  Exercise #10"},
    {"VERB", "Page 24  -  Exercise #13"},
    {"VERB", "Page 25  -  Exercise #14"},
    {"VERB", "Page 27  -  Exercise #15"},
    {"VERB", "Page 30  -  Review Exercise D"},
    {"ADVERB", "Page 32  -  Exercise #17"},
    {"ADVERB", "Page 33  -  Exercise #18"},
    {"ADVERB", "Page 35  -  Exercise #19"},
    {"ADVERB", "Page 38  -  Review Exercise E"},
    {"PREPOSIT", "Page 40  -  Exercise #21"},
    {"PREPOSIT", "Page 41  -  Exercise #22"},
    {"PREPOSIT", "Page 43  -  Exercise #23"},
    {"CONJUNCT", "Page 48  -  Exercise #25"},
    {"CONJUNCT", "Page 49  -  Exercise #26"},
    {"CONJUNCT", "Page 51  -  Exercise #27"},
    {"INTERJEC", "Page 56  -  Exercise #29"},
    {"INTERJEC", "Page 58  -  Exercise #30"},
    {"ADJECTIVE", "Page 20  -  Exercise #12"},
    {"VERB", "Page 28  -  Exercise #16"},
    {"ADVERB", "Page 36  -  Exercise #20"},
    {"PREPOSIT", "Page 44  -  Exercise #24"},
    {"CONJUNCT", "Page 52  -  Exercise #28"},
    {"INTERJEC", "Page 59  -  Exercise #31"},
};

char kind_of(const EntryContent& c) {
    if (std::holds_alternative<const MarkingDrill*>(c)) return 'd';
    if (const auto* e = std::get_if<const ParagraphExercise*>(&c)) return (*e)->listed.empty() ? 'r' : 'l';
    if (std::holds_alternative<const SentencePick*>(c)) return 'p';
    if (std::holds_alternative<const RewritingExercise*>(c)) return 'w';
    return '?';
}

TEST(LessonExport, EachLessonPassesTheCheckAndItsExercisesShowTheSameScreens) {
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        const LessonContents* built_in = built_in_lesson(program);
        ASSERT_NE(built_in, nullptr);
        const std::string file = export_lesson(*built_in);
        std::ostringstream out;
        EXPECT_EQ(check_lesson_file(file, "exported", out), 0) << out.str();
        const LessonFileResult parsed = parse_lesson_file(file);
        ASSERT_TRUE(parsed.lesson);
        EXPECT_EQ(parsed.lesson->contents().program, program);  // the record names it as the built-in does
        int same = 0;
        for (const ContentsEntry& theirs : parsed.lesson->contents().entries) {
            const ContentsEntry* ours = entry_named(*built_in, theirs.text);
            if (ours == nullptr || theirs.kind == EntryKind::MainMenu || theirs.kind == EntryKind::Exit ||
                theirs.text == "FOOTNOTES")
                continue;
            const char kind = kind_of(theirs.content);
            ASSERT_EQ(kind, kind_of(ours->content)) << theirs.text;
            const bool alike = session(theirs.content) == session(ours->content);
            EXPECT_EQ(alike, kSameScreens.contains({program, std::string(theirs.text)})) << theirs.text;
            if (alike) ++same;
        }
        EXPECT_GT(same, 0);
    }
}

TEST(LessonExport, AnUnknownLessonIsRefused) {
    std::ostringstream out, err;
    EXPECT_EQ(export_lesson_command("NOUNS", out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("NOUN, PRONOUN"), std::string::npos);
}

}  // namespace
}  // namespace zeb
