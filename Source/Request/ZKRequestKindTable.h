#pragma once

#include "ZKRequestRecord.h"

#include <concepts>
#include <functional>
#include <tuple>
#include <utility>
#include <variant>

// One slot per request kind, each holding a callable of that kind's own
// argument type (Arg<K>&). Filling a slot with a callable of another kind's
// record does not compile, so no record can reach a step of the wrong class.
template <template <ZKRequestKind> class Arg> class ZKRequestKindTable final
{
public:
    template <ZKRequestKind K> using Slot = std::function<void(Arg<K>&)>;

    template <ZKRequestKind K, class F> static constexpr bool Accepts = std::invocable<F&, Arg<K>&>;

    // False when the slot is taken already; the first one stays.
    template <ZKRequestKind K, class F>
    requires std::invocable < F&, Arg<K>
    & > bool Set(F&& step)
    {
        auto& slot = Get<K>();
        if (slot)
            return false;
        slot = std::forward<F>(step);
        return true;
    }
    template <ZKRequestKind K> void Clear() { Get<K>() = nullptr; }
    template <ZKRequestKind K> bool Has() const { return static_cast<bool>(Get<K>()); }

    template <ZKRequestKind K> Slot<K>& Get() { return std::get<Index(K)>(m_slots); }
    template <ZKRequestKind K> const Slot<K>& Get() const { return std::get<Index(K)>(m_slots); }

private:
    static constexpr size_t Index(ZKRequestKind kind) { return static_cast<size_t>(kind) - 1; }

#define ZK_REQUEST_TABLE_SLOT(value, member, stem) Slot<ZKRequestKind::member>,
    std::tuple<ZK_REQUEST_KINDS(ZK_REQUEST_TABLE_SLOT) std::monostate> m_slots;
#undef ZK_REQUEST_TABLE_SLOT
};
