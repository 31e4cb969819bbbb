#pragma once

#include "ZKAccountRecords.h"
#include "ZKPopupBuild.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine::ui
{
class Sprite;
}

// One reward of a star chest step (its normal or its ticket reward): taken,
// locked, ready to take, or waiting for more stars.
class ZKUIStarChestItemRewardObject final : public engine::Component
{
public:
    using RewardCallback = std::function<void(ZKStarChestKind)>;
    using InfoCallback = std::function<void()>;
    struct Texts
    {
        static constexpr uint32_t AlreadyTaken = 649986;
        static constexpr uint32_t NeedStars = 650242;
        static constexpr uint32_t Take = 901403;
    };

    // Builds the cell's widgets under `root` (the row's template does).
    static ZKUIStarChestItemRewardObject* Build(engine::Object& root);

    void Set(RewardCallback onReward, InfoCallback onInfo, int32_t needStars, ZKStarChestKind kind,
             uint32_t rewardDropID, bool collectable, bool collected, bool locked);
    void SetActiveTutorialFocusObject(bool on);
    void OnClickReward();
    void OnClickInfo();
    void OnClickRewardItem();
    void DeactiveParticle() {}
    // An avatar item is tried on (true); any other item is left to the caller.
    static bool PreviewIfAvatar(uint32_t itemUID);

    ZKStarChestKind Kind() const { return m_kind; }
    bool IsLocked() const { return m_locked; }

    ZKPopupItemIcon m_RewardIconsetter;
    engine::Handle<engine::ui::Sprite> m_BGOnSprite;
    engine::Handle<engine::ui::Sprite> m_BGOffSprite;
    engine::Handle<engine::Object> m_AlreadyGetGroup;
    engine::Handle<engine::Object> m_LockGroup;
    engine::Handle<engine::Object> m_GetButtonGroup;
    engine::Handle<engine::Object> m_InfoButtonGroup;
    engine::Handle<engine::Object> m_TutorialFocusObject;

private:
    ZKStarChestKind m_kind = ZKStarChestKind::NormalChest;
    bool m_locked = false;
    bool m_collected = false;
    int32_t m_needStars = 0;
    RewardCallback m_onReward;
    InfoCallback m_onInfo;
};
