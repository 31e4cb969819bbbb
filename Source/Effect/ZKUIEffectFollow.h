#pragma once

#include "ZKUIEffectFamilies.h"

#include <vector>

// Where a followed thing is at a time of its way.
struct ZKEffectFollowPoint
{
    float Time = 0.0f;
    engine::Vector3 At;
};

// An effect that follows something along its way (the broom over the block
// it sweeps): at each frame it stands where the way is at that time, between
// the two points about it; before the first it is at the first, after the
// last at the last. It ends on its length. Without a way it stays where it
// was placed.
class ZKUIEffectFollow : public ZKUIEffectTimed
{
public:
    ZKUIEffectFollow() { m_way.reserve(32); }
    // The way's points in time order; a length refused as SetDurationTime
    // refuses it keeps the clip's.
    void Set(const std::vector<ZKEffectFollowPoint>& way, float seconds);
    // Where the way is at a time.
    engine::Vector3 WayAt(float time) const;
    bool HasWay() const { return !m_way.empty(); }

protected:
    void OnUpdateEffect() override { Follow(); }
    void OnDeactivated() override { m_way.clear(); }

private:
    void Follow();

    // The effect's own copy: the caller's goes away after the play.
    std::vector<ZKEffectFollowPoint> m_way;
};
