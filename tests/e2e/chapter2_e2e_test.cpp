// One exercise of each kind in the Chapter 2 lessons, run in a real terminal with
// a mix of right and wrong answers: the marks, the grade and the summary rows that
// the student sees. One test a lesson, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/student.hpp"
#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {
namespace {

// Plays a student through five lesson programs in a tmux terminal and compares chosen pieces of
// the resulting screens, text and colours together. A test builds a Lesson, which waits for the
// table, then sends keys and answers through the Student helper and checks the screens it hands
// back. Three of the exercises start from a full list of right answers in which `with` swaps a few
// places, so the expected score follows from the swaps. The positions given to has_text are
// column, then row, counted from 1.
const std::string kTablePrompt = "Type the letter of your choice.";
// The blanks belong to the expectation: the verb drill test compares this whole string from column
// 1 of row 24, so the five leading blanks put the T in column 6.
const std::string kDrillPrompt = "     Type N for NEXT page;  I for Index.  ";

// The lesson program on its drive, at its table once the title has gone.
struct Lesson {
    // The order of these members matters. They are built top to bottom, and the constructor takes
    // the path of the program for `term` from `drives`, so `drives` must come first; `s` works on
    // `term` and comes last. Destruction runs the other way, so the terminal goes before the
    // drives its program was started from.
    DriveTree drives;
    TmuxTerminal term;
    Student s{term};

