// Page 60: the review of interjections, ending with the eight parts of speech.
#include "lessons/interjection/entries.hpp"
#include "lessons/review_letters.hpp"

namespace zeb::interjection {

namespace {

using namespace page;

// The row of the lesson's continue prompt stays empty.
constexpr PageStep kReviewOfInterjections[] = {
    include(kReviewHeading),
    at({.column = 1, .row = 8}),
    text("         An "), word(WHITE, "interjection "),
        text("is a word that shows feeling or surprise.\n\n"),
    text("         An interjection is not joined to the rest of the sentence by grammar.\n\n"),
    text("         An interjection that shows strong feeling is usually followed by an\n"),
    text("         "), word(WHITE, "exclamation point"),
        text("; the next word usually starts with a capital letter:\n"),
    text("         Wow!  Look at that.\n\n"),
    text("         One that shows mild feeling is usually followed by a "),
        word(WHITE, "comma"), text(":\n"),
    text("         Oh, there you are.\n\n"),
    text("         Words such as \"well\" and \"goodness\" can be interjections when they\n"),
    text("         stand alone and only show feeling.\n\n"),
    text("         The "), word(WHITE, "eight parts of speech "),
        text("are the noun, pronoun, adjective, verb,\n"),
    text("         adverb, preposition, conjunction, and interjection."),
};

// The empty key list means that this screen has no keys of its own; the contents entry supplies
// the prompt on row 24, with N and I. The text starts on row 8 and moves down only by its line
// breaks, ending on row 23 with no break after it. One more line would push the last one onto the
// prompt's row, so a new line needs a blank row removed.
constexpr PageScreen kReviewPage[] = {{kReviewOfInterjections, ""}};

}  // namespace

// The contents table lists this with page_entry and a separate prompt, unlike pages 55 and 57,
// whose screens write their own.
constexpr TeachingPage kInterjectionReviewPage{.screens = kReviewPage};

}  // namespace zeb::interjection
