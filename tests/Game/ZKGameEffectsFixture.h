#pragma once

// A screen's effects on a pool of their own (tests/Effect's kit), and the
// game's view ports over them, or over none.

#include "ZKEffectTestKit.h"
#include "ZKIngameViewPorts.h"

namespace ZKGameTest
{
struct PortsOverEffects : ZKEffectTest::Screen
{
    ZKIngameViewPorts ports;

    explicit PortsOverEffects(bool on = true, std::function<bool()> stageWon = {})
        : ports(
              [this, on, &stageWon]
              {
                  ZKIngameViewPorts::Targets t;
                  if (on)
                      t.Effects = [this] { return &manager; };
                  t.StageWon = std::move(stageWon);
                  return t;
              }())
    {
    }
    ~PortsOverEffects() { pool.DeactivateAll(); }

    // The one effect showing; MaxCount when none or more.
    ZKIngameEffectKind Shown() const
    {
        return pool.GetActiveCount() == 1 ? pool.GetActiveList().front()->GetKind() : ZKIngameEffectKind::MaxCount;
    }
};
} // namespace ZKGameTest
