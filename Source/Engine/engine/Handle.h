#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class Tracked;

// The live/dead table behind handles. A slot's generation moves on when its
// target dies, so an old handle can tell it no longer points at anything.
class SlotTable final
{
public:
    uint32_t Acquire(Tracked* target);
    void Release(uint32_t index);
    Tracked* Resolve(uint32_t index, uint32_t generation) const
    {
        if (index >= m_slots.size())
            return nullptr;
        const Slot& s = m_slots[index];
        return s.generation == generation ? s.target : nullptr;
    }
    uint32_t Generation(uint32_t index) const { return m_slots[index].generation; }
    size_t LiveCount() const { return m_slots.size() - m_free.size(); }

private:
    struct Slot
    {
        Tracked* target = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
};

struct SlotRef
{
    std::shared_ptr<SlotTable> table;
    uint32_t index = 0;
    uint32_t generation = 0;
};

// Base of everything a handle may point at (objects and components).
class Tracked
{
public:
    const SlotRef& GetSlotRef() const { return m_slotRef; }
    bool IsTracked() const { return m_slotRef.table != nullptr; }

protected:
    Tracked() = default;
    // A copy is a new thing: it gets its own slot when the world takes it.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() = default;

private:
    friend class World;
    SlotRef m_slotRef;
};

// A reference that outlives a frame. Reads as absent once the target is
// destroyed, and also once its world is gone.
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target)
    {
        if (target && target->IsTracked())
        {
            const SlotRef& r = target->GetSlotRef();
            m_table = r.table;
            m_index = r.index;
            m_generation = r.generation;
        }
    }

    T* Get() const
    {
        if (!m_table)
            return nullptr;
        return static_cast<T*>(m_table->Resolve(m_index, m_generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True for a handle that was never set or was reset; a dead target is not empty.
    bool IsEmpty() const { return !m_table; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b)
    {
        return a.m_table == b.m_table && a.m_index == b.m_index && a.m_generation == b.m_generation;
    }

private:
    std::shared_ptr<SlotTable> m_table;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

} // namespace engine
