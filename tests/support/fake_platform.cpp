/*
 * Plays the machine around a program under test: keys come from a script, and starts, exits and
 * printouts are kept for the test to inspect. Keys, marks and pauses share one queue, where the
 * negative marks and pauses steer flushing and timed waits and are never handed out as keys. A
 * successful start or an exit leaves by exception, after saving the screen in handed_over, since
 * the real program would not return to its caller.
 */
#include "tests/support/fake_platform.hpp"

namespace zeb::test {

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view keys) {
    for (char c : keys) {
        // Through unsigned char, a byte above 127 stays positive and cannot be taken for kMark or
        // kPause, which are -1 and -2.
        int code = static_cast<unsigned char>(c);
        if (c == '\n') code = keys::Enter;
        keys_.push_back(code);
    }
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::line(std::string_view text) {
    type(text);
    keys_.push_back(keys::Enter);
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::key(int code) {
    keys_.push_back(code);
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::flush_mark() {
    keys_.push_back(kMark);
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::pause() {
    keys_.push_back(kPause);
    return *this;
}

// Only peeks: the key found stays queued for next_key. A pause is used up by the one wait it makes
// fail, while marks are passed over and kept.
int ScriptedKeyboard::key_within(unsigned) {
    for (auto it = keys_.begin(); it != keys_.end(); ++it) {
        if (*it == kMark) continue;
        if (*it == kPause) {
            keys_.erase(it);
            return -1;
        }
        return *it;
    }
    return -1;  // the script has no more keys: none comes
}

int ScriptedKeyboard::next_key() {
    while (!keys_.empty() && (keys_.front() == kMark || keys_.front() == kPause)) keys_.pop_front();
    if (keys_.empty()) throw ScriptExhausted();
    int key = keys_.front();
    keys_.pop_front();
    ++read_;
    return key;
}

// With a, b, mark, c queued, a, b and the mark go and c is left.
void ScriptedKeyboard::discard_pending() {
    ++flushes_;
    // Without a mark nothing counts as typed ahead.
    bool has_mark = false;
    for (int k : keys_) has_mark = has_mark || k == kMark;
    if (!has_mark) return;
    while (!keys_.empty()) {
        int k = keys_.front();
        keys_.pop_front();
        if (k == kMark) break;
    }
}

std::string FakeLoader::start(std::string_view dos_path, std::string_view name,
                              const VideoMemory& video) {
    auto it = installed_.find(std::string(dos_path));
    // An empty reason means the program is installed and starts; an unknown path fails with the
    // system's own words.
    std::string reason = it == installed_.end() ? "No such file or directory" : it->second;
    starts.push_back({std::string(dos_path), std::string(name), reason.empty()});
    if (reason.empty()) {
        handed_over = video;
        throw ProgramStarted{std::string(dos_path), std::string(name)};
    }
    return reason;
}

void FakeLoader::exit(int status, const VideoMemory& video) {
    handed_over = video;
    throw ProgramExited{status};
}

bool FakePrinter::open() {
    if (!available) return false;
    is_open = true;
    // Each open begins a new printout, and write appends to the latest one.
    printouts.emplace_back();
    return true;
}

void FakePrinter::write(std::string_view bytes) {
    if (is_open) printouts.back() += bytes;
}

void FakePrinter::close() { is_open = false; }

FakeSystem::FakeSystem(FillForm form) : con(platform, form) {}
FakeSystem::FakeSystem(FillForm form, const VideoMemory& inherited)
    : con(platform, form, inherited) {}

}  // namespace zeb::test
