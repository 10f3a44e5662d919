/*
 * Turns a class's result rows into one report and writes that report as terminal text or as CSV.
 * Rows go one at a time into ClassTally::add, which keeps students, their exercises and the
 * exercise list in the order first met, with the misses in a separate list behind items_.
 * ClassTally::report then copies both, sorts them and works out the means, so the tally itself
 * stays in arrival order. The two writers take nothing but the finished report and rely on its
 * order. Row order matters to the result: a student's first score is the one that was added first.
 */
#include "screen/class_report.hpp"

#include <algorithm>

#include "screen/ascii.hpp"
#include "screen/text_safety.hpp"

namespace zeb {

namespace {

// One item missed, over the class: who missed it and what they typed.
struct ItemTally {
    std::string program, exercise, item;
    // A student is entered once however often the item was missed, so the size of this list is the
    // number of students and not of misses.
    std::vector<std::string> students;
    // In the order first typed, which later settles ties between answers given equally often.
    std::vector<std::pair<std::string, int>> wrong;  // typed answer, times
};

// Rows without a name from the same source count as one student. The choice is made row by row, so
// a named row and a nameless one from the same file can belong to two students.
std::string student_of(const SourcedRow& r) { return r.row.student.empty() ? r.source : r.row.student; }

// Adding n / 2 before the division rounds to the nearest whole: 80 and 81 give (161 + 1) / 2 = 81.
// An empty list gives 0, which callers have to tell apart from a real mean of 0 by other means.
int mean(const std::vector<int>& percents) {
    if (percents.empty()) return 0;
    int sum = 0;
    for (int p : percents) sum += p;
    const int n = static_cast<int>(percents.size());
    return (sum + n / 2) / n;
}

// The pointer leads into the list itself, so the caller can change the element in place, but
// adding to a vector may move its elements and leave the pointer dangling. Null means no match.
template <typename List, typename Same>
auto* find_in(List& list, Same same) {
    const auto at = std::find_if(list.begin(), list.end(), same);
    return at == list.end() ? nullptr : &*at;
}

void tally_misses(const SourcedRow& r, std::vector<ItemTally>& items) {
    const std::string student = student_of(r);
    // Finds or creates the item's entry and enters the student there as a side effect. The
    // reference holds until the next call, which may grow `items`.
    auto tally = [&](const std::string& item) -> ItemTally& {
        ItemTally* t = find_in(items, [&](const ItemTally& i) {
            return i.item == item && i.exercise == r.row.exercise && i.program == r.row.program;
        });
        if (t == nullptr) t = &items.emplace_back(ItemTally{.program = r.row.program, .exercise = r.row.exercise, .item = item});
        if (std::find(t->students.begin(), t->students.end(), student) == t->students.end()) t->students.push_back(student);
        return *t;
    };
    for (const RecordedAnswer& a : r.row.answers) {
        // An answer without an item has nothing to be listed under, so it is passed over even when
        // it was wrong.
        if (a.counted || a.item.empty()) continue;
        ItemTally& t = tally(a.item);
        auto* w = find_in(t.wrong, [&](const auto& p) { return p.first == a.text; });
        if (w == nullptr) t.wrong.emplace_back(a.text, 1);
        else ++w->second;
    }
    // A word not found has no typed answer: the student is counted, but `wrong` stays as it is.
    for (const std::string& word : r.row.not_found) tally(word);
}

// A lambda rather than a function, so that the sort calls it directly: the web
// build can then tell that sorting never waits for a key.
constexpr auto before_by_name = [](const std::string& a, const std::string& b) {
    // Bytes are compared as unsigned, so the bytes of accented UTF-8 letters sort after the ASCII
    // letters instead of before them as negative values. Names that differ in case alone compare
    // as alike, and the stable sort leaves them in the order first met.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](unsigned char x, unsigned char y) { return ascii_lower(x) < ascii_lower(y); });
};

}  // namespace

struct ClassTally::Items {
    std::vector<ItemTally> list;
};

ClassTally::ClassTally() : items_(std::make_unique<Items>()) {}
// Defined here, where Items is complete, because the unique_ptr must be able to delete it; in the
// header Items is just declared.
ClassTally::~ClassTally() = default;

void ClassTally::add(const SourcedRow& r) {
    ClassReport& report = report_;
    // Practice rounds are counted here too, so this can exceed the sum of all tries.
    ++report.results;
    const std::string student = student_of(r);
    if (std::find(report.students.begin(), report.students.end(), student) == report.students.end())
        report.students.push_back(student);
    // Student, exercise and program together make the key. `d` stays valid to the end of the
    // method because nothing is added to report.done after it is set.
    StudentExercise* d = find_in(report.done, [&](const StudentExercise& e) {
        return e.student == student && e.exercise == r.row.exercise && e.program == r.row.program;
    });
    if (d == nullptr)
        d = &report.done.emplace_back(StudentExercise{.student = student, .program = r.row.program, .exercise = r.row.exercise});
    // A practice round is enough to list the exercise, which may then show no students at all.
    if (!find_in(report.exercises, [&](const ExerciseTotals& e) {
            return e.exercise == r.row.exercise && e.program == r.row.program;
        }))
        report.exercises.push_back({.program = r.row.program, .exercise = r.row.exercise});
    // A practice round stops here: its score and misses would otherwise mix with those of the
    // exercise itself.
    if (r.row.round > 0) {
        ++d->rounds;
        return;
    }
    ++d->tries;
    // A later try without sentences leaves the earlier ones standing.
    if (!r.row.sentences.empty()) d->sentences = r.row.sentences;
    // Done before the check for a total, so an exercise without a score still adds its misses.
    tally_misses(r, items_->list);
    if (!r.row.total) return;
    const Score score{.right = *r.row.right, .total = *r.row.total};
    if (!d->first) d->first = score;
    // The strict comparison keeps the earlier of two equal percentages: after 4/5, a later 8/10 is
    // also 80% and does not replace it.
    if (!d->best || score.percent() > d->best->percent()) d->best = score;
}

ClassReport class_report(std::span<const SourcedRow> rows) {
    ClassTally tally;
    for (const SourcedRow& r : rows) tally.add(r);
    return tally.report();
}

// Works on copies, so more rows can be added afterwards and the report taken again.
ClassReport ClassTally::report() const {
    ClassReport report = report_;
    std::vector<ItemTally> items = items_->list;
    // Students by name, each with the exercises in the order done.
    std::stable_sort(report.students.begin(), report.students.end(), before_by_name);
    // Gathers the entries student by student. Names are matched exactly here, so "ann" and "Ann"
    // stay two students although they sort as alike.
    std::vector<StudentExercise> by_student;
    for (const std::string& s : report.students)
        for (const StudentExercise& d : report.done)
            if (d.student == s) by_student.push_back(d);
    report.done = std::move(by_student);
    for (ExerciseTotals& e : report.exercises) {
        std::vector<int> firsts, bests;
        for (const StudentExercise& d : report.done) {
            // No tries means practice rounds alone, which count neither as doing the exercise nor
            // towards its means.
            if (d.program != e.program || d.exercise != e.exercise || d.tries == 0) continue;
            ++e.students;
            if (d.first) firsts.push_back(d.first->percent());
            if (d.best) bests.push_back(d.best->percent());
        }
        // Tells a mean of 0 percent from having no scores to average.
        e.scored = !firsts.empty();
        e.first_mean = mean(firsts);
        e.best_mean = mean(bests);
    }
    // Most missed first; alike, as first missed.
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemTally& a, const ItemTally& b) { return a.students.size() > b.students.size(); });
    for (const ItemTally& t : items) {
        MissedItem m{.program = t.program, .exercise = t.exercise, .item = t.item,
                     .students = static_cast<int>(t.students.size())};
        int most = 0;
        // An equal count does not displace the answer already held, so the one typed first wins a
        // tie.
        for (const auto& [text, times] : t.wrong)
            if (times > most) most = times, m.common_wrong = text;
        report.missed.push_back(std::move(m));
    }
    return report;
}

