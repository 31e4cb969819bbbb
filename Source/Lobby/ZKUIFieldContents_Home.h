#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class ClipAnimation;
class Label;
class Panel;
class Sprite;
} // namespace ui
} // namespace engine

class ZKFieldMainUI_BalloonReward;
class ZKUIFieldMusicNote;
class ZKFieldMainUI_LeftBarObject;
class ZKUIFieldMainUI_LeftBar;

// The home tab's screen: the big level-start button with the next level,
// the two strips of feature buttons, the balloon, and the flight that
// brings a cleared stage's rewards home.
class ZKUIFieldContents_Home final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Field/New/UIFieldContents_Home";
    static constexpr const char* FlightLockKey = "FieldDirect";
    // The text of the button past the last normal level.
    static constexpr uint32_t InfiniteLevelText = 597506;
    static constexpr uint32_t LevelText = 901001;
    // The level-start panel's order during the clear flight: over every
    // layer of the UI root, which all sort at 0.
    static constexpr int LiftedSortingOrder = 3;

    float m_ClearRewardParticleHideTime = 2;
    std::vector<engine::Handle<engine::ui::Label>> m_StageLevelLabelList;
    engine::Handle<engine::ui::Sprite> m_PlayBtnCircleSprite;
    engine::Handle<engine::Object> m_LevelStartButton;
    // The level button's own panel, lifted to the front for the clear flight.
    engine::Handle<engine::ui::Panel> m_LevelStartButtonPanel;
    engine::Handle<engine::Object> m_ClearRewardParticle;
    engine::Handle<ZKUIFieldMainUI_LeftBar> m_LeftBar;
    engine::Handle<ZKUIFieldMainUI_LeftBar> m_RightBar;
    engine::Handle<ZKFieldMainUI_BalloonReward> m_BalloonReward;
    // The strips slide in as the home shows and out as it hides.
    engine::Handle<engine::ui::ClipAnimation> m_Animation;
    std::string m_ShowAnimName = "UIFieldContents_Home_Show";
    std::string m_HideAnimName = "UIFieldContents_Home_Hide";
    // The level button's pop and the clear sparks around it during the flight.
    engine::Handle<engine::ui::ClipAnimation> m_ClearRewardAnimation;
    std::string m_ClearRewardAnimName = "UIFieldContents_Home_ClearReward";

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Made once from its template and kept; null without the template.
    static ZKUIFieldContents_Home* Create(engine::Object* parent);
    static ZKUIFieldContents_Home* Get();
    static void FreeInstance();

    bool Initialize();
    void Release();
    void Show();
    // Hidden at the hide clip's end; at once when immediate or without the clip.
    void Hide(bool immediate);
    bool IsHiding() const { return m_hideLeft > 0; }
    // Plays a clip of the view's animation (at once when immediate), input
    // held under the view's name for the clip's whole length. Gives the time
    // it plays for; 0 and nothing played without that clip.
    float PlayAnimation(bool immediate, std::string_view clip);
    void UpdateUI();
    // Every few seconds a few music notes fly from the guitar to the
    // music-play button; none while that button is hidden or a photo is
    // taken.
    void FieldUpdate(float deltaSeconds);
    float GetMusicNoteTimer() const { return m_musicNoteTimer; }
    int32_t GetMusicNoteFlights() const { return m_musicNoteFlights; }
    void SeedMusicNotes(uint32_t seed) { m_musicNoteRandom.seed(seed); }
    // Where the notes leave: the heroine's guitar.
    static engine::Vector3 GuitarPosition();
    void SetStartLevelFunc(std::function<void()> start) { m_startLevel = std::move(start); }
    void OnClickLevelStart();
    void PlayBalloon();
    // Flies the stage's goods home from the level button, holds input for
    // the flight's length, then runs done.
    void PlayStageClearRewardDirect(int32_t gold, int32_t chocolate, int32_t watermelons, int32_t stars,
                                    std::function<void()> done);
    bool IsFlightPlaying() const { return m_flightLeft > 0; }
    // An item sent to the mail flies from `start` to the mail button in
    // `count`'s portions of icons that size; the button pops as each lands
    // and `done` runs after the last. Without the showing home or its mail
    // button, `done` runs at once.
    static void PlayMailIconDirect(uint32_t itemUID, float iconWidth, float iconHeight, engine::Vector3 start,
                                   int32_t count, std::function<void()> done);
    ZKFieldMainUI_LeftBarObject* FindButton(int32_t kind) const;
    // The labels' text for the next level (the last normal level's end shows
    // the endless stage's words) and the circle's sprite name.
    static std::string LevelCaption();
    static std::string CircleSpriteName();

protected:
    void OnDestroy() override;
    void Update() override;

private:
    void EndFlight();
    // The level-start panel to the front, or back to the home's order.
    void LiftLevelStart(bool lifted);
    // The flight's stars go to the star chest, counted as they land.
    void FlyStarsToChest(int32_t stars);
    // Where the flight's goods and stars leave from: the level button.
    engine::Vector3 ClearRewardStart() const;
    void RestartMusicNoteTimer();
    void MakeMusicNotes();
    void FlyMusicNotes();
    float Draw(float low, float high);

    std::function<void()> m_startLevel;
    std::function<void()> m_flightDone;
    float m_flightLeft = 0;
    float m_hideLeft = 0;
    float m_musicNoteTimer = 0;
    int32_t m_musicNoteFlights = 0;
    std::minstd_rand m_musicNoteRandom{20270101u};
    // The notes, made with the home and flown again once they arrived.
    std::vector<engine::Handle<ZKUIFieldMusicNote>> m_musicNotes;
};
