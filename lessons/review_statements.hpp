#pragma once
// What the noun lesson taught, restated on the review page of every lesson.
#include "lessons/page.hpp"

namespace zeb {

inline constexpr PageStep kNounIsAName[] = {
    page::text("         A "), page::word(WHITE, "noun "), page::text("is a name for something.\n\n"),
};

inline constexpr PageStep kPhysicalOrNonphysical[] = {
    page::text("         A noun can name "), page::word(WHITE, "something "),
    page::text("physical or something nonphysical.\n\n"),
};

inline constexpr PageStep kSomethingWeCanHave[] = {
    page::text("         A "), page::word(WHITE, "noun "),
    page::text("names something that we can "), page::word(WHITE, "have.\n\n"),
};

inline constexpr PageStep kProperNounIsSpecific[] = {
    page::text("         A "), page::word(WHITE, "proper noun "),
    page::text("is the name of one particular person, place or thing.\n\n"),
};

// The four of them in order, as the later lessons' reviews restate them.
inline constexpr PageStep kNounReview[] = {
    page::include(kNounIsAName),
    page::include(kPhysicalOrNonphysical),
    page::include(kSomethingWeCanHave),
    page::include(kProperNounIsSpecific),
};

}  // namespace zeb