namespace {

// `text` shown safely in exactly `width` columns: cut with "..." when longer.
std::string fitted(std::string_view text, std::size_t width) {
    // Made safe before it is measured, since an escaped character takes more columns than the one
    // it replaces.
    std::string shown = shown_on_terminal(text);
    if (columns_of(shown) > width) {
        std::string cut;
        // Goes by whole code points so that the cut never splits a multi-byte character. Three
        // columns are held back for the dots: "Grammarian" in width 8 becomes "Gramm...", as 5 + 3
        // fits and 6 + 3 does not. The width must therefore be at least 3.
        for (std::size_t i = 0; i < shown.size();) {
            const std::size_t from = i;
            next_code_point(shown, i);
            const std::string next = cut + shown.substr(from, i - from);
            if (columns_of(next) + 3 > width) break;
            cut = next;
        }
        shown = cut + "...";
    }
    // The min keeps the unsigned subtraction from wrapping round if the text is wider than
    // `width`.
    return shown + std::string(width - std::min(width, columns_of(shown)), ' ');
}

// `text` shown safely in rows of at most `width` columns, broken at blanks where it can.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    const std::string shown = shown_on_terminal(text);
    // Starts with one row, so an empty text still gives a row to print.
    std::vector<std::string> rows(1);
    std::size_t blank = std::string::npos;  // in the row being filled
    for (std::size_t i = 0; i < shown.size();) {
        const std::size_t from = i;
        next_code_point(shown, i);
        std::string& row = rows.back();
        row += shown.substr(from, i - from);
        if (shown[from] == ' ') blank = row.size() - 1;
        if (columns_of(row) <= width) continue;
        // Too wide: the row ends at its last blank, or else just before this character.
        const bool at_blank = blank != std::string::npos && columns_of(row.substr(blank + 1)) <= width;
        // Taken before the resize below cuts it off. In width 5, "ab cdefg" overflows at "ab cde"
        // and breaks at the blank into "ab" and "cde", and the second row then fills up to
        // "cdefg". The blank itself is dropped.
        std::string rest = at_blank ? row.substr(blank + 1) : row.substr(row.size() - (i - from));
        row.resize(at_blank ? blank : row.size() - (i - from));
        // This may move the strings and leave `row` dangling, so it comes after the last use of
        // `row`.
        rows.push_back(std::move(rest));
        // The carried-over part follows the last blank, so the new row has none yet.
        blank = std::string::npos;
    }
    return rows;
}

