/*
 * Plays the keyboard, program loader, printer and whole system for tests, without real devices or
 * waiting. The script queues keys with the time each is typed, and reading or waiting for them
 * moves a simulated clock. Starting a program or exiting stores the screen in handed_over and then
 * throws, so control returns to the test.
 */
#include "tests/support/fake_platform.hpp"

#include <algorithm>

namespace zeb::test {

ScriptedKeyboard& ScriptedKeyboard::type(std::string_view keys) {
    for (char c : keys) {
        // Through unsigned char, so that bytes above 127 do not become negative codes; key_within
        // returns -1 for no key.
        int code = static_cast<unsigned char>(c);
        if (c == '\n') code = keys::Enter;
        keys_.push_back({code, typed_at_});
    }
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::line(std::string_view text) {
    type(text);
    keys_.push_back({keys::Enter, typed_at_});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::key(int code) {
    keys_.push_back({code, typed_at_});
    return *this;
}

ScriptedKeyboard& ScriptedKeyboard::repeats(std::string_view keys) {
    for (char c : keys) keys_.push_back({static_cast<unsigned char>(c), typed_at_, true});
    return *this;
}

std::optional<bool> ScriptedKeyboard::last_key_was_repeat() const {
    if (!tells_repeats_) return std::nullopt;
    return last_repeat_;
}

ScriptedKeyboard& ScriptedKeyboard::flush_mark() {
    keys_.push_back({kMark, typed_at_});
    return *this;
}

// Delays add up and apply only to keys queued afterwards.
ScriptedKeyboard& ScriptedKeyboard::after(unsigned milliseconds) {
    typed_at_ += milliseconds;
    return *this;
}

// Only looks: the key stays queued for next_key. With the clock at 0 and a key at 300, a wait of
// 200 gives -1 and moves the clock to 200; a second one finds the key and moves it to 300.
int ScriptedKeyboard::key_within(unsigned milliseconds) {
    for (const Typed& k : keys_) {
        if (k.code == kMark) continue;
        if (k.at > now_ + static_cast<long long>(milliseconds)) break;
        now_ = std::max(now_, k.at);
        return k.code;
    }
    now_ += milliseconds;  // none came in that time (the script may have no more)
    return -1;
}

int ScriptedKeyboard::next_key() {
    while (!keys_.empty() && keys_.front().code == kMark) keys_.pop_front();
    // Ends a program that would otherwise keep asking for keys.
    if (keys_.empty()) throw ScriptExhausted();
    const Typed key = keys_.front();
    keys_.pop_front();
    // A key typed before now was already waiting, so the clock must not go back.
    now_ = std::max(now_, key.at);
    last_repeat_ = key.repeat;
    ++read_;
    return key.code;
}

// Drops the keys up to and including the first mark; those after it count as typed later.
void ScriptedKeyboard::discard_pending() {
    ++flushes_;
    // Without a mark nothing counts as typed ahead.
    bool has_mark = false;
    for (const Typed& k : keys_) has_mark = has_mark || k.code == kMark;
    if (!has_mark) return;
    while (!keys_.empty()) {
        const int k = keys_.front().code;
        keys_.pop_front();
        if (k == kMark) break;
    }
}

std::string FakeLoader::start(std::string_view dos_path, std::string_view name,
                              const VideoMemory& video) {
    auto it = installed_.find(std::string(dos_path));
    // An empty reason means that the program starts.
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
