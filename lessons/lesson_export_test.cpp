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

// Keys that take an entry's content through: past its directions and lists, every
// item answered (the odd ones right, so that the grade and the summary vary), the
// summary, and on; the same keys go to the built-in lesson and to its file.
std::vector<std::string> script_for(const EntryContent& content) {
    std::vector<std::string> keys;
    const auto answers = [&keys](const std::vector<std::string>& right) {
        for (std::size_t k = 0; k < right.size(); ++k) keys.push_back((k % 2 == 0 ? right[k] : "xyz") + "\n");
    };
    if (const auto* page = std::get_if<const TeachingPage*>(&content)) {
        keys = {"N", "P", "N", "R", "N", "R", "C"};
        for (int k = 0; k < 8; ++k) keys.push_back("N");
        (void)page;
    } else if (std::holds_alternative<PageFunction>(content)) {
        for (int k = 0; k < 8; ++k) keys.push_back("N");
    } else if (std::holds_alternative<const MarkingDrill*>(content)) {
        keys = {"+", "-", "+", "+", "-", "+", "-", "-", "+", "+"};
    } else if (const auto* e = std::get_if<const ParagraphExercise*>(&content)) {
        keys = {"N"};
        std::vector<std::string> right;
        for (std::string_view a : (*e)->answers()) right.emplace_back(a);
        answers(right);
        keys.push_back("Z");
    } else if (const auto* p = std::get_if<const SentencePick*>(&content)) {
        if ((*p)->lead_in) keys.push_back("N");
        if ((*p)->review_lists) keys.insert(keys.end(), {"R", "N", "R", "C"});
        keys.push_back("N");
        std::vector<std::string> right;
        for (const SentencePickItem& item : (*p)->items) right.emplace_back(item.answer);
        answers(right);
        keys.push_back("Z");
    } else if (std::holds_alternative<const RewritingExercise*>(content)) {
        keys = {"N"};
        for (int k = 0; k < 10; ++k) keys.push_back("The boat left the town " + std::to_string(k) + ".\n");
        keys.insert(keys.end(), {"Z", "P"});
    }
    // The shell's prompt after it: N for the chain, then back to the table.
    keys.insert(keys.end(), {"N", "I"});
    return keys;
}

// What the student is shown over the session: every screen presented, in order,
// what a screen reader is told of them, and the results the record is given.
struct Session {
    std::vector<VideoMemory> screens;
    std::vector<test::Caption> captions;
    std::vector<test::Description> descriptions;
    std::vector<ExerciseResult> results;
    bool operator==(const Session&) const = default;
};

Session session(const LessonContents& lesson, char letter, const std::vector<std::string>& keys) {
    test::FakeSystem sys;
    Session seen;
    sys.display.watch = [&seen](const VideoMemory& v) { seen.screens.push_back(v); };
    sys.keyboard.type(std::string(1, letter));
    for (const std::string& step : keys) {
        if (step.ends_with('\n')) sys.keyboard.line(step.substr(0, step.size() - 1));
        else sys.keyboard.type(step);
    }
    try {
        run_lesson(sys.con, lesson);
    } catch (const test::ScriptExhausted&) {
    }
    seen.screens.push_back(sys.screen());
    seen.captions = sys.display.captions;
    seen.descriptions = sys.display.descriptions;
    seen.results = sys.record.results;
    return seen;
}

// The first screen where the two sessions part, for the failure's message.
std::string first_difference(const Session& a, const Session& b) {
    for (std::size_t k = 0; k < a.screens.size() && k < b.screens.size(); ++k)
        if (!(a.screens[k] == b.screens[k]))
            return "screen " + std::to_string(k) + ", built in:\n" + test::dump(a.screens[k]) + "\nfrom the file:\n" +
                   test::dump(b.screens[k]);
    return a.screens.size() == b.screens.size() ? "the results differ" : "the sessions' lengths differ";
}

TEST(LessonExport, EachLessonPassesTheCheckAndRunsFromTheFileWithTheSameScreens) {
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        const LessonContents* built_in = built_in_lesson(program);
        ASSERT_NE(built_in, nullptr);
        const std::string file = export_lesson(*built_in);
        std::ostringstream out;
        EXPECT_EQ(check_lesson_file(file, "exported", out), 0) << out.str();
        EXPECT_EQ(file.find("\n# Page"), std::string::npos) << "an entry was left out as a comment";
        const LessonFileResult parsed = parse_lesson_file(file);
        ASSERT_TRUE(parsed.lesson);
        const LessonContents& loaded = parsed.lesson->contents();
        EXPECT_EQ(loaded.program, program);  // the record names it as the built-in does
        ASSERT_EQ(loaded.entries.size(), built_in->entries.size());
        for (std::size_t k = 0; k < built_in->entries.size(); ++k) {
            const ContentsEntry& ours = built_in->entries[k];
            SCOPED_TRACE(std::string(ours.text));
            EXPECT_EQ(loaded.entries[k].text, ours.text);
            EXPECT_EQ(loaded.entries[k].kind, ours.kind);
            if (ours.kind == EntryKind::MainMenu || ours.kind == EntryKind::Exit) continue;
            const std::vector<std::string> keys = script_for(ours.content);
            const Session theirs_seen = session(loaded, entry_letter(k), keys);
            const Session ours_seen = session(*built_in, entry_letter(k), keys);
            EXPECT_GT(ours_seen.screens.size(), 2u);
            EXPECT_TRUE(theirs_seen == ours_seen) << first_difference(ours_seen, theirs_seen);
        }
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
