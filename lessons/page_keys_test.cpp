// A teaching page's screens take the keys their own prompts name, and only those:
// "Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX." takes N, P and I.
// The keys are written beside the screen's steps, so every screen of the eight
// lessons is painted and its words read back.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lessons/lesson_export.hpp"
#include "lessons/page.hpp"
#include "lessons/sentence_pick.hpp"
#include "tests/support/fake_platform.hpp"

namespace zeb {
namespace {

// Every page the lessons show: their entries', the lists those offer, and the
// screens that open sentence picks.
std::vector<const TeachingPage*> every_page() {
    std::vector<const TeachingPage*> pages;
    const auto add = [&pages](const TeachingPage* page) {
        for (; page != nullptr && std::find(pages.begin(), pages.end(), page) == pages.end(); page = page->lists)
            pages.push_back(page);
    };
    for (const char* program : {"NOUN", "PRONOUN", "ADJECTIVE", "VERB", "ADVERB", "PREPOSIT", "CONJUNCT", "INTERJEC"})
        for (const ContentsEntry& entry : built_in_lesson(program)->entries) {
            if (const auto* page = std::get_if<const TeachingPage*>(&entry.content)) add(*page);
            if (const auto* pick = std::get_if<const SentencePick*>(&entry.content)) {
                add((*pick)->lead_in);
                add((*pick)->review_lists);
            }
        }
    return pages;
}

// The keys a screen's words offer: "N for", "type R", "C to".
std::set<char> keys_named(const std::string& text) {
    static const std::regex offer("(?:^|[^A-Za-z])([A-Z]) (?:for|to) [A-Z]|[Tt]ype ([A-Z])[^A-Za-z]");
    std::set<char> keys;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), offer); it != std::sregex_iterator(); ++it)
        keys.insert((*it)[1].matched ? (*it)[1].str()[0] : (*it)[2].str()[0]);
    return keys;
}

TEST(PageKeys, EachScreenTakesTheKeysItsWordsOffer) {
    const std::vector<const TeachingPage*> pages = every_page();
    EXPECT_GE(pages.size(), 24u);
    int screens = 0;
    for (const TeachingPage* page : pages)
        for (const PageScreen& screen : page->screens) {
            test::FakeSystem sys;
            paint_screen(sys.con, screen.steps);
            std::string text;
            for (int row = 1; row <= kRows; ++row) text += sys.screen().row_text(row) + "\n";
            SCOPED_TRACE(text);
            EXPECT_EQ(keys_named(text), std::set<char>(screen.keys.begin(), screen.keys.end()));
            ++screens;
        }
    EXPECT_GT(screens, 40);
}

}  // namespace
}  // namespace zeb
