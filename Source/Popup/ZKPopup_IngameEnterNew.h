#pragma once

#include "ZKPopupObject.h"
#include "ZKStageEnums.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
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

class ZKUIMissionIconGroup;

class ZKPopup_IngameEnterNewArgs final : public ZKPopupArgs
{
public:
    ZKPopup_IngameEnterNewArgs() : ZKPopupArgs(ZKPopupType::IngameEnterNew) {}

    ZKStageType StageType = ZKStageType::Normal;
    int32_t StageLevel = 0;
    bool IsInfinite = false;
    // Opened after a lost play, to offer it again.
    bool IsFromIngame = false;
    // Written just before Play confirms: the boosters used, in slot order,
    // and the one given free (0: none), which is in the list too.
    std::vector<uint32_t> BoostIDList;
    uint32_t FreeBoostID = 0;
};

// One booster of the enter popup: its picture and owned count, the check of
// a chosen or free booster, and the lock while boosters are not open yet.
class ZKPopup_IngameEnterBoostInfo final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/IngameEnter/ZKPopup_IngameEnterBoostInfo";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKPopup_IngameEnterBoostInfo* Create(engine::Object& parent, const std::string& name);

    bool Initialize(uint32_t boostUID);
    void ResetInfo()
    {
        m_isUse = false;
        m_isFree = false;
    }
    void SetFree();
    void UpdateUIState();
    void OnClickEnter();

    uint32_t BoostUID() const { return m_boostUID; }
    bool IsUse() const { return m_isUse; }
    bool IsFree() const { return m_isFree; }

    engine::Handle<engine::ui::Sprite> m_BoostIconSprite;
    engine::Handle<engine::ui::Label> m_CountLabel;
    engine::Handle<engine::Object> m_CheckSprite;
    engine::Handle<engine::Object> m_FreeSpriteGroup;
    engine::Handle<engine::Object> m_LockObject;
    engine::Handle<engine::Object> m_UnLockObject;
    std::vector<engine::Handle<engine::ui::Sprite>> m_GraySpriteList;

private:
    void OnBoostShopResult(bool) { UpdateUIState(); }

    uint32_t m_boostUID = 0;
    bool m_isUse = false;
    bool m_isFree = false;
};

// Before every play of a main stage: its level and difficulty, one slot per
// booster; Play hands the chosen boosters back to the caller, which sends the
// entry. A player without a heart is sent to the hearts popup first.
class ZKPopup_IngameEnterNew final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_IngameEnterNew";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Level = 539906;
        static constexpr uint32_t Infinite = 646146;
        static constexpr uint32_t Hard = 1219587;
        static constexpr uint32_t Super = 1219843;
        static constexpr uint32_t Play = 900310;
        static constexpr uint32_t Boosters = 900311;
        static constexpr uint32_t EventEnds = 900861;
    };

    void OnClickPlay();
    void OnClick_Close();
    const std::vector<engine::Handle<ZKPopup_IngameEnterBoostInfo>>& GetSlots() const { return m_slots; }

    engine::Handle<engine::ui::Sprite> m_TopIconSprite;
    engine::Handle<engine::ui::Sprite> m_BGSprite;
    engine::Handle<engine::ui::Sprite> m_PlayBtnSprite;
    engine::Handle<engine::ui::Sprite> m_PlayBtnCircleSprite;
    engine::Handle<engine::ui::Label> m_LevelNameLabel;
    engine::Handle<engine::ui::Label> m_LevelNameLabel2;
    engine::Handle<engine::ui::Label> m_LevelDiffLabel;
    engine::Handle<engine::Object> m_LevelNameGroup1;
    engine::Handle<engine::Object> m_LevelNameGroup2;
    engine::Handle<engine::Object> m_BoostItemGrid;
    engine::Handle<engine::Object> m_BGPanel;
    engine::Handle<ZKUIMissionIconGroup> m_MissionIconGroup;
    engine::Handle<engine::Object> m_InfiniteMissionGroup;
    engine::Handle<engine::Object> _eventTimeGroup;
    engine::Handle<engine::ui::Label> _eventTimeLabel;
    engine::Handle<engine::ui::Sprite> _eventTimeSprite;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;
    void OnHide() override;
    bool TryClose() override;

private:
    ZKPopup_IngameEnterNewArgs* Record() const;
    void UpdateUIState();
    void RefreshMissions(const ZKPopup_IngameEnterNewArgs& record);
    void UpdateEventTime();
    engine::Routine EventTimeRoutine();

    std::vector<engine::Handle<ZKPopup_IngameEnterBoostInfo>> m_slots;
};
