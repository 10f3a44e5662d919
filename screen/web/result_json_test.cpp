/*
 * Compares whole JSON strings for a scored drill and a rewriting exercise, so a change in field
 * order or spacing fails as well as a wrong value.
 */
#include "screen/web/result_json.hpp"

#include <gtest/gtest.h>

namespace zeb::web {
namespace {

TEST(ResultJson, EveryFieldOfTheContractAndTextEscaped) {
    // The second answer holds a quote, a backslash and a control byte, one for each kind of
    // escape.
    const ExerciseResult drill{.program = "NOUN", .exercise = "Page 2 - Exercise #1", .right = 1, .total = 2,
                               .grade = "You need to study again from page 1.",
                               .answers = {{"+", true}, {"say \"no\" \\ \x01", false}}};
    EXPECT_EQ(result_json(drill),
              "{\"program\":\"NOUN\",\"exercise\":\"Page 2 - Exercise #1\",\"right\":1,\"total\":2,"
              "\"grade\":\"You need to study again from page 1.\","
              "\"answers\":[{\"text\":\"+\",\"counted\":true},{\"text\":\"say \\\"no\\\" \\\\ \\u0001\",\"counted\":false}],"
              "\"sentences\":[]}");
    // Fields not set here must still appear, as 0, "" or []. An empty sentence keeps its place,
    // and the slash stays unescaped.
    const ExerciseResult rewriting{.program = "NOUN", .exercise = "Page 6 - Exercise #4",
                                   .sentences = {"One.", "", "Three </script>"}};
    EXPECT_EQ(result_json(rewriting),
              "{\"program\":\"NOUN\",\"exercise\":\"Page 6 - Exercise #4\",\"right\":0,\"total\":0,"
              "\"grade\":\"\",\"answers\":[],\"sentences\":[\"One.\",\"\",\"Three </script>\"]}");
}

}  // namespace
}  // namespace zeb::web
