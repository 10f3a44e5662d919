#pragma once
// The top of every review page: REVIEW in block letters between two red rows.
#include "lessons/page.hpp"

namespace zeb {

inline constexpr PageStep kReviewHeading[] = {
    page::fill(MAGENTA, BLUE),
    page::band(RED, 1, 1),
    page::background(MAGENTA),
    page::text("                     ***    ****   *   *   ***   ****   *     * \n"),
    page::text("                     *  *   *      *   *    *    *      *  *  * \n"),
    page::text("                     ****   ***    *   *    *    ***    *  *  * \n"),
    page::text("                     * *    *       * *     *    *      * * * * \n"),
    page::text("                     *  *   ****     *     ***   ****    *   *  \n"),
    page::band(RED, 7, 7),
    page::background(MAGENTA),
    page::colour(YELLOW),
};

}  // namespace zeb
