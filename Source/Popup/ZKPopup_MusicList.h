#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupScrollList.h"
#include "ZKUIBase.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine
class ZKUIWidgetDepthController;

enum class ZKMusicPlayOption : int32_t
{
    PlayAllOrderby = 0,
    PlayAllRandom = 1,
};

class ZKPopup_MusicListArgs final : public ZKPopupArgs
{
public:
    ZKPopup_MusicListArgs() : ZKPopupArgs(ZKPopupType::MusicList) {}
};

// One song of the jukebox: its name, whether it plays now, and its use or
// buy button.
class ZKUIMusicListItem final : public ZKUIBase
{
public:
    using Callback = std::function<void(ZKUIMusicListItem&)>;
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/MusicList/UIMusicListItem";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUIMusicListItem* Create(engine::Object& parent);

    void Initialize(uint32_t musicItemID, Callback onUse, Callback onSelect, Callback onBuy);
    // Whether the row's active state changed.
    bool UpdateUIState();
    void UpdateCurrPlayingUIState(uint32_t playing);
    void UpdateGuideIcon();
    void SetIndex(int32_t index);
    void SetLocalPos(engine::Vector3 position);
    // A moving row is drawn over the rows it passes; put back, it sits as built.
    void ModDepth(int depth);
    void ResetForDirect() { ModDepth(0); }
    int GetDepthOffset() const;
    void OnClickUseItem();
    void OnSelectItem();
    void OnClickBuyItem();

    uint32_t MusicItemID = 0;
    uint32_t BuyShopItemID = 0;
    int32_t SortPoint = 0;
    int32_t CurrIndex = 0;
    int32_t PrevIndex = 0;

    engine::Handle<engine::ui::Label> m_NameLabel;
    engine::Handle<engine::ui::Sprite> m_Sprite;
    engine::Handle<engine::Object> m_BuyGroup;
    engine::Handle<engine::Object> m_UseGroup;
    engine::Handle<engine::Object> m_NoneUseGroup;
    engine::Handle<engine::Object> m_CurrPlayingGroup;
    engine::Handle<engine::Object> m_NotCurrPlayingGroup;
    engine::Handle<engine::ui::Label> m_BuyPriceLabel;
    engine::Handle<engine::Object> m_GuideIcon;
    engine::Handle<ZKUIWidgetDepthController> m_WidgetDepthController;

protected:
    bool OnInit() override { return true; }

private:
    Callback m_onUse;
    Callback m_onSelect;
    Callback m_onBuy;
};

// The jukebox: the playlist in its order, then owned songs, shop songs and
// the rest; a song that moves slides there, four steps animated, the rest
// at once.
class ZKPopup_MusicList final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_MusicList";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static constexpr const char* LockKey = "musicdirect";
    static constexpr int AnimatedSteps = 4;
    static constexpr int MovingDepth = 50;
    struct Texts
    {
        static constexpr uint32_t Title = 901770;
        static constexpr uint32_t InOrder = 901771;
        static constexpr uint32_t Random = 901772;
        static constexpr uint32_t InList = 901773;
        static constexpr uint32_t AddToList = 901774;
        static constexpr uint32_t Close = 901775;
        static constexpr uint32_t Playing = 901776;
    };
    static bool Open(std::function<void()> onClosed = nullptr);

    void OnClickPlayOderBy();
    void OnClickPlayRandom();
    void OnClickClose() { Close(); }
    void OnUseMusic(ZKUIMusicListItem& row);
    void OnSelectMusic(ZKUIMusicListItem& row);
    void OnBuyMusic(ZKUIMusicListItem& row);
    void SortRows();
    // The rows' uids from the top, as their names lay them out.
    std::vector<uint32_t> SortedIDs() const;
    engine::Vector3 GetRowPosition(int32_t index) const;
    const std::vector<engine::Handle<ZKUIMusicListItem>>& GetRows() const { return m_rows; }
    // The steps the last move took with and without its animation.
    int LastAnimatedSteps() const { return m_lastAnimated; }
    int LastJumpedSteps() const { return m_lastJumped; }

    float m_DirectDuration = 0.2f;
    engine::Handle<engine::ui::Label> m_CurrMusicNameLabel;
    engine::Handle<engine::ui::Sprite> m_CurrMusicTimeSlider;
    engine::Handle<engine::Object> m_PlayOrderBy;
    engine::Handle<engine::Object> m_PlayRandom;
    ZKPopupScrollList m_list;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;
    void Update() override;

private:
    void RefreshRows();
    void UpdatePlayTime();
    void UpdateCurrentMusic();
    void UpdatePlayOptionMarks();
    void CenterOnNewMusic();
    engine::Routine MoveRowDirect(engine::Handle<ZKUIMusicListItem> row);

    std::vector<engine::Handle<ZKUIMusicListItem>> m_rows;
    std::vector<engine::Handle<ZKUIMusicListItem>> m_display;
    uint32_t m_shownSong = 0;
    engine::RoutineId m_playTime{};
    int m_lastAnimated = 0;
    int m_lastJumped = 0;
};
