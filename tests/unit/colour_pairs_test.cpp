// Every colour pair that the nine programs put text in, found by walking every
// screen in-process, and each of them readable in the clear colours.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lessons/adjective/drill.hpp"
#include "lessons/adjective/entries.hpp"
#include "lessons/adjective/review_exercise.hpp"
#include "lessons/adjective/rewriting.hpp"
#include "lessons/adjective/sentence_picks.hpp"
#include "lessons/adjective/word_lists.hpp"
#include "lessons/adverb/drill.hpp"
#include "lessons/adverb/entries.hpp"
#include "lessons/adverb/review_exercise.hpp"
#include "lessons/adverb/rewriting.hpp"
#include "lessons/adverb/sentence_picks.hpp"
#include "lessons/adverb/word_lists.hpp"
#include "lessons/conjunction/drill.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/conjunction/review_exercise.hpp"
#include "lessons/conjunction/rewriting.hpp"
#include "lessons/conjunction/sentence_picks.hpp"
#include "lessons/conjunction/word_lists.hpp"
#include "lessons/footnotes.hpp"
#include "lessons/interjection/drill.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/interjection/review_exercise.hpp"
#include "lessons/interjection/rewriting.hpp"
#include "lessons/interjection/sentence_picks.hpp"
#include "lessons/noun/drill.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/noun/review_exercise.hpp"
#include "lessons/noun/rewriting.hpp"
#include "lessons/noun/sentence_picks.hpp"
#include "lessons/noun/word_lists.hpp"
#include "lessons/preposition/drill.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/preposition/review_exercise.hpp"
#include "lessons/preposition/rewriting.hpp"
#include "lessons/preposition/sentence_picks.hpp"
#include "lessons/preposition/word_lists.hpp"
#include "lessons/pronoun/drill.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/pronoun/review_exercise.hpp"
#include "lessons/pronoun/rewriting.hpp"
#include "lessons/pronoun/sentence_picks.hpp"
#include "lessons/pronoun/word_lists.hpp"
#include "lessons/shell.hpp"
#include "lessons/verb/drill.hpp"
#include "lessons/verb/entries.hpp"
#include "lessons/verb/review_exercise.hpp"
#include "lessons/verb/rewriting.hpp"
#include "lessons/verb/sentence_picks.hpp"
#include "lessons/verb/word_lists.hpp"
#include "menu/main_menu.hpp"
#include "screen/clear_palette.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

using ColourPair = std::pair<int, int>;  // foreground, background

// --- The walk -------------------------------------------------------------------

// Where a pair was first seen, and on how many of the walk's screens.
struct Sighting {
    std::string program;
    std::string keys;
    std::string text;
    int screens = 0;
};

struct Walk {
    std::map<ColourPair, Sighting> pairs;
    // The runs whose answers reached the top grade, by program and letter: the
    // right answers taken from the records are the program's right answers.
    std::set<std::string> excellent;
    int screens = 0;
    int runs = 0;
};

struct Program {
    std::string name;
    FillForm form;
    std::function<void(Console&)> run;
};

// The answers of one exercise of a table of contents: right ones from its record,
// and a wrong one for each.
struct Exercise {
    char letter;
    std::vector<std::string> right;
    bool keys = false;   // a marking drill: one key an answer, no Enter
    bool marked = true;  // false for the rewriting, whose sentences are not marked
};

Exercise drill(char letter, const MarkingDrill& d) {
    Exercise e{letter, {}, true};
    for (const DrillItem& item : d.items) e.right.emplace_back(1, item.expected);
    return e;
}
// A word list or a review: the answers its summary shows as correct.
Exercise paragraph(char letter, const ParagraphExercise& p) {
    Exercise e{letter, {}};
    for (std::string_view answer : p.answers()) e.right.emplace_back(answer);
    return e;
}
Exercise pick(char letter, const SentencePick& p) {
    Exercise e{letter, {}};
    for (const SentencePickItem& item : p.items) e.right.emplace_back(item.answer);
    return e;
}
Exercise rewriting(char letter, const RewritingExercise& r) {
    Exercise e{letter, {}, false, false};
    for (std::string_view s : r.sentences) e.right.emplace_back(s);
    e.right.back() = std::string(79, 'w');  // as long as a line can be: it reaches the bands
    return e;
}

std::string wrong(const Exercise& e, std::size_t i) {
    if (e.keys) return e.right[i] == "+" ? "-" : "+";
    return "qqq";
}

