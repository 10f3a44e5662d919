// Random keys and typed lines through each whole program, from a fixed seed.
// Every time a program asks for a key, the screen the student sees must be sound:
// the cursor on the screen, printable characters only, no blinking cells. A run ends
// cleanly when its keys are used up; the programs' own starts and exits restart the
// program on the screen they left, so one run passes many title screens and tables.
//
// ZEB_FUZZ_SEEDS="first:count" runs other seeds (a longer soak, or one seed again).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/adjective/entries.hpp"
#include "lessons/adverb/entries.hpp"
#include "lessons/conjunction/entries.hpp"
#include "lessons/interjection/entries.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/preposition/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "lessons/verb/entries.hpp"
#include "lessons/shell.hpp"
#include "menu/main_menu.hpp"
#include "screen/keys.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb {
namespace {

struct Program {
    const char* name;
    FillForm form;
    void (*run)(Console&);
    // Keys that leave the program from its menus; typed only now and then, so that
    // a run goes deep before it starts over.
    std::string_view exits;
    // The exit keys are rare only while this text is on the screen; empty: always.
    std::string_view menu_marker;
};

const Program kPrograms[] = {
    {"Zeb", FillForm::AboveBottomRow, [](Console& con) { run_zeb(con); }, "Dd0", ""},
    {"Noun", FillForm::AllRows, [](Console& con) { run_lesson(con, kNounContents); }, "JjKk",
     "Table of Contents"},
    {"Pronoun", FillForm::AllRows, [](Console& con) { run_lesson(con, kPronounContents); },
     "IiJj", "Table of Contents"},
    {"Adjective", FillForm::AllRows, [](Console& con) { run_lesson(con, kAdjectiveContents); },
     "IiJj", "Table of Contents"},
    {"Verb", FillForm::AllRows, [](Console& con) { run_lesson(con, kVerbContents); }, "JjKk",
     "Table of Contents"},
    {"Adverb", FillForm::AllRows, [](Console& con) { run_lesson(con, kAdverbContents); }, "JjKk",
     "Table of Contents"},
    {"Conjunction", FillForm::AllRows, [](Console& con) { run_lesson(con, kConjunctionContents); },
     "JjKk", "Table of Contents"},
    {"Interjection", FillForm::AllRows, [](Console& con) { run_lesson(con, kInterjectionContents); },
     "IiJj", "Table of Contents"},
    {"Preposition", FillForm::AllRows, [](Console& con) { run_lesson(con, kPrepositionContents); },
     "JjKk", "Table of Contents"},
};

constexpr long kKeysPerRun = 20000;
constexpr unsigned kSeeds[] = {1, 2, 3, 20240601};

// A broken check, thrown from the keyboard so the run stops at the key that showed it.
struct CheckFailed {
    std::string what;
};

// Words that the exercises take as answers, and some they do not.
constexpr std::string_view kWords[] = {
    "dog",  "tree", "house", "he",   "She",     "they", "them", "it",   "we",  "you",
    "his",  "her",  "good",  "new",  "Easter",  "boy",  "John", "the",  "a",   "an",
    "girl", "God",  "ran",   "Z",    "N",       "I",    "quickly", "Christian", "who", "my",
    "verb", "was",
    "and",  "because", "Wow", "interjection", "conjunction",
};

class FuzzKeyboard : public Keyboard {
public:
    FuzzKeyboard(std::mt19937& rng, const Program& program, long budget)
        : rng_(rng), program_(program), budget_(budget) {}

    void watch(const Console& con, const test::FakeDisplay& display) {
        con_ = &con;
        display_ = &display;
    }

    int next_key() override {
        check();
        if (budget_-- <= 0) throw test::ScriptExhausted();
        if (pending_.empty()) generate();
        int key = pending_.front();
        pending_.pop_front();
        recent_.push_back(key);
        if (recent_.size() > 48) recent_.pop_front();
        return key;
    }

    // Keys typed ahead are the rest of a gesture already under way.
    void discard_pending() override { pending_.clear(); }

