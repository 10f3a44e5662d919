// Whole student sessions in a real terminal: every entry of each lesson run to its
// end, a session across the programs, pasted and stray keys, a resize mid-answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/e2e/student.hpp"
#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

const std::string kTablePrompt = "Type the letter of your choice.";
const std::string kDrillPrompt = "     Type N for NEXT page;  I for Index.  ";

// The answer keys, in the order of the sentences or of the paragraph.
const Answers kNounExercise2{"Jesus", "earth", "sea", "Galilee", "men", "women", "roads",
                             "fields", "Israel", "Jesus", "people", "diseases", "Pharisees",
                             "Jesus", "Peter", "James", "John", "disciples", "Jesus", "land"};
const Answers kNounExtra1{"people", "thunderstorms", "Lightning", "storm", "lightning",
                          "soil", "Lightning", "lot", "nitrogen", "ground", "Nitrogen",
                          "fertilizer", "grass", "leaves", "Lightning", "thing", "nature",
                          "fires", "thunderstorms", "blessing"};
const Answers kNounExtra2{"athlete", "confidence", "people", "anger", "athlete", "mind",
                          "coordination", "strength", "poise", "experience", "will", "things",
                          "qualities", "confidence", "athlete", "athlete", "emotion", "anger",
                          "fear", "contest"};
const Answers kExercise3{"Jesus", "God", "Joseph", "Mary", "Bethlehem", "John", "Peter",
                         "Lazarus", "Peter", "Jairus", "Israel", "Galilee", "Cana",
                         "Bethsaida", "Bartimaeus", "Jesus", "Capernaum", "Jordan",
                         "Nicodemus", "Christ"};
const Answers kExtra3{"pizza", "house", "Arnold", "Mr. Dravik", "George Oltmar", "Monica",
                      "Mary", "dream", "Harrisburg", "time", "school", "meeting", "horse",
                      "June", "names", "splinter", "song", "Ted", "people", "Hershey Park"};
const Answers kReviewA{"time", "God", "heavens", "earth", "God", "light", "light", "water",
                       "earth", "God", "land", "water", "God", "animals", "birds", "Adam",
                       "existence", "God", "power", "faith", "word", "world", "goodness",
                       "kindness", "love"};

Answers reversed(Answers a) {
    std::reverse(a.begin(), a.end());
    return a;
}

Answers upper_case(Answers a) {
    for (std::string& s : a)
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return a;
}

// `answers` with those at the given places (counted from 1) replaced.
Answers with(Answers a, std::initializer_list<std::pair<int, const char*>> changes) {
    for (const auto& [place, text] : changes) a[static_cast<std::size_t>(place - 1)] = text;
    return a;
}

// Ten sentences as a student might retype them; the fourth left empty.
Answers ten_sentences(const std::string& what) {
    Answers lines;
    for (int k = 1; k <= 10; ++k) lines.push_back(k == 4 ? "" : what + " sentence " + std::to_string(k) + ".");
    return lines;
}

// The listing screen of a rewriting exercise shows answer k on row 4+k from column 8.
void expect_listing(const VideoMemory& v, const Answers& lines) {
    for (int k = 1; k <= 10; ++k) {
        std::string number = (k < 10 ? " " : "") + std::to_string(k) + ".  ";
        EXPECT_TRUE(has_text(v, 3, 4 + k, number + lines[static_cast<std::size_t>(k - 1)], WHITE, BLUE)) << k;
    }
}

// The footnote screens, each with its first row and its return prompt in place.
void read_footnotes(Student& s, const std::string& enter) {
    struct Note {
        int column;  // of "NOTE:"
        int indent;  // of the return prompt
    };
    const Note notes[] = {{13, 19}, {23, 29}, {13, 19}, {12, 18}, {13, 19}};
    std::vector<VideoMemory> screens = s.footnotes(enter, "BcDeF");
    for (std::size_t i = 0; i < screens.size(); ++i) {
        EXPECT_TRUE(has_text(screens[i], notes[i].column, 6, "NOTE:  ", GREEN, RED)) << i;
        EXPECT_TRUE(has_text(screens[i], notes[i].indent + 1, 22, "Type R to RETURN.", LIGHTBLUE, RED)) << i;
    }
    VideoMemory table = s.press("r", kTablePrompt);
    EXPECT_TRUE(has_text(table, 1, 1, std::string(80, ' ')));
}

