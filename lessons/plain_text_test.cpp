// Every routine that writes content writes it as text: a "%" in a record is a "%",
// and "%d" or "%s" in a sentence is never taken for a value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/footnotes.hpp"
#include "lessons/marking_drill.hpp"
#include "lessons/noun/drill.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/noun/rewriting.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/page.hpp"
#include "lessons/pronoun/review_exercise.hpp"
#include "lessons/sentence_pick.hpp"
#include "lessons/shell.hpp"
#include "menu/main_menu.hpp"
#include "screen/helpers.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using test::dump;
using test::FakeSystem;
using test::ScriptExhausted;

::testing::AssertionResult shows(const VideoMemory& screen, std::string_view text) {
    // The whole screen is searched, so a caller need not know where the text stands; on failure
    // the dump shows what was written instead.
    if (test::find_text(screen, text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" is not on the screen\n" << dump(screen);
}

TEST(PlainText, Pages) {
    using namespace page;
    const PageStep steps[] = {
        fill({.text = WHITE, .background = BLUE}),
        at({.column = 1, .row = 3}),
        text("Save 50%done, %s and %d."),
        word(RED, " 100%s"),
    };
    FakeSystem sys;
    paint_screen(sys.con, steps);
    EXPECT_TRUE(test::has_text(sys.screen(), 1, 3, "Save 50%done, %s and %d.", WHITE, BLUE));
    // The first piece starts at column 1 and is 24 characters long, so the word after it starts at
    // column 25. A "%s" or "%d" expanded to another length would move it.
    EXPECT_TRUE(test::has_text(sys.screen(), 25, 3, " 100%s", RED, BLUE));
}

TEST(PlainText, MarkingDrill) {
    // The drill is a copy, so the shared record stays unchanged. Only items 1 and 2 are altered:
    // item 1 is answered right to bring up its praise, item 2 wrong to bring up its reason, word
    // and closing.
    MarkingDrill drill = noun::kDrill;
    drill.heading = "     50%d  ";
    drill.instruction.after_minus = "for %s word.";
    drill.items[0].word = "1%s";
    drill.items[0].praise = "100%d right!";
    drill.items[1].reason = "No, 50%s is ";
    drill.items[1].word = "%d";
    drill.items[1].closing = "a 100% noun.";
    drill.study_again = "     Study %s again.";
    FakeSystem sys;
    sys.con.set_text_background(BLUE);
    // Item 1 right, the other nine wrong.
    sys.keyboard.type("+" "-+-++--+-");
    run_marking_drill(sys.con, drill);
    const VideoMemory& s = sys.screen();
    // Item 2's correction is looked for as one run of text: the reason "No, 50%s is ", the word
    // "%d", a space and the closing "a 100% noun.", so a marker misread in one of the three parts
    // fails the match.
    for (std::string_view text : {"50%d", "for %s word.", "1%s", "100%d right!", "No, 50%s is %d a 100% noun.",
                                  "     Study %s again."})
        EXPECT_TRUE(shows(s, text));
}

TEST(PlainText, Footnotes) {
    const Footnote note{.menu_text = "- %s\n",
                        .lines = "            NOTE:  Save 50%done\n\n                   and %d more."};
    FakeSystem sys;
    sys.keyboard.type("R");
    show_note(sys.con, note);
    EXPECT_TRUE(shows(sys.screen(), "NOTE:  Save 50%done"));
    // Two newlines and 19 spaces stand before this piece, which put it two rows below the note's
    // first row, at column 20.
    EXPECT_TRUE(test::has_text(sys.screen(), 20, 8, "and %d more."));
}

TEST(PlainText, Rewriting) {
    RewritingExercise ex = noun::kRewriting;
    ex.heading.text = "          Exercise %d.  ";
    ex.instructions[1] = "     This time, %s {100%} of it.";
    ex.example = "     Save 50%done.\n\n";
    ex.rewritten = "     Save {%s}.\n";
    ex.sentences[0] = "The girl got 100%d.";
    ex.list_prompt.text = "     Type Z for %s. ";
    ex.printer_rows.pieces[0].text = "     Print 100%s\n";

    LastKey last_key = 0;
    // With no keys scripted the routine throws ScriptExhausted at its first wait for input, and
    // the screen drawn by then stays in the FakeSystem to be inspected. Later tests here stop at a
    // chosen screen in the same way.
    FakeSystem at_instructions;
    EXPECT_THROW(rewriting_exercise(at_instructions.con, ex, last_key), ScriptExhausted);
    // Braces mark words and are not shown, so "{100%}" has to appear as "100%" and "{%s}" as "%s".
    for (std::string_view text : {"Exercise %d.", "This time, %s 100% of it.", "Save 50%done.", "Save %s."})
        EXPECT_TRUE(shows(at_instructions.screen(), text));

    FakeSystem sys;
    sys.keyboard.type("N");
    sys.keyboard.line("She got 100%d.");
    for (int k = 2; k <= 10; ++k) sys.keyboard.line("%s");
    FakeSystem at_list_prompt;
    // The script is copied before sys itself runs, since a run uses its keys up. The copy ends
    // after the tenth sentence, at the list prompt; sys then gets Z, P and N as well and takes the
    // same answers to the end.
    at_list_prompt.keyboard = sys.keyboard;
    EXPECT_THROW(rewriting_exercise(at_list_prompt.con, ex, last_key), ScriptExhausted);
    EXPECT_TRUE(shows(at_list_prompt.screen(), "The girl got 100%d."));
    EXPECT_TRUE(shows(at_list_prompt.screen(), "Type Z for %s."));

    sys.keyboard.type("ZPN");
    rewriting_exercise(sys.con, ex, last_key);
    EXPECT_TRUE(shows(sys.screen(), "1.  She got 100%d."));
    EXPECT_TRUE(shows(sys.screen(), "Print 100%s"));
    // P sends the list to the printer once. Sentence 10 was answered with a bare "%s", and it must
    // be printed that way too.
    ASSERT_EQ(sys.printer.printouts.size(), 1u);
    EXPECT_NE(sys.printer.printouts[0].find(" 10.  %s"), std::string::npos);
}

TEST(PlainText, LessonShell) {
    LessonContents lesson = kNounContents;
    lesson.look.title = "Table of %s  \n\n\n";
    // One entry's text is changed in a local copy of the entries, which then replaces the lesson's
    // own. The text set here has no letter; the shell puts the "A" and its spaces in front, as the
    // check below expects.
    std::vector<ContentsEntry> entries(lesson.entries.begin(), lesson.entries.end());
    entries[0].text = "Page 1   -  50%d off";
    lesson.entries = entries;
    lesson.loading_text = "Loading 100%s...";
    FakeSystem sys;
    sys.keyboard.type("A");
    show_contents(sys.con, lesson);
    EXPECT_TRUE(shows(sys.screen(), "Table of %s"));
    EXPECT_TRUE(shows(sys.screen(), "A    Page 1   -  50%d off"));

    FakeSystem leaving;
    // The program has to be installed for the start to succeed. Success ends in ProgramStarted and
    // not in a return, so the loading text is checked on the screen the loader was handed.
    leaving.loader.install("A:\\ZEB.EXE");
    EXPECT_THROW(start_main_menu(leaving.con, lesson.loading_text, "%s"), test::ProgramStarted);
    EXPECT_TRUE(shows(leaving.loader.handed_over, "Loading 100%s..."));
}

TEST(PlainText, MainMenuLaunch) {
    const LaunchEntry entry{.chapter = 1, .key = '1', .disk_prompt = false,
                            .loading_text = "Loading 100%s...\n", .column = 35, .row = 12,
                            .path = "A:\\NOUN.EXE", .name = "NOUN.EXE", .label = "N%dUN"};
    // Nothing is installed in this loader, so the start fails and start_lesson returns. The
    // failure message begins with the entry's label, a second place where a "%d" could be taken
    // for a value.
    FakeSystem sys{FillForm::AboveBottomRow};
    start_lesson(sys.con, entry);
    EXPECT_TRUE(shows(sys.screen(), "Loading 100%s..."));
    EXPECT_TRUE(shows(sys.screen(), "N%dUN: No such file or directory"));
}

TEST(PlainText, WordList) {
    WordListExercise ex = noun::kExercise2List;
    ex.page.instructions->rows[0].text = "There are %d nouns, 100%.";
    ex.page.paragraph.rows[0] = "     Save 50%done and {%s}.";
    ex.z_prompt.pieces[0].text = "        Type Z for %s.";
    ex.listed[0] = "%s";
    ex.summary.heading[0] = "          Correct %d";

    // No key is needed to get this far: the instructions and the paragraph stand on one screen,
    // and the first wait is for an answer.
    FakeSystem paragraph;
    EXPECT_THROW(run_word_list_exercise(paragraph.con, ex), ScriptExhausted);
    EXPECT_TRUE(shows(paragraph.screen(), "There are %d nouns, 100%."));
    EXPECT_TRUE(shows(paragraph.screen(), "Save 50%done and %s."));

    FakeSystem sys;
    for (int k = 1; k <= 20; ++k) sys.keyboard.line(k == 1 ? "50%d" : "x");
    FakeSystem z;
    z.keyboard = sys.keyboard;
    EXPECT_THROW(run_word_list_exercise(z.con, ex), ScriptExhausted);
    EXPECT_TRUE(shows(z.screen(), "Type Z for %s."));

    sys.keyboard.type("Z");
    run_word_list_exercise(sys.con, ex);
    EXPECT_TRUE(shows(sys.screen(), "Correct %d"));
    // Item 1 in both columns of the summary: "%s" is the replaced listed word, "50%d" the
    // student's first answer.
    EXPECT_TRUE(shows(sys.screen(), " 1.  %s"));
    EXPECT_TRUE(shows(sys.screen(), " 1.  50%d"));
}

TEST(PlainText, SentencePick) {
    SentencePickItems items{};
    for (SentencePickItem& item : items) item = {.sentence = "It cost 100%.", .answer = "%s"};
    // Item 1 differs from the rest so that the summary can show which record a row came from: "%d"
    // at number 1, "%s" from number 2 on.
    items[0] = {.sentence = "We saved 50%d today.", .answer = "%d"};
    const TextPiece directions[] = {{WHITE, "Pick %s from each.\n"}, {RED, " 100%"}};
    // The pick below holds the address of this prompt, so the prompt has to outlive each run of
    // the pick.
    const NextPrompt next{.background = BLUE, .blank_rows = 0,
                          .text = {.column = 1, .row = 24, .text = "Type N for %s."}};
    const SentencePick pick{
        .title = "Exercise %d.",
        .title_colour = MAGENTA,
        .directions_row = 8,
        .directions_indent = 5,
        .directions = directions,
        .next_prompt = &next,
        .items = items,
        .case_rule = CaseRule::Ignored,
        .answer_limit = 19,
        .field_width = 16,
        .go_back = "Go back %s.",
        .grade_indent = 7,
        .grade_placement = GradePlacement::Upper,
        .summary = {.heading_row = 2, .heading = {"   Correct %d", "", ""}, .correct_column = 10,
                    .answer_column = 28},
    };
    FakeSystem directions_screen;
    EXPECT_THROW(run_sentence_pick(directions_screen.con, pick), ScriptExhausted);
    // The title and the first direction piece are separate fields but run on in one line, with two
    // spaces between them.
    for (std::string_view text : {"Exercise %d.  Pick %s from each.", " 100%", "Type N for %s."})
        EXPECT_TRUE(shows(directions_screen.screen(), text));

    FakeSystem sys;
    sys.keyboard.type("N");
    for (int k = 1; k <= 20; ++k) sys.keyboard.line("x%s");
    FakeSystem grade;
    grade.keyboard = sys.keyboard;
    EXPECT_THROW(run_sentence_pick(grade.con, pick), ScriptExhausted);
    // All twenty answers are "x%s", so none is right and the grade sends the student back. Its
    // last text repeats the title, which carries the "%d" into a second sentence.
    for (std::string_view text : {"We saved 50%d today.", "It cost 100%.", "Go back %s.", "work on Exercise %d."})
        EXPECT_TRUE(shows(grade.screen(), text));

    sys.keyboard.type("Z");
    run_sentence_pick(sys.con, pick);
    for (std::string_view text : {"Correct %d", " 1.  %d", " 2.  %s", " 1.  x%s"})
        EXPECT_TRUE(shows(sys.screen(), text));
}

TEST(PlainText, ReviewExercise) {
    ReviewExercise ex = pronoun::kReviewB;
    ex.instructions->text.rows[0].text = "On the next %s screen";
    // The new row keeps a numbered mark, "{1.beginning }", because answer 1 belongs to the
    // paragraph's word 1.
    ex.page.paragraph.rows[0] = "         In the {1.beginning }was 100%d of it";
    ex.numbered_answers[0] = "%s";
    ex.grade.go_back = "Go back %d times.";
    ex.summary.heading[0] = "          Correct %s";
    ex.i_prompt->pieces[0].text = "Type I %d. ";

    FakeSystem instructions;
    EXPECT_THROW(run_review_exercise(instructions.con, ex), ScriptExhausted);
    EXPECT_TRUE(shows(instructions.screen(), "On the next %s screen"));

    FakeSystem sys;
    sys.keyboard.type("N");
    for (int k = 1; k <= 20; ++k) sys.keyboard.line("%d");
    FakeSystem paragraph;
    paragraph.keyboard = sys.keyboard;
    EXPECT_THROW(run_review_exercise(paragraph.con, ex), ScriptExhausted);
    EXPECT_TRUE(shows(paragraph.screen(), "was 100%d of it"));
    EXPECT_TRUE(shows(paragraph.screen(), "Go back %d times."));

    sys.keyboard.type("ZI");
    run_review_exercise(sys.con, ex);
    for (std::string_view text : {"Correct %s", " 1.  %s", " 1.  %d", "Type I %d."})
        EXPECT_TRUE(shows(sys.screen(), text));
}

}  // namespace
}  // namespace zeb
