// Page 16 (adjectives defined) and the proper-adjective screen that opens page 19.
#include "lessons/adjective/entries.hpp"
#include "lessons/page.hpp"

namespace zeb::adjective {

namespace {

using namespace page;

// The steps run in order, so fill comes first to set the colours for the rest. Each \n moves down
// one row: from row 3 the text reaches rule 1c on row 23, just above the prompt on row 24, so one
// more line would push the rule onto the prompt's row. The spaces between the two girl pairs keep
// the right-hand pair lined up: intelligent has 11 letters and 16 spaces, pretty has 6 and 21, and
// both make 27.
constexpr PageStep kWhatAnAdjectiveDoes[] = {
    fill({.text = YELLOW, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("                      Chapter 1  -  The Parts of Speech \n\n"),
    text("                             Part C  -  Adjective \n\n"),
    text("         The third of the eight parts of speech is the adjective.\n"),
    text("         An adjective adds to the meaning of a noun.  Here the noun "),
        word(GREEN, "girl"), text(" has\n"),
    text("         a different adjective added to it each time:\n\n"),
    text("                  "), word(GREEN, "girl "), text("+ "), word(GREEN, "intelligent"),
        text("                "), word(GREEN, "girl "), text("+ "), word(GREEN, "stupid"),
        text("\n\n"),
    text("                  "), word(GREEN, "girl "), text("+ "), word(GREEN, "pretty"),
        text("                     "), word(GREEN, "girl "), text("+ "), word(GREEN, "ugly"),
        text("\n\n"),
    text("         The word "), word(GREEN, "girl"),
        text(" means the same thing each time, but the adjectives\n"),
    text("         make the phrases very different.  An "), word(GREEN, "intelligent"), text(" "),
        word(GREEN, "girl"), text(" is not at\n"),
    text("         all like a "), word(GREEN, "stupid"), text(" "), word(GREEN, "girl"),
        text(", and a "), word(GREEN, "pretty"), text(" "), word(GREEN, "girl"),
        text(" is not like an "), word(GREEN, "ugly"), text(" "), word(GREEN, "girl"),
        text(".\n\n"),
    word(RED, "         Modify "),
        text("means to limit something or to make it more specific.  A\n"),
    text("         car that has been changed for one special use, such as racing, is\n"),
    text("         called a modified car.  Adjectives modify nouns in a similar way.\n\n"),
    text("          1c. "), word(WHITE, "An "), word(RED, "adjective "),
        word(WHITE, "is a word used to modify a noun.\n\n"),
    at({.column = 30, .row = 24}), colour(GREEN),
    text("Type N for NEXT page.    "),
};

// The examples line up at column 40, and each question starts far enough left to end there: "What
// kind? " is 11 characters from column 29, "Which one or ones? " is 19 from column 21, and "How
// many or How much? " is 22 from column 18. Changing a question's wording means changing its start
// column too. The page tells the pupil that the adjectives are in green, so GREEN carries meaning
// here. The notes in brackets repeat the words in red, and the last one falls on row 22, two rows
// above the prompt.
constexpr PageStep kWhereAdjectivesStand[] = {
    fill({.text = YELLOW, .background = BLUE}),
    named(GREEN, "green"),
    at({.column = 1, .row = 3}),
    text("         Adjectives answer the questions "),
        word(RED, "What kind? Which one? How many? \n "), text("    or "), word(RED, "How much?  "),
        text("The adjectives in the following examples are in green.\n\n"),
    at({.column = 29, .row = 6}), word(RED, "What kind? "), word(GREEN, "funny "), text("clowns"),
    at({.column = 40, .row = 7}), word(GREEN, "green "), text("word"),
    at({.column = 40, .row = 8}), word(GREEN, "right "), text("answer"),
    at({.column = 21, .row = 9}), word(RED, "Which one "), text("or "), word(RED, "ones? "),
        word(GREEN, "first "), text("person"),
    at({.column = 40, .row = 10}), word(GREEN, "this "), text("school"),
    at({.column = 40, .row = 11}), word(GREEN, "those "), text("rabbits"),
    at({.column = 18, .row = 12}), word(RED, "How many "), text("or "), word(RED, "How much? "),
        word(GREEN, "full "), text("house"),
    at({.column = 40, .row = 13}), word(GREEN, "seven "), text("dollars"),
    at({.column = 40, .row = 14}), word(GREEN, "no "), text("time"),
    at({.column = 1, .row = 16}),
    text("         Adjectives do not always come before the word that they modify.\n"),
    text("         Sometimes they come after it, as in these examples:\n\n"),
    word(WHITE, "      Examples  "), text("The horse, "), word(GREEN, "tired and wet, "),
        text("headed for the barn. \n"),
    text("                [The adjectives "), word(RED, "tired "), text("and "), word(RED, "wet "),
        text("modify the noun "), word(RED, "horse."), text("]\n"),
    text("                The cup is "), word(GREEN, "full. \n"),
    text("                [The adjective "), word(RED, "full "), text("modifies the noun "),
        word(RED, "cup."), text("]\n"),
    at({.column = 30, .row = 24}), colour(GREEN),
    text("Type N for NEXT screen.    "),
};

// The lesson writes its continue prompt on a row the page leaves empty.
constexpr PageStep kTheArticle[] = {
    fill({.text = YELLOW, .background = BLUE}),
    at({.column = 1, .row = 5}),
    word(WHITE, "          The Article     "), text("\n\n"),
    text("          The words "), word(GREEN, "a, an, "), word(GREEN, "the "),
        text("are called "), word(RED, "articles. "), text(" Articles are\n"),
    text("          adjectives too, but they are used so often that you will not be\n"),
    text("          asked to list them in the exercises.  Remember that the articles\n"),
    text("          are adjectives, but do not list them.\n\n"),
    text("          An adjective may modify a pronoun as well as a noun:\n\n"),
    text("                She is "), word(GREEN, "tall. \n"),
    text("                [The adjective "), word(RED, "tall "), text("modifies the pronoun "),
        word(RED, "She."), text("]\n\n"),
    text("          A noun before another noun may tell what kind, as an adjective does:\n\n"),
    text("                We ate "), word(GREEN, "apple "), text("pie after the "), word(GREEN, "school "),
        text("play.\n"),
    text("                ["), word(RED, "Apple "), text("and "), word(RED, "school "),
        text("are nouns, but here they work as adjectives.]"),
};

constexpr PageScreen kAdjectivesDefined[] = {
    {kWhatAnAdjectiveDoes, "N"},
    {kWhereAdjectivesStand, "N"},
    {kTheArticle, ""},
};

// The fill colour, white, serves only the title; colour(YELLOW) then takes over for the body. The
// second column of the table starts at column 40 on each row, because the spaces in front of the
// adjective make up for the length of the noun: 15 + 7 + 17 for America, 15 + 9 + 15 for Christian
// and 15 + 12 + 12 for Pennsylvania all come to 39. A new pair needs the same sum.
constexpr PageStep kProperAdjectives[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 5}),
    text("     Proper Adjectives\n\n"),
    colour(YELLOW),
    text("     A proper noun is the name of one particular person, place or thing.\n"),
    text("     A proper adjective is an adjective that comes from a proper noun.\n"),
    text("     Here are some proper nouns and the proper adjectives that come from them.\n\n"),
    word(WHITE, "               Proper Nouns            Proper Adjectives \n\n"),
    text("               America"), word(RED, "                 American "), text("boy\n"),
    text("               Christian"), word(RED, "               Christian "), text("school\n"),
    text("               Pennsylvania"), word(RED, "            Pennsylvanian "),
        text("farmer\n\n"),
    text("     Notice that the proper adjectives begin with "), text("capital letters."),
    at({.column = 30, .row = 22}), colour(GREEN),
    text("Type N for NEXT screen.    "),
};

// A single screen, so one N ends it. The key has to agree with the "Type N" line that the screen
// itself writes.
constexpr PageScreen kProperAdjectivesScreens[] = {{kProperAdjectives, "N"}};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default. The extern declaration in
// entries.hpp, included above, is what lets contents.cpp link to this page, so that include must
// stay.
constexpr TeachingPage kAdjectivesDefinedPage{.screens = kAdjectivesDefined};

// This page has no row of its own in the contents table, since it is shown as the opening of
// Exercise #11. It is shared through entries.hpp in the same way as the page above.
constexpr TeachingPage kProperAdjectivesScreen{.screens = kProperAdjectivesScreens};

}  // namespace zeb::adjective