    std::string recent_keys() const {
        std::ostringstream out;
        for (int k : recent_) {
            if (k & keys::Extended) out << "<scan " << (k & 0xFF) << ">";
            else if (k >= 32 && k <= 126) out << static_cast<char>(k);
            else out << "<" << k << ">";
        }
        return out.str();
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }
    int either_case(char c) {
        return chance(50) && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    }
    int from(std::string_view keys) {
        return either_case(keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))]);
    }
    bool is_exit(int key) const {
        return key < 256 && program_.exits.find(static_cast<char>(key)) != std::string_view::npos;
    }

    bool at_menu() const {
        return program_.menu_marker.empty() ||
               test::find_text(con_->video(), program_.menu_marker).has_value();
    }

    void check() const {
        const VideoMemory& seen = display_->last;
        if (!(seen == con_->video())) fail("the screen shown is not the screen in memory", seen);
        if (seen.cursor_column() < 1 || seen.cursor_column() > kColumns ||
            seen.cursor_row() < 1 || seen.cursor_row() > kRows)
            fail("cursor off the screen at " + std::to_string(seen.cursor_column()) + "," +
                     std::to_string(seen.cursor_row()),
                 seen);
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kColumns; ++col) {
                const Cell& cell = seen.at(col, row);
                const auto ch = static_cast<unsigned char>(cell.ch);
                if (ch < 32 || ch > 126)
                    fail("character " + std::to_string(ch) + " at " + std::to_string(col) + "," +
                             std::to_string(row),
                         seen);
                if (cell.attr & 0x80)
                    fail("blinking cell at " + std::to_string(col) + "," + std::to_string(row), seen);
            }
    }

    [[noreturn]] void fail(const std::string& what, const VideoMemory& seen) const {
        throw CheckFailed{what + "\nlast keys: " + recent_keys() + "\n" + test::dump(seen)};
    }

    void push(int key) { pending_.push_back(key); }

    // One gesture: a single key, or a whole typed line.
    void generate() {
        const int roll = pick(100);
        if (roll < 30) push(from("NPIRCZM+-"));
        else if (roll < 45) push(from("ABCDEFGHIJKLMN"));
        else if (roll < 52) push(from("123456789"));
        else if (roll < 75) typed_line();
        else if (roll < 82) push(keys::Backspace);
        else if (roll < 90) push(keys::Enter);
        else if (roll < 95) push(keys::extended(pick(256)));
        else push(1 + pick(255));

        // The exit keys end a run early: keep them rare where they act.
        for (auto& key : pending_)
            if (is_exit(key) && at_menu() && !chance(2)) key = from("NPRCZ");
    }

    void typed_line() {
        switch (pick(8)) {
        case 0: break;  // an empty line
        case 1: for (int n = 1 + pick(6); n > 0; --n) push(' '); break;
        case 2:  // a long line
            for (int n = 40 + pick(200); n > 0; --n) push(32 + pick(95));
            break;
        case 3:  // control characters, high codes and keys without a character mixed in
            for (int n = 1 + pick(20); n > 0; --n) {
                if (chance(30)) push(keys::extended(pick(256)));
                else if (chance(50)) push(1 + pick(31));
                else push(32 + pick(224));
            }
            break;
        case 4:  // a word and erasing beyond its start
            word();
            for (int n = pick(30); n > 0; --n) push(keys::Backspace);
            word();
            break;
        default:  // one to four words
            for (int n = 1 + pick(4); n > 0; --n) {
                word();
                if (n > 1) push(' ');
            }
            if (chance(10)) push(' ');
            break;
        }
        push(keys::Enter);
    }

    void word() {
        // Now and then a letter in the other case, which some exercises count wrong.
        for (char c : kWords[static_cast<std::size_t>(pick(std::size(kWords)))])
            push(chance(5) && c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }

    std::mt19937& rng_;
    const Program& program_;
    long budget_;
    const Console* con_ = nullptr;
    const test::FakeDisplay* display_ = nullptr;
    std::deque<int> pending_;
    std::deque<int> recent_;
};

