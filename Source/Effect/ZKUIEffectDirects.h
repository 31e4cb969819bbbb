#pragma once

#include "ZKInputEventHandler.h"
#include "ZKUIEffectFamilies.h"

#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <functional>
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

// The point at progress t in [0, 1] of the bowed path from start to target:
// a cubic whose control points lie at first and second of the run (a third
// and two thirds unless a flight has its own; below 0: behind the start),
// both moved sideways by offset (to the left of the run; below 0 to the right).
engine::Vector3 ZKEffectBowedPoint(engine::Vector3 start, engine::Vector3 target, float offset, float t,
                                   float first = 1.0f / 3.0f, float second = 2.0f / 3.0f);

// A picture a start banner carries to the HUD: from where it sits on the
// banner along a bowed path to its target, eased, for the time it is given.
struct ZKEffectIconMover
{
    engine::Vector3 Home;
    engine::Vector3 Start;
    engine::Vector3 Target;
    float Offset = 0.0f;
    float Duration = 0.0f;
    float StartTime = 0.0f;
    float Progress = 0.0f;
    float Scale = 1.0f;
    bool Moving = false;
    bool Landed = false;

    void Reset(engine::Vector3 home);
    // Starts at the banner time now; a duration of 0 or less lands at once.
    void StartDirect(float now, float duration, engine::Vector3 target, float offset);
    void Step(float now);
    engine::Vector3 Position() const;
};

enum class ZKStageDirectDifficulty : int32_t
{
    Normal = 0,
    Hard = 1,
    Super = 2,
};

enum class ZKPvpResultKind : int32_t
{
    Win = 0,
    WinWithGiveup = 1,
    Lose = 2,
};

// What a banner says and how it stands on the screen.
struct ZKEffectBannerText
{
    std::string Title;
    std::string Line;
    engine::Color Band{0.16f, 0.20f, 0.45f, 0.92f};
    float Width = 720.0f;
    float Height = 220.0f;
    int32_t TitleSize = 64;
};

// A banner's own artwork in the common UI atlas: the band (nine-sliced, drawn
// white in place of the text's band colour), the plate over the title and
// the note icon beside it; an empty name leaves that piece out.
struct ZKEffectBannerArt
{
    std::string Band;
    std::string Title;
    std::string Note;
};

// A banner over the board, drawn in the UI tree: a band with a title and a
// line, faded in at its start and out before its end. It is built once,
// under the UI's in-game parent, the first time it shows, and hidden when
// the effect goes back to its pool; without a UI (tests, headless plays)
// it keeps its state and draws nothing.
// A picture of the sprite atlases.
struct ZKEffectIconPicture
{
    std::string Atlas;
    std::string Sprite;
};

class ZKUIEffectBanner : public ZKUIEffectTimed
{
public:
    // Where banners are built; none: the UI root's in-game parent.
    static void SetScreenParent(std::function<engine::Object*()> parent);

    const ZKEffectBannerText& GetText() const { return m_text; }
    // Its opacity now: up over its first 0.2 s, down over its last 0.3 s.
    float GetBannerAlpha() const;
    // Blocks touches on the board while it shows.
    bool IsLockerShown() const { return m_locker; }
    engine::Object* GetScreenObject() const;
    bool DrawsItself() const override { return true; }
    const std::vector<ZKEffectIconMover>& GetIcons() const { return m_icons; }
    // What the carried icons show, in their order: an atlas and a sprite;
    // an icon without one (or with an empty one) is a plain gold tile.
    void SetIconPictures(std::vector<ZKEffectIconPicture> pictures) { m_pictures = std::move(pictures); }
    const std::vector<ZKEffectIconPicture>& GetIconPictures() const { return m_pictures; }

protected:
    void OnActivated() override;
    void OnUpdateEffect() override;
    void OnDeactivated() override;
    void OnReleased() override;

    void SetText(ZKEffectBannerText text) { m_text = std::move(text); }
    void SetArt(ZKEffectBannerArt art) { m_art = std::move(art); }
    void SetLocker(bool on) { m_locker = on; }
    // The pictures it carries, at their places on the banner.
    void SetIcons(const std::vector<engine::Vector3>& homes);
    std::vector<ZKEffectIconMover>& Icons() { return m_icons; }
    // Shows the banner as it stands now (nothing without a UI).
    void Draw();

private:
    void Build();

    ZKEffectBannerText m_text;
    ZKEffectBannerArt m_art;
    bool m_locker = false;
    std::vector<ZKEffectIconMover> m_icons;
    std::vector<ZKEffectIconPicture> m_pictures;
    engine::Handle<engine::Object> m_root;
    engine::Handle<engine::ui::Sprite> m_band;
    engine::Handle<engine::ui::Sprite> m_lockerSprite;
    engine::Handle<engine::ui::Label> m_title;
    engine::Handle<engine::ui::Label> m_line;
    engine::Handle<engine::ui::Sprite> m_plate;
    engine::Handle<engine::ui::Sprite> m_note;
    std::vector<engine::Handle<engine::ui::Sprite>> m_iconSprites;
};

