// The noun lesson's word lists: twenty nouns to find in a paragraph.
#include "lessons/noun/word_lists.hpp"

#include <string>

#include "lessons/exercise_forms.hpp"

namespace zeb {
namespace noun {

namespace {

// Numbers 8 and 9 form a group apart from 10 to 14: they start one column further right and are
// one column narrower, so both groups end at the same place (28 + 6 = 27 + 7 = 34). The four
// groups cover 1 to 20 without a gap, and the longest, 1 to 7, takes rows 15 to 21 when each
// number has a row. The vector is built at start-up and the exercises below read it, so it must
// stay above them: objects in one source file are initialised in the order of their definitions.
const std::vector<NumberedColumn> kPrompts{
    {.first = 1, .last = 7, .column = 4, .row = 15, .number_width = 6},
    {.first = 8, .last = 9, .column = 28, .row = 15, .number_width = 6},
    {.first = 10, .last = 14, .column = 27, .row = 17, .number_width = 7},
    {.first = 15, .last = 20, .column = 53, .row = 15, .number_width = 7}};

// The sentence picks have a constant of the same name and wording in their own unnamed namespace.
// The two are separate, so new wording has to be put in both.
constexpr std::string_view kGoBack = "You should go back to page one and study nouns again.";

// "Left" and "right" hold because the summaries put the correct answers at column 1 and the
// student's at column 30. The three rows leave one row empty above the lists: a heading on row 2
// ends on row 4, and its lists start on row 6.
const SummaryHeading kSummaryHeading{
    "          The correct answers are in white on the left.  Your ",
    "          answers are in black on the right.  Compare the two",
    "          lists carefully to see what you missed."};

// The extra exercises keep the summary one row higher, so that the bottom row is
// free for the lesson's prompt.
const Summary kExtraSummary{
    .bands = {},
    .heading_row = 1,
    .heading = kSummaryHeading,
    .correct = {{.first = 1, .last = 20, .column = 1, .row = 5, .number_width = 11}},
    .answers = {{.first = 1, .last = 20, .column = 30, .row = 5, .number_width = 2}}};

// Builds the directions screen that comes before an extra exercise's paragraph. The first row has
// no indent because it is written to follow the heading, which ends in two blanks; the others
// bring five. The heading is joined from a temporary string, and a view of that would dangle once
// the expression ends, so the text goes through forms::lasting before it is kept. The title comes
// without its full stop, which is added here.
InstructionScreen extra_instructions(std::string_view title) {
    return {
        .text = {.heading = {.column = 1, .row = 4,
                             .text = forms::lasting("     " + std::string(title) + ".  ")},
                 .heading_colour = BLACK,
                 .rows = {{"The paragraph on the next screen holds twenty nouns."},
                          {"     List them after the numbers below the paragraph, in any order.  Type"},
                          {"     one noun beside each number and press {Enter.}  You will not be able"},
                          {"     to change an answer after you press {Enter.}  If a noun is used more"},
                          {"     than once, list it each time it is used."}}},
        .bands = {},
        .prompt = {.colours = {.text = YELLOW, .background = BLUE},
                   .pieces = {{.column = 1, .row = 15,
                               .text = "     When you understand the directions, type N for NEXT screen."}}}};
}

// The red band leaves one row free above and below a paragraph of seven rows: the text takes rows
// 5 to 11 and the band rows 4 to 12. An eighth row would use up the lower margin and a ninth would
// leave the band. The page has no instructions because extra_instructions gives them a screen of
// their own. The row views must point to text that outlives the record, as string literals do.
ParagraphScreen extra_page(std::vector<std::string_view> rows) {
    return {.fill = {.text = YELLOW, .background = BLUE},
            .instructions = std::nullopt,
            .bands = {{.rows = {.first = 4, .last = 12}, .colours = {.text = WHITE, .background = RED}}},
            .paragraph = {.column = 1, .row = 5, .rows = std::move(rows)}};
}

// Stands on row 25, one row lower than in Exercise 2, because the grade of an extra exercise may
// start on row 23 and need row 24 too. The title is made a std::string first, since a string
// literal and a string_view cannot be joined with +.
Prompt extra_z_prompt(std::string_view title) {
    return {.colours = {.text = GREEN, .background = BLUE},
            .pieces = {{.column = 1, .row = 25,
                        .text = forms::lasting("        Type Z for a summary of your work on " +
                                               std::string(title) + ".")}}};
}

// The argument is the first row of the grades that need two rows; the others stay on row 23. With
// 22 such a grade takes rows 22 and 23 and leaves row 24 for the Z prompt; with 23 it takes rows
// 23 and 24, and the prompt has to be on row 25.
GradeLines grade_from(int two_row_first) {
    return {.ladder = kTwentyAnswers,
            .go_back = kGoBack,
            .background = BLUE,
            .indent = 8,
            .row = 23,
            .some_row = two_row_first,
            .lowest_row = two_row_first};
}

}  // namespace

// This exercise has no directions screen, so the directions share the page with the paragraph: six
// rows from row 2 end on row 7, just above the red band. The five rows of the paragraph, 9 to 13,
// leave that band a margin row on each side, and the second band holds the numbers. The expected
// nouns stand in reading order with one entry for each use, so "Jesus" is there four times; a
// change to the paragraph must keep the count at twenty to fit the prompts and the summary. The
// summary lists run from row 6 to row 25.
const WordListExercise kExercise2List{
    .instructions = std::nullopt,
    .page = {
        .fill = {.text = YELLOW, .background = BLUE},
        .instructions = Instructions{
            .heading = {.column = 1, .row = 2, .text = "     Exercise 2  -  "},
            .heading_colour = MAGENTA,
            .rows = {{"There are twenty nouns in the following paragraph."},
                     {"     List the nouns after the numbers below.  It does not matter"},
                     {"     whether your answers are in order or not in order.  Just list"},
                     {"     a noun beside each number and press {Enter.  }You will not be"},
                     {"     able to change an answer after you press {Enter.  }Do not list"},
                     {"{     he, them, him, and who.  He, them, him, and who }are pronouns.", GREEN}}},
        .bands = {{.rows = {.first = 8, .last = 14}, .colours = {.text = WHITE, .background = RED}},
                  {.rows = {.first = 15, .last = 23}, .colours = {.text = YELLOW, .background = BLUE}}},
        .paragraph = {
            .column = 1,
            .row = 9,
            .rows = {"     When Jesus lived on the earth, he often walked beside the sea in",
                     "   Galilee.  Many men and women followed him along the roads and through the",
                     "   fields of Israel.  Jesus healed many people who had diseases.  The",
                     "   Pharisees questioned him, but Jesus called Peter, James and John to",
                     "   follow him as disciples.  Then Jesus went with them through the land."}}},
    .prompts = kPrompts,
    .listed = {"Jesus", "earth", "sea", "Galilee", "men", "women", "roads", "fields", "Israel",
               "Jesus", "people", "diseases", "Pharisees", "Jesus", "Peter", "James", "John",
                "disciples", "Jesus", "land"},
    .grade = grade_from(22),
    .z_prompt = {.colours = {.text = GREEN, .background = BLUE},
                 .pieces = {{.column = 1, .row = 24,
                             .text = "        Type Z for a summary of your work on Exercise 2."}}},
    .summary = {
        .bands = {},
        .heading_row = 2,
        .heading = kSummaryHeading,
        .correct = {{.first = 1, .last = 20, .column = 1, .row = 6, .number_width = 11}},
        .answers = {{.first = 1, .last = 20, .column = 30, .row = 6, .number_width = 2}}}};

// A noun is listed again for each use, spelled as it stands in the paragraph: "Lightning" three
// times with a capital where it opens a sentence, and once as "lightning" inside one. With
// "nitrogen" and "thunderstorms" twice each, fifteen different nouns make the twenty entries.
const WordListExercise kExtraExercise1List{
    .instructions = extra_instructions("Extra Exercise 1"),
    .page = extra_page({"          Many people are afraid of thunderstorms.  Lightning can",
                        "        be dangerous during a storm, but lightning also helps the",
                        "        soil.  Lightning puts a lot of nitrogen into the ground.",
                        "        Nitrogen is a natural fertilizer that makes grass and",
                        "        leaves grow.  Lightning is a useful thing in nature, even",
                        "        though it sometimes starts fires.  So thunderstorms can be",
                        "        a real blessing."}),
    .prompts = kPrompts,
    .listed = {"people", "thunderstorms", "Lightning", "storm", "lightning", "soil", "Lightning",
               "lot", "nitrogen", "ground", "Nitrogen", "fertilizer", "grass", "leaves",
                "Lightning", "thing", "nature", "fires", "thunderstorms", "blessing"},
    .grade = grade_from(23),
    .z_prompt = extra_z_prompt("Extra Exercise 1"),
    .summary = kExtraSummary};

// Repeats count here too: "athlete" is listed four times, "confidence" and "anger" twice each, and
// twelve other nouns once, which makes twenty. "will" is in the list because the paragraph uses it
// as a noun, in "a strong will".
const WordListExercise kExtraExercise2List{
    .instructions = extra_instructions("Extra Exercise 2"),
    .page = extra_page({"          A good athlete must have confidence.  Some people give",
                        "        in to anger, but a calm athlete keeps a clear mind.  Good",
                        "        coordination, strength and poise come from experience and",
                        "        from a strong will.  These things are the qualities that",
                        "        build confidence.  With them, an athlete can do well.  A",
                        "        wise athlete never lets emotion, anger or fear decide the",
                        "        contest."}),
    .prompts = kPrompts,
    .listed = {"athlete", "confidence", "people", "anger", "athlete", "mind", "coordination",
               "strength", "poise", "experience", "will", "things", "qualities", "confidence",
                "athlete", "athlete", "emotion", "anger", "fear", "contest"},
    .grade = grade_from(23),
    .z_prompt = extra_z_prompt("Extra Exercise 2"),
    .summary = kExtraSummary};

}  // namespace noun

}  // namespace zeb
