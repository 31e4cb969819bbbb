#include "ZKBootServices.h"

#include <algorithm>

namespace
{
struct Info
{
    ZKBootStepKind kind;
    std::string_view name;
    std::string_view what;
};
constexpr Info kInfo[] = {
#define ZK_BOOT_STEP_INFO_(kind, name, what) {ZKBootStepKind::kind, #name, what},
    ZK_BOOT_STEPS(ZK_BOOT_STEP_INFO_)
#undef ZK_BOOT_STEP_INFO_
};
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
    if (std::find(s_ran.begin(), s_ran.end(), step) == s_ran.end())
        s_ran.push_back(step);
}

void ZKBootServices::ReleaseAll()
{
    const std::vector<ZKBootStep> ran = std::move(s_ran);
    s_ran.clear();
    for (auto it = ran.rbegin(); it != ran.rend(); ++it)
        if (const auto& release = s_hooks[static_cast<size_t>(*it)].release)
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
