#pragma once

#include "ZKAlbumChangeDirectTextureMask.h"

#include "engine/Component.h"
#include "engine/DrawList.h"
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

    // Freezes the picture: a texture of the screen as last drawn. Unset: the
    // app's window is read back.
    std::function<engine::TextureId()> Capture;

    void PlayAlbumChangeDirect(bool isNext, std::function<void()> change);
    void SetActive(bool on);

    // The frozen picture; none before the snapshot or after the turn.
    engine::TextureId GetSnapshot() const { return m_snapshot; }
    // The page over the screen (720 x 1280, y down): the frozen picture
    // where it still lies flat, the page's back where it has folded over.
    void Draw(engine::DrawList& list) const;
    // The turn under way, for the window's drawing; null when none.
    static ZKAlbumChangeDirect* Running();

    void LateUpdate() override;
    void OnDestroy() override;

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
    void TakeSnapshot();
    void DropSnapshot();
    void Finish();

    engine::TextureId m_snapshot = engine::NoTexture;
    bool m_ownSnapshot = false;
    bool m_finished = false;

    engine::RoutineId m_running{};
    const ZKAlbumChangeDirectTextureMask* m_active = nullptr;
    float m_turnStart = -1;
};
