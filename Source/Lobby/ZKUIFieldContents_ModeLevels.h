#pragma once

#include "ZKRequestShared.h"
#include "ZKSNSState.h"
#include "ZKUIFieldContents_ModeBuild.h"
#include "ZKUILevelRewardMover.h"

#include "engine/Component.h"
#include "engine/TemplateLibrary.h"
#include "engine/Object.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

// The two ticket tabs with a row of levels (TriPeaks and the puzzle
// contents): the levels of the theme the player is in, cleared, current or
// locked, the tickets out of the theme's refill, the ad-skip tickets, and a
// tap on the current level. Each tab gives its own values.
class ZKUIFieldContents_ModeLevels : public engine::Component
{
public:
    // The mode's ticket refill and the play of a level; the game sets them at
    // boot, a test its own. Each may be empty.
    struct Services
    {
        std::function<void(std::function<void()> closed)> OpenTicketBuy;
        std::function<void(int32_t level, std::function<void()> closed)> PlayLevel;
    };

    // One level of the row.
    struct Item
    {
        engine::Handle<engine::Object> Root;
        engine::Handle<engine::ui::Label> m_NameLabel;
        engine::Handle<engine::ui::Sprite> m_BGSpriteOn;
        engine::Handle<engine::ui::Sprite> m_BGSpriteOff;
        engine::Handle<engine::Object> m_RewardGroup;
        engine::Handle<engine::Object> m_ClearGroup;
        int32_t FieldLevel = 0;
        ZKUIFieldContents_ModeRules::LevelState State = ZKUIFieldContents_ModeRules::LevelState::Off;
    };
    // How many levels the row holds (one theme's worth).
    static constexpr int32_t RowLevels = 10;

    engine::Handle<engine::ui::Label> m_CountLabel;
    // The same count over the refill button, so 0 still reads "0/refill".
    engine::Handle<engine::ui::Label> m_CountLabel2;
    engine::Handle<engine::Object> m_ChargeGroup;
    engine::Handle<engine::Object> m_CountGroup;
    engine::Handle<engine::ui::Label> m_AdsSkipCountLabel;
    engine::Handle<engine::ui::Sprite> m_OriginalThemeSprite;
    // The day the previous theme was cleared, from its feed post; empty without one.
    engine::Handle<engine::ui::Label> m_ThemeClearDateString;
    std::vector<Item> m_ItemList;

    bool Initialize() { return true; }
    void Show();
    void Hide(bool immediate);
    void Destroy();
    void UpdateUIState();
    void UpdateTicketTexts();
    // A tap on a level: only the current one answers.
    void OnSelectItem(size_t index);
    void OnClickTicketCharge();
    const Item* GetLevelSelectItemByFieldLevel(int32_t level) const;

    // The clear direction on coming back from a cleared level: its reward
    // flies from the level's mark to the ticket count with input locked,
    // then the reward's popups show; a cleared theme then plays its
    // animation, input locked again. Each tab holds its own keys, so one
    // tab's direction never releases the other's lock.
    static constexpr uint32_t ThemeClearTextId = 902460;
    engine::Handle<engine::Object> m_ThemeClearAnimationGroup;
    float m_ThemeClearAnimLength = 1.5f;
    engine::Handle<ZKUILevelRewardMover> m_RewardMover;
    engine::Handle<engine::Object> m_RewardMoverTargetTransform;
    // The world position of the level's item; zero when the row lacks it.
    engine::Vector3 GetWorldPosByThemeFieldLevel(int32_t level) const;
    // Starts the flight from the level's reward mark; false without the level.
    bool PlayThemeClearRewardMover(int32_t level);
    void PlayDirectAll(bool themeCleared, int32_t clearLevel, ZKRewardResultPtr reward);
    // Restarts the theme-clear animation from its first frame.
    void PlayThemeClearAnimation();
    bool IsDirectPlaying() const { return m_direct != Direct::None; }
    // The best cleared level of the mode: where the clear's gold starts.
    virtual int32_t BestClearLevel() const = 0;
    virtual bool IsThemeCleared() const = 0;
    // The tutorial's name for the current level's place in the row: the
    // tab's lesson lifts it.
    virtual const char* CurrentLevelTarget() const = 0;

protected:

    // Builds the tab's screen on `root`, this component already on it.
    void BuildScreen(engine::Object& root, uint32_t titleTextId, const std::string& title);

    virtual int32_t FirstLevel() const = 0;
    virtual int32_t NextLevel() const = 0;
    virtual int32_t LevelsPerTheme() const = 0;
    virtual int32_t Tickets() const = 0;
    virtual int32_t Refill() const = 0;
    virtual uint32_t LevelRewardID(int32_t level) const = 0;
    virtual std::string ThemeSprite() const = 0;
    virtual int32_t CurrentTheme() const = 0;
    // The feed post kind of a theme's clear, and the place its date failure is reported as.
    virtual ZKSNSPostType ThemeClearPostKind() const = 0;
    virtual const char* DateFailurePlace() const = 0;
    virtual const char* RewardLockKey() const = 0;
    virtual const char* ThemeClearLockKey() const = 0;
    virtual Services& ModeHooks() = 0;
    void OpenTicketBuy(std::function<void()> closed);
    void PlayLevel(int32_t level);
    // The direction's wait for the flight.
    void Update() override;

private:
    enum class Direct
    {
        None,
        Flight,      // the reward on its way, input locked
        RewardPopups, // until the reward's popups are done
        AfterPopups, // the frame after them
        ThemeClear,  // the theme's animation, input locked
        AfterThemeClear,
    };
    void UpdateClearDate();
    void EndRewardFlight();
    void StartThemeClearOrEnd();
    void AnimateThemeClear();
    Direct m_direct = Direct::None;
    float m_directWait = 0;
    float m_themeClearTime = 0;
    bool m_themeClearPending = false;
    ZKRewardResultPtr m_directReward;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// What each level tab D adds to the shared screen: its hooks, template and
// the one kept screen. D names TemplatePath, TemplateName, TitleTextId, Title.
template <class D> class ZKUIFieldContents_ModeLevelsOf : public ZKUIFieldContents_ModeLevels
{
public:
    static Services& Hooks()
    {
        static Services services;
        return services;
    }
    static void RegisterTemplate(engine::TemplateLibrary& library)
    {
        if (library.Find(D::TemplatePath))
            return;
        engine::TemplateNode node;
        node.name = D::TemplateName;
        node.active = false;
        library.Register(D::TemplatePath, std::move(node),
                         [](engine::Object& root) { root.AddComponent<D>()->BuildScreen(root, D::TitleTextId, D::Title); });
    }
    static D* Create(engine::Object* parent) { return ZKUIFieldContents_ModeBuild::Kept<D>::Create(parent); }
    static D* Get() { return ZKUIFieldContents_ModeBuild::Kept<D>::Get(); }
    static void FreeInstance() { ZKUIFieldContents_ModeBuild::Kept<D>::Free(); }

protected:
    Services& ModeHooks() override { return Hooks(); }
    void OnDestroy() override { ZKUIFieldContents_ModeBuild::Kept<D>::Forget(static_cast<const D*>(this)); }
};
