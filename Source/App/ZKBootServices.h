#pragma once

#include "ZKBootStepList.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

enum class ZKBootStepKind
{
    Sync,
    Prepare,
    Load,
};

enum class ZKBootStep
{
#define ZK_BOOT_STEP_MEMBER_(kind, name, what) name,
    ZK_BOOT_STEPS(ZK_BOOT_STEP_MEMBER_)
#undef ZK_BOOT_STEP_MEMBER_
        Count
};

// Where each subsystem plugs its managers into the boot: a creation and a
// release per step. A subsystem not built yet leaves its step empty; the boot
// runs an empty step as a frame that does nothing.
class ZKBootServices final
{
public:
    struct Hooks
    {
        std::function<void()> create;
        std::function<void()> release; // may be empty
    };

    static void Register(ZKBootStep step, Hooks hooks);
    static void Unregister(ZKBootStep step);
    static void UnregisterAll();
    static bool IsFilled(ZKBootStep step);
    static void Run(ZKBootStep step);
    // Releases the steps that ran, each once, in the teardown order: the
    // popup manager first, then the services (cache, input, message bus,
    // content, tables, analytics), then the pools, the UI root last.
    static void ReleaseAll();

    static ZKBootStepKind KindOf(ZKBootStep step);
    static std::string_view NameOf(ZKBootStep step);
    static std::string_view WhatOf(ZKBootStep step);
    static std::vector<ZKBootStep> StepsOf(ZKBootStepKind kind);
    static std::vector<ZKBootStep> EmptySteps();

private:
    static constexpr size_t N = static_cast<size_t>(ZKBootStep::Count);
    static inline std::array<Hooks, N> s_hooks;
    static inline std::vector<ZKBootStep> s_ran;
};
