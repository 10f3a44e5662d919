// Page 1 (nouns defined) and page 4 (proper nouns defined).
#include "lessons/noun/entries.hpp"
#include "lessons/page.hpp"

namespace zeb::noun {

namespace {

using namespace page;

// Steps run from top to bottom, and the line ends move the text down: from row 6 it reaches the
// definition, 1a, on row 17. The prompt therefore needs its own at() to get to row 24. word()
// colours just its own piece, so the white text after it needs no colour() to come back, while
// colour() and background() hold for the steps that follow. The blanks around the prompt widen its
// red band to 31 columns, 23 to 53.
constexpr PageStep kWhatANounDoes[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 6}),
    text("                      Chapter 1  -  The Parts of Speech \n\n"),
    text("                               Part A  -  Noun \n\n"),
    text("              The first of the eight parts of speech is the noun.\n"),
    text("          Each part of speech is defined by its function, that is, by the\n"),
    text("          work it does in a sentence.  The function of the noun is to name\n"),
    text("          things.  We call one thing a "), word(GREEN, "desk.  "),
        text("We call another thing a\n"),
    text("          "), word(GREEN, "pencil.  "), text("We call still another thing a "),
        word(GREEN, "book, "), text("and so on.\n"),
    text("          Each of these names is a noun.\n\n"),
    text("              1a. "), word(YELLOW, "A "), word(RED, "noun "),
        word(YELLOW, "is a name for something.\n\n"),
    at({.column = 23, .row = 24}), background(RED), colour(GREEN),
    text("    Type N for NEXT screen.    "),
};

// The text starts on row 3 and ends on row 21, which leaves rows 22 and 23 free above the prompt.
// Two more lines would fit; a third would land on row 24, where the prompt is written over it. The
// word lists are set by colour(YELLOW), and each needs the colour(WHITE) after it or the next
// paragraph would stay yellow. The blanks around Pennsylvania are inside the green word because
// the pieces on both sides have none.
constexpr PageStep kPhysicalAndNonphysical[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 3}),
    text("          The thing that a noun names may be physical.  A physical thing\n"),
    text("          can be seen, heard, touched, tasted or smelled.  Or the thing may be\n"),
    text("          nonphysical.  Here are some nouns that name physical things:\n\n"),
    colour(YELLOW),
    text("  "), text("        air      car      truck      water      pen      student\n"),
    text("  "), text("        tree     dog      river      bread      bell     teacher\n"),
    text("  "), text("        rock     cat      house      apple      drum     farmer\n\n"),
    colour(WHITE),
    text("          A nonphysical thing is known with the mind and the heart, not with\n"),
    text("          the five senses.  These nouns name nonphysical things:\n\n"),
    colour(YELLOW),
    text("     "), text("     love     security     peace     righteousness     kindness\n"),
    text("     "), text("     joy      freedom      honesty   friendship        courage\n"),
    text("     "), text("     hope     truth        fear      happiness         patience\n\n"),
    colour(WHITE),
    text("          Physical or not, each of these things has a name, and that name is\n"),
    text("          a noun.  A noun may name a person, a place, a thing or an idea.  A\n"),
    text("     "), word(RED, "     noun "), text("names something that we can have.  We can have a\n"),
    text("          "), word(GREEN, "desk; "), text("we can have "), word(GREEN, "love"),
        text("; we can even have"), word(GREEN, " Pennsylvania "), text("as our home.\n"),
    at({.column = 1, .row = 24}), colour(GREEN),
    text("     Type N for NEXT page;   P for PREVIOUS screen;"), text("   I for INDEX."),
};

constexpr PageScreen kNounsDefined[] = {
    {kWhatANounDoes, "N"},
    {kPhysicalAndNonphysical, "NPI"},
};

// The lesson writes its continue prompt on a row the page leaves empty.
constexpr PageStep kProperNouns[] = {
    fill({.text = WHITE, .background = BLUE}),
    at({.column = 1, .row = 4}),
    text("          A noun is a name for something.  That something can be a person, a\n"),
    text("          place, or a physical or nonphysical thing.  Some of the nouns in\n"),
    text("          the last exercise began with a capital letter.  Capital letters\n"),
    text("          begin all"), word(RED, " proper nouns.  Proper nouns \n"),
    text("          name one particular person, place or thing.  Compare the list below\n"),
    text("          to see the difference between common nouns and proper nouns.\n\n"),
    colour(YELLOW),
    text("             common nouns           proper nouns\n\n"),
    text("               boy                    Timothy\n"),
    text("               girl                   Rebecca\n"),
    text("               town                   Millbrook\n"),
    text("               computer               Velmar 300\n"),
    text("               religion               Christianity\n"),
    text("               denomination           Lutheran Church\n"),
    text("               river                  Susquehanna\n\n"),
};

// A single screen, whose steps end without a prompt. The text fills rows 4 to 19, so the lesson's
// prompt on row 24 does not touch it; keep that row clear when adding lines.
constexpr PageScreen kProperNounsScreens[] = {{kProperNouns, ""}};

}  // namespace

// A constexpr object is normally private to its file. The extern declaration in entries.hpp,
// included above, is what lets the table of contents link to this one, so that include has to
// stay.
constexpr TeachingPage kNounsDefinedPage{.screens = kNounsDefined};

// Linked from outside in the same way, through its extern declaration.
constexpr TeachingPage kProperNounsPage{.screens = kProperNounsScreens};

}  // namespace zeb::noun