// A start banner whose clip raises one event, at which its pictures fly to
// their targets; they land exactly when the clip ends, whatever the event's time.
// While it shows it takes every back-key and pause event, so the play cannot
// be paused or left before it has started.
class ZKUIEffectStartBanner : public ZKUIEffectBanner, public ZKInputEventHandler
{
public:
    ~ZKUIEffectStartBanner() override;
    bool OnInputEvent(ZKInputEventType) override { return true; }
    // The clip's event: the pictures start with the time the clip has left.
    void OnPlayMissionMove() { m_moveRequested = true; }
    // The pictures' bow: its size in world units and its side for each one.
    void SetBow(float offset) { m_bow = offset; }

protected:
    void OnActivated() override;
    void OnUpdateEffect() override;
    void OnDeactivated() override;
    // The bow of picture i (the mission icons all bow the same way).
    virtual float BowOf(size_t i) const { return (void)i, -m_bow; }
    void SetTargets(std::vector<engine::Vector3> targets);

private:
    std::vector<engine::Vector3> m_targets;
    float m_bow = 0.0f;
    bool m_moveRequested = false;
    bool m_eventRaised = false;
};

// The stage's start: its difficulty's artwork and label and a copy of its
// mission icons, which fly to the HUD's.
class ZKUIEffect_StageStartDirect final : public ZKUIEffectStartBanner
{
public:
    // One target per mission, in mission order; keepLocked: the HUD's own
    // locker takes the banner's place.
    void StartDirect(ZKStageDirectDifficulty difficulty, bool special, std::vector<engine::Vector3> targets,
                     bool keepLocked);
    const std::string& GetBGSprite() const { return m_bg; }
    const std::string& GetTitleSprite() const { return m_titleSprite; }
    const std::string& GetIconSprite() const { return m_icon; }
    // The difficulty label's text id.
    uint32_t GetLabelTextId() const { return m_textId; }

private:
    std::string m_bg;
    std::string m_titleSprite;
    std::string m_icon;
    uint32_t m_textId = 0;
};

// PvP's start: both players' names, their portraits flying to the two panels.
class ZKUIEffect_PvpStartDirect final : public ZKUIEffectStartBanner
{
public:
    void StartDirect(std::string myName, std::string enemyName, engine::Vector3 myTarget,
                     engine::Vector3 enemyTarget, bool keepLocked);

protected:
    // Own portrait bows one way, the enemy's the other.
    float BowOf(size_t i) const override;
};

// An extra move was earned: a banner at the cell, kept inside the screen.
class ZKUIEffect_OneMoreTime final : public ZKUIEffectBanner
{
public:
    static constexpr float Width = 420.0f;
    // Offset: the horizontal shift the caller already added to its place.
    void AdjustLocalPos(float offset);
    void Play();
    // Heard when a banner has played out: a tutorial step may wait for it.
    static void SetOnPlayedOut(std::function<void()> heard);
    // While this holds (a tutorial step stops the board's effects) the banner
    // stands still; it goes on from there afterwards.
    static void SetFrozenWhile(std::function<bool()> frozen);

protected:
    void OnActivated() override;
    void OnUpdateEffect() override;
    void OnDeactivated() override;

private:
    float m_ranFor = 0.0f;
};

// The timed end banners and the board's notices: a text and a colour.
class ZKUIEffectNotice : public ZKUIEffectBanner
{
public:
    void Play();

protected:
    virtual ZKEffectBannerText Text() const = 0;
};

class ZKUIEffect_GameWinAnim final : public ZKUIEffectNotice
{
protected:
    ZKEffectBannerText Text() const override;
};

class ZKUIEffect_MergeMatchGameEnd final : public ZKUIEffectNotice
{
protected:
    ZKEffectBannerText Text() const override;
};

class ZKUIEffect_NotMatchForceGameEnd final : public ZKUIEffectNotice
{
protected:
    ZKEffectBannerText Text() const override;
};

class ZKUIEffect_Shuffle final : public ZKUIEffectNotice
{
protected:
    ZKEffectBannerText Text() const override;
};

// A swap or a selection the board refuses: a small notice raised above its
// cell and kept whole on a screen of the reference width.
class ZKUIEffectWarning : public ZKUIEffectNotice
{
public:
    float m_YOffset = 36.0f;
    void RecalcPosition(float referenceWidth);
};

class ZKUIEffect_ImpossibleSwapBlockWarning final : public ZKUIEffectWarning
{
protected:
    ZKEffectBannerText Text() const override;
};

class ZKUIEffect_ImpossibleSelectBlockWarning final : public ZKUIEffectWarning
{
protected:
    ZKEffectBannerText Text() const override;
};

class ZKUIEffect_PvpResultAnim final : public ZKUIEffectBanner
{
public:
    // Win shows the win group, WinWithGiveup the win and the gave-up groups,
    // Lose the lose group; any other value none (the banner still ends).
    void Play(ZKPvpResultKind result);
    bool IsWinShown() const { return m_win; }
    bool IsLoseShown() const { return m_lose; }
    bool IsGiveupShown() const { return m_giveup; }

protected:
    void OnActivated() override;

private:
    bool m_win = false;
    bool m_lose = false;
    bool m_giveup = false;
};

// The stage's text by id, or our own words when the table has none.
std::string ZKEffectText(uint32_t id, std::string_view otherwise);
