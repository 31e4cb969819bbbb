#pragma once

#include "ZKBlockPropertyData.h"
#include "ZKEffectLookView.h"
#include "ZKGamePropertyData.h"
#include "ZKIIngameEffectManager.h"
#include "ZKIngameEffectManager.h"
#include "ZKUIEffectPersFlight.h"

#include <array>

// The in-game scene's effects: one manager over the shared pool, with the
// screen's four depth parents, stepped once a frame on the world's scaled
// time while the scene holds it.
class ZKIngameEffectScene final : public ZKIIngameEffectManager
{
public:
    ZKIngameEffectScene();
    ~ZKIngameEffectScene() override;

    void Initialize(ZKIIngameSound* sound, ZKIIngameMainScreen* mainScreen) override;
    // Every effect of every screen off at once, back to the pool.
    void HideAllActive() override;
    void Release() override;

    ZKIngameEffectManager& GetManager() { return m_manager; }
    const ZKEffectLookView& GetLookView() const { return m_looks; }
    // The node whose space the plays place effects in: the board view's
    // cell frame, where the ports' cells are. None: the UI's in-game parent.
    void SetBoardFrame(engine::Object* frame);

    // Registers the scene's effects, and the sound they play through, with
    // the in-game scene parts.
    static void Register();

private:
    void HangViews();

    ZKEffectParent m_poolParent{"EffectPool", {}};
    ZKEffectParent m_low{"UIEffectParent", {}};
    ZKEffectParent m_medium{"UIMediumDepthEffectParent", {}};
    ZKEffectParent m_high{"UIHighDepthEffectParent", {}};
    ZKEffectParent m_floor{"FloorEffectParent", {}};
    // The tuning the plays read when none is loaded.
    ZKGamePropertyData m_defaultGame;
    ZKBlockPropertyData m_defaultBlock;
    ZKIngameEffectManager m_manager;
    // The board's perspective cameras, left, centre and right.
    std::array<ZKEffectPinholeCamera, 3> m_cameras = ZKEffectPinholeCamera::BoardCameras();
    // Every other effect's look, in the same units and under the same parent,
    // beneath the particles.
    ZKEffectLookView m_looks{1.0f};
    // The bursts' particles, in the board view's units, under the UI's in-game parent.
    ZKEffectParticleView m_particles{1.0f};
    engine::Handle<engine::Object> m_boardFrame;
    int m_frameHook = -1;
};
