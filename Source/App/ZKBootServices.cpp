/*
 * Holds one create and one release hook per boot step and runs them on request. Register fills a
 * table indexed by the step's enum value, Run calls a step's create hook and notes the step in
 * s_ran, and ReleaseAll walks a fixed teardown order, calling release for the noted steps. That
 * order is separate from the creation order, and the compiler checks that it covers the step list.
 */
#include "ZKBootServices.h"

#include <algorithm>
#include <iterator>

namespace
{
struct Info
{
    ZKBootStepKind kind;
    std::string_view name;
    std::string_view what;
};
// Expanded from the same ZK_BOOT_STEPS list as the enum, so a step's value is also its row here.
// The names and texts are string literals, so the views handed out stay valid for the whole run.
constexpr Info kInfo[] = {
#define ZK_BOOT_STEP_INFO_(kind, name, what) {ZKBootStepKind::kind, #name, what},
    ZK_BOOT_STEPS(ZK_BOOT_STEP_INFO_)
#undef ZK_BOOT_STEP_INFO_
};

// The teardown: the popup manager before anything it shows; the services
// the scenes lean on (cache, input, the bus, content, tables, analytics);
// steps the teardown has no place for; then the pools, the UI root last.
// A step that creates several managers goes where its first is released.
using S = ZKBootStep;
constexpr S kReleaseOrder[] = {
    S::Popups,       S::Resources,         S::LocalPush,        S::PlayerLogic,
    S::Music,        S::AlbumAndCharacter, S::ContentsManagers, S::UnbiasedTime,
    S::InputHelper,  S::InputAndAds,       S::OptionsAndSound,  S::Purchases,
    S::SignIn,       S::GameProperty,      S::MessageBus,       S::LocalData,
    S::Addressable,  S::TagTables,         S::Analytics,        S::SaveKeys,
    S::LanguageFont, S::Version,           S::MatchResults,     S::BlockRecords,
    S::BlockViews,   S::EffectPool,        S::GoodsDisplay,     S::LetterBox,
    S::UIRoot,
};

constexpr bool EveryStepOnce()
{
    // A step added to the list but not to kReleaseOrder fails here at compile time; the loop below
    // then catches a step that is listed twice in place of another.
    if (std::size(kReleaseOrder) != static_cast<size_t>(S::Count))
        return false;
    for (size_t step = 0; step < static_cast<size_t>(S::Count); ++step)
        if (std::count(std::begin(kReleaseOrder), std::end(kReleaseOrder), static_cast<S>(step)) != 1)
            return false;
    return true;
}
static_assert(EveryStepOnce(), "every boot step has one place in the teardown");
} // namespace

void ZKBootServices::Register(ZKBootStep step, Hooks hooks)
{
    s_hooks[static_cast<size_t>(step)] = std::move(hooks);
}

void ZKBootServices::Unregister(ZKBootStep step)
{
    s_hooks[static_cast<size_t>(step)] = {};
}

void ZKBootServices::UnregisterAll()
{
    s_hooks = {};
    s_ran.clear();
}

bool ZKBootServices::IsFilled(ZKBootStep step)
{
    return static_cast<bool>(s_hooks[static_cast<size_t>(step)].create);
}

void ZKBootServices::Run(ZKBootStep step)
{
    const Hooks& hooks = s_hooks[static_cast<size_t>(step)];
    if (!hooks.create)
        return;
    hooks.create();
    // A step run twice calls create twice but is noted once, so it is released once.
    if (std::find(s_ran.begin(), s_ran.end(), step) == s_ran.end())
        s_ran.push_back(step);
}

void ZKBootServices::ReleaseAll()
{
    // The list is taken before any hook is called, so a second ReleaseAll finds nothing to
    // release. The hooks stay registered. A step unregistered after it ran has lost its release
    // hook and is passed over.
    const std::vector<ZKBootStep> ran = std::move(s_ran);
    s_ran.clear();
    for (const ZKBootStep step : kReleaseOrder)
        if (std::find(ran.begin(), ran.end(), step) != ran.end())
            if (const auto& release = s_hooks[static_cast<size_t>(step)].release)
                release();
}

ZKBootStepKind ZKBootServices::KindOf(ZKBootStep step)
{
    return kInfo[static_cast<size_t>(step)].kind;
}

std::string_view ZKBootServices::NameOf(ZKBootStep step)
{
    return kInfo[static_cast<size_t>(step)].name;
}

std::string_view ZKBootServices::WhatOf(ZKBootStep step)
{
    return kInfo[static_cast<size_t>(step)].what;
}

std::vector<ZKBootStep> ZKBootServices::StepsOf(ZKBootStepKind kind)
{
    std::vector<ZKBootStep> steps;
    for (size_t i = 0; i < N; ++i)
        if (kInfo[i].kind == kind)
            steps.push_back(static_cast<ZKBootStep>(i));
    return steps;
}

std::vector<ZKBootStep> ZKBootServices::EmptySteps()
{
    std::vector<ZKBootStep> steps;
    for (size_t i = 0; i < N; ++i)
        if (!s_hooks[i].create)
            steps.push_back(static_cast<ZKBootStep>(i));
    return steps;
}