    Lesson(char drive, const std::string& program) : term(drives.program(drive, program).string()) {
        // Waiting here lets a test send its first menu letter at once, without the key landing on
        // the title.
        s.see(kTablePrompt);
    }
};

// `answers` with those at the given places (counted from 1) replaced.
Answers with(Answers a, std::initializer_list<std::pair<int, const char*>> changes) {
    // The changes are applied in order, so a place given twice keeps the later text. Places must
    // run from 1 to the number of answers: nothing checks them, and place 0 would wrap to a huge
    // index.
    for (const auto& [place, text] : changes) a[static_cast<std::size_t>(place - 1)] = text;
    return a;
}

// Compared place by place, the typed marks differ from the key at words 1, 4 and 9, which gives
// the 7 right and 3 wrong expected on row 19.
TEST(Chapter2Terminal, TheVerbDrillMarksEachWordAndCountsRightAndWrong) {
    Lesson lesson('A', "VERB.EXE");
    // The key is ++-+--++-+; words 1, 4 and 9 marked the other way.
    VideoMemory drill = lesson.s.drill("b", "-+----++++", kDrillPrompt);
    // A change of colour splits a row into separate checks, and the columns follow from the text
    // lengths. On row 5 the black part starts at column 19 and is 41 characters long with its two
    // trailing blanks, so the red word starts at column 60.
    EXPECT_TRUE(has_text(drill, 1, 2, "     Exercise 13  ", MAGENTA, BLUE));
    EXPECT_TRUE(has_text(drill, 19, 5, "No, it shows an action: talking to God.  ", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 60, 5, "Pray ", RED, BLUE));
    EXPECT_TRUE(has_text(drill, 19, 6, "Correct!", WHITE, BLUE));
    // The fourth word's explanation takes two rows and moves the rest down one.
    EXPECT_TRUE(has_text(drill, 1, 8, "     4.  forgive", YELLOW, BLUE));
    EXPECT_TRUE(has_text(drill, 19, 8, "No, it tells what you do for someone who has", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 19, 9, "wronged you.  ", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 33, 9, "Forgive ", RED, BLUE));
    EXPECT_TRUE(has_text(drill, 41, 9, "is a verb.", BLACK, BLUE));
    // Word 1 is on row 5, so word 9 would be on row 13; the extra row of word 4 makes it 14.
    EXPECT_TRUE(has_text(drill, 1, 14, "     9.  gently", YELLOW, BLUE));
    EXPECT_TRUE(has_text(drill, 19, 14, "No, it tells how something is done.  ", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 56, 14, "Gently ", RED, BLUE));
    EXPECT_TRUE(has_text(drill, 63, 14, "is not a verb.", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 19, 15, "Yes!  You are right.", WHITE, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 18, "     That's not too bad.", LIGHTBLUE, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 19, "     Your number correct is 7.  Your number wrong is 3.", BLACK, BLUE));
    EXPECT_TRUE(has_text(drill, 1, 24, kDrillPrompt, GREEN, BLUE));
}

// The twenty adverbs of the paragraph, as the summary lists them.
const Answers kAdverbExercise18{"highly", "secretly", "together", "cleverly", "faithfully",
                                "daily", "always", "Soon", "quickly", "very", "reluctantly",
                                "hardly", "Early", "anxiously", "loudly", "calmly", "not",
                                "immediately", "gladly", "completely"};

TEST(Chapter2Terminal, TheAdverbWordListGradesSeventeenAndShowsTheTypedAnswers) {
    Lesson lesson('B', "ADVERB.EXE");
    // Any order and any case; a word typed twice counts once, a full stop makes a
    // word wrong, and "there" is no adverb of this paragraph.
    Answers typed = with(kAdverbExercise18, {{1, "GLADLY"}, {19, "highly"}, {3, "highly"},
                                             {12, "hardly."}, {20, "there"}, {8, "soon"}});
    // The 17 comes from three lost places: the second "highly", "hardly." and "there". Seen from
    // the key, the words never given are "together", "hardly" and "completely", which is also
    // three.
    Outcome out = lesson.s.word_list("c", typed, "or I for INDEX.");
    EXPECT_TRUE(has_text(out.graded, 1, 23, "       That is good work.  You got 17 correct and missed 3.", BLACK, RED));
    EXPECT_TRUE(has_text(out.graded, 1, 24, "       Type Z for a summary of your work on Exercise 18. ", GREEN, RED));
    EXPECT_TRUE(has_text(out.last, 1, 2, "          The correct answers are in white on the left.  Your", WHITE, BLUE));
    EXPECT_TRUE(has_text(out.last, 1, 6, "           1.  highly", WHITE, BLUE));
    EXPECT_TRUE(has_text(out.last, 1, 13, "           8.  Soon", WHITE, BLUE));
    EXPECT_TRUE(has_text(out.last, 1, 25, "          20.  completely", WHITE, BLUE));
    // The right-hand list keeps the student's own order and spelling, not the key's, so GLADLY
    // stands beside "highly" although both count as right. Answer n is on row 5 + n in both lists,
    // which puts the twentieth on row 25, the last of the screen.
    EXPECT_TRUE(has_text(out.last, 31, 6, " 1.  GLADLY", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 31, 8, " 3.  highly", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 31, 13, " 8.  soon", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 31, 17, "12.  hardly.", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 31, 25, "20.  there", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 59, 21, "or I for INDEX.", GREEN, BLUE));
}

// The preposition of each sentence of Exercise 23, in order.
const Answers kPrepositionExercise23{"among", "of", "to", "under", "for", "near", "through",
                                     "between", "after", "with", "around", "on", "onto",
                                     "beside", "Before", "at", "from", "across", "during",
                                     "toward"};

TEST(Chapter2Terminal, ThePrepositionSentencePickWithElevenRightSendsTheStudentBack) {
    Lesson lesson('B', "PREPOSIT.EXE");
    // Case does not count; a trailing blank does, as do other words of the sentence.
    Answers typed = with(kPrepositionExercise23,
                         {{1, "AMONG"}, {15, "before"}, {12, "on "}, {13, "kitten"}, {14, "knelt"},
                          {16, "home"}, {17, "East"}, {18, "road"}, {19, "quiet"}, {20, "Peter"},
                          {3, "walked"}});
    // Of the eleven swaps, places 1 and 15 change just the case and stay right. The other nine are
    // wrong, which leaves 20 - 9 = 11 correct.
    Outcome out = lesson.s.sentence_pick("e", Directions::next, typed, "or I for INDEX.");
    EXPECT_TRUE(has_text(out.graded, 60, 2, " 1. AMONG", WHITE, BLACK));
    EXPECT_TRUE(has_text(out.graded, 1, 22, "       You got 11 correct.  However, you missed 9.", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.graded, 1, 23, "       You should go back to page thirty-nine and study prepositions again.", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.graded, 1, 24, "       Type Z for a summary of your work on Exercise 23.", GREEN, BLUE));
    EXPECT_TRUE(has_text(out.last, 11, 6, " 1.  among", WHITE, BLUE));
    EXPECT_TRUE(has_text(out.last, 11, 17, "12.  on", WHITE, BLUE));
    EXPECT_TRUE(has_text(out.last, 31, 6, " 1.  AMONG", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 31, 8, " 3.  walked", BLACK, BLUE));
    // The trailing blank is kept in the expected text because it is what made this answer wrong;
    // the key's "on" on the same row has none.
    EXPECT_TRUE(has_text(out.last, 31, 17, "12.  on ", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 31, 25, "20.  Peter", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 59, 19, "type N for NEXT ", GREEN, BLUE));
}

TEST(Chapter2Terminal, TheConjunctionRewritingListsTheTenSentences) {
    Lesson lesson('B', "CONJUNCT.EXE");
    // These sentences get no mark; the test checks that they are listed as typed. The fourth is
    // left empty to show that an empty line still takes its number and row, so the sentences after
    // it don't move up.
    const Answers joined{"The lamb was tired, so it followed the shepherd home.",
                         "Mom baked bread, and Dad made soup.",
                         "We can walk to church, or we can ride our bikes.",
                         "",
                         "Sam stayed home from school because he had a cold.",
                         "The ground was dry, so the farmer prayed for rain.",
                         "Anna practiced every day because she wanted to play well.",
                         "Grandpa called us when his plane had landed.",
                         "The night was cold, but the stars were bright.",
                         "David was only a boy, but he was not afraid of the giant."};
    Student& s = lesson.s;
    s.open("f");
    s.see("N for NEXT screen.");
    s.press_away("n", "N for NEXT screen.");
    s.type_lines(joined);
    s.see("Type Z for a list of your sentences. ");
    VideoMemory listing = s.press("z", "To return to INDEX, type I.");
    for (int k = 1; k <= 10; ++k) {
        // The extra blank lines up the full stops of one-digit and two-digit numbers: " 9.  " and
        // "10.  " are both five characters long. Sentence k is on row 4 + k, so the ten fill rows
        // 5 to 14.
        std::string number = (k < 10 ? " " : "") + std::to_string(k) + ".  ";
        EXPECT_TRUE(has_text(listing, 3, 4 + k, number + joined[static_cast<std::size_t>(k - 1)], WHITE, BLUE)) << k;
    }
    EXPECT_TRUE(has_text(listing, 1, 17, "     For a printout of your answers, turn your printer on and", GREEN, RED));
    EXPECT_TRUE(has_text(listing, 1, 21, "     To continue without printing, type N. ", GREEN, MAGENTA));
    EXPECT_TRUE(has_text(listing, 6, 24, "To return to INDEX, type I.  ", GREEN, RED));
}

// The part of speech of each numbered word of Review Exercise H.
const Answers kReviewH{"noun", "verb", "preposition", "adverb", "conjunction", "adjective", "verb",
                       "adverb", "pronoun", "adverb", "preposition", "noun", "adjective",
                       "conjunction", "verb", "pronoun", "adverb", "interjection", "pronoun",
                       "interjection"};

TEST(Chapter2Terminal, TheInterjectionReviewAllRightIsExcellentWork) {
    Lesson lesson('B', "INTERJEC.EXE");
    // Both swaps change just the case, so the score stays at 20, while the summary has to show the
    // student's capitals beside the key's small letters.
    Answers typed = with(kReviewH, {{18, "Interjection"}, {3, "PREPOSITION"}});
    Outcome out = lesson.s.review("g", typed);
    EXPECT_TRUE(has_text(out.graded, 1, 21, "       That is excellent work.  You got all 20 correct.", BLACK, RED));
    EXPECT_TRUE(has_text(out.graded, 1, 23, "       Type Z for a summary of your work on the review exercise. ", GREEN, RED));
    // This summary is laid out in two halves. Words 1 to 10 start at row 10, with the key at the
    // left and the typed answers from column 23; the second half has its key from column 41 and
    // the typed answers from column 60. Word 3 is therefore on row 12, and word 18, the eighth of
    // its half, on row 17.
    EXPECT_TRUE(has_text(out.last, 1, 10, "     1.  noun", WHITE, BLUE));
    EXPECT_TRUE(has_text(out.last, 23, 12, " 3.  PREPOSITION", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 41, 17, "18.  interjection", WHITE, BLUE));
    EXPECT_TRUE(has_text(out.last, 60, 17, "18.  Interjection", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 60, 19, "20.  interjection", BLACK, BLUE));
    EXPECT_TRUE(has_text(out.last, 32, 22, "Type I for INDEX. ", GREEN, BLUE));
    lesson.s.press("i", kTablePrompt);
}

}  // namespace
}  // namespace zeb::test
