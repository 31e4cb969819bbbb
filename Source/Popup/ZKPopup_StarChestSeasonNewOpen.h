#pragma once

#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Grid;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_StarChestSeasonNewOpenArgs : public ZKPopupArgs
{
public:
    ZKPopup_StarChestSeasonNewOpenArgs() : ZKPopupArgs(ZKPopupType::StarChestSeasonNewOpen) {}
};

// A new star chest season has begun: the avatars its ticket gives, under the
// ticket chest's picture, or the general rewards block.
class ZKPopup_StarChestSeasonNewOpen final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_StarChestSeasonNewOpen";
    static constexpr size_t AvatarSlotCount = 4;
    // A ticket chest's reward of this many groups has the avatar presentation.
    static constexpr size_t AvatarGroupCount = 4;
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901423;
        static constexpr uint32_t Body = 901424;
        static constexpr uint32_t Ok = 901422;
    };

    void UpdateUIState();

    engine::Handle<engine::Object> m_NormalRewardGroup;
    engine::Handle<engine::Object> m_AvatarRewardGroup;
    engine::Handle<engine::ui::Grid> m_AvatarRewardGroupGrid;
    engine::Handle<engine::ui::Sprite> m_AvatarMainIconSprite;
    std::vector<ZKPopupItemIcon> m_AvatarIconSetter;

    std::vector<uint32_t> RewardIDList;
    std::vector<uint32_t> AvatarItemList;

protected:
    bool CanShow(const ZKPopupArgs& args) override
    {
        return dynamic_cast<const ZKPopup_StarChestSeasonNewOpenArgs*>(&args) != nullptr;
    }
    bool OnShow(ZKPopupArgs&) override
    {
        UpdateUIState();
        return true;
    }
    bool OnInitialize() override { return true; }
};
