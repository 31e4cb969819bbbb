/*
 * Fills a render block's table with one state and one parameter record per kind, from a list macro
 * that expands into a constant table of maker functions. Build stores each pair in the kind's
 * slot, Initialize then hands the owner and services to the states, and the getters lend raw
 * pointers that the table goes on owning. Kinds marked Later come from the factory, or get a
 * refusing placeholder.
 */
#include "ZKRenderBlockStateTable.h"

#include "States/ZKRenderBlockState_Gimmick.h"
#include "States/ZKRenderBlockState_Idle.h"
#include "States/ZKRenderBlockState_PowerUp.h"
#include "States/ZKRenderBlockState_Swap.h"

#include "engine/Log.h"

#include <string>

namespace
{
// Stands in for a state that its presentation has not brought: refuses every
// record, so a change to it leaves the render block without a state.
class ZKRenderBlockState_Unbuilt final : public ZKRenderBlockState
{
public:
    explicit ZKRenderBlockState_Unbuilt(ZKRenderBlockStateKind kind) : ZKRenderBlockState(kind) {}
    bool IsBusy() const override { return false; }

protected:
    void OnExit() override {}
    bool OnEnter(const ZKRenderBlockStateParam*) override
    {
        // Once per kind for the process: a board of blocks would say it a hundred times.
        static bool reported[ZKRenderBlockStateKindCount + 1] = {};
        // Indexed by the kind's own value, not by Slot, so kinds 1 to 21 use entries 1 to 21 and
        // the array needs one more than the count.
        const auto slot = static_cast<size_t>(GetKind());
        if (!reported[slot])
        {
            reported[slot] = true;
            engine::Log::Warning("render block: no state built for " + std::string(ToString(GetKind())) +
                                 "; the change is refused");
        }
        return false;
    }
    void OnUpdate() override { Finish(); }
};

template <class State>
std::unique_ptr<ZKRenderBlockState> MakeOwn(ZKIRenderBlockStateFactory*, ZKRenderBlockStateKind)
{
    return std::make_unique<State>();
}

// A null factory, a null result and a state of another kind all end in the placeholder, so this
// never returns null and the state reports the kind asked for.
std::unique_ptr<ZKRenderBlockState> MakeLater(ZKIRenderBlockStateFactory* factory,
                                              ZKRenderBlockStateKind kind)
{
    std::unique_ptr<ZKRenderBlockState> state = factory ? factory->CreateState(kind) : nullptr;
    if (!state || state->GetKind() != kind)
        state = std::make_unique<ZKRenderBlockState_Unbuilt>(kind);
    return state;
}

#define ZK_RBS_MAKE_Own(kind) MakeOwn<ZKRenderBlockState_##kind>
#define ZK_RBS_MAKE_Later(kind) MakeLater

using StateMaker = std::unique_ptr<ZKRenderBlockState> (*)(ZKIRenderBlockStateFactory*,
                                                           ZKRenderBlockStateKind);
using ParamMaker = std::unique_ptr<ZKRenderBlockStateParam> (*)();

struct Entry
{
    ZKRenderBlockStateKind kind;
    StateMaker makeState;
    ParamMaker makeParam;
};

// The origin token is pasted onto ZK_RBS_MAKE_ to pick the maker. Captureless lambdas convert to
// plain function pointers, which lets the table be constexpr.
constexpr Entry Entries[] = {
#define ZK_RBS_ENTRY(kind, value, origin)                                                                    \
    {ZKRenderBlockStateKind::kind, ZK_RBS_MAKE_##origin(kind),                                               \
     []() -> std::unique_ptr<ZKRenderBlockStateParam>                                                        \
     { return std::make_unique<ZKRenderBlockStateParam_##kind>(); }},
    ZK_RENDER_BLOCK_STATES(ZK_RBS_ENTRY)
#undef ZK_RBS_ENTRY
};
static_assert(std::size(Entries) == ZKRenderBlockStateKindCount);
} // namespace

ZKRenderBlockStateTable::ZKRenderBlockStateTable() = default;
ZKRenderBlockStateTable::~ZKRenderBlockStateTable() = default;

bool ZKRenderBlockStateTable::Build(ZKIRenderBlockStateFactory* factory)
{
    for (const Entry& entry : Entries)
    {
        // Assigning destroys any earlier state, so pointers lent before a second Build are dead
        // and the new states need Initialize again.
        m_states[Slot(entry.kind)] = entry.makeState(factory, entry.kind);
        m_params[Slot(entry.kind)] = entry.makeParam();
    }
    m_built = true;
    return true;
}

bool ZKRenderBlockStateTable::Initialize(ZKRenderBlock* owner, const ZKRenderBlockServices* services)
{
    for (auto& state : m_states)
        if (state)
            state->Initialize(owner, services);
    return true;
}

void ZKRenderBlockStateTable::Clear()
{
    for (auto& state : m_states)
        state.reset();
    for (auto& param : m_params)
        param.reset();
    m_built = false;
}

ZKRenderBlockState* ZKRenderBlockStateTable::GetState(ZKRenderBlockStateKind kind) const
{
    // Slot subtracts 1 from an unsigned value, so kind 0 would wrap to a huge index; the check
    // must come first.
    return IsRenderBlockStateKind(kind) ? m_states[Slot(kind)].get() : nullptr;
}

ZKRenderBlockStateParam* ZKRenderBlockStateTable::GetParam(ZKRenderBlockStateKind kind) const
{
    return IsRenderBlockStateKind(kind) ? m_params[Slot(kind)].get() : nullptr;
}
