#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Behaviour;

// A timed sequence: a coroutine owned by a behaviour, started with Behaviour::StartSequence.
// Rules: never a capturing lambda as the coroutine; pass arguments by value or as Ref; check the
// targets again after every co_await.
class Sequence {
public:
    enum class Wait : std::uint8_t { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame };

    struct promise_type {
        Behaviour* owner = nullptr;
        std::uint64_t id = 0;
        Wait wait = Wait::None;
        double until = 0;
        std::int64_t suspendFrame = 0;
        bool suspendedInEndOfFramePass = false;
        bool stopped = false;
        // Positions in World's list and in the owner's list, so that freeing a frame touches no other.
        std::size_t slot = 0;
        std::size_t ownerSlot = 0;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();  // never started
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
void Suspend(Sequence::promise_type& p, Sequence::Wait wait, double until);
}

// Waits in game time: frozen while the time scale is 0.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits in real time: runs while the game is paused.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::Suspend(h.promise(), Sequence::Wait::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes after this frame's drawing, before destroyed objects are freed.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::Suspend(h.promise(), Sequence::Wait::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
