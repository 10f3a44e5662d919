// Page 9 (pronouns defined) and the two list screens that page 14 and the
// sentence-pick exercises open on their own.
#include "lessons/pronoun/entries.hpp"
#include "lessons/page.hpp"

namespace zeb::pronoun {

namespace {

using namespace page;

// The steps run in order, and text moves down by its own newlines, so the row given to named()
// depends on the lines before it. The chapter title is on row 3, the part title on row 5 and the
// first sentence on row 7; counting on, the sentence with "he" falls on row 14. A line added above
// it means changing that range too. The red background is set after the move to row 24 so that it
// colours the prompt and not the text above.
constexpr PageStep kWhatAPronounDoes[] = {
    fill({.text = WHITE, .background = BLUE}),
    named(RED, "red", {.first = 14, .last = 14}),  // the sentence with "he", not the definition's key word
    at({.column = 1, .row = 3}),
    text("                      Chapter 1  -  The Parts of Speech \n\n"),
    text("                               Part B  -  Pronoun \n\n"),
    text("         The second of the eight parts of speech is the pronoun.\n"),
    text("         The pronoun takes the place of a noun.  Without pronouns we would\n"),
    text("         have to repeat nouns over and over, and that is tiresome.  Read\n"),
    text("         this sentence, which uses the boy's name four times:\n"),
    text("              Jeremy hoped Jeremy would win, so Jeremy trained until\n"),
    text("              Jeremy was strong.\n"),
    text("         Now read it with pronouns in place of the last three names:\n"),
    text("              Jeremy hoped "), word(RED, "he"), text(" would win, so "), word(RED, "he"),
        text(" trained until "), word(RED, "he"), text(" was strong.\n\n"),
    text("                1b. "), word(YELLOW, "A "), word(RED, "pronoun "),
        word(YELLOW, "is a substitute for a noun.\n\n"),
    text("         In the second sentence, the pronouns in red stand for the noun\n"),
    text("         Jeremy.  Each one is a substitute for the boy's name.\n\n"),
    text("         The screens that follow list the words that we use to take the\n"),
    text("         place of nouns.\n"),
    at({.column = 15, .row = 24}), background(RED), colour(GREEN),
    text("               Type N for NEXT screen.               "),
};

// Everything on the personal-pronoun screen above its list of possessives.
constexpr PageStep kPersonalPronouns[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 6, .row = 2}),
    text("     There are several kinds of pronouns.  One kind is called\n"),
    word(RED, "          personal pronouns."), text("  The following are "),
        word(RED, " personal pronouns:"),
    band(RED, {.first = 5, .last = 13}),
    at({.column = 1, .row = 6}), colour(YELLOW),
    text("                    I, me, mine, my, myself,\n"),
    text("                    you, your, yours, yourself, yourselves,\n"),
    text("                    he, him, his, himself,\n"),
    text("                    she, her, hers, herself,\n"),
    text("                    it, its, itself,\n"),
    text("                    we, us, our, ours, ourselves,\n"),
    text("                    they, them, their, theirs, themselves\n\n"),
    background(BLUE), colour(WHITE),
    word(RED, "\n          NOTE:  "),
        text("My, your, his, her, its, our and their work as adjectives too.\n"),
    text("          These words, and mine, yours, hers, ours and theirs, are all called\n"),
    word(RED, "          possessive pronouns.  "),
        text("Each of them is also a personal pronoun.\n"),
    text("          Here are some of the personal pronouns that are "), word(RED, "possessive\n"),
    band(RED, {.first = 20, .last = 22}),
    colour(YELLOW),
};

// The included steps stop with a red band on rows 20 to 22 and yellow text chosen, so the
// possessives go on row 21, the middle of the band. Blue is set again before the prompt, which
// would otherwise be printed on red. P is offered because this is the second screen of page 9.
constexpr PageStep kPersonalScreen[] = {
    include(kPersonalPronouns),
    at({.column = 21, .row = 21}), text("my, mine, his, hers, its, your, yours, their, theirs"),
    background(BLUE), colour(GREEN), at({.column = 1, .row = 24}),
    text("          Type N for NEXT screen, or type P for PREVIOUS screen.   "),
};

