#pragma once
#include <deque>

#include "screen/linux/key_decoder.hpp"
#include "screen/linux/typed_ahead.hpp"
#include "screen/platform.hpp"

namespace zeb {

// The keyboard and the clock on the terminal: reads standard input when poll says
// there is something to read (its flags are shared with the user's shell and are
// never changed), decodes the bytes into keys and queues them for the program.
class TerminalInput : public Keyboard, public Clock {
public:
    // What the keyboard needs from the rest of the program while it waits.
    class Host {
    public:
        virtual ~Host() = default;
        // Brings the screen up to date before the program waits.
        virtual void before_wait() = 0;
        // Ctrl-L was typed: every cell of the terminal is drawn again.
        virtual void on_repaint() = 0;
        // Ctrl-Z was typed: the program is to stop for the shell, at the next look
        // at the signals.
        virtual void on_stop_key() = 0;
        // False while the terminal is too small: no key is acted on then.
        virtual bool taking_keys() const = 0;
        // A descriptor that becomes readable when a signal has come (or -1).
        virtual int wake_fd() const = 0;
        // Acts on the signals that came; may end the program.
        virtual void after_signals() = 0;
        // Ctrl-C was typed: the program ends at once, as with the break key.
        [[noreturn]] virtual void on_break() = 0;
        // The terminal is gone: nobody is left to see the screen.
        [[noreturn]] virtual void on_lost_terminal() = 0;
    };

    explicit TerminalInput(Host& host) : host_(host) {}

    int next_key() override;
    // Discards what has been typed and not taken. The rest of a paste may still be
    // arriving: that is drained at the next wait, once the screen is up to date,
    // so that the student never waits for it.
    void discard_pending() override;
    int key_within(unsigned milliseconds) override;
    // Keys typed meanwhile are kept for the next screen (those typed while the
    // terminal is too small are dropped).
    void pause_ms(unsigned milliseconds) override;

    bool keys_waiting() const { return !keys_.empty(); }

    // What has been read from the terminal and not taken, for the program that
    // starts next (what is not read yet stays with the terminal).
    TypedAhead typed_ahead() const;
    // What the program before left, to be read ahead of anything typed since.
    void take_typed_ahead(const TypedAhead& typed);
    // Before the program stops for the shell: what the terminal holds is taken into
    // the queue, so that the shell never reads what was typed for the program.
    void before_stop();

    // Around a change of the terminal's size: keys typed before it keep counting
    // by the old size, and those queued when it is done are the ones kept if the
    // terminal is now too small.
    void before_resize();
    void after_resize() { keys_kept_ = keys_.size(); }

private:
    void drain();
    void wait_for_input(int timeout_ms);
    void read_available();
    void take_bytes(const char* bytes, std::size_t n);
    void drop_keys_typed_while_small();

    Host& host_;
    KeyDecoder decoder_;
    std::deque<int> keys_;
    std::size_t keys_kept_ = 0;  // of keys_, typed before the terminal became too small
    bool draining_ = false;
};

}  // namespace zeb
