#pragma once
// A student at the keyboard of a real terminal: one routine per kind of screen,
// each typing what that screen needs and waiting for the screen that follows, so
// that a test reads like a session. A screen that does not come stops the test
// with the screen that was there instead.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/tmux_terminal.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {

using Answers = std::vector<std::string>;

// The end of an exercise: the screen with its grade (before Z) and its last screen.
struct Outcome {
    VideoMemory graded;
    VideoMemory last;
};

// How a sentence-pick exercise lets the student past its directions.
enum class Directions {
    next,             // an N prompt
    lead_in,          // the proper adjectives screen's N, then an N prompt
    offer,            // C at the offer of the pronoun lists
    offer_then_next,  // C at the offer, then an N prompt below it
};

class Student {
public:
    explicit Student(TmuxTerminal& term) : term_(term) {}

    // Waits until `text` shows anywhere on the screen.
    VideoMemory see(const std::string& text) {
        if (!term_.wait_for_text(text, kPatience)) missing("\"" + text + "\"");
        return look();
    }

    // Types `keys` and waits for a changed screen that shows `text`.
    VideoMemory press(const std::string& keys, const std::string& text) {
        VideoMemory before = term_.screen();
        term_.type(keys);
        bool came = term_.wait_for(
            [&](const VideoMemory& v) { return !(v == before) && find_text(v, text).has_value(); },
            kPatience);
        if (!came) missing("\"" + text + "\" after typing \"" + keys + "\"");
        return look();
    }

    // Types `keys` and waits until `text` has gone from the screen.
    void press_away(const std::string& keys, const std::string& text) {
        term_.type(keys);
        if (!term_.wait_for([&](const VideoMemory& v) { return !find_text(v, text).has_value(); },
                            kPatience))
            missing("a screen without \"" + text + "\" after typing \"" + keys + "\"");
    }

    // Types keys that must change nothing; returns whether the picture stayed.
    ::testing::AssertionResult ignores(const std::string& keys) {
        VideoMemory before = look();
        term_.type(keys);
        return same_picture(look(), before);
    }

    // The screen once it has stopped changing.
    VideoMemory look() const { return term_.settled(std::chrono::milliseconds(200)); }

    // Each line typed and ended with Enter, as a student types them one by one.
    void type_lines(const Answers& lines) {
        for (const std::string& line : lines) term_.type(line + "\r");
    }

    // Types the key that opens the next screen (a letter on the table, N at a
    // prompt) and waits until the screen has changed.
    void open(const std::string& keys) {
        VideoMemory before = term_.screen();
        term_.type(keys);
        if (!term_.wait_for([&](const VideoMemory& v) { return !(v == before); }, kPatience))
            missing("a new screen after typing \"" + keys + "\"");
    }

    // Each routine below starts by typing `enter`, the key that opens the exercise.

    // A drill: the ten "+" and "-" keys; returns the screen once `end` shows.
    VideoMemory drill(const std::string& enter, const std::string& marks, const std::string& end) {
        open(enter);
        see("As each ");
        term_.type(marks);
        return see(end);
    }

    // A word list: N on its instruction screen, if it has one, the twenty answers,
    // then Z; `end` is what shows last on the summary.
    Outcome word_list(const std::string& enter, const Answers& answers, const std::string& end,
                      bool instruction_screen = true) {
        open(enter);
        if (instruction_screen) {
            see("N for NEXT screen.");
            press_away("n", "N for NEXT screen.");
        }
        return answers_then_z(answers, end);
    }

    Outcome sentence_pick(const std::string& enter, Directions directions, const Answers& answers,
                          const std::string& end) {
        open(enter);
        switch (directions) {
        case Directions::lead_in:
            see("Proper Adjectives");
            press_away("n", "Proper Adjectives");
            [[fallthrough]];
        case Directions::next:
            see("type N for NEXT screen.");
            term_.type("n");
            break;
        case Directions::offer:
        case Directions::offer_then_next:
            see("type C to");
            if (directions == Directions::offer) {
                term_.type("c");
                break;
            }
            press("c", "When you understand the directions, type N for NEXT screen.");
            term_.type("n");
            break;
        }
        if (!term_.wait_for([](const VideoMemory& v) { return has_text(v, 60, 2, " 1. ") && has_text(v, 1, 2, " 1.  "); },
                            kPatience))
            missing("the twenty sentences");
        return answers_then_z(answers, end);
    }

    // A rewriting exercise up to its listing screen, which it returns; the caller
    // then types N, I or P.
    VideoMemory rewriting(const std::string& enter, const Answers& sentences) {
        open(enter);
        see("N for NEXT screen.");
        press_away("n", "N for NEXT screen.");
        type_lines(sentences);
        see("Type Z for a list of your sentence.");
        return press("z", "To return to INDEX, type I.");
    }

    // A review exercise up to its summary, which waits for I.
    Outcome review(const std::string& enter, const Answers& answers) {
        open(enter);
        see("type the letter N.");
        press_away("n", "type the letter N.");
        return answers_then_z(answers, "Type I for INDEX.");
    }

    // The footnotes menu: each note of `letters` opened and left with R; returns
    // the note screens. The menu is left showing.
    std::vector<VideoMemory> footnotes(const std::string& enter, const std::string& letters) {
        open(enter);
        std::vector<VideoMemory> notes;
        see("The following is a list of footnotes.");
        for (char letter : letters) {
            notes.push_back(press(std::string(1, letter), "Type R to RETURN."));
            press("r", "The following is a list of footnotes.");
        }
        return notes;
    }

    // The answers (or the rest of them) of an exercise, then Z for its summary;
    // `end` is what shows last there.
    Outcome answers_then_z(const Answers& answers, const std::string& end) {
        type_lines(answers);
        Outcome out;
        out.graded = see("Type Z for a");
        out.last = press("z", end);
        return out;
    }

private:
    static constexpr std::chrono::milliseconds kPatience{15000};

    [[noreturn]] void missing(const std::string& what) const {
        throw std::runtime_error("waited in vain for " + what + "; the screen was:\n" + dump(term_.screen()));
    }

    TmuxTerminal& term_;
};

}  // namespace zeb::test
