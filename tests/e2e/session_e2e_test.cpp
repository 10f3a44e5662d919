// Whole student sessions in a real terminal: every entry of each lesson run to its
// end, sittings from the main menu through each lesson and back, pasted and stray
// keys, a resize mid-answer.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <fstream>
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

const Answers kPronounExercise6{"He", "he", "it", "he", "him", "his", "He", "They", "he", "his",
                                "His", "our", "He", "I", "he", "he", "them", "others", "it", "They"};
const Answers kExercise7{"others", "he", "His", "He", "His", "his", "He", "him", "him", "He",
                         "He", "anyone", "his", "him", "he", "others", "He", "him", "he", "himself"};
const Answers kExtra4{"everyone", "our", "we", "We", "our", "us", "All", "we", "them", "us",
                      "us", "We", "us", "our", "we", "us", "those", "their", "Nothing", "They"};
const Answers kExtra5{"themselves", "Some", "Others", "their", "their", "Many", "they", "them",
                      "themselves", "some", "Others", "many", "What", "you", "Everybody", "I",
                      "you", "most", "you", "you"};
const Answers kExtra6{"you", "yours", "mine", "This", "Who", "others", "It", "Everybody", "Nobody",
                      "Whose", "I", "whom", "more", "his", "Either", "I", "someone", "these",
                      "Whatever", "her"};
const Answers kReviewB{"noun", "noun", "noun", "pronoun", "pronoun", "noun", "pronoun", "noun",
                       "noun", "noun", "noun", "pronoun", "noun", "pronoun", "pronoun", "noun",
                       "noun", "noun", "pronoun", "noun"};
const Answers kAdjectiveExercise10{"excellent", "much", "younger", "One", "big", "seaworthy",
                                   "old", "faithful", "bold", "outspoken", "leadership", "twelve",
                                   "dozen", "sandy", "three", "many", "deep", "righteous",
                                   "Godlike", "new"};
const Answers kExercise11{"Christian", "good", "holy", "evil", "dark", "bad", "good", "wonderful",
                          "abundant", "painful", "thankful", "blessed", "virgin", "false",
                          "counterfeit", "genuine", "glorious", "new", "Easter", "resurrection"};
const Answers kExtra7{"high", "beautiful", "awesome", "this", "prettiest", "red", "adequate",
                      "light", "first", "seven", "library", "That", "enjoyable", "new", "hugh",
                      "white", "delicious", "deep", "math", "open"};
const Answers kExtra8{"state", "favorite", "avian", "second", "average", "That", "Every", "easy",
                      "tall", "push", "riding", "pleasant", "wonderful", "cedar", "nice",
                      "gigantic", "exceptional", "new", "baseball", "highest"};
const Answers kExtra9{"picket", "alfalfa", "ridiculous", "abundant", "adjustable", "blank",
                      "lovely", "Those", "no", "paper", "belligerent", "borrowed", "That",
                      "telephone", "surprise", "flat", "what", "windy", "gospel", "battered"};
const Answers kReviewC{"adjective", "noun", "pronoun", "adjective", "noun", "adjective", "noun",
                       "noun", "pronoun", "noun", "noun", "pronoun", "noun", "noun", "noun",
                       "noun", "adjective", "adjective", "noun", "adjective"};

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

Answers lower_case(Answers a) {
    for (std::string& s : a)
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return a;
}

// `answers` with the last `count` of them wrong.
Answers missing_last(Answers a, int count) {
    for (int k = 0; k < count; ++k) a[a.size() - 1 - static_cast<std::size_t>(k)] = "wrong";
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
    s.press("r", kTablePrompt);
}

