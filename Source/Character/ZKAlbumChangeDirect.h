#pragma once

#include "ZKAlbumChangeDirectTextureMask.h"

#include "engine/Component.h"
#include "engine/Routine.h"

#include <functional>

// The album change: the old picture frozen, the new album built behind it,
// and the frozen page peeled away from a bottom corner (the right one for
// the next album, the left for the previous), input locked until
// m_LockDelayTime after the turn starts.
class ZKAlbumChangeDirect final : public engine::Component
{
public:
    static constexpr const char* LockName = "coDirectAlbumChange";

    float m_LockDelayTime = 0.5f;
    float m_AnimationClipLength = 1.0f;
    ZKAlbumChangeDirectTextureMask m_TextureMaskLB;
    ZKAlbumChangeDirectTextureMask m_TextureMaskRB{false, {360, -639, 0}};

    // Hooks of the scene: freeze the picture (the snapshot), and how many were taken.
    std::function<void()> Capture;

    void PlayAlbumChangeDirect(bool isNext, std::function<void()> change);

    bool IsRunning() const { return m_running != engine::RoutineId{}; }
    // The mask the running turn uses; null when none.
    const ZKAlbumChangeDirectTextureMask* GetActiveMask() const { return m_active; }
    // How far the corner has come, 0..1, from the moment it starts to move.
    float GetTurnProgress() const;
    // The front corner along the turn: from the start position across the
    // page to beyond the opposite top corner.
    engine::Vector2 FrontCorner(float progress) const;
    // The main widget's height for a screen: the UI height.
    static int MainWidgetHeight(int screenWidth, int screenHeight);

private:
    engine::Routine DirectRoutine(bool isNext, std::function<void()> change);

    engine::RoutineId m_running{};
    const ZKAlbumChangeDirectTextureMask* m_active = nullptr;
    float m_turnStart = -1;
};
