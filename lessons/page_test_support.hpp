#pragma once
// Running a teaching or review page in a test up to the screen it waits on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/adjective/entries.hpp"
#include "lessons/entry_content.hpp"
#include "lessons/noun/entries.hpp"
#include "lessons/pronoun/entries.hpp"
#include "screen/keys.hpp"
#include "tests/support/fake_platform.hpp"
#include "tests/support/screen_assert.hpp"

namespace zeb::test {

using PageRoutine = std::function<void(Console&)>;

// Page 1 and page 9 hand their key back through the shell's variable.
inline PageRoutine with_last_key(int (*page)(Console&, LastKey&)) {
    return [page](Console& con) {
        LastKey last_key = 0;
        page(con, last_key);
    };
}

// A page record as a routine that a table of cases holds; the keyed one hands its
// key back as the shell's variable.
template <const TeachingPage& Page>
void shown(Console& con) {
    show_page(con, Page);
}
template <const TeachingPage& Page>
int shown_keyed(Console& con, LastKey& last_key) {
    last_key = static_cast<LastKey>(show_page(con, Page));
    return last_key;
}

// An exercise's record, run as its table entry runs it.
inline PageRoutine running(const EntryContent& content) {
    return [content](Console& con) {
        LastKey last_key = 0;
        run_content(con, content, last_key);
    };
}

// What the page shows once it has taken `keys`: the screen it waits on, or its
// last screen when it has returned.
inline VideoMemory screen_after(const PageRoutine& page, const std::vector<int>& keys) {
    FakeSystem sys;
    for (int key : keys) sys.keyboard.key(key);
    try {
        page(sys.con);
    } catch (const ScriptExhausted&) {
    }
    return sys.screen();
}

inline std::vector<int> keys_of(std::string_view typed) { return {typed.begin(), typed.end()}; }

// The rows that show any text.
inline std::vector<int> text_rows(const VideoMemory& screen) {
    std::vector<int> rows;
    for (int row = 1; row <= kRows; ++row)
        if (!trimmed_row(screen, row).empty()) rows.push_back(row);
    return rows;
}

// Every text of the pages is indented, so a text that ran past column 80 would
// show up in column 1 of the row below.
inline ::testing::AssertionResult nothing_wrapped(const VideoMemory& screen) {
    for (int row = 1; row <= kRows; ++row)
        if (screen.at(1, row).ch != ' ')
            return ::testing::AssertionFailure()
                   << "row " << row << " starts in column 1\n" << dump(screen);
    return ::testing::AssertionSuccess();
}

// Keys that no page screen takes, whatever it accepts: keys without a character
// whose scan codes equal the letters' codes among them.
inline std::vector<int> keys_never_accepted() {
    return {keys::Enter,
            keys::Escape,
            keys::Backspace,
            ' ',
            '1',
            'Z',
            keys::extended(keys::scan::Down),   // 80, the code of P
            keys::extended(keys::scan::PgUp),   // 73, I
            keys::extended(keys::scan::Insert), // 82, R
            keys::extended('N'),
            keys::extended('C'),
            keys::extended(keys::scan::Up),
            keys::extended(keys::scan::F1)};
}

// The prompt letters of the pages that `accepted` does not hold, in both cases.
inline std::vector<int> letters_not_in(std::string_view accepted) {
    std::vector<int> keys;
    for (char letter : std::string_view("NPIRC"))
        if (accepted.find(letter) == std::string_view::npos) {
            keys.push_back(letter);
            keys.push_back(letter - 'A' + 'a');
        }
    return keys;
}

}  // namespace zeb::test
