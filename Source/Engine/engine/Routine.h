#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine
{

class Component;
class RoutineScheduler;

// Names one started routine; 0 is none. Ids only grow, so an old id never
// names a newer routine.
struct RoutineId
{
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

namespace detail
{
enum class WaitKind
{
    None,
    NextFrame,
    EndOfFrame,
    UntilTime,
    Until,
    Routine,
};

struct RoutineState;
} // namespace detail

// A step routine: a coroutine that a component hosts and the world resumes
// once its wait is over. Nothing runs until a host starts it (or another
// routine awaits it); the object owns its coroutine frame.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    bool IsDone() const { return !m_handle || m_handle.done(); }

    // Awaiting a routine runs it inside the caller: its waits are the caller's
    // waits, and the caller goes on when it ends.
    struct Awaiter
    {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume() const
        {
            if (child && child.promise().error)
                std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() && { return Awaiter{m_handle}; }
    Awaiter operator co_await() & { return Awaiter{m_handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    void Reset()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> m_handle;
};

namespace detail
{
// What the scheduler knows of one started routine.
struct RoutineState
{
    RoutineId id;
    RoutineScheduler* scheduler = nullptr;
    Component* host = nullptr;
    Routine root;
    std::coroutine_handle<Routine::promise_type> current;
    WaitKind wait = WaitKind::None;
    int64_t frame = 0;    // the frame in which the wait began
    double untilTime = 0; // scaled seconds, for UntilTime
    std::function<bool()> condition;
    RoutineId awaited;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

// Shared by every wait: records what the innermost routine waits for.
struct WaitAwaiterBase
{
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
    static RoutineState& StateOf(std::coroutine_handle<Routine::promise_type> h)
    {
        return *h.promise().state;
    }
    static int64_t CurrentFrame(const RoutineState& s);
    static double CurrentTime(const RoutineState& s);
};
} // namespace detail

// Resume in the routine step of the next frame.
struct NextFrame : detail::WaitAwaiterBase
{
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

// Resume after this frame's render, once per frame.
struct EndOfFrame : detail::WaitAwaiterBase
{
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

// Resume once this many scaled seconds have passed (stands still at time scale 0).
struct Seconds : detail::WaitAwaiterBase
{
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

// Resume once the scaled clock reads at least this time.
struct UntilTime : detail::WaitAwaiterBase
{
    explicit UntilTime(double t) : time(t) {}
    double time;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

namespace detail
{
// GCC 12 duplicates a lambda made inside a co_await operand and destroys both
// copies, so whatever the lambda owns is released twice. A condition that owns
// something is named first (or handed in as a std::function); a lambda that
// owns nothing may be written in place.
template <class F>
concept SafeCondition =
    std::is_invocable_r_v<bool, F&> &&
    (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
     std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>);
} // namespace detail

// Resume in the first routine step, from the next frame on, where the condition holds.
struct Until : detail::WaitAwaiterBase
{
    template <class F>
        requires detail::SafeCondition<F>
    explicit Until(F&& c) : condition(std::forward<F>(c))
    {
    }
    std::function<bool()> condition;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};

// Resume once another started routine has ended (or was stopped).
struct RoutineDone : detail::WaitAwaiterBase
{
    explicit RoutineDone(RoutineId i) : id(i) {}
    RoutineId id;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
};

} // namespace engine
