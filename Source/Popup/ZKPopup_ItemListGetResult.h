#pragma once

#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"
#include "ZKRewardLogic.h"

#include "engine/Handle.h"

#include <array>
#include <string>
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

class ZKUISound;

class ZKPopup_ItemListGetResultArgs final : public ZKPopupArgs
{
public:
    ZKPopup_ItemListGetResultArgs() : ZKPopupArgs(ZKPopupType::ItemListGetResult) {}

    std::vector<ZKRewardEntry> RewardEntryList;
    // Shown as the heading in place of the plain one when set.
    std::string Title;
};

// Several things obtained at once, as a row of pictures with their counts:
// three in a row, or four in a two-by-two square. Confirming and closing lead
// on alike. As it hides each picture flies to its counter on the goods bar,
// which counts it in as it lands.
class ZKPopup_ItemListGetResult final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_ItemListGetResult";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static constexpr size_t RowCount = 3;
    static constexpr size_t SquareCount = 4;

    using Icon = ZKPopupItemIcon;

    void OnClickConfirm() { Confirm(); }

    engine::Handle<engine::ui::Label> m_TitleLabel;
    engine::Handle<engine::Object> m_Count2Group;
    engine::Handle<engine::Object> m_Count4Group;
    std::array<Icon, RowCount> m_RewardItemIconList;
    std::array<Icon, SquareCount> m_RewardItemIconListFour;

    // The jingle on show.
    static constexpr uint32_t SoundID = 196099;
    engine::Handle<ZKUISound> m_Sound;
    int SoundsPlayed() const { return m_soundsPlayed; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnBeginClose() override;
    void OnHide() override;
    bool OnInitialize() override { return true; }

private:
    void UpdateUIState(const ZKPopup_ItemListGetResultArgs& args);
    int m_soundsPlayed = 0;
};