// The keys of `right` right answers, then wrong ones.
std::string answers(const Exercise& e, std::size_t right) {
    std::string keys;
    for (std::size_t i = 0; i < e.right.size(); ++i) {
        keys += i < right ? e.right[i] : wrong(e, i);
        if (!e.keys) keys += '\r';
    }
    return keys;
}

// Gets past up to four screens that wait for N (or C, past an offer of lists): on a
// screen that waits for a key each is ignored or taken, and in an answer field each
// is typed and erased at once.
const std::string kOnward = "N\bC\bN\bC\bN\bC\bN\bC\b";

struct Lesson {
    std::string name;
    const LessonContents* contents;
    std::vector<Exercise> exercises;
};

std::vector<Lesson> lessons() {
    return {
        {"NOUN", &kNounContents,
         {drill('B', noun::kDrill), paragraph('C', noun::kExercise2List), pick('E', noun::kExercise3),
          rewriting('F', noun::kRewriting), paragraph('H', noun::kReviewA),
          paragraph('L', noun::kExtraExercise1List), paragraph('M', noun::kExtraExercise2List),
          pick('N', noun::kExtraExercise3)}},
        {"PRONOUN", &kPronounContents,
         {drill('B', pronoun::kDrill), paragraph('C', pronoun::kExercise6List),
          pick('D', pronoun::kExercise7), rewriting('E', pronoun::kRewriting),
          paragraph('G', pronoun::kReviewB), pick('K', pronoun::kExtraExercise4),
          pick('L', pronoun::kExtraExercise5), pick('M', pronoun::kExtraExercise6)}},
        {"ADJECTIVE", &kAdjectiveContents,
         {drill('B', adjective::kDrill), paragraph('C', adjective::kExercise10List),
          pick('D', adjective::kExercise11), rewriting('E', adjective::kRewriting),
          paragraph('G', adjective::kReviewC), pick('K', adjective::kExtraExercise7),
          pick('L', adjective::kExtraExercise8), pick('M', adjective::kExtraExercise9)}},
        {"VERB", &kVerbContents,
         {drill('B', verb::kDrill), paragraph('C', verb::kExercise14List), pick('E', verb::kExercise15),
          rewriting('F', verb::kRewriting), paragraph('H', verb::kReviewD),
          pick('L', verb::kExtraExercise10)}},
        {"ADVERB", &kAdverbContents,
         {drill('B', adverb::kDrill), paragraph('C', adverb::kExercise18List),
          pick('E', adverb::kExercise19), rewriting('F', adverb::kRewriting),
          paragraph('H', adverb::kReviewE), pick('L', adverb::kExtraExercise11)}},
        {"PREPOSIT", &kPrepositionContents,
         {drill('B', preposition::kDrill), paragraph('C', preposition::kExercise22List),
          pick('E', preposition::kExercise23), rewriting('F', preposition::kRewriting),
          paragraph('H', preposition::kReviewF), pick('L', preposition::kExtraExercise12)}},
        {"CONJUNCT", &kConjunctionContents,
         {drill('B', conjunction::kDrill), paragraph('C', conjunction::kExercise26List),
          pick('E', conjunction::kExercise27), rewriting('F', conjunction::kRewriting),
          paragraph('H', conjunction::kReviewG), pick('L', conjunction::kExtraExercise13)}},
        {"INTERJEC", &kInterjectionContents,
         {drill('B', interjection::kDrill), pick('D', interjection::kExercise30),
          rewriting('E', interjection::kRewriting), paragraph('G', interjection::kReviewH),
          pick('K', interjection::kExtraExercise14)}},
    };
}

const char* const kProgramPaths[] = {"A:\\ZEB.EXE",      "A:\\NOUN.EXE",     "A:\\PRONOUN.EXE",
                                     "A:\\ADJECTIVE.EXE", "A:\\VERB.EXE",     "B:\\ADVERB.EXE",
                                     "B:\\PREPOSIT.EXE",  "B:\\CONJUNCT.EXE", "B:\\INTERJEC.EXE"};

