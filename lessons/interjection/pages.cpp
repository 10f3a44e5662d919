// Page 55 (interjections defined) and page 57 (how interjections are punctuated).
#include "lessons/interjection/entries.hpp"
#include "lessons/page.hpp"

namespace zeb::interjection {

namespace {

using namespace page;

// First screen of page 55. The steps run in order, so the red background and green colour of the
// prompt come last, after all the text that belongs on blue. The examples keep the spacing that
// page 57 teaches: two blanks after an exclamation point, where a new sentence begins, and one
// after the comma of "Oh,". The prompt names N alone, because there is no earlier screen to go
// back to.
constexpr PageStep kFeelingWords[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("                      Chapter 2  -  The Parts of Speech"),
    at({.column = 1, .row = 5}), text("                            Part E  -  Interjection"),
    at({.column = 1, .row = 7}), text("         The eighth and last of the eight parts of speech is the interjection."),
    at({.column = 1, .row = 8}), text("         Its name comes from a Latin word that means \"to throw between.\"  An"),
    at({.column = 1, .row = 9}), text("         interjection is a word that is thrown into what we say to show"),
    at({.column = 1, .row = 10}), text("         feeling or surprise.  Read these sentences:"),
    at({.column = 1, .row = 12}), text("              "), word(GREEN, "Wow!"), text("  What a beautiful rainbow!"),
    at({.column = 1, .row = 13}), text("              "), word(GREEN, "Ouch!"), text("  I stubbed my toe."),
    at({.column = 1, .row = 14}), text("              "), word(GREEN, "Hooray!"), text("  Our team won the game."),
    at({.column = 1, .row = 15}), text("              "), word(GREEN, "Oh,"), text(" I forgot my lunch."),
    at({.column = 1, .row = 17}), text("              2e. "), word(YELLOW, "An "), word(RED, "interjection "), word(YELLOW, "is a word that shows feeling or surprise."),
    at({.column = 1, .row = 19}), text("         An interjection is not joined to the other words of the sentence by"),
    at({.column = 1, .row = 20}), text("         grammar.  It stands by itself: take it away, and the rest of the"),
    at({.column = 1, .row = 21}), text("         sentence still makes sense."),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// The list stands in ten-column slots from column 17: "ah" takes eight blanks after it, "bravo"
// five. "hallelujah" has ten letters and fills its slot, so it must stay last in its row; a word
// after it would touch it. The page test also rejects an empty slot between words. The red band
// covers one row above and below the list, and background(BLUE) must follow the list so that later
// text is not written on red. The yellow notes all start in column 53, so a changed example needs
// its padding changed too.
constexpr PageStep kCommonInterjections[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(GREEN, "green", {.first = 14, .last = 16}),  // the examples; row 19's "well" is the adverb
    at({.column = 1, .row = 3}), text("         Here are some interjections that you may hear or read:"),
    band(RED, {.first = 5, .last = 9}),
    at({.column = 1, .row = 6}), text("                "), word(YELLOW, "ah        aha       alas      bravo     hey       hooray"),
    at({.column = 1, .row = 7}), text("                "), word(YELLOW, "oh        oops      ouch      phew      ugh       whew"),
    at({.column = 1, .row = 8}), text("                "), word(YELLOW, "wow       yikes     hosanna   hallelujah"),
    background(BLUE),
    at({.column = 1, .row = 11}), text("         Some words that are usually other parts of speech can also be used"),
    at({.column = 1, .row = 12}), text("         as interjections when they stand alone and show feeling:"),
    at({.column = 1, .row = 14}), text("              "), word(GREEN, "Well,"), text(" I think you are right.          "), word(YELLOW, "usually an adverb"),
    at({.column = 1, .row = 15}), text("              "), word(GREEN, "Goodness!"), text("  Look at all this snow.     "), word(YELLOW, "usually a noun"),
    at({.column = 1, .row = 16}), text("              "), word(GREEN, "My,"), text(" how tall you have grown!          "), word(YELLOW, "usually a pronoun"),
    at({.column = 1, .row = 18}), text("         In these sentences each green word only shows feeling, so each one"),
    at({.column = 1, .row = 19}), text("         is an interjection.  But in \"She sings "), word(GREEN, "well"), text(",\" the word "), word(GREEN, "well"), text(" tells"),
    at({.column = 1, .row = 20}), text("         how she sings, so there it is an adverb."),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

// First screen of page 57. The examples have to obey the rule printed above them: after an
// exclamation point come two blanks and a capital, after a comma one blank and a small letter. A
// new example after a comma may start with a capital only if the word always has one, as the text
// on row 15 says.
constexpr PageStep kPunctuation[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("                        "), word(WHITE, "Punctuating Interjections"),
    at({.column = 1, .row = 5}), text("         An interjection that shows strong feeling is usually followed by an"),
    at({.column = 1, .row = 6}), text("         "), word(RED, "exclamation point "), text("(!).  Usually the next word begins a new sentence"),
    at({.column = 1, .row = 7}), text("         and starts with a capital letter:"),
    at({.column = 1, .row = 9}), text("              "), word(GREEN, "Hooray!"), text("  The storm is over."),
    at({.column = 1, .row = 10}), text("              "), word(GREEN, "Ouch!"), text("  That bee stung me."),
    at({.column = 1, .row = 11}), text("              "), word(GREEN, "Wow!"), text("  Look at the size of that fish."),
    at({.column = 1, .row = 13}), text("         An interjection that shows mild feeling is usually followed by a"),
    at({.column = 1, .row = 14}), text("         "), word(RED, "comma."), text("  The sentence goes on, so the next word does not start with a"),
    at({.column = 1, .row = 15}), text("         capital letter unless it always has one (a name or \"I\"):"),
    at({.column = 1, .row = 17}), text("              "), word(GREEN, "Oh,"), text(" there you are."),
    at({.column = 1, .row = 18}), text("              "), word(GREEN, "Well,"), text(" we had better go home."),
    at({.column = 1, .row = 19}), text("              "), word(GREEN, "Ah,"), text(" this soup tastes good."),
    at({.column = 1, .row = 21}), text("         An interjection can also stand alone as a sentence:  "), word(GREEN, "Whew!"),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// The summary shows one sentence both ways, "The lake is frozen." and "the lake is frozen.", so
// that only the interjection, its mark and the capital differ. Both labels are padded to 35
// characters, 14 + 14 + 7 for "strong feeling" and 14 + 12 + 9 for "mild feeling", which puts the
// examples and the notes under them in column 36.
constexpr PageStep kInTheBible[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}), text("                        "), word(WHITE, "Interjections in the Bible"),
    at({.column = 1, .row = 5}), text("         The Bible has interjections too.  When Jesus rode into Jerusalem,"),
    at({.column = 1, .row = 6}), text("         the crowds shouted, \""), word(GREEN, "Hosanna!"), text("\"  It was a shout of praise.  The word"),
    at({.column = 1, .row = 7}), text("         "), word(GREEN, "hallelujah"), text(" means \"praise the Lord,\" and Christians still sing it"),
    at({.column = 1, .row = 8}), text("         with joy."),
    at({.column = 1, .row = 10}), text("         Use interjections only now and then.  A letter full of them is"),
    at({.column = 1, .row = 11}), text("         like a friend who shouts all the time: soon nobody listens."),
    at({.column = 1, .row = 13}), text("         Remember:"),
    at({.column = 1, .row = 15}), text("              strong feeling       "), word(GREEN, "Wow!"), text("  The lake is frozen."),
    at({.column = 1, .row = 16}), text("                                   "), word(YELLOW, "exclamation point, then a capital"),
    at({.column = 1, .row = 18}), text("              mild feeling         "), word(GREEN, "Oh,"), text(" the lake is frozen."),
    at({.column = 1, .row = 19}), text("                                   "), word(YELLOW, "comma, then the sentence goes on"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;   I for INDEX."),
};

constexpr PageScreen kInterjectionsDefined[] = {
    {kFeelingWords, "N"},
    {kCommonInterjections, "NPI"},
};

// The order matters here too: the rules come first with N alone, and the summary screen comes
// second because its prompt offers P for the screen before it.
constexpr PageScreen kPunctuatingInterjections[] = {
    {kPunctuation, "N"},
    {kInTheBible, "NPI"},
};

}  // namespace

// The extern declaration in entries.hpp gives this constant external linkage. Without that include
// it would be private to this source file, as namespace-scope constants are in C++, and the
// contents table could not link to it.
constexpr TeachingPage kInterjectionsDefinedPage{.screens = kInterjectionsDefined};

// Being constexpr, the page is complete before any code runs, so the contents table in another
// source file can refer to it without depending on the order in which files are initialised.
constexpr TeachingPage kPunctuatingInterjectionsPage{.screens = kPunctuatingInterjections};

}  // namespace zeb::interjection