// Measures bytes, not columns, so it suits the plain ASCII numbers and headings passed to it. Text
// that is too long is returned whole.
std::string right_in(std::string text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string score_text(const std::optional<Score>& s) {
    if (!s) return "-";
    // The percentage takes four places, so " 90%" and "100%" line up under each other.
    return std::to_string(s->right) + "/" + std::to_string(s->total) + " " + right_in(std::to_string(s->percent()) + "%", 4);
}

void add_line(std::string& out, std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\n";
}

}  // namespace

std::string class_report_text(const ClassReport& report) {
    std::string out;
    if (report.results == 0) return "No results are kept in these records.\n";
    const auto n = report.students.size();
    add_line(out, "Class report: " + std::to_string(n) + (n == 1 ? " student, " : " students, ") +
                      std::to_string(report.results) + (report.results == 1 ? " result" : " results"));

    out += "\nEach student\n";
    add_line(out, "    " + fitted("Program", 8) + " " + fitted("Exercise", 30) + right_in("First", 11) +
                      right_in("Best", 11) + right_in("Tries", 7));
    std::string last;
    for (const StudentExercise& d : report.done) {
        // Prints the name when it changes, which works because report() groups the entries by
        // student.
        if (d.student != last) add_line(out, "  " + fitted(d.student, 76));
        last = d.student;
        std::string tries = std::to_string(d.tries);
        if (d.rounds > 0) tries += " +" + std::to_string(d.rounds);
        add_line(out, "    " + fitted(d.program, 8) + " " + fitted(d.exercise, 30) + right_in(score_text(d.first), 11) +
                          right_in(score_text(d.best), 11) + right_in(tries, 7));
        for (std::size_t k = 0; k < d.sentences.size(); ++k) {
            // 68 columns and an indent of at most 12 stay within 80.
            const std::vector<std::string> rows = wrapped(d.sentences[k], 68);
            for (std::size_t i = 0; i < rows.size(); ++i)
                add_line(out, (i == 0 ? "      " + right_in(std::to_string(k + 1), 2) + ".  " : std::string(12, ' ')) + rows[i]);
        }
    }

    out += "\nEach exercise\n";
    add_line(out, "    " + fitted("Program", 8) + " " + fitted("Exercise", 30) + right_in("Students", 10) +
                      right_in("First mean", 12) + right_in("Best mean", 11));
    for (const ExerciseTotals& e : report.exercises)
        add_line(out, "    " + fitted(e.program, 8) + " " + fitted(e.exercise, 30) + right_in(std::to_string(e.students), 10) +
                          right_in(e.scored ? std::to_string(e.first_mean) + "%" : "-", 12) +
                          right_in(e.scored ? std::to_string(e.best_mean) + "%" : "-", 11));

    out += "\nMissed most\n";
    if (report.missed.empty()) {
        add_line(out, "    No item was missed.");
        return out;
    }
    add_line(out, "    " + fitted("Program", 8) + " " + fitted("Exercise", 28) + " " + fitted("Item", 14) +
                      right_in("Students", 9) + "  " + "Wrong answer");
    // The limit applies to this text alone; the report itself holds every missed item.
    for (std::size_t i = 0; i < report.missed.size() && i < kMissedShown; ++i) {
        const MissedItem& m = report.missed[i];
        add_line(out, "    " + fitted(m.program, 8) + " " + fitted(m.exercise, 28) + " " + fitted(m.item, 14) +
                          right_in(std::to_string(m.students), 9) + "  " +
                          fitted(m.common_wrong.empty() ? "-" : m.common_wrong, 10));
    }
    if (report.missed.size() > kMissedShown)
        add_line(out, "    and " + std::to_string(report.missed.size() - kMissedShown) +
                          " more items, each missed by as many students or fewer");
    out += "\n";
    add_line(out, "First and Best: scores of the exercise itself; Tries: times it was done,");
    add_line(out, "+2: two rounds of practice on what it missed. Missed most: by how many students.");
    return out;
}

