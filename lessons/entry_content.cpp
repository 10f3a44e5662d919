/*
 * Sends a table-of-contents entry to the routine for the alternative its variant holds, passing
 * the pointed-to record on by reference.
 */
#include "lessons/entry_content.hpp"

#include "lessons/marking_drill.hpp"
#include "lessons/page.hpp"
#include "lessons/paragraph_exercise.hpp"
#include "lessons/rewriting.hpp"
#include "lessons/sentence_pick.hpp"

namespace zeb {

namespace {

// Joins the lambdas' call operators into one overload set, so the alternative's type picks the
// handler. An alternative with no matching lambda stops the build.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // older compilers deduce no aggregate's arguments

}  // namespace

void run_content(Console& con, const EntryContent& content, LastKey& last_key) {
    // The pointer handlers dereference without a test, so an entry with nothing to run must hold
    // monostate, not a null pointer. Kinds that take no last_key leave it as it was.
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](PageFunction page) { page(con); },
                   [&](const TeachingPage* page) {
                       // A page that ends on its own prompt hands its key to the shell.
                       if (const int key = show_page(con, *page); ends_on_own_prompt(*page)) last_key = static_cast<LastKey>(key);
                   },
                   [&](const MarkingDrill* drill) { run_marking_drill(con, *drill); },
                   [&](const ParagraphExercise* exercise) { run_paragraph_exercise(con, *exercise); },
                   [&](const SentencePick* pick) { run_sentence_pick(con, *pick); },
                   [&](const RewritingExercise* exercise) { rewriting_exercise(con, *exercise, last_key); },
               },
               content);
}

}  // namespace zeb