// The text of the run of cells in `pair` around (column, row).
std::string run_text(const VideoMemory& v, int column, int row, ColourPair pair) {
    auto same = [&](int c) {
        const Cell& cell = v.at(c, row);
        return foreground_of(cell.attr) == pair.first && background_of(cell.attr) == pair.second;
    };
    int from = column, to = column;
    while (from > 1 && same(from - 1)) --from;
    while (to < kColumns && same(to + 1)) ++to;
    std::string text = v.row_text(row).substr(from - 1, to - from + 1);
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

void note_screen(Walk& walk, const VideoMemory& v, const std::string& program, const std::string& keys) {
    ++walk.screens;
    std::set<ColourPair> here;
    for (int row = 1; row <= kRows; ++row) {
        const std::string text = v.row_text(row);
        if (text.find("excellent work.  You got all") != std::string::npos ||
            text.find("Your number wrong is 0.") != std::string::npos)
            walk.excellent.insert(program + " " + keys.substr(0, 1));
        for (int col = 1; col <= kColumns; ++col) {
            const Cell& cell = v.at(col, row);
            if (cell.ch == ' ') continue;
            const ColourPair pair{foreground_of(cell.attr), background_of(cell.attr)};
            if (!here.insert(pair).second) continue;
            auto [it, added] = walk.pairs.try_emplace(pair);
            if (added) it->second = {program, keys, run_text(v, col, row, pair)};
            ++it->second.screens;
        }
    }
}

void run(Walk& walk, const Program& program, const std::string& keys, bool installed = true,
         bool printer = true) {
    test::FakeSystem sys(program.form);
    if (installed)
        for (const char* path : kProgramPaths) sys.loader.install(path);
    sys.printer.available = printer;
    sys.display.watch = [&](const VideoMemory& v) { note_screen(walk, v, program.name, keys); };
    sys.keyboard.type(keys);
    ++walk.runs;
    try {
        program.run(sys.con);
    } catch (const test::ScriptExhausted&) {
    } catch (const test::ProgramStarted&) {
    } catch (const test::ProgramExited&) {
    }
}

void walk_main_menu(Walk& walk) {
    const Program zeb{"ZEB", FillForm::AboveBottomRow, [](Console& con) { run_zeb(con); }};
    for (bool installed : {true, false}) {
        for (const char* keys : {"", "B1", "B2", "B3", "B9", "B0", "C1", "C2R", "C2M", "C3R", "C4R",
                                 "C5R", "C9", "C0", "D"})
            run(walk, zeb, keys, installed);
    }
}

void walk_lesson(Walk& walk, const Lesson& lesson) {
    const Program program{lesson.name, FillForm::AllRows,
                          [c = lesson.contents](Console& con) { run_lesson(con, *c); }};
    std::string footnote_keys;
    for (std::size_t i = 0; i < kFootnotes.size(); ++i) footnote_keys += std::string(1, footnote_letter(i)) + "R";
    for (std::size_t i = 0; i < lesson.contents->entries.size(); ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        // The page and the screens after it, on and back; the lists a page offers.
        run(walk, program, letter + "NNNNNNNN");
        run(walk, program, letter + "NPNNPNNNNNI");
        run(walk, program, letter + "R" + kOnward + "CI");
        run(walk, program, letter + footnote_keys + "R");
        for (bool installed : {true, false}) run(walk, program, letter, installed);
    }
    for (const Exercise& e : lesson.exercises) {
        const std::string letter(1, e.letter);
        const std::size_t count = e.right.size();
        // Every rung of the grade: all right, most, some, few, none.
        for (std::size_t right : {count, count * 9 / 10, count * 4 / 5, count * 7 / 10, count * 3 / 5, std::size_t{0}}) {
            const std::string keys = letter + kOnward + answers(e, right) + "Z";
            run(walk, program, keys);
            run(walk, program, keys + "N");
            run(walk, program, keys + "I");
        }
        // The lists that an exercise's directions offer, then on to the answers.
        run(walk, program, letter + "N\bR\bNNNNNN" + kOnward + answers(e, 0) + "Z");
        // A listing printed, with a printer and without.
        for (bool printer : {true, false})
            run(walk, program, letter + kOnward + answers(e, count) + "ZPPN", true, printer);
    }
}

const Walk& the_walk() {
    static const Walk walk = [] {
        Walk w;
        walk_main_menu(w);
        for (const Lesson& lesson : lessons()) walk_lesson(w, lesson);
        return w;
    }();
    return walk;
}

// --- The pairs ------------------------------------------------------------------

struct PairInUse {
    int fg, bg;
    const char* where;
};

// Every pair that holds text on some screen of the nine programs.
const PairInUse kPairsInUse[] = {
    {BLACK, BLUE, "drill explanations, the student's answers in a summary, headings"},
    {BLACK, RED, "grade lines under a paragraph"},
    {BLACK, MAGENTA, "the box that offers the lists again"},
    {BLACK, LIGHTGRAY, "NOUN's \"Table of Contents\""},
    {BLUE, CYAN, "the main menu's choices"},
    {BLUE, MAGENTA, "block letters on a review page"},
    {GREEN, BLUE, "prompts: \"Type the\", \"When you are ready,\""},
    {GREEN, RED, "title letters, \"Type N for NEXT screen.\", the footnotes"},
    {GREEN, MAGENTA, "\"To review the lists of pronouns type R for review.\""},
    {RED, BLUE, "\"letter\" in the menus' prompts, defined terms"},
    {RED, LIGHTGRAY, "NOUN's table of contents"},
    {MAGENTA, BLUE, "exercise headings"},
    {LIGHTBLUE, BLUE, "a drill's praise, \"Excellent!\""},
    {LIGHTBLUE, RED, "\"Type R to RETURN.\" under a footnote"},
    {YELLOW, BLUE, "body text, sentences, answer prompts"},
    {YELLOW, RED, "the main menu's block letters, the contents' entries"},
    {YELLOW, MAGENTA, "block letters on a review page"},
    {WHITE, BLACK, "the answer fields of a sentence pick"},
    {WHITE, BLUE, "chapter menus, the correct answers in a summary"},
    {WHITE, RED, "paragraphs, the contents' letters"},
    {WHITE, MAGENTA, "the words of a review page"},
    {WHITE, LIGHTGRAY, "\"To return to INDEX, type I.\" under a listing"},
};

std::string pair_name(ColourPair p) {
    return test::colour_name(p.first) + " on " + test::colour_name(p.second);
}

// The walk finds these pairs and no others: a pair that a new screen brings
// must be added here, and so is checked below.
TEST(ColourPairs, TheWalkFindsThePairsOfTheTable) {
    const Walk& walk = the_walk();
    std::set<ColourPair> table;
    for (const PairInUse& p : kPairsInUse) table.insert({p.fg, p.bg});
    for (const auto& [pair, seen] : walk.pairs)
        EXPECT_EQ(table.count(pair), 1u) << pair_name(pair) << " is not in the table; first seen in "
                                         << seen.program << " after \"" << seen.keys << "\": " << seen.text;
    for (ColourPair pair : table)
        EXPECT_EQ(walk.pairs.count(pair), 1u) << pair_name(pair) << " is in the table but on no screen";
    // The right answers of every marked exercise reach its top grade, so the walk
    // has seen the screens of right answers as well as of wrong ones.
    for (const Lesson& lesson : lessons()) {
        for (const Exercise& e : lesson.exercises) {
            if (!e.marked) continue;
            EXPECT_EQ(walk.excellent.count(lesson.name + " " + e.letter), 1u) << lesson.name << " " << e.letter;
        }
    }
}

TEST(ColourPairs, EveryPairReadsAtFourAndAHalfToOneInClearColours) {
    for (const PairInUse& p : kPairsInUse)
        EXPECT_GE(contrast_ratio(kClearText[p.fg], kClearBackground[p.bg]), 4.5)
            << pair_name({p.fg, p.bg}) << ": " << p.where;
}

// CIE L*a*b* of a colour, for how far apart two colours look.
std::array<double, 3> lab(Rgb c) {
    const double r = linear_channel(c.r), g = linear_channel(c.g), b = linear_channel(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double colour_distance(Rgb a, Rgb b) {
    const auto la = lab(a), lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// Text colours that stand side by side on one background (the word to judge and
// the rest of a drill's phrase, a defined term and the body text) stay plainly
// apart: at least 20 in CIE L*a*b*, where 2 is a just-seen difference.
TEST(ColourPairs, TextColoursOnOneBackgroundStayApartInClearColours) {
    for (const PairInUse& a : kPairsInUse) {
        for (const PairInUse& b : kPairsInUse) {
            if (a.bg != b.bg || a.fg >= b.fg) continue;
            EXPECT_GE(colour_distance(kClearText[a.fg], kClearText[b.fg]), 20.0)
                << test::colour_name(a.fg) << " and " << test::colour_name(b.fg) << " on "
                << test::colour_name(a.bg);
        }
    }
}

}  // namespace
}  // namespace zeb
