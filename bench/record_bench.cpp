// The teacher's record: what keeping one result costs the program, from the call
// that hands it over to the return of its one write(2), for the largest results
// the exercises make (a review of twenty-five answers, a rewriting exercise of ten
// sentences of eighty characters), appended to a file in /tmp as a sitting would.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "screen/linux/record_file.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kResults = 5000;

double us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void measure(const char* what, zeb::FileRecord& record, const zeb::ExerciseResult& result) {
    std::vector<double> times;
    for (int i = 0; i < kResults; ++i) {
        const auto start = Clock::now();
        record.record(result);
        times.push_back(us(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-34s %8.1f us %8.1f us %8.1f us\n", what, times[times.size() / 2],
                times[times.size() * 99 / 100], times.back());
}

}  // namespace

int main() {
    char folder[] = "/tmp/zeb-record-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) return 2;
    const std::string file = std::string(folder) + "/record.csv";
    if (auto failure = zeb::start_record(file, "Ann Lee")) {
        std::fprintf(stderr, "%s\n", failure->c_str());
        return 2;
    }
    zeb::FileRecord record = zeb::take_handed_over_record();

    zeb::ExerciseResult review{.program = "NOUN", .exercise = "Page 8 - Review Exercise A", .right = 17,
                               .total = 25, .grade = "You are getting some of these.  You missed 8, but you got 17 correct."};
    for (int k = 0; k < 25; ++k) review.answers.push_back({std::string(19, static_cast<char>('a' + k % 26)), k % 3 != 0});
    zeb::ExerciseResult rewriting{.program = "NOUN", .exercise = "Page 6 - Exercise #4"};
    for (int k = 0; k < 10; ++k) rewriting.sentences.push_back(std::string(79, static_cast<char>('a' + k)));

    std::printf("Keeping one result (%d of each, appended to %s)\n", kResults, file.c_str());
    std::printf("  %-34s %11s %11s %11s\n", "result", "median", "99th", "worst");
    measure("review exercise, 25 answers", record, review);
    measure("rewriting exercise, 10 sentences", record, rewriting);
    std::printf("  (a summary screen is drawn before its result is kept; a frame of a 60 Hz\n"
                "   display is 16700 us)\n");
    unlink(file.c_str());
    rmdir(folder);
    return 0;
}