std::string class_report_csv(const ClassReport& report) {
    auto line = [](std::initializer_list<std::string> cells) {
        std::string out;
        // The comma depends on something being written already, so a row's first cell must not be
        // empty; here it comes from csv_cell, which quotes its text.
        for (const std::string& c : cells) out += (out.empty() ? "" : ",") + c;
        return out + "\r\n";
    };
    // The member pointer picks `right` or `total`. A missing score gives an empty cell, so the
    // later columns keep their places.
    auto number = [](const std::optional<Score>& s, int Score::*field) {
        return s ? std::to_string((*s).*field) : std::string();
    };
    // The mark lets a spreadsheet recognise the text as UTF-8.
    std::string out(kByteOrderMark);
    out += line({csv_cell("Each student")});
    out += "student,program,exercise,first right,first total,first percent,best right,best total,best percent,"
           "tries,practice rounds\r\n";
    for (const StudentExercise& d : report.done)
        out += line({csv_cell(d.student), csv_cell(d.program), csv_cell(d.exercise), number(d.first, &Score::right),
                     number(d.first, &Score::total), d.first ? std::to_string(d.first->percent()) : "",
                     number(d.best, &Score::right), number(d.best, &Score::total),
                     d.best ? std::to_string(d.best->percent()) : "", std::to_string(d.tries),
                     std::to_string(d.rounds)});
    out += "\r\n" + line({csv_cell("Each exercise")});
    out += "program,exercise,students,first mean percent,best mean percent\r\n";
    for (const ExerciseTotals& e : report.exercises)
        out += line({csv_cell(e.program), csv_cell(e.exercise), std::to_string(e.students),
                     e.scored ? std::to_string(e.first_mean) : "", e.scored ? std::to_string(e.best_mean) : ""});
    out += "\r\n" + line({csv_cell("Missed most")});
    out += "program,exercise,item,students,most common wrong answer\r\n";
    for (const MissedItem& m : report.missed)
        out += line({csv_cell(m.program), csv_cell(m.exercise), csv_cell(m.item), std::to_string(m.students),
                     csv_cell(m.common_wrong)});
    return out;
}

}  // namespace zeb
