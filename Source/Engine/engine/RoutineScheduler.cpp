/*
 * Drives coroutine routines across frames. Awaiting a wait object records in the routine's state
 * what it waits for and the frame it began; ResumeFrameStep and ResumeEndOfFrame later test that
 * record and resume the innermost suspended coroutine. A nested routine shares its parent's state,
 * so `current` moves down into the child and back up. Finished states stay in the list, which is
 * in id order, until Compact drops them, so Compact must not run inside the two resume passes,
 * which walk the list by index.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>
#include <string>

namespace engine
{

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept
{
    promise_type& p = h.promise();
    if (p.continuation)
    {
        // The child has finished, so the parent becomes the coroutine to resume after the next
        // wait. Returning its handle continues it straight away, without waiting for a scheduler
        // pass.
        p.state->current = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
        return p.continuation;
    }
    // A root routine has no parent, so control goes back to the resume() call in Resume.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept
{
    promise_type& c = child.promise();
    // The state must be shared before `current` is set through it. From here a wait inside the
    // child suspends the whole chain, and the scheduler resumes the child, not the parent.
    c.state = parent.promise().state;
    c.continuation = parent;
    c.state->current = child;
    return child;
}

namespace detail
{
int64_t WaitAwaiterBase::CurrentFrame(const RoutineState& s)
{
    return s.scheduler->Frame();
}
double WaitAwaiterBase::CurrentTime(const RoutineState& s)
{
    return s.scheduler->Time();
}
} // namespace detail

namespace
{
void BeginWait(detail::RoutineState& s, detail::WaitKind kind)
{
    s.wait = kind;
    // Due compares this stamp with the current frame for next-frame, time and condition waits: one
    // begun in frame 10 can end in frame 11 at the earliest.
    s.frame = detail::WaitAwaiterBase::CurrentFrame(s);
}
} // namespace

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const
{
    BeginWait(StateOf(h), detail::WaitKind::NextFrame);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const
{
    BeginWait(StateOf(h), detail::WaitKind::EndOfFrame);
}

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const
{
    auto& s = StateOf(h);
    BeginWait(s, detail::WaitKind::UntilTime);
    // At time 12.5, a wait of 2 seconds ends in the first later frame step whose time is at least
    // 14.5. Zero seconds still cost a frame.
    s.untilTime = CurrentTime(s) + seconds;
}

void UntilTime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const
{
    auto& s = StateOf(h);
    BeginWait(s, detail::WaitKind::UntilTime);
    s.untilTime = time;
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    auto& s = StateOf(h);
    BeginWait(s, detail::WaitKind::Until);
    s.condition = std::move(condition);
}

void RoutineDone::await_suspend(std::coroutine_handle<Routine::promise_type> h) const
{
    auto& s = StateOf(h);
    BeginWait(s, detail::WaitKind::Routine);
    s.awaited = id;
}

RoutineScheduler::~RoutineScheduler()
{
    StopAll();
}

int64_t RoutineScheduler::Frame() const
{
    return m_clock.GetFrameCount();
}
double RoutineScheduler::Time() const
{
    return m_clock.GetTimeAsDouble();
}

RoutineId RoutineScheduler::Start(Component* host, Routine routine)
{
    if (!routine.IsValid() || routine.IsDone())
        return {};
    auto state = std::make_unique<detail::RoutineState>();
    state->id = RoutineId{m_nextId++};
    state->scheduler = this;
    state->host = host;
    state->current = routine.m_handle;
    routine.m_handle.promise().state = state.get();
    state->root = std::move(routine);
    detail::RoutineState& s = *state;
    // Stored before it runs, so a routine started from inside this one lands behind it with a
    // higher id, keeping the order Find's binary search needs. The state is on the heap, so `s`
    // survives growth of the vector.
    m_states.push_back(std::move(state));
    Resume(s);
    return s.id;
}

detail::RoutineState* RoutineScheduler::Find(RoutineId id) const
{
    auto it = std::lower_bound(m_states.begin(), m_states.end(), id.value,
                               [](const auto& s, uint64_t v) { return s->id.value < v; });
    if (it == m_states.end() || (*it)->id != id)
        return nullptr;
    return it->get();
}

bool RoutineScheduler::IsRunning(RoutineId id) const
{
    const auto* s = Find(id);
    return s && !s->done;
}

size_t RoutineScheduler::RunningCount() const
{
    return static_cast<size_t>(
        std::count_if(m_states.begin(), m_states.end(), [](const auto& s) { return !s->done; }));
}

void RoutineScheduler::Stop(RoutineId id)
{
    auto* s = Find(id);
    if (!s || s->done)
        return;
    if (s->running)
    {
        // Its frame is on the stack: end it when it next waits.
        s->stopRequested = true;
        return;
    }
    Finish(*s);
}

void RoutineScheduler::StopAll()
{
    // The size is read again on each turn, because destructors run by Finish may start routines,
    // and those must be stopped too.
    for (size_t i = 0; i < m_states.size(); ++i)
        Stop(m_states[i]->id);
}

void RoutineScheduler::Finish(detail::RoutineState& s)
{
    // Marked done first, so a Stop of the same id from a destructor below returns early.
    s.done = true;
    s.wait = detail::WaitKind::None;
    s.condition = nullptr;
    s.current = {};
    m_dirty = true;
    // Destroying the frames runs the routine's destructors, which may stop or
    // start other routines; take the frame out first.
    Routine dying = std::move(s.root);
}

void RoutineScheduler::Resume(detail::RoutineState& s)
{
    s.wait = detail::WaitKind::None;
    // What the condition owns goes when its wait is over, not when the routine ends.
    s.condition = nullptr;
    // While this is set, Stop only leaves a request, which is honoured below once the routine has
    // suspended.
    s.running = true;
    s.current.resume();
    s.running = false;
    auto root = s.root.m_handle;
    if (root.done())
    {
        if (root.promise().error)
        {
            try
            {
                std::rethrow_exception(root.promise().error);
            }
            catch (const std::exception& e)
            {
                Log::Error(std::string("routine failed: ") + e.what());
            }
            catch (...)
            {
                Log::Error("routine failed");
            }
        }
        // The error is read before this call, since Finish destroys the coroutine that holds it.
        Finish(s);
    }
    else if (s.stopRequested)
        Finish(s);
}

bool RoutineScheduler::Due(detail::RoutineState& s, int64_t frame)
{
    using detail::WaitKind;
    switch (s.wait)
    {
    case WaitKind::NextFrame:
        return s.frame < frame;
    case WaitKind::UntilTime:
        return s.frame < frame && Time() >= s.untilTime;
    case WaitKind::Until:
        if (s.frame >= frame)
            return false;
        try
        {
            return s.condition();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("routine condition failed: ") + e.what());
            Finish(s);
            return false;
        }
    case WaitKind::Routine:
        // No frame check here: a waiter later in the list than the awaited routine can resume in
        // the same pass. An id no longer in the list counts as finished.
        return !IsRunning(s.awaited);
    case WaitKind::EndOfFrame:
    case WaitKind::None:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameStep()
{
    const int64_t frame = Frame();
    // The count is fixed up front: routines started during the pass have already run to their
    // first wait in Start and are not looked at until the next pass.
    const size_t n = m_states.size();
    for (size_t i = 0; i < n; ++i)
    {
        detail::RoutineState* s = m_states[i].get();
        if (!s->done && !s->running && Due(*s, frame))
            Resume(*s);
    }
}

void RoutineScheduler::ResumeEndOfFrame()
{
    const int64_t frame = Frame();
    const size_t n = m_states.size();
    for (size_t i = 0; i < n; ++i)
    {
        detail::RoutineState* s = m_states[i].get();
        // Unlike Due, this accepts a wait begun in the current frame. A routine that waits for the
        // end of frame again has already been passed by the loop.
        if (!s->done && !s->running && s->wait == detail::WaitKind::EndOfFrame && s->frame <= frame)
            Resume(*s);
    }
}

void RoutineScheduler::Compact()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    std::erase_if(m_states, [](const auto& s) { return s->done && !s->running; });
}

} // namespace engine
