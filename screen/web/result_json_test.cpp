/*
 * Compares result_json's output with whole expected strings, so a change in field order, spacing
 * or escaping fails here even when the JSON would mean the same. Between them the cases cover a
 * scored drill, an exercise with only sentences, and a numbered round.
 */
#include "screen/web/result_json.hpp"

#include <gtest/gtest.h>

namespace zeb::web {
namespace {

TEST(ResultJson, EveryFieldOfTheContractAndTextEscaped) {
    const ExerciseResult drill{.program = "NOUN", .exercise = "Page 2 - Exercise #1", .right = 1, .total = 2,
                               .grade = "You need to study again from page 1.",
                               .answers = {{"+", true, "dog", "+"}, {"say \"no\" \\ \x01", false, "tree", "+"}}};
    EXPECT_EQ(result_json(drill),
              "{\"program\":\"NOUN\",\"exercise\":\"Page 2 - Exercise #1\",\"right\":1,\"total\":2,"
              "\"grade\":\"You need to study again from page 1.\","
              "\"answers\":[{\"text\":\"+\",\"counted\":true,\"item\":\"dog\",\"expected\":\"+\"},"
              "{\"text\":\"say \\\"no\\\" \\\\ \\u0001\",\"counted\":false,\"item\":\"tree\",\"expected\":\"+\"}],"
              "\"sentences\":[],\"not_found\":[],\"round\":0}");
    // An empty sentence keeps its place in the list, and the slash in the closing tag is left
    // unescaped. Scores and round that are not set come out as 0.
    const ExerciseResult rewriting{.program = "NOUN", .exercise = "Page 6 - Exercise #4",
                                   .sentences = {"One.", "", "Three </script>"}};
    EXPECT_EQ(result_json(rewriting),
              "{\"program\":\"NOUN\",\"exercise\":\"Page 6 - Exercise #4\",\"right\":0,\"total\":0,"
              "\"grade\":\"\",\"answers\":[],\"sentences\":[\"One.\",\"\",\"Three </script>\"],"
              "\"not_found\":[],\"round\":0}");
}

// A word list's second round: an answer that found no word names no item, and the
// words still not found follow the answers.
TEST(ResultJson, APracticeRoundCarriesItsNumberAndTheWordsNotFound) {
    const ExerciseResult round{.program = "NOUN", .exercise = "Page 3 - Exercise #2", .right = 1, .total = 3,
                               .answers = {{"Peter", true, "Peter", "Peter"}, {"walked", false, "", ""}},
                               .not_found = {"sea", "Galilee \"x\""}, .round = 2};
    // The quotes in the second word show that not_found is escaped like the other text.
    EXPECT_EQ(result_json(round),
              "{\"program\":\"NOUN\",\"exercise\":\"Page 3 - Exercise #2\",\"right\":1,\"total\":3,\"grade\":\"\","
              "\"answers\":[{\"text\":\"Peter\",\"counted\":true,\"item\":\"Peter\",\"expected\":\"Peter\"},"
              "{\"text\":\"walked\",\"counted\":false,\"item\":\"\",\"expected\":\"\"}],"
              "\"sentences\":[],\"not_found\":[\"sea\",\"Galilee \\\"x\\\"\"],\"round\":2}");
}

}  // namespace
}  // namespace zeb::web
