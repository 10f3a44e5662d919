/*
 * Builds four sample exercise results and checks that record_line turns each into one CSV line
 * which parse_record_line reads back field by field. The other tests pin the exact bytes of a
 * line, the apostrophe put before a formula start, the reading of the earlier ten-cell layout and
 * the refusal of damaged lines. record_line ends its line with CR LF; the tests cut off one or
 * both of these before they parse.
 */
#include "screen/record_format.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zeb {
namespace {

// Two counted answers agree with right = 2, and three answers with total = 3.
// DamagedLinesAreRefused edits the line made from this result by searching for ",2,3,", "YNY" and
// "dog | tree | car", so a change here must be carried over there.
ExerciseResult drill_result() {
    return {.program = "NOUN", .exercise = "Page 2 - Exercise #1", .right = 2, .total = 3,
            .grade = "That's not too bad.",
            .answers = {{.text = "+", .counted = true, .item = "dog", .expected = "+"},
                        {.text = "-", .counted = false, .item = "tree", .expected = "+"},
                        {.text = "+", .counted = true, .item = "car", .expected = "+"}}};
}

// What a student may type, commas, quotes, pipes, backslashes and formula starts included.
ExerciseResult awkward_result() {
    // The joining bar and the backslash occur inside answers, so they come back whole only if
    // joining escapes them. The last text is empty and must still count as a fourth answer.
    return {.program = "PRONOUN", .exercise = "Page 15 - Review Exercise B", .right = 1, .total = 4,
            .grade = "You got 1 correct.  However, you missed 3. You should go back.",
            .answers = {{.text = "=SUM(A1)", .counted = true, .item = "1. Ruth", .expected = "noun"},
                        {.text = "a, \"b\"", .counted = false, .item = "2. |x", .expected = "pro\\noun"},
                        {.text = " | x\\|", .counted = false, .item = "3. her", .expected = "pronoun"},
                        {.text = "", .counted = false, .item = "4. they", .expected = "pronoun"}}};
}

// A word list's round of practice: two answers, one that found no word, and a word not found.
ExerciseResult list_round() {
    return {.program = "NOUN", .exercise = "Page 3 - Exercise #2", .right = 1, .total = 2,
            .grade = "1 of the 2 you missed is right now.",
            .answers = {{.text = "sea", .counted = true, .item = "sea", .expected = "sea"},
                        {.text = "x", .counted = false}},
            .not_found = {"land"},
            .round = 2};
}

// right and total are left unset: the tests take a total of 0 as the sign of an exercise without a
// score.
ExerciseResult rewriting_result() {
    ExerciseResult r{.program = "NOUN", .exercise = "Page 6 - Exercise #4"};
    for (int k = 1; k <= 10; ++k) r.sentences.push_back("Sentence " + std::to_string(k) + ".");
    // The second of ten sentences: it holds a bar of its own, and a backslash close to the bar
    // that joins it to the third, where a wrong escape would split or merge sentences.
    r.sentences[1] = "@home, \"quoted\" | piped \\ ";
    // An empty sentence in the middle must keep its place, or the later ones would move up.
    r.sentences[4] = "";
    return r;
}

TEST(RecordLine, EveryKindReadsBackAsItWasKept) {
    for (const ExerciseResult& r : {drill_result(), awkward_result(), list_round(), rewriting_result()}) {
        SCOPED_TRACE(r.exercise);
        const std::string line = record_line(r, "Ann \"Nan\" Lee, 4B", "2026-12-25 10:31:07");
        ASSERT_TRUE(line.ends_with("\r\n"));
        EXPECT_EQ(line.find('\n'), line.size() - 1);  // one line, whatever was typed
        // Only the LF is cut off here. The CR stays, as it does when a file is split at '\n', and
        // the parser must accept it.
        auto row = parse_record_line(std::string_view(line).substr(0, line.size() - 1));
        ASSERT_TRUE(row.has_value()) << line;
        EXPECT_EQ(row->date, "2026-12-25 10:31:07");
        EXPECT_EQ(row->student, "Ann \"Nan\" Lee, 4B");
        EXPECT_EQ(row->program, r.program);
        EXPECT_EQ(row->exercise, r.exercise);
        EXPECT_EQ(row->round, r.round);
        EXPECT_EQ(row->grade, r.grade);
        EXPECT_EQ(row->answers, r.answers);
        EXPECT_EQ(row->not_found, r.not_found);
        EXPECT_EQ(row->sentences, r.sentences);
        // Without a score the right cell is written empty, and it must come back as absent, not as
        // 0.
        if (r.total > 0) {
            EXPECT_EQ(row->right, r.right);
            EXPECT_EQ(row->total, r.total);
        } else {
            EXPECT_FALSE(row->right.has_value());
        }
    }
}

TEST(RecordLine, CellsAreQuotedAndNoneCanStartAFormula) {
    // Fourteen cells, with the two numbers unquoted. The guard goes before a whole cell: "+ | - |
    // +" gets one apostrophe at its start, and the "-" inside gets none.
    EXPECT_EQ(record_line(drill_result(), "=cmd", "2026-12-25 10:31:07"),
              "\"2026-12-25 10:31:07\",\"'=cmd\",\"NOUN\",\"Page 2 - Exercise #1\",\"\",2,3,"
              "\"That's not too bad.\",\"'+ | - | +\",\"YNY\",\"dog | tree | car\",\"'+ | + | +\",\"\",\"\"\r\n");
    // Round 2 is written as "practice 2". The second answer found no word, so its item and
    // expected text are empty, and "sea | " keeps the place of both.
    EXPECT_EQ(record_line(list_round(), "", "2026-12-25 10:31:07"),
              "\"2026-12-25 10:31:07\",\"\",\"NOUN\",\"Page 3 - Exercise #2\",\"practice 2\",1,2,"
              "\"1 of the 2 you missed is right now.\",\"sea | x\",\"YN\",\"sea | \",\"sea | \",\"land\",\"\"\r\n");
    // A rewriting exercise has no score: its right and total cells stay empty.
    EXPECT_NE(record_line(rewriting_result(), "", "2026-12-25 10:31:07").find("\"Page 6 - Exercise #4\",\"\",,,"),
              std::string::npos);
}

TEST(RecordLine, EveryFormulaStartIsGuardedAndTakenOffAgain) {
    // The apostrophe is in the list because it is the guard itself: "'1+1" must be written as
    // "''1+1", or reading would take off the student's own apostrophe.
    for (const char* start : {"=", "+", "-", "@", "'"}) {
        const std::string typed = std::string(start) + "1+1";
        ExerciseResult r = drill_result();
        r.answers[1].text = typed;
        r.answers[1].item = typed;
        r.grade = typed;
        const std::string line = record_line(r, typed, "2026-12-25 10:31:07");
        EXPECT_NE(line.find("\"'" + typed), std::string::npos) << line;  // the student's cell and the grade
        EXPECT_EQ(line.find(",\"" + typed), std::string::npos) << line;   // no cell starts with it bare
        const auto row = parse_record_line(std::string_view(line).substr(0, line.size() - 2));
        ASSERT_TRUE(row) << line;
        EXPECT_EQ(row->student, typed);
        EXPECT_EQ(row->grade, typed);
        EXPECT_EQ(row->answers[1].item, typed);  // inside a joined cell: only the cell's start is guarded
        EXPECT_EQ(row->answers[1].text, typed);
    }
    // A quote inside a cell is doubled, so that it does not end the cell.
    EXPECT_EQ(csv_cell("a\"b"), "\"a\"\"b\"");
}

// Ten cells instead of fourteen: the round, the items, the expected texts and the words not found
// are absent, and the reader must fill them with defaults.
TEST(RecordLine, TheEarlierFormatStillReads) {
    EXPECT_TRUE(is_record_header(kFirstRecordHeader));
    // A header line may still carry the CR of its line end.
    EXPECT_TRUE(is_record_header(std::string(kRecordHeader) + "\r"));
    EXPECT_FALSE(is_record_header("date,student"));
    const auto row = parse_record_line(
        "\"2026-12-25 10:31:07\",\"Ann\",\"NOUN\",\"Page 2 - Exercise #1\",2,3,\"That's not too bad.\","
        "\"'+ | - | +\",\"YNY\",\"\"");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->round, 0);
    EXPECT_EQ(row->right, 2);
    ASSERT_EQ(row->answers.size(), 3u);
    // The guard is gone from the first answer's cell, and item and expected stay empty, since this
    // layout has no cells for them.
    EXPECT_EQ(row->answers[1], (RecordedAnswer{.text = "-", .counted = false}));
    const auto rewriting = parse_record_line(
        "\"2026-12-25 10:31:07\",\"\",\"NOUN\",\"Page 6 - Exercise #4\",,,\"\",\"\",\"\",\"One. | Two.\"");
    ASSERT_TRUE(rewriting.has_value());
    EXPECT_EQ(rewriting->sentences, (std::vector<std::string>{"One.", "Two."}));
}