// The noun lesson from its table: A to H along the N chain, the footnotes, then L
// to N along the chain of the extra exercises; the table is showing at the end.
void noun_lesson(Student& s) {
    VideoMemory page1 = s.press("a", "Type N for NEXT screen.");
    EXPECT_TRUE(has_text(page1, 15, 17, "1a. ", WHITE, BLUE));
    EXPECT_TRUE(has_text(page1, 23, 24, "    Type N for NEXT screen.    ", GREEN, RED));
    VideoMemory page1b = s.press("n", "I for INDEX.");
    // P goes back to the first screen, whose N leads to the second again.
    EXPECT_TRUE(same_picture(s.press("p", "Type N for NEXT screen."), page1));
    EXPECT_TRUE(same_picture(s.press("n", "I for INDEX."), page1b));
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

// The pronoun lesson from its table: A to F along the N chain (with Review B after
// page 14), G on its own, the footnotes, then K to M along the extra chain.
// `look_at_lists`: R on page 14, through the two list screens and back.
void pronoun_lesson(Student& s, bool look_at_lists) {
    VideoMemory page9 = s.press("a", "Type N for NEXT screen.");
    EXPECT_TRUE(has_text(page9, 15, 24, "               Type N for NEXT screen.               ", GREEN, RED));
    VideoMemory lists = s.press("n", "or type P for PREVIOUS screen.");
    EXPECT_TRUE(has_text(lists, 21, 6, "I, me, mine, my, myself,", YELLOW, RED));
    VideoMemory others = s.press("n", "type I for INDEX.");
    // P on the third screen goes back to the second, not to the first.
    EXPECT_TRUE(same_picture(s.press("p", "or type P for PREVIOUS screen."), lists));
    s.press("n", "type I for INDEX.");
    EXPECT_TRUE(has_text(others, 6, 24, "          type I for INDEX.", GREEN, BLUE));

    // Exercise 5: items 3 and 9 wrong, each explained on its own row.
    VideoMemory drill = s.drill("n", "++++--++++", kDrillPrompt);
    EXPECT_TRUE(has_text(drill, 17, 7, "No, it is the name of a person.  ", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 50, 7, "\"Jim\" ", RED, BLUE));
    EXPECT_TRUE(has_text(drill, 17, 8, "Yes, you are correct!", WHITE, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 17, "     Very good job!", LIGHTBLUE, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 18, "     Your number correct is 8.  Your number wrong is 2.", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 24, kDrillPrompt, GREEN, BLUE));

    // Exercise 6: "i" counts as "I"; a ninth "he" counts nothing.
    Answers ex6 = with(kPronounExercise6, {{14, "i"}, {18, "he"}});
    Outcome e6 = s.word_list("n", ex6, "or I for INDEX.");
    EXPECT_TRUE(has_text(e6.graded, 1, 23, "     Very good work!  You got 19 correct and only missed 1.", BLACK, RED));
    EXPECT_TRUE(has_text(e6.graded, 59, 18, " Type Z for a        ", GREEN, BLUE));
    EXPECT_TRUE(has_text(e6.graded, 59, 20, " work on Exercise 6. ", GREEN, BLUE));
    EXPECT_TRUE(has_text(e6.last, 10, 19, "14.  I", WHITE, BLUE));
    EXPECT_TRUE(has_text(e6.last, 30, 19, "14.  i", BLACK, BLUE));
    EXPECT_TRUE(has_text(e6.last, 59, 19, "type N for NEXT page", GREEN, BLUE));

    // Exercise 7 in capitals: case does not matter in this lesson.
    Outcome e7 = s.sentence_pick("n", Directions::offer_then_next, upper_case(kExercise7), "or I for INDEX.");
    EXPECT_TRUE(has_text(e7.graded, 60, 4, " 3. HIS", WHITE, BLACK));
    EXPECT_TRUE(has_text(e7.graded, 1, 23, "     That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(e7.graded, 1, 24, "     Type Z for a summary of your work on Exercise 7.", GREEN, BLUE));
    EXPECT_TRUE(has_text(e7.last, 1, 3, "          answers are in black on the right. Compare the two", WHITE, BLUE));
    EXPECT_TRUE(has_text(e7.last, 10, 8, " 3.  His", WHITE, BLUE));
    EXPECT_TRUE(has_text(e7.last, 30, 8, " 3.  HIS", BLACK, BLUE));
    EXPECT_TRUE(has_text(e7.last, 59, 19, "type N for NEXT ", GREEN, BLUE));

    Answers rewritten = ten_sentences("They rewrote this");
    VideoMemory listing = s.rewriting("n", rewritten);
    expect_listing(listing, rewritten);
    EXPECT_TRUE(has_text(listing, 6, 17, "     For a printout of your answers, turn your printer on and", WHITE, RED));
    EXPECT_TRUE(has_text(listing, 1, 21, "          To continue without printing, type N. ", WHITE, MAGENTA));
    EXPECT_TRUE(has_text(listing, 1, 24, "          To return to INDEX, type I.", WHITE, LIGHTGRAY));

    VideoMemory page14 = s.press("n", "To review the lists of pronouns");
    EXPECT_TRUE(has_text(page14, 1, 20, "  To review the lists of pronouns type R for review.  Or type C ", GREEN, MAGENTA));
    if (look_at_lists) {
        s.press("r", "Type N for NEXT screen.");
        s.press("n", "Type R to return.");
        EXPECT_TRUE(same_picture(s.press("r", "To review the lists of pronouns"), page14));
    }
    EXPECT_TRUE(s.ignores("ni"));

    // Review exercise B straight after page 14: eleven right; "pronoun " with a
    // trailing blank is wrong, other capitals are not.
    Answers review = with(missing_last(kReviewB, 8), {{4, "Pronoun"}, {5, "PRONOUN"}, {7, "pronoun "}});
    Outcome rb = s.review("c", review);
    EXPECT_TRUE(has_text(rb.graded, 1, 21, "       You got 11 correct.  However, you missed 9.", BLACK, RED));
    EXPECT_TRUE(has_text(rb.graded, 1, 22, "       You should go back to page nine and study pronouns again.", BLACK, RED));
    EXPECT_TRUE(has_text(rb.graded, 3, 23, "     Type Z for a summary of your work on the review exercise. ", GREEN, RED));
    EXPECT_TRUE(is_blank(rb.last, 1, RED));
    EXPECT_TRUE(is_blank(rb.last, 7, RED));
    EXPECT_TRUE(has_text(rb.last, 1, 13, "     4.  pronoun", WHITE, BLUE));
    EXPECT_TRUE(has_text(rb.last, 20, 16, " 7.  pronoun ", BLACK, BLUE));
    EXPECT_TRUE(has_text(rb.last, 40, 19, "20.  noun", WHITE, BLUE));
    EXPECT_TRUE(has_text(rb.last, 60, 19, "20.  wrong", BLACK, BLUE));
    EXPECT_TRUE(has_text(rb.last, 5, 22, "Type I for INDEX. ", GREEN, BLUE));
    s.press("i", kTablePrompt);

    // G: Review exercise B alone, all right; its top rung is indented five blanks.
    Outcome rb2 = s.review("g", kReviewB);
    EXPECT_TRUE(has_text(rb2.graded, 1, 21, "     That is excellent work.  You got all 20 correct.", BLACK, RED));
    s.press("i", kTablePrompt);

    read_footnotes(s, "h");

    // The extra exercises: offer, twenty answers of at most eleven letters, lower grade.
    Outcome x4 = s.sentence_pick("k", Directions::offer, missing_last(kExtra4, 8), "or I for INDEX.");
    EXPECT_TRUE(has_text(x4.graded, 1, 23, "     You are getting some of these.  You missed 8,", BLACK, BLUE));
    EXPECT_TRUE(has_text(x4.graded, 1, 24, "     but you got 12 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x4.graded, 1, 25, "     Type Z for a summary of your work on Extra Exercise 4.", GREEN, BLUE));
    EXPECT_TRUE(has_text(x4.last, 1, 1, "          The correct answers are in white on the left.  Your", WHITE, BLUE));
    EXPECT_TRUE(has_text(x4.last, 10, 5, " 1.  everyone", WHITE, BLUE));
    EXPECT_TRUE(has_text(x4.last, 30, 24, "20.  wrong", BLACK, BLUE));
    EXPECT_TRUE(has_text(x4.last, 59, 19, "type N for NEXT page", GREEN, BLUE));

    // "Some" is not "their"; the summary lists the key.
    Outcome x5 = s.sentence_pick("n", Directions::offer, with(missing_last(kExtra5, 15), {{4, "Some"}}), "or I for INDEX.");
    EXPECT_TRUE(has_text(x5.graded, 1, 23, "     You got 4 correct.  However, you missed 16.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x5.graded, 1, 24, "     You should go back to page nine and study pronouns again.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x5.last, 10, 8, " 4.  their", WHITE, BLUE));
    EXPECT_TRUE(has_text(x5.last, 30, 8, " 4.  Some", BLACK, BLUE));

    // An answer of exactly eleven letters is kept and shown whole; only I leads on.
    Outcome x6 = s.sentence_pick("n", Directions::offer, with(kExtra6, {{8, "Everybodyyy"}}), "type I for INDEX.");
    EXPECT_TRUE(has_text(x6.graded, 1, 23, "     Very good work!  You got 19 correct and only missed 1.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x6.last, 30, 12, " 8.  Everybodyyy", BLACK, BLUE));
    EXPECT_TRUE(has_text(x6.last, 59, 17, "When you are ready,", GREEN, BLUE));
    EXPECT_TRUE(has_text(x6.last, 59, 19, "type I for INDEX.", GREEN, BLUE));
    EXPECT_TRUE(s.ignores("n"));
    s.press("i", kTablePrompt);
}

// The adjective lesson from its table: A to G along the N chain, the footnotes,
// then K to M along the extra chain.
void adjective_lesson(Student& s) {
    s.press("a", "Type N for NEXT page.");
    s.press("n", "Type N for NEXT screen.");
    VideoMemory page16 = s.press("n", "Type N for NEXT page;  I for Index.");
    EXPECT_TRUE(has_text(page16, 1, 22, "          Type N for NEXT page;  I for Index.  ", GREEN, BLUE));

    // Exercise 9, all wrong: the counts reach row 24 and the screen scrolls once.
    VideoMemory drill = s.drill("n", "--+-++--+-", kDrillPrompt);
    EXPECT_TRUE(has_text(drill, 1, 1, "     Exercise 9  ", MAGENTA, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 22, "     You need to study again from page 16.", LIGHTBLUE, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 23, "     Your number correct is 0.  Your number wrong is 10.", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 24, kDrillPrompt, GREEN, BLUE));

    Outcome e10 = s.word_list("n", missing_last(lower_case(kAdjectiveExercise10), 4), "or I for INDEX.");
    EXPECT_TRUE(has_text(e10.graded, 1, 23, "       That is good work.  You got 16 correct and missed 4.", BLACK, RED));
    EXPECT_TRUE(has_text(e10.graded, 1, 24, "       Type Z for a summary of your work on Exercise 10. ", GREEN, RED));
    EXPECT_TRUE(has_text(e10.last, 11, 9, " 4.  One", WHITE, BLUE));
    EXPECT_TRUE(has_text(e10.last, 31, 9, " 4.  one", BLACK, BLUE));
    EXPECT_TRUE(has_text(e10.last, 59, 21, "or I for INDEX.", GREEN, BLUE));

    // Exercise 11 after its lead-in, in small letters: "christian" is right.
    Outcome e11 = s.sentence_pick("n", Directions::lead_in, missing_last(lower_case(kExercise11), 6), "or I for INDEX.");
    EXPECT_TRUE(has_text(e11.graded, 60, 2, " 1. christian     ", WHITE, BLACK));
    EXPECT_TRUE(has_text(e11.graded, 1, 23, "       You did well.  You got 14 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(e11.graded, 1, 24, "       Type Z for a summary of your work on Exercise 11.", GREEN, BLUE));
    EXPECT_TRUE(has_text(e11.last, 11, 6, " 1.  Christian", WHITE, BLUE));
    EXPECT_TRUE(has_text(e11.last, 31, 6, " 1.  christian", BLACK, BLUE));
    EXPECT_TRUE(has_text(e11.last, 59, 19, "type N for NEXT ", GREEN, BLUE));

    Answers rewritten = ten_sentences("An exciting");
    VideoMemory listing = s.rewriting("n", rewritten);
    expect_listing(listing, rewritten);
    EXPECT_TRUE(has_text(listing, 1, 17, "     For a printout of your answers, turn your printer on and", GREEN, RED));
    EXPECT_TRUE(has_text(listing, 1, 21, "     To continue without printing, type N. ", GREEN, MAGENTA));
    EXPECT_TRUE(has_text(listing, 6, 24, "To return to INDEX, type I.  ", GREEN, RED));

    VideoMemory page21 = s.press("n", "Type N for NEXT page;  I for Index.");
    EXPECT_TRUE(has_text(page21, 1, 24, "          Type N for NEXT page;  I for Index.  ", GREEN, MAGENTA));

    // Review exercise C with eleven right: the lowest rung is its first row alone.
    Outcome rc = s.review("n", missing_last(kReviewC, 9));
    EXPECT_TRUE(is_blank(rc.graded, 21, RED));
    EXPECT_TRUE(has_text(rc.graded, 1, 22, "       You got 11 correct.  However, you missed 9.", BLACK, RED));
    EXPECT_TRUE(has_text(rc.graded, 1, 23, "       Type Z for a summary of your work on the review exercise. ", GREEN, RED));
    EXPECT_TRUE(has_text(rc.last, 1, 10, "     1.  adjective", WHITE, BLUE));
    EXPECT_TRUE(has_text(rc.last, 22, 10, " 1.  adjective", BLACK, BLUE));
    EXPECT_TRUE(has_text(rc.last, 60, 19, "20.  wrong", BLACK, BLUE));
    EXPECT_TRUE(has_text(rc.last, 32, 22, "Type I for INDEX. ", GREEN, BLUE));
    s.press("i", kTablePrompt);

    read_footnotes(s, "h");

    Outcome x7 = s.sentence_pick("k", Directions::next, kExtra7, "or I for INDEX.");
    EXPECT_TRUE(has_text(x7.graded, 1, 23, "       That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x7.graded, 1, 25, "       Type Z for a summary of your work on Extra Exercise 7.", GREEN, BLUE));
    EXPECT_TRUE(has_text(x7.last, 11, 5, " 1.  high", WHITE, BLUE));
    EXPECT_TRUE(has_text(x7.last, 31, 24, "20.  open", BLACK, BLUE));

    Outcome x8 = s.sentence_pick("n", Directions::next, missing_last(kExtra8, 2), "or I for INDEX.");
    EXPECT_TRUE(has_text(x8.graded, 1, 23, "       Very good work!  You got 18 correct and only missed 2.", BLACK, BLUE));

    Outcome x9 = s.sentence_pick("n", Directions::next, missing_last(kExtra9, 7), "type I for INDEX.");
    EXPECT_TRUE(has_text(x9.graded, 1, 23, "       You are getting some of these.  You missed 7,", BLACK, BLUE));
    EXPECT_TRUE(has_text(x9.graded, 1, 24, "       but you got 13 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(x9.graded, 1, 25, "       Type Z for a summary of your work on Extra Exercise 9.", GREEN, BLUE));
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

TEST(SessionTerminal, EveryEntryOfThePronounLesson) {
    DriveTree drives;
    TmuxTerminal term(drives.program('A', "PRONOUN.EXE").string());
    Student s(term);
    s.see(kTablePrompt);
    pronoun_lesson(s, false);
    term.type("j");
    expect_clean_exit(term);
}

TEST(SessionTerminal, EveryEntryOfTheAdjectiveLesson) {
    DriveTree drives;
    TmuxTerminal term(drives.program('A', "ADJECTIVE.EXE").string());
    Student s(term);
    s.see(kTablePrompt);
    adjective_lesson(s);
    term.type("J");
    expect_clean_exit(term);
}

// A sitting from the main menu: ZEB started as the student starts it, at its menu.
// Each sitting below goes from there into one lesson and back, so that the three
// run side by side; together they are a whole sitting through Chapter 1.
const std::string kChapter1 = "B.  Chapter 1  -  Noun, Pronoun, and Adjective";

struct Sitting {
    DriveTree drives;
    TmuxTerminal term{drives.program('A', "ZEB.EXE").string()};
    Student s{term};
    Sitting() { s.see(kChapter1); }

    // `chapter` (b or B) opens the Chapter 1 menu, where `number` starts a lesson
    // whose table shows `first_entry`.
    void start_lesson(const std::string& chapter, const std::string& number, const std::string& first_entry) {
        s.press(chapter, "RETURN TO MAIN MENU");
        s.press(number, first_entry);
    }

    // The lesson's main-menu entry starts ZEB again, which leaves row 25 as the
    // lesson painted it.
    VideoMemory back_to_menu(const std::string& key) {
        VideoMemory menu = s.press(key, kChapter1);
        EXPECT_TRUE(is_blank(menu, 25, BLUE));
        EXPECT_TRUE(has_text(menu, 14, 23, "Type the ", GREEN, BLUE));
        return menu;
    }

    void leave() {
        term.type("d");
        expect_clean_exit(term);
        EXPECT_FALSE(find_text(term.screen(), "Chapter").has_value());
    }
};

TEST(SessionTerminal, FromTheMainMenuThroughTheNounLessonAndBack) {
    Sitting sitting;
    sitting.start_lesson("b", "1", "Page 1   -  Nouns defined");
    noun_lesson(sitting.s);
    sitting.back_to_menu("j");
    sitting.leave();
}

TEST(SessionTerminal, FromTheMainMenuThroughThePronounLessonAndBack) {
    Sitting sitting;
    sitting.start_lesson("B", "2", "Page  9  -  Pronouns defined");
    pronoun_lesson(sitting.s, true);
    sitting.back_to_menu("i");
    sitting.leave();
}

// The adjective lesson, then Chapter 2 from the second disk: the preposition
// lesson's main-menu entry leads back to the main menu.
TEST(SessionTerminal, FromTheMainMenuThroughTheAdjectiveLessonAndChapterTwo) {
    Sitting sitting;
    Student& s = sitting.s;
    sitting.start_lesson("b", "3", "Page 16  -  Adjectives defined");
    adjective_lesson(s);
    sitting.back_to_menu("I");

    s.press("c", "5.  Interjection");
    s.press("3", "Place Disk #2 in Drive 2 and then type R for READY.");
    s.press("r", "Page 39  -  Prepositions defined");
    s.press("j", kChapter1);
    sitting.leave();
}

// Opens the noun lesson in a terminal of its own, at its table.
struct NounLesson {
    DriveTree drives;
    TmuxTerminal term;
    Student s{term};
    explicit NounLesson(const TmuxTerminal::Options& options = {})
        : term(drives.program('A', "NOUN.EXE").string(), options) {
        s.see(kTablePrompt);
    }
};

// Twenty lines, two of them longer than an answer holds, then a Z for the grade
// screen, then a long tail of keys that the next screens would act on; pasted by
// the terminal (line ends as CR) or sent as one burst of keys (line ends as LF).
class PastedBlock : public ::testing::TestWithParam<bool> {};

TEST_P(PastedBlock, FillsOneAnswerALineAndTheRestIsDiscarded) {
    NounLesson lesson;
    Student& s = lesson.s;
    s.open("c");
    s.see("There are twenty nouns in the following paragraph.");

    Answers lines = with(kNounExercise2, {{3, "sea and the people in it"}, {7, "roads, fields, Israel!"}});
    std::string block;
    for (const std::string& line : lines) block += line + "\n";
    block += "z\n";
    for (int i = 0; i < 300; ++i) block += "nIi\nJesus\n";
    if (GetParam()) lesson.term.paste(block);
    else lesson.term.type(block);

    VideoMemory summary = s.see("or I for INDEX.");
    EXPECT_TRUE(has_text(summary, 30, 6, " 1.  Jesus", BLACK, BLUE));
    EXPECT_TRUE(has_text(summary, 30, 8, " 3.  sea and the people ", BLACK, BLUE));
    EXPECT_TRUE(is_blank(summary, 8, BLUE, 54, 58));
    EXPECT_TRUE(has_text(summary, 30, 12, " 7.  roads, fields, Isra", BLACK, BLUE));
    EXPECT_TRUE(is_blank(summary, 12, BLUE, 54, 58));
    EXPECT_TRUE(has_text(summary, 30, 25, "20.  land", BLACK, BLUE));
    // The continue prompt still waits: nothing of the tail reached it.
    EXPECT_TRUE(has_text(summary, 59, 21, "or I for INDEX.", GREEN, BLUE));
    EXPECT_TRUE(same_picture(lesson.term.settled(std::chrono::milliseconds(1000)), summary));
    s.press("i", kTablePrompt);
}

std::string paste_name(const ::testing::TestParamInfo<bool>& p) { return p.param ? "Pasted" : "SentAsKeys"; }
INSTANTIATE_TEST_SUITE_P(SessionTerminal, PastedBlock, ::testing::Values(true, false), paste_name);

TEST(SessionTerminal, ControlKeysEscapesAndForeignLettersLeaveAnAnswerAlone) {
    NounLesson lesson;
    Student& s = lesson.s;
    s.open("e");
    s.see("type N for NEXT screen.");
    s.open("n");
    s.see("The anointed one is called jesus.");
    lesson.term.type("Jes");
    VideoMemory typed = s.look();
    ASSERT_TRUE(has_text(typed, 60, 2, " 1. Jes         ", WHITE, BLACK));

    // A clear-screen sequence, cursor and function keys, tabs, Ctrl letters (but not
    // Ctrl-C, which ends the program, Ctrl-Z, which stops it, nor those that are
    // Backspace or Enter; Ctrl-L draws the same screen again), and letters that no
    // PC key makes.
    for (const char* junk : {"\x1b[2J", "\x1b[H\x1b[0m", "\x1b[A\x1b[D", "\x1bOP\x1b[15~", "\t\t",
                             "\x01\x02\x05\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15",
                             "\x16\x17\x18\x19\x1c\x1d\x1e\x1f", "\xc3\xa9\xe2\x82\xac\xe6\x97\xa5"})
        lesson.term.type(junk);
    lesson.term.key("Escape");
    EXPECT_TRUE(same_picture(s.look(), typed));

    // The answer goes on from where it stood and is marked as typed.
    Answers rest(kExercise3.begin() + 1, kExercise3.end());
    lesson.term.type("us\r");
    Outcome out = s.answers_then_z(rest, "or I for INDEX.");
    EXPECT_TRUE(has_text(out.graded, 1, 23, "       That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 28, 6, " 1.  Jesus", BLACK, BLUE));
}

TEST(SessionTerminal, AResizeMidAnswerKeepsTheScreenAndTheAnswer) {
    NounLesson lesson;
    Student& s = lesson.s;
    s.open("c");
    s.see("There are twenty nouns in the following paragraph.");
    lesson.term.type("Jes");
    VideoMemory typed = s.look();
    ASSERT_TRUE(has_text(typed, 4, 15, "     1.  Jes", YELLOW, BLUE));

    lesson.term.resize(70, 20);
    s.see("at least 80 columns by 24 rows");
    lesson.term.type("xyz\rearth\r");  // not acted on while the notice shows
    s.look();
    lesson.term.resize(80, 25);
    EXPECT_TRUE(lesson.term.wait_for([&](const VideoMemory& v) { return bool(same_picture(v, typed)); }));

    lesson.term.type("us\r");
    Answers rest(kNounExercise2.begin() + 1, kNounExercise2.end());
    Outcome out = s.answers_then_z(rest, "or I for INDEX.");
    EXPECT_TRUE(has_text(out.graded, 1, 23, "        That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 30, 6, " 1.  Jesus", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 30, 7, " 2.  earth", BLACK, BLUE));
}

// Another program writes over the terminal (text, colours, a cleared screen, the
// cursor moved), around the screen too; Ctrl-L brings back every cell, and the
// answer goes on as if nothing had happened.
TEST(SessionTerminal, CtrlLDrawsEveryCellAgainMidAnswer) {
    TmuxTerminal::Options larger;
    larger.columns = 90;
    larger.rows = 28;
    NounLesson lesson(larger);
    Student& s = lesson.s;
    s.open("c");
    s.see("There are twenty nouns in the following paragraph.");
    lesson.term.type("Jes");
    VideoMemory typed = s.look();
    ASSERT_TRUE(has_text(typed, 4, 15, "     1.  Jes", YELLOW, BLUE));

    {
        std::ofstream tty(lesson.term.tty());
        tty << "\x1b[0m\x1b[2J\x1b[3;10H\x1b[1;33;41mmessage from another program"
            << "\x1b[28;86H\x1b[44mXXXX\x1b[1;1H\x1b[0mwall\x1b[20;40H";
    }
    ASSERT_TRUE(lesson.term.wait_for([](const VideoMemory& v) { return find_text(v, "another program").has_value(); }));
    ASSERT_FALSE(lesson.term.painted_around_the_screen().empty());

    lesson.term.key("C-l");
    EXPECT_TRUE(lesson.term.wait_for([&](const VideoMemory& v) { return bool(same_picture(v, typed)); }))
        << dump(lesson.term.screen());
    EXPECT_TRUE(lesson.term.painted_around_the_screen().empty());

    lesson.term.type("us\r");
    Answers rest(kNounExercise2.begin() + 1, kNounExercise2.end());
    Outcome out = s.answers_then_z(rest, "or I for INDEX.");
    EXPECT_TRUE(has_text(out.graded, 1, 23, "        That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 30, 6, " 1.  Jesus", BLACK, BLUE));
}

// Ctrl-Z in the middle of an answer gives the terminal back to the shell with its
// own modes; fg brings back the same screen, and the answer goes on with what was
// typed while the lesson was stopped.
TEST(SessionTerminal, CtrlZStopsMidAnswerAndFgBringsTheSameScreenBack) {
    TmuxTerminal::Options held;
    held.job_control = true;
    held.hold_stops = true;
    NounLesson lesson(held);
    Student& s = lesson.s;
    s.open("c");
    s.see("There are twenty nouns in the following paragraph.");
    lesson.term.type("Jes");
    VideoMemory typed = s.look();
    ASSERT_TRUE(has_text(typed, 4, 15, "     1.  Jes", YELLOW, BLUE));

    lesson.term.key("C-z");
    ASSERT_TRUE(lesson.term.wait_for_text("user shell screen"));
    ASSERT_TRUE(lesson.term.wait_for([&](const VideoMemory&) { return lesson.term.stty_when_stopped().size() == 1; }));
    EXPECT_EQ(lesson.term.stty_when_stopped()[0], lesson.term.stty_before());
    EXPECT_FALSE(find_text(lesson.term.screen(), "twenty nouns").has_value());

    lesson.term.type("u");  // typed while stopped: the shell is not reading
    lesson.term.fg();
    VideoMemory with_u = typed;
    with_u.at(typed.cursor_column(), typed.cursor_row()).ch = 'u';
    with_u.set_cursor(typed.cursor_column() + 1, typed.cursor_row());
    EXPECT_TRUE(lesson.term.wait_for([&](const VideoMemory& v) { return bool(same_picture(v, with_u)); }))
        << dump(lesson.term.screen());

    lesson.term.type("s\r");
    Answers rest(kNounExercise2.begin() + 1, kNounExercise2.end());
    Outcome out = s.answers_then_z(rest, "or I for INDEX.");
    EXPECT_TRUE(has_text(out.graded, 1, 23, "        That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 30, 6, " 1.  Jesus", BLACK, BLUE));
    s.press("i", kTablePrompt);
    lesson.term.type("k");
    expect_clean_exit(lesson.term);
    EXPECT_EQ(lesson.term.stty_when_stopped().size(), 1u);
}

// Stops come thick and fast while the student types, by Ctrl-Z and by signals
// from outside, and the shell continues the lesson each time at once: at every
// stop and after the end the terminal has the shell's modes, and no key is lost.
TEST(SessionTerminal, ABurstOfStopsWhileTypingLeavesTheShellsModes) {
    TmuxTerminal::Options jobs;
    jobs.job_control = true;
    NounLesson lesson(jobs);
    Student& s = lesson.s;
    s.open("c");
    s.see("There are twenty nouns in the following paragraph.");
    const int pid = lesson.term.program_pid();
    ASSERT_GT(pid, 0);
    for (std::size_t i = 0; i < kNounExercise2.size(); ++i) {
        const std::string& answer = kNounExercise2[i];
        lesson.term.type(answer.substr(0, 2));
        if (i % 2 == 0) lesson.term.key("C-z");
        else kill(pid, SIGTSTP);
        lesson.term.type(answer.substr(2) + "\r");
        kill(pid, SIGTSTP);
    }
    VideoMemory graded = s.see("Type Z for a");
    EXPECT_TRUE(has_text(graded, 1, 23, "        That is excellent work.  You got all 20 correct.", BLACK, BLUE));
    const auto stops = lesson.term.stty_when_stopped();
    EXPECT_GE(stops.size(), 10u);
    for (std::size_t i = 0; i < stops.size(); ++i) EXPECT_EQ(stops[i], lesson.term.stty_before()) << "stop " << i;

    // A stop that the program cannot see coming leaves its own modes on the
    // terminal; going on from it, the program never takes those for the shell's.
    kill(pid, SIGSTOP);
    ASSERT_TRUE(lesson.term.wait_for([&](const VideoMemory&) { return lesson.term.stty_when_stopped().size() > stops.size(); }));
    s.press("z", "or I for INDEX.");
    s.press("i", kTablePrompt);
    lesson.term.type("k");
    expect_clean_exit(lesson.term);
}

// During the title pause keys wait for the first screen, except those typed while
// the terminal is too small.
TEST(SessionTerminal, KeysTypedWhileTheNoticeShowsDuringTheTitleCountForNothing) {
    DriveTree drives;
    TmuxTerminal term(drives.program('A', "NOUN.EXE").string());
    Student s(term);
    s.see("***************");
    term.type("b");  // opens the drill once the table is up
    term.resize(70, 20);
    s.see("at least 80 columns by 24 rows");
    term.type("+");  // would answer the drill's first word
    s.look();
    term.resize(80, 25);
    VideoMemory drill = s.see("As each word");
    EXPECT_TRUE(has_text(drill, 1, 5, "     1.  dog", YELLOW, BLUE));
    EXPECT_FALSE(find_text(drill, "Correct!").has_value());
    EXPECT_TRUE(cursor_at(drill, 19, 5));
}

}  // namespace
}  // namespace zeb::test