// The noun lesson from its table: A to H along the N chain, the footnotes, then L
// to N along the chain of the extra exercises; the table is showing at the end.
void noun_lesson(Student& s) {
    VideoMemory page1 = s.press("a", "Type N for NEXT screen.");
    EXPECT_TRUE(has_text(page1, 15, 17, "1a. ", WHITE, BLUE));
    EXPECT_TRUE(has_text(page1, 23, 24, "    Type N for NEXT screen.    ", GREEN, RED));
    VideoMemory page1b = s.press("n", "I for INDEX.");
    EXPECT_TRUE(has_text(page1b, 1, 24, "     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX.", GREEN, BLUE));

    // Exercise 1: all ten right.
    VideoMemory drill = s.drill("n", "++-+--++-+", kDrillPrompt);
    EXPECT_TRUE(has_text(drill, 1, 17, "     Excellent!  Excellent!  Excellent!", LIGHTBLUE, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 18, "     Your number correct is 10.  Your number wrong is 0.", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 24, kDrillPrompt, GREEN, BLUE));

    // Exercise 2: in any order; a full stop and a trailing blank count nothing.
    Answers ex2 = with(reversed(kNounExercise2), {{2, "John."}, {20, "Jesus "}});
    Outcome e2 = s.word_list("n", ex2, "or I for INDEX.", false);
    EXPECT_TRUE(has_text(e2.graded, 1, 23, "        Very good work!  You got 18 correct and only missed 2.", BLACK, BLUE));
    EXPECT_TRUE(has_text(e2.graded, 1, 24, "        Type Z for a summary of your work on Exercise 2.", GREEN, BLUE));
    EXPECT_TRUE(has_text(e2.last, 10, 6, " 1.  Jesus", WHITE, BLUE));
    EXPECT_TRUE(has_text(e2.last, 10, 25, "20.  land", WHITE, BLUE));
    EXPECT_TRUE(has_text(e2.last, 30, 6, " 1.  land", BLACK, BLUE));
    EXPECT_TRUE(has_text(e2.last, 30, 7, " 2.  John.", BLACK, BLUE));
    EXPECT_TRUE(has_text(e2.last, 30, 25, "20.  Jesus ", BLACK, BLUE));
    EXPECT_TRUE(has_text(e2.last, 59, 17, "When you are ready,", GREEN, BLUE));
    EXPECT_TRUE(has_text(e2.last, 59, 19, "type N for NEXT page", GREEN, BLUE));
    EXPECT_TRUE(has_text(e2.last, 59, 21, "or I for INDEX.", GREEN, BLUE));

    VideoMemory page4 = s.press("n", "To continue, type N for NEXT page; type I for INDEX.");
    EXPECT_TRUE(has_text(page4, 6, 24, "To continue, type N for NEXT page; type I for INDEX.  ", GREEN, BLUE));

    // Exercise 3: case matters, so the eight names typed in small letters are wrong.
    Answers ex3 = kExercise3;
    for (int k : {2, 4, 6, 8, 10, 12, 14, 16})
        ex3[static_cast<std::size_t>(k - 1)][0] = static_cast<char>(ex3[static_cast<std::size_t>(k - 1)][0] - 'A' + 'a');
    Outcome e3 = s.sentence_pick("n", Directions::next, ex3, "or I for INDEX.");
    EXPECT_TRUE(has_text(e3.graded, 1, 2, " 1.  The anointed one is called jesus.", YELLOW, BLUE));
    EXPECT_TRUE(has_text(e3.graded, 1, 21, "20.  The title meaning", YELLOW, BLUE));
    EXPECT_TRUE(has_text(e3.graded, 23, 21, " anointed one", RED, BLUE));
    EXPECT_TRUE(has_text(e3.graded, 60, 3, " 2. god", WHITE, BLACK));
    EXPECT_TRUE(has_text(e3.graded, 1, 22, "       You are getting some of these.  You missed 8,", BLACK, BLUE));
    EXPECT_TRUE(has_text(e3.graded, 1, 23, "       but you got 12 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(e3.graded, 1, 24, "       Type Z for a summary of your work on Exercise 3.", GREEN, BLUE));
    EXPECT_TRUE(has_text(e3.last, 10, 6, " 1.  Jesus", WHITE, BLUE));
    EXPECT_TRUE(has_text(e3.last, 28, 7, " 2.  god", BLACK, BLUE));
    EXPECT_TRUE(has_text(e3.last, 28, 25, "20.  Christ", BLACK, BLUE));
    EXPECT_TRUE(has_text(e3.last, 59, 19, "type N for NEXT ", GREEN, BLUE));

    // Exercise 4, then on with N to the review page.
    Answers rewritten = ten_sentences("Anna Lee wrote this");
    VideoMemory listing = s.rewriting("n", rewritten);
    expect_listing(listing, rewritten);
    EXPECT_TRUE(has_text(listing, 1, 17, "     For a printout of you answers, turn your printer on and", WHITE, RED));
    EXPECT_TRUE(has_text(listing, 1, 21, "     To continue without printing, type N. ", WHITE, MAGENTA));
    EXPECT_TRUE(has_text(listing, 6, 24, "To return to INDEX, type I.  ", GREEN, RED));
    EXPECT_TRUE(is_blank(listing, 23, LIGHTGRAY));

    VideoMemory page7 = s.press("n", "To continue, type N.  To return the INDEX, type I.");
    EXPECT_TRUE(has_text(page7, 10, 23, "To continue, type N.  To return the INDEX, type I.", GREEN, RED));
    EXPECT_TRUE(is_blank(page7, 22, RED));
    EXPECT_TRUE(is_blank(page7, 24, RED));

    // Review Exercise A: God a sixth time counts nothing; case does not matter.
    Answers review = with(kReviewA, {{16, "adam"}, {10, "GOD"}, {25, "God"}});
    Outcome ra = s.review("n", review);
    EXPECT_TRUE(has_text(ra.graded, 1, 20, "       Very good work!  You got 24 correct and only missed 1.", BLACK, RED));
    EXPECT_TRUE(has_text(ra.graded, 3, 23, "     Type Z for a summary of your work on the review exercise. ", GREEN, RED));
    EXPECT_TRUE(has_text(ra.last, 10, 7, "1.  time", WHITE, BLUE));
    EXPECT_TRUE(has_text(ra.last, 40, 7, "    16.  Adam", WHITE, BLUE));
    EXPECT_TRUE(has_text(ra.last, 24, 7, " 1.  time", BLACK, BLUE));
    EXPECT_TRUE(has_text(ra.last, 60, 7, "16.  adam", BLACK, BLUE));
    EXPECT_TRUE(has_text(ra.last, 60, 16, "25.  God", BLACK, BLUE));
    EXPECT_TRUE(has_text(ra.last, 5, 24, "Type I for INDEX. ", GREEN, BLUE));
    EXPECT_TRUE(s.ignores("nz"));
    s.press("i", kTablePrompt);

    read_footnotes(s, "i");

    // Extra Exercise 1: eleven right; a word typed more often than it stands counts once.
    Answers extra1 = kNounExtra1;
    const char* misses[] = {"Lightning.", "grass ", "fire", "rain", "cloud", "thunder", "storms", "people", "soil"};
    for (int k = 12; k <= 20; ++k) extra1[static_cast<std::size_t>(k - 1)] = misses[k - 12];
    Outcome x1 = s.word_list("l", extra1, "Type N for NEXT page;  I for Index.");
    EXPECT_TRUE(has_text(x1.graded, 1, 23, "        You got 11 correct.  However, you missed 9.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x1.graded, 1, 24, "        You should go back to page one and study nouns again.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x1.graded, 1, 25, "        Type Z for a summary of your work on Extra Exercise 1.", GREEN, BLUE));
    EXPECT_TRUE(has_text(x1.last, 1, 1, "          The correct answers are in white on the left.  Your", WHITE, BLUE));
    EXPECT_TRUE(has_text(x1.last, 10, 5, " 1.  people", WHITE, BLUE));
    EXPECT_TRUE(has_text(x1.last, 30, 24, "20.  soil", BLACK, BLUE));
    EXPECT_TRUE(has_text(x1.last, 1, 25, "         Type N for NEXT page;  I for Index.  ", GREEN, BLUE));

    // Extra Exercise 2, all in capitals.
    Outcome x2 = s.word_list("n", upper_case(kNounExtra2), "Type N for NEXT page;  I for Index.");
    EXPECT_TRUE(has_text(x2.graded, 1, 23, "        That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x2.last, 30, 5, " 1.  ATHLETE", BLACK, BLUE));

    // Extra Exercise 3, all right; after it only I leads on.
    Outcome x3 = s.sentence_pick("n", Directions::next, kExtra3, "Type I for Index.");
    EXPECT_TRUE(has_text(x3.graded, 1, 23, "       That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x3.graded, 1, 24, "       Type Z for a summary of your work on Extra Exercise 3.", GREEN, BLUE));
    EXPECT_TRUE(has_text(x3.last, 10, 8, " 4.  Mr. Dravik", WHITE, BLUE));
    EXPECT_TRUE(has_text(x3.last, 28, 24, "20.  Hershey Park", BLACK, BLUE));
    EXPECT_TRUE(has_text(x3.last, 1, 25, "         Type I for Index.  ", GREEN, BLUE));
    EXPECT_TRUE(s.ignores("n"));
    s.press("i", kTablePrompt);
}

// The program has ended with status 0 and left the terminal as the user had it.
void expect_clean_exit(TmuxTerminal& term) {
    ASSERT_EQ(term.wait_for_exit(), 0);
    EXPECT_EQ(term.stty_after(), term.stty_before());
    EXPECT_TRUE(term.wait_for_text("user shell screen"));
}

TEST(SessionTerminal, EveryEntryOfTheNounLesson) {
    DriveTree drives;
    TmuxTerminal term(drives.program('A', "NOUN.EXE").string());
    Student s(term);
    s.see(kTablePrompt);
    noun_lesson(s);
    term.type("k");
    expect_clean_exit(term);
}

}  // namespace
}  // namespace zeb::test