TEST(RecordLine, DamagedLinesAreRefused) {
    const std::string good = record_line(drill_result(), "Ann", "2026-12-25 10:31:07");
    const std::string_view bare = std::string_view(good).substr(0, good.size() - 2);
    ASSERT_TRUE(parse_record_line(bare));
    // Cutting five characters removes the last two empty cells and the comma between them, which
    // leaves a line of neither length; the added "x" makes a fifteenth cell. The header lines are
    // no rows either.
    for (std::string bad : {std::string("garbage"), std::string(), std::string(bare.substr(0, bare.size() - 5)),
                            std::string(bare) + ",\"x\"", std::string(kRecordHeader), std::string(kFirstRecordHeader)}) {
        EXPECT_FALSE(parse_record_line(bad)) << bad;
    }
    // Changes the first place where `from` occurs in a copy of the good line. `from` must occur
    // there: otherwise find gives npos and replace throws std::out_of_range.
    auto changed = [&](std::string_view from, std::string_view to) {
        std::string s(bare);
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Each change breaks one rule that ties the cells together or fixes their form: 4 right of 3,
    // three Y against 2 right, two marks or two items for three answers, an empty program. A round
    // cell needs the word "practice" and a number from 1 up.
    for (std::string bad : {changed(",2,3,", ",4,3,"), changed(",2,3,", ",x,3,"), changed("YNY", "YYY"),
                            changed("YNY", "YN"), changed("2026-12-25", "25.12.2026"), changed("\"NOUN\"", "\"\""),
                            changed("'+ | - | +", "'+ | -"), changed("dog | tree | car", "dog | tree"),
                            changed("\"\",2,3", "\"practice\",2,3"), changed("\"\",2,3", "\"practice 0\",2,3"),
                            changed("\"\",2,3", "\"round 1\",2,3")})
        EXPECT_FALSE(parse_record_line(bad)) << bad;
}

}  // namespace
}  // namespace zeb
