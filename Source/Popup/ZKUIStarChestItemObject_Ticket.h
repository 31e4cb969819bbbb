#pragma once

#include "ZKPopupBuild.h"
#include "ZKUIStarChestItemObject.h"

#include <array>

// The road's last row: the ticket chest with its grand reward, opened by its
// enter button once both tracks of the season are taken.
class ZKUIStarChestItemObject_Ticket final : public engine::Component, public ZKStarChestItem
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/StarChest/UIStarChestItemObject_Ticket";
    static constexpr size_t NormalIconCount = 3;
    // A grand reward of exactly this many groups shows as the avatar layout.
    static constexpr size_t AvatarIconCount = 4;
    struct Texts
    {
        static constexpr uint32_t Title = 901407;
        static constexpr uint32_t Open = 901406;
    };
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUIStarChestItemObject_Ticket* Create();

    void Set(RewardCallback, InfoCallback, ZKStarChestRoadType, int32_t, int32_t, uint32_t, uint32_t, bool, bool, bool,
             bool, float) override
    {
    }
    void Set(RewardCallback onReward, InfoCallback onInfo, uint32_t rewardID, bool canOpen) override;
    void OnClickEnter();
    // A press on one of the chest's icons: an avatar is tried on.
    void OnClickRewardItem(const ZKPopupItemIcon& icon);

    engine::Handle<engine::Object> m_RewardIconNormal;
    engine::Handle<engine::Object> m_RewardIconTicket;
    std::array<ZKPopupItemIcon, NormalIconCount> m_RewardIconSetter;
    std::array<ZKPopupItemIcon, AvatarIconCount> m_RewardIconSetterAvatar;
    engine::Handle<engine::ui::Sprite> m_RewardIconDropSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> m_BGOnSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> m_BGOffSprite;
    engine::Handle<engine::Object> m_GetButtonGroup;
    engine::Handle<engine::Object> m_GetOffButtonGroup;

protected:
    void OnDestroy() override { m_onReward = nullptr; }
    engine::Object& RowObject() override { return GetObject(); }

private:
    RewardCallback m_onReward;
};
