/*
 * Supplies the opening steps of a page as constant data, for a page to run before its own
 * statements. It ends with yellow on magenta in force, which the statements then use.
 */
#pragma once
// The top of every review page: REVIEW in block letters between two red rows.
#include "lessons/page.hpp"

namespace zeb {

// A band leaves its own background in force, so magenta is set again after each one.
inline constexpr PageStep kReviewHeading[] = {
    page::fill({.text = BLUE, .background = MAGENTA}),
    page::band(RED, {.first = 1, .last = 1}),
    page::background(MAGENTA),
    page::text("                     ***    ****   *   *   ***   ****   *     * \n"),
    page::text("                     *  *   *      *   *    *    *      *  *  * \n"),
    page::text("                     ****   ***    *   *    *    ***    *  *  * \n"),
    page::text("                     * *    *       * *     *    *      * * * * \n"),
    page::text("                     *  *   ****     *     ***   ****    *   *  \n"),
    page::caption({.first = 2, .last = 6}, "REVIEW"),
    page::band(RED, {.first = 7, .last = 7}),
    page::background(MAGENTA),
    page::colour(YELLOW),
};

}  // namespace zeb
