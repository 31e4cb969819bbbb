#pragma once

#include "ZKCharacterRenderTypes.h"

#include "engine/Component.h"
#include "engine/SkeletonRenderer.h"

class ZKCharacterAnimator;
class ZKCharacterSkeleton;
class ZKCharacterRenderSkinChanger;
class MwInGameCharacterActionController;

// The root of one shown part (a costume, a guitar or an accessory): finds the
// part's other components once and offers what the loader needs of them.
class ZKCharacterRenderObject final : public engine::Component
{
public:
    ZKAvatarStateType ChAvatarStateType = ZKAvatarStateType::Sit;

    ZKCharacterAnimator* CharacterAnimator();
    ZKCharacterSkeleton* GetSkeleton();

    void SetSotringOrder(int order);
    int GetSortingOrder();
    void SetEnableMecanim(bool enabled);
    void SetSkin(ZKAvatarSkinType type);
    // A colour fill of the whole part; nothing while the skeleton is not built.
    void SetColor(engine::Color color, float fillPhase);
    bool HasColorFill() const { return m_hasFill; }
    engine::Color GetFillColor() const { return m_fillColor; }
    float GetFillPhase() const { return m_fillPhase; }
    void PlaySmile();

    // Draws the part as it stands now.
    int Draw(engine::ui::SpriteSource& sprites, engine::DrawList& list, engine::Vector2 origin, float scale);

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();

    bool m_initialized = false;
    ZKCharacterAnimator* m_animator = nullptr;
    ZKCharacterSkeleton* m_skeleton = nullptr;
    ZKCharacterRenderSkinChanger* m_skinChanger = nullptr;
    MwInGameCharacterActionController* m_actions = nullptr;
    bool m_hasFill = false;
    engine::Color m_fillColor = engine::Color::White();
    float m_fillPhase = 0;
};
