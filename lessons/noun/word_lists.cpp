// The noun lesson's word lists: twenty nouns to find in a paragraph.
#include "lessons/noun/word_lists.hpp"

#include "lessons/entries.hpp"

namespace zeb {
namespace noun {

namespace {

// The dots of the prompts stand in columns 10, 34 and 60.
const std::vector<NumberedColumn> kPrompts{
    {1, 7, 4, 15, 6}, {8, 9, 28, 15, 6}, {10, 14, 27, 17, 7}, {15, 20, 53, 15, 7}};

constexpr std::string_view kGoBack = "You should go back to page one and study nouns again.";

const SummaryHeading kSummaryHeading{
    "          The correct answers are in white on the left.  Your ",
    "          answers are in black on the right.  Compare the two",
    "          lists carefully to see what you missed."};

// The extra exercises keep the summary one row higher, so that row 25 is free
// for the lesson's prompt.
const Summary kExtraSummary{{}, 1, kSummaryHeading, {{1, 20, 1, 5, 11}}, {{1, 20, 30, 5, 2}}};

InstructionScreen extra_instructions(std::string_view heading) {
    return {
        {{1, 4, heading},
         BLACK,
         {{"The paragraph on the next screen holds twenty nouns."},
          {"     List them after the numbers below the paragraph, in any order.  Type"},
          {"     one noun beside each number and press {Enter.}  You will not be able"},
          {"     to change an answer after you press {Enter.}  If a noun is used more"},
          {"     than once, list it each time it is used."}}},
        {},
        {{YELLOW, BLUE},
         {{1, 15, "     When you understand the directions, type N for NEXT screen."}}}};
}

ParagraphScreen extra_page(std::vector<std::string_view> rows) {
    return {{YELLOW, BLUE}, std::nullopt, {{4, 9, {WHITE, RED}}}, {1, 5, std::move(rows)}};
}

Prompt extra_z_prompt(std::string_view text) { return {{GREEN, BLUE}, {{1, 25, text}}}; }

const WordListGrade kExtraGrade{8, 23, BLUE, std::nullopt, kGoBack};

}  // namespace

const WordListExercise kExercise2List{
    std::nullopt,
    {{YELLOW, BLUE},
     Instructions{
         {1, 2, "     Exercise 2  -  "},
         MAGENTA,
         {{"There are twenty nouns in the following paragraph."},
          {"     List the nouns after the numbers below.  It does not matter"},
          {"     whether your answers are in order or not in order.  Just list"},
          {"     a noun beside each number and press {Enter.  }You will not be"},
          {"     able to change an answer after you press {Enter.  }Do not list"},
          {"{     he, them, him, and who.  He, them, him, and who }are pronouns.", GREEN}}},
     {{8, 7, {WHITE, RED}}, {15, 9, {YELLOW, BLUE}}},
     {1,
      9,
      {"     When Jesus lived on the earth, he often walked beside the sea in",
       "   Galilee.  Many men and women followed him along the roads and through the",
       "   fields of Israel.  Jesus healed many people of their diseases.  The",
       "   Pharisees questioned him, but Jesus called Peter, James and John to",
       "   become his disciples.  Then Jesus went with them through all the land."}}},
    kPrompts,
    {{"jesus", 4}, {"sea"}, {"men"}, {"earth"}, {"galilee"}, {"women"}, {"roads"},
     {"fields"}, {"israel"}, {"people"}, {"diseases"}, {"pharisees"}, {"peter"}, {"james"},
     {"john"}, {"disciples"}, {"land"}},
    {"Jesus", "earth", "sea", "Galilee", "men", "women", "roads", "fields", "Israel", "Jesus",
     "people", "diseases", "Pharisees", "Jesus", "Peter", "James", "John", "disciples", "Jesus",
     "land"},
    {8, 22, BLUE, std::nullopt, kGoBack},
    {{GREEN, BLUE}, {{1, 24, "        Type Z for a summary of your work on Exercise 2."}}},
    {{}, 2, kSummaryHeading, {{1, 20, 1, 6, 11}}, {{1, 20, 30, 6, 2}}}};

const WordListExercise kExtraExercise1List{
    extra_instructions("     Extra Exercise 1.  "),
    extra_page({"          Many people are afraid of thunderstorms.  Lightning can",
                "        be dangerous during a storm, but lightning also helps the",
                "        soil.  Lightning puts a lot of nitrogen into the ground.",
                "        Nitrogen is a natural fertilizer that makes grass and",
                "        leaves grow.  Lightning is a useful thing in nature, even",
                "        though it sometimes starts fires.  So thunderstorms can be",
                "        a real blessing."}),
    kPrompts,
    {{"people"}, {"thunderstorms", 2}, {"lightning", 4}, {"storm"}, {"soil"}, {"lot"},
     {"nitrogen", 2}, {"ground"}, {"fertilizer"}, {"grass"}, {"leaves"}, {"thing"},
     {"nature"}, {"fires"}, {"blessing"}},
    {"people", "thunderstorms", "Lightning", "storm", "lightning", "soil", "Lightning", "lot",
     "nitrogen", "ground", "Nitrogen", "fertilizer", "grass", "leaves", "Lightning", "thing",
     "nature", "fires", "thunderstorms", "blessing"},
    kExtraGrade,
    extra_z_prompt("        Type Z for a summary of your work on Extra Exercise 1."),
    kExtraSummary};

const WordListExercise kExtraExercise2List{
    extra_instructions("     Extra Exercise 2.  "),
    extra_page({"          A good athlete must have confidence.  Some people give",
                "        in to anger, but a calm athlete keeps a clear mind.  Good",
                "        coordination, strength and poise come from experience and",
                "        from a strong will.  These things are the qualities that",
                "        build confidence.  With them, an athlete can do well.  A",
                "        wise athlete never lets emotion, anger or fear decide the",
                "        contest."}),
    kPrompts,
    {{"people"}, {"confidence", 2}, {"athlete", 4}, {"contest"}, {"mind"}, {"coordination"},
     {"anger", 2}, {"strength"}, {"poise"}, {"experience"}, {"will"}, {"things"},
     {"qualities"}, {"emotion"}, {"fear"}},
    {"athlete", "confidence", "people", "anger", "athlete", "mind", "coordination", "strength",
     "poise", "experience", "will", "things", "qualities", "confidence", "athlete", "athlete",
     "emotion", "anger", "fear", "contest"},
    kExtraGrade,
    extra_z_prompt("        Type Z for a summary of your work on Extra Exercise 2."),
    kExtraSummary};

}  // namespace noun

void noun::exercise_2(Console& con) { run_word_list_exercise(con, noun::kExercise2List); }
void noun::extra_exercise_1(Console& con) { run_word_list_exercise(con, noun::kExtraExercise1List); }
void noun::extra_exercise_2(Console& con) { run_word_list_exercise(con, noun::kExtraExercise2List); }

}  // namespace zeb