// The same screen for use outside page 9, where there is no earlier screen to go back to, so the
// prompt offers N alone. Here the row starts at column 15 with five spaces, which puts the first
// word at column 20, against column 21 in kPersonalScreen.
constexpr PageStep kPersonalList[] = {
    include(kPersonalPronouns),
    at({.column = 15, .row = 21}), text("     my, mine, his, hers, its, your, yours, their, theirs"),
    background(BLUE), colour(GREEN), at({.column = 1, .row = 24}),
    text("          Type N for NEXT screen. "),
};

// Shared by kOtherScreen and kOtherList. The band covers rows 5 to 9 and the words take rows 6 to
// 8, leaving a red row above and below. The position is absolute, so the including screen's cursor
// does not matter. The background goes back to blue but the text colour stays yellow, so the
// including screen must choose its next colour.
constexpr PageStep kCommonPronouns[] = {
    band(RED, {.first = 5, .last = 9}),
    at({.column = 1, .row = 6}), colour(YELLOW),
    text("                    who, whom, whoever, whomever, everybody,\n"),
    text("                    everyone, nobody, no one, somebody,\n"),
    text("                    someone, none, others\n"),
    background(BLUE),
};

// Five rows of words on rows 15 to 19 inside a band on rows 14 to 20; a sixth row of words would
// use up the lower margin and need a taller band. As in kCommonPronouns, yellow remains the text
// colour afterwards, which is why both users set green before their prompt.
constexpr PageStep kPronounsWhenTheySubstitute[] = {
    band(RED, {.first = 14, .last = 20}),
    at({.column = 1, .row = 15}), colour(YELLOW),
    text("                    what, which, whatever, whichever, whose,\n"),
    text("                    this, that, these, those, one,\n"),
    text("                    each, some, any, other, another,\n"),
    text("                    many, more, much, most, both,\n"),
    text("                    several, few, all, either, neither\n"),
    background(BLUE),
};

// The fill has to come first, since it would paint over anything drawn earlier. The headings are
// placed to fit the included bands: row 3 sits above the band that starts on row 5, and rows 11
// and 12 lie between the first band's end on row 9 and the second's start on row 14.
constexpr PageStep kOtherScreen[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("               Some other commonly used pronouns are\n\n"),
    include(kCommonPronouns),
    colour(WHITE), at({.column = 1, .row = 11}),
    text("               The following list includes words that are pronouns if\n"),
    text("               they are used to substitue for nouns:\n"),
    include(kPronounsWhenTheySubstitute),
    colour(GREEN),
    at({.column = 6, .row = 23}), text("          Type N for NEXT screen; type P for PREVIOUS screen; or \n"),
    at({.column = 6, .row = 24}), text("          type I for INDEX.                                      "),
};

// Matches kOtherScreen in its two lists but ends with R, because it is opened from another place
// and hands control back there. The space after the last heading lands on row 14, where the band
// of the next included steps is painted over it.
constexpr PageStep kOtherList[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          Some other commonly used pronouns are\n\n"),
    include(kCommonPronouns),
    colour(WHITE), at({.column = 1, .row = 11}),
    text("          The following list includes words that are pronouns if\n"),
    text("          they are used to substitue for nouns:\n\n "),
    include(kPronounsWhenTheySubstitute),
    colour(GREEN),
    at({.column = 1, .row = 23}), text("          Type R to return.         \n"),
};

// Each string holds the letters its screen accepts and has to agree with the prompt drawn in the
// steps: a letter named in one but not the other would leave the student with a key that does
// nothing or one that is not announced. N on the last screen leaves the page, and the contents
// entry for page 9 sends it on to Exercise 5.
constexpr PageScreen kPronounsDefined[] = {
    {kWhatAPronounDoes, "N"},
    {kPersonalScreen, "NP"},
    {kOtherScreen, "NPI"},
};

constexpr PageScreen kPronounListScreens[] = {
    {kPersonalList, "N"},
    {kOtherList, "R"},
};

}  // namespace

// A constexpr object at namespace scope has internal linkage unless it was declared extern first.
// The declaration in entries.hpp does that, so without that include the contents table could not
// link to this page.
constexpr TeachingPage kPronounsDefinedPage{.screens = kPronounsDefined};

// kPronounReviewPage stores the address of this object in its lists member, so it must remain a
// namespace-scope object with external linkage. R on that page opens these screens, and R on the
// second of them returns.
constexpr TeachingPage kPronounLists{.screens = kPronounListScreens};

}  // namespace zeb::pronoun
