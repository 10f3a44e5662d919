/*
 * Tests the JSON reader, the record file built from kept results, and the class report. Expected
 * values come mostly from the record's own functions, such as record_line and class_report_text,
 * so the tests hold the bridge to the same output as those functions. The class test reads fixture
 * files from the source tree through ZEB_SOURCE_DIR.
 */
#include "screen/web/record_bridge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screen/record_format.hpp"
#include "screen/web/json_value.hpp"

namespace zeb::web {
namespace {

namespace fs = std::filesystem;

TEST(JsonValue, ReadsWhatThePageKeepsAndRefusesTheRest) {
    const auto v = parse_json(R"( {"a": "x\"\\\/\n\u00e9\ud83d\ude00", "n": -12, "t": true, "f": false, "z": null,
                                   "list": [1, "two", {"three": []}]} )");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->text_of("a"), "x\"\\/\n\xc3\xa9\xf0\x9f\x98\x80");
    EXPECT_EQ(v->int_of("n"), -12);
    EXPECT_TRUE(v->bool_of("t"));
    // The fallback is true, so a false here must have been read from the text.
    EXPECT_FALSE(v->bool_of("f", true));
    EXPECT_EQ(v->field("z")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(v->field("list")->items.size(), 3u);
    EXPECT_EQ(v->text_of("missing", "none"), "none");
    // A field of the wrong type gives the fallback, just as a missing one does.
    EXPECT_EQ(v->int_of("a", 7), 7);
    // Among these are lone halves of a surrogate pair, an unknown escape, a raw line feed inside a
    // string, trailing commas and text after the value. 1.5 is valid JSON, yet this reader refuses
    // it.
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "\"\\ud800\"", "\"\\udc00\"", "\"\\x\"", "\"a\nb\"",
                            "nul", "1e999", "1.5", "[1] 2", "{\"a\":1,}"})
        EXPECT_FALSE(parse_json(bad)) << bad;
    // Depth 30 is accepted and 40 refused; the exact limit between them is not pinned here.
    EXPECT_FALSE(parse_json(std::string(40, '[') + std::string(40, ']')));  // too deep
    EXPECT_TRUE(parse_json(std::string(30, '[') + std::string(30, ']')));
    EXPECT_EQ(json_string("a\"b\\c\x01"), "\"a\\\"b\\\\c\\u0001\"");
}

TEST(RecordBridge, ThePagesFileIsTheRecordsOwnLines) {
    const ExerciseResult drill{.program = "NOUN", .exercise = "Page 2 - Exercise #1", .right = 1, .total = 2,
                               .grade = "That's not too bad.",
                               .answers = {{.text = "+", .counted = true, .item = "dog", .expected = "+"},
                                           {.text = "say \"|\" \\", .counted = false, .item = "tree", .expected = "+"}},
                               .round = 1};
    // Four kept results, of which two survive: the second has an empty program, and the third has
    // a date with a T and a zone instead of the local form. The last leaves out "round" and
    // "not_found" and is still accepted.
    const std::string kept =
        R"([{"program":"NOUN","exercise":"Page 2 - Exercise #1","right":1,"total":2,"round":1,)"
        R"("grade":"That's not too bad.","answers":[{"text":"+","counted":true,"item":"dog","expected":"+"},)"
        R"({"text":"say \"|\" \\","counted":false,"item":"tree","expected":"+"}],"not_found":[],"sentences":[],)"
        R"("date":"2027-01-04 15:50:23"},)"
        R"({"program":"","exercise":"x","date":"2027-01-04 15:50:23"},)"
        R"({"program":"NOUN","exercise":"y","right":1,"total":2,"date":"2027-01-04T15:50:23.123Z"},)"
        R"({"program":"NOUN","exercise":"Page 6 - Exercise #4","right":0,"total":0,"grade":"","answers":[],)"
        R"("sentences":["One.","Two."],"date":"2027-01-04 16:00:00"}])";
    ExerciseResult rewriting{.program = "NOUN", .exercise = "Page 6 - Exercise #4", .sentences = {"One.", "Two."}};
    EXPECT_EQ(page_record_file(kept, "José"),
              std::string(kByteOrderMark) + std::string(kRecordHeader) + "\r\n" +
                  record_line(drill, "José", "2027-01-04 15:50:23") +
                  record_line(rewriting, "José", "2027-01-04 16:00:00"));
    EXPECT_EQ(page_record_file("not json", ""), std::string(kByteOrderMark) + std::string(kRecordHeader) + "\r\n");
    // Wrong form, month 13, hour 24, missing seconds, a letter among the digits, and nothing at
    // all.
    for (const char* date : {"2027-01-04T15:50:23.123Z", "2027-13-04 15:50:23", "2027-01-04 24:00:00", "2027-01-04 15:50",
                             "2027-01-04 15:50:2x", ""})
        EXPECT_EQ(kept_record_date(date), "") << date;
    EXPECT_EQ(kept_record_date("2027-12-31 23:59:60"), "2027-12-31 23:59:60");
}

// Binary mode keeps the \r\n line ends as they are stored on every platform.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RecordBridge, TheClassViewCountsAsTheReportDoes) {
    ClassFiles files;
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(fs::path(ZEB_SOURCE_DIR) / "tests/fixtures/class")) paths.push_back(e.path());
    // Directory order is unspecified, and the damage messages follow the order of the add calls,
    // so the paths are sorted first.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) files.add(p.stem().string(), read_all(p));
    files.add("cut", std::string(kRecordHeader) + "\r\n\"2027-01-04 09:00:00\",\"Kim\"");
    EXPECT_EQ(files.damaged(), (std::vector<std::string>{"grammar-record-Fay: line 3 is damaged and is left out",
                                                         "cut: line 2 is damaged and is left out"}));
    const ClassReport r = files.report();
    // This count and the numbers below depend on the fixture files; adding or changing one there
    // means working them out again.
    EXPECT_EQ(r.results, 15);
    const std::string json = class_report_json(files);
    const auto v = parse_json(json);
    ASSERT_TRUE(v.has_value()) << json;
    // Reading the report back shows that its line breaks and quotes survive the escaping.
    EXPECT_EQ(v->text_of("text"), class_report_text(r));
    EXPECT_EQ(v->text_of("csv"), class_report_csv(r));
    EXPECT_EQ(v->field("missed")->items[0].text_of("item"), "tree");
    EXPECT_EQ(v->field("missed")->items[0].int_of("students"), 5);
    EXPECT_EQ(v->field("exercises")->items[0].int_of("first_mean"), 81);
}

}  // namespace
}  // namespace zeb::web