// Starts succeed or fail by chance, with the reasons a start can give.
class CoinLoader : public test::FakeLoader {
public:
    explicit CoinLoader(std::mt19937& rng) : rng_(rng) {}
    std::string start(std::string_view path, std::string_view name,
                      const VideoMemory& video) override {
        constexpr std::string_view kReasons[] = {"No such file or directory", "Permission denied",
                                                 "Exec format error"};
        const auto roll = std::uniform_int_distribution<std::size_t>(0, 5)(rng_);
        if (roll < 3) install(path);
        else fail(path, kReasons[roll - 3]);
        return FakeLoader::start(path, name, video);
    }

private:
    std::mt19937& rng_;
};

// The printer is there for some printouts and not for others. What reaches it is
// plain text with CR LF line ends.
class CoinPrinter : public test::FakePrinter {
public:
    explicit CoinPrinter(std::mt19937& rng) : rng_(rng) {}
    bool open() override {
        available = std::bernoulli_distribution(0.5)(rng_);
        return FakePrinter::open();
    }
    void write(std::string_view bytes) override {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            const bool line_end = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            if (line_end) ++i;
            else if (c < 32 || c > 126)
                throw CheckFailed{"byte " + std::to_string(c) + " sent to the printer at " +
                                  std::to_string(i) + " of:\n" + std::string(bytes)};
        }
        FakePrinter::write(bytes);
    }

private:
    std::mt19937& rng_;
};

struct FuzzCase {
    const Program* program;
    unsigned seed;
};

std::vector<FuzzCase> fuzz_cases() {
    std::vector<unsigned> seeds(std::begin(kSeeds), std::end(kSeeds));
    if (const char* env = std::getenv("ZEB_FUZZ_SEEDS")) {
        std::istringstream in(env);
        unsigned first = 0, count = 1;
        char colon = 0;
        in >> first >> colon >> count;
        seeds.clear();
        for (unsigned i = 0; i < count; ++i) seeds.push_back(first + i);
    }
    std::vector<FuzzCase> cases;
    for (const Program& p : kPrograms)
        for (unsigned s : seeds) cases.push_back({&p, s});
    return cases;
}

void PrintTo(const FuzzCase& c, std::ostream* out) {
    *out << c.program->name << " seed " << c.seed;
}

class Fuzz : public ::testing::TestWithParam<FuzzCase> {};

TEST_P(Fuzz, RandomKeysKeepTheScreenSound) {
    const Program& program = *GetParam().program;
    const unsigned seed = GetParam().seed;
    SCOPED_TRACE(std::string(program.name) + " seed " + std::to_string(seed));

    std::mt19937 rng(seed);
    FuzzKeyboard keyboard(rng, program, kKeysPerRun);
    VideoMemory screen;  // each start takes over the screen the last run left
    for (;;) {
        test::FakeDisplay display;
        CoinLoader loader(rng);
        CoinPrinter printer(rng);
        test::FakeClock clock;
        Platform platform{display, keyboard, loader, printer, clock};
        Console con(platform, program.form, screen);
        keyboard.watch(con, display);
        try {
            program.run(con);
        } catch (const test::ProgramStarted&) {
            screen = loader.handed_over;
            continue;
        } catch (const test::ProgramExited& e) {
            EXPECT_EQ(e.status, 0);
            screen = loader.handed_over;
            continue;
        } catch (const test::ScriptExhausted&) {
            return;  // the keys are used up: a clean end
        } catch (const CheckFailed& f) {
            FAIL() << f.what;
        } catch (const std::exception& e) {
            FAIL() << "exception: " << e.what() << "\nlast keys: " << keyboard.recent_keys()
                   << "\n" << test::dump(con.video());
        } catch (...) {
            FAIL() << "unknown exception\nlast keys: " << keyboard.recent_keys() << "\n"
                   << test::dump(con.video());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, Fuzz, ::testing::ValuesIn(fuzz_cases()),
                         [](const ::testing::TestParamInfo<FuzzCase>& p) {
                             return std::string(p.param.program->name) + "_seed_" +
                                    std::to_string(p.param.seed);
                         });

}  // namespace
}  // namespace zeb
