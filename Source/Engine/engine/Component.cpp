/*
 * Links a component to its object and world and keeps track of the routines it started. Invoke and
 * InvokeRepeating wrap an action in a coroutine and pass it to StartRoutine, which records its id
 * so that this component can stop it later. A component may have no object yet: the methods that
 * can run then test m_object, while GetTransform and GetWorld need it set.
 */
#include "engine/Component.h"

#include "engine/Object.h"
#include "engine/TypeName.h"
#include "engine/World.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <utility>

namespace engine
{

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_object->GetTransform();
}

World& Component::GetWorld() const
{
    return m_object->GetWorld();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // The flag is set before the world is told, so the world sees the new state when it looks.
    m_enabled = enabled;
    if (m_object)
    {
        m_object->GetWorld().NoteTreeChanged();
        m_object->GetWorld().OnEnabledChanged(*this);
    }
}

void Component::NoteTreeChanged() const
{
    if (m_object)
        m_object->GetWorld().NoteTreeChanged();
}

bool Component::IsActiveAndEnabled() const
{
    // Reads a flag kept apart from m_enabled, so SetEnabled(true) alone does not make this true.
    return m_enableCalled;
}

std::string Component::GetTypeName() const
{
    const char* raw = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    // The name is copied before the buffer is freed. If demangling fails, the raw name is used,
    // and freeing null does nothing.
    std::string out = status == 0 && demangled ? demangled : raw;
    std::free(demangled);
    // Spelled as TypeName<T>() spells it, so data files can name either.
    return detail::SpellAnonymous(std::move(out));
}

bool Component::SetField(std::string_view, std::string_view)
{
    return false;
}

RoutineId Component::StartRoutine(Routine routine)
{
    if (!m_object || !m_object->IsActiveInHierarchy() || m_destroyed)
        return {};
    // The cleanup below runs only when the count is a power of two from 16 up, so at 16, 32 or 64
    // but not at 24, which keeps its cost low as the list grows.
    RoutineScheduler& s = GetWorld().GetRoutines();
    // Forget ids of routines that ended, so a long-lived host stays small.
    if (m_routines.size() >= 16 && (m_routines.size() & (m_routines.size() - 1)) == 0)
        std::erase_if(m_routines, [&](RoutineId id) { return !s.IsRunning(id); });
    const RoutineId id = s.Start(this, std::move(routine));
    // A routine that is already over when Start returns is not recorded.
    if (id && s.IsRunning(id))
        m_routines.push_back(id);
    return id;
}

void Component::StopRoutine(RoutineId id)
{
    // Only ids this component recorded are passed on, so it cannot stop another component's
    // routine.
    if (std::find(m_routines.begin(), m_routines.end(), id) == m_routines.end())
        return;
    GetWorld().GetRoutines().Stop(id);
}

void Component::StopAllRoutines()
{
    if (m_routines.empty() || !m_object)
        return;
    // The list is emptied first, so the loop is not disturbed if stopping a routine changes
    // m_routines.
    std::vector<RoutineId> ids;
    ids.swap(m_routines);
    RoutineScheduler& s = GetWorld().GetRoutines();
    for (RoutineId id : ids)
        s.Stop(id);
}

namespace
{
// The action is taken by value because the coroutine outlives the call that creates it.
Routine InvokeRoutine(double delay, std::function<void()> action)
{
    co_await Seconds(delay);
    action();
}

Routine RepeatRoutine(double first, double interval, double start, std::function<void()> action)
{
    // Keep to the schedule rather than to the frames, so the timer does not drift.
    double due = start + first;
    for (;;)
    {
        co_await UntilTime(due);
        action();
        // With start 10, first 1 and interval 0.5 the due times are 11, 11.5 and 12, even if a
        // call comes late. An interval of zero or less never moves due forward, so the wait for
        // the next frame keeps the loop from spinning.
        due += interval;
        if (interval <= 0)
            co_await NextFrame{};
    }
}
} // namespace

RoutineId Component::Invoke(double delaySeconds, std::function<void()> action)
{
    return StartRoutine(InvokeRoutine(delaySeconds, std::move(action)));
}

RoutineId Component::InvokeRepeating(double firstSeconds, double intervalSeconds,
                                     std::function<void()> action)
{
    // This runs before StartRoutine can refuse a component without an object, so it needs its own
    // test.
    const double now = m_object ? GetWorld().GetClock().GetTimeAsDouble() : 0.0;
    return StartRoutine(RepeatRoutine(firstSeconds, intervalSeconds, now, std::move(action)));
}

} // namespace engine
