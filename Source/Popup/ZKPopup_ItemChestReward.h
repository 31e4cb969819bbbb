#pragma once

#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"
#include "ZKRewardLogic.h"

#include "engine/Handle.h"

#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_ItemChestRewardArgs : public ZKPopupArgs
{
public:
    ZKPopup_ItemChestRewardArgs() : ZKPopupArgs(ZKPopupType::ItemChestReward) {}
    // Edited in place: entries of no item go, and those past the icons.
    std::vector<ZKRewardEntry> RewardEntryList;
};

// A reward shown as a chest that bursts open: the chest appears, bursts, its
// lid opens and the reward flies out to its place; the player takes it, and
// the popup closes.
class ZKPopup_ItemChestReward final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_ItemChestReward";
    // Only the first reward is presented; all were granted.
    static constexpr size_t MaxRewardIconCount = 1;
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901460;
        static constexpr uint32_t Open = 901461;
        static constexpr uint32_t Ok = 901462;
    };
    // One reward's icon: the item, and what it makes when it is a piece.
    struct Icon
    {
        ZKPopupItemIcon Setter;
        uint32_t MakeItemLinkUID = 0;
        int32_t MakeItemCount = 0;
    };

    void OnClickOpenReward();
    void OnClickClose();

    float m_ChestOpenDelayTime = 0;
    float m_ChestPlayBoomEffectDelayTime = 1;
    float m_FirstItemOpenDelayTime = 1.2f;
    float m_ItemMoveToEndDuration = 0.5f;
    float m_PieceItemGetRewardShowDelay = 0.2f;
    float m_ChestCloseDuration = 0.3f;
    engine::Handle<engine::ui::Sprite> m_ChestClosedSprite;
    engine::Handle<engine::ui::Sprite> m_ChestOpenSprite;
    engine::Handle<engine::ui::Label> m_TitleLabel;
    engine::Handle<engine::Object> m_ExitButtonGroup;
    engine::Handle<engine::Object> m_RewardItemIconParent;
    engine::Handle<engine::Object> m_BoomEffect;
    engine::Handle<engine::Object> m_LockerGroup;
    engine::Handle<engine::Object> m_AdsButtonGroup;
    engine::Handle<engine::Object> m_NoneAdsButtonGroup;
    engine::Handle<engine::Object> m_MoveToEndPosition1;
    std::vector<Icon> ItemIconList;

protected:
    bool CanShow(const ZKPopupArgs& args) override
    {
        return dynamic_cast<const ZKPopup_ItemChestRewardArgs*>(&args) != nullptr;
    }
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args = nullptr; }
    bool OnInitialize() override { return true; }
    bool TryClose() override;

private:
    engine::Routine PlayBoomDirect();
    engine::Routine PlayOpenDirect();
    engine::Routine PlayMadeItemDirect();
    engine::Routine PlayCloseDirect();
    // The first reward of that item, or none.
    const ZKRewardEntry* FindEntry(uint32_t itemUID) const;

    ZKPopup_ItemChestRewardArgs* m_args = nullptr;
    std::vector<ZKRewardEntry> m_madeItems;
};
