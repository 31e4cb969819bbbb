#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <optional>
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
class ZKUISound;

// One side of a PvP match as the matching popup shows it; AIRefID is the bot
// that plays it (0 for a person), WeaponID the weapon it plays with (0 for
// none), Win and Lose the record its user info shows, handed on to the play
// with the confirm.
struct ZKPvpMatchPlayer
{
    std::string NickName;
    int32_t Rank = 0;
    int64_t Score = 0;
    uint32_t PortraitID = 0;
    std::string Country;
    uint32_t AIRefID = 0;
    uint32_t WeaponID = 0;
    int32_t Win = 0;
    int32_t Lose = 0;
    bool operator==(const ZKPvpMatchPlayer&) const = default;
};

class ZKPopupArgs_PvpMatching final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PvpMatching() : ZKPopupArgs(ZKPopupType::PvpMatching) {}
    // A battle bot or an AI player; none when a person was found.
    std::optional<ZKPvpMatchPlayer> Opponent;
};

// Between the PvP tab's match button and the play: the player's own card and
// a running strip of portraits while an opponent is looked for. A scripted
// bot for the first games is introduced after 3 s; else the room service is
// asked, and an AI player stands in when nobody comes within the wait limit.
// Once matched the opponent's card shows for 2 s and the popup confirms with
// the opponent. The close button and the back key give up while looking; once
// matched the back key does nothing.
class ZKPopup_PvpMatching final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PvpMatching";
    static constexpr uint32_t FindingTextId = 901900;
    static constexpr uint32_t MatchedTextId = 901901;
    static constexpr uint32_t CancelTextId = 901902;
    static constexpr uint32_t ScoreTextId = 901903;
    static constexpr uint32_t VersusTextId = 901904;
    static constexpr uint32_t NoOpponentTitleId = 510722;
    static constexpr uint32_t NoOpponentTextId = 707842;
    static constexpr float BotIntroSeconds = 3.0f;
    static constexpr float CentreSeconds = 0.3f;
    static constexpr float ShowOpponentSeconds = 2.0f;
    static constexpr int StripSlots = 8;
    // The centring glide gives up waiting after this long.
    static constexpr float CentreGiveUpSeconds = 10.0f;
    // A tick for each portrait the running strip brings round, and the
    // opponent's entrance.
    static constexpr uint32_t FindUserSoundID = 9101;
    static constexpr uint32_t FoundUserSoundID = 1473283;

    // What the popup asks of the game; an empty hook answers none or false.
    struct Services
    {
        std::function<ZKPvpMatchPlayer()> Me;
        // A scripted bot while the player is in the first games.
        std::function<std::optional<ZKPvpMatchPlayer>()> BattleBot;
        std::function<bool()> Connect;
        std::function<bool()> IsReadyForPlay;
        std::function<void()> SettingPvp;
        // The first other player of the room.
        std::function<ZKPvpMatchPlayer()> RoomOpponent;
        std::function<void()> LeaveRoomAndDisconnect;
        std::function<std::optional<ZKPvpMatchPlayer>()> FindAIUser;
        std::function<float()> WaitLimitSec;
        // The portrait items of the item table, in table order: the strip's
        // slots show the first of them.
        std::function<std::vector<uint32_t>()> PortraitItems;
    };
    static Services& Hooks();

    static void RegisterTemplate(engine::TemplateLibrary& library);
    // `go` runs once the popup has confirmed, with the opponent record.
    static bool Open(std::function<void(const std::optional<ZKPvpMatchPlayer>&)> go,
                     std::function<void()> closed);

    // A name as the cards show it: at most 12 characters, then "...".
    static std::string CardName(const std::string& name);

    engine::Handle<engine::Object> m_CloseButton;
    engine::Handle<engine::Object> m_FindingLabelGroup;
    engine::Handle<engine::Object> m_MatchingLabelGroup;
    engine::Handle<engine::Object> m_OtherUser;
    engine::Handle<engine::Object> m_DirectingGroup;
    engine::Handle<engine::Object> m_BGPanel;
    engine::Handle<engine::ui::Label> m_MyName;
    engine::Handle<engine::ui::Label> m_MyScore;
    engine::Handle<engine::ui::Label> m_OtherName;
    engine::Handle<engine::ui::Label> m_OtherScore;
    // The portrait (hidden without its item), the season's rank grade and the flag.
    engine::Handle<engine::ui::Sprite> m_MyPortrait;
    engine::Handle<engine::ui::Sprite> m_MyRankIcon;
    engine::Handle<engine::ui::Sprite> m_MyFlag;
    engine::Handle<engine::ui::Sprite> m_OtherPortrait;
    engine::Handle<engine::ui::Sprite> m_OtherRankIcon;
    engine::Handle<engine::ui::Sprite> m_OtherFlag;
    // The strip's slots; slot i pictures portrait item i.
    std::vector<engine::Handle<engine::Object>> m_Strip;
    std::vector<engine::Handle<engine::ui::Sprite>> m_StripPortraits;
    engine::Handle<ZKUISound> m_FindUserSound;
    engine::Handle<ZKUISound> m_FoundUserSound;

    void OnClickDisconnect();

    enum class Phase
    {
        Idle,
        BotIntro,
        Finding,
        Centring,
        ShowingOpponent,
    };
    Phase GetPhase() const { return m_phase; }
    // The strip still glides to the opponent's portrait.
    bool IsSpringEnabled() const { return m_springOn; }
    int FindSoundsPlayed() const { return m_findSounds; }
    int FoundSoundsPlayed() const { return m_foundSounds; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }
    bool TryClose() override;
    void Update() override;

private:
    void ShowFindingState();
    void ShowCard(bool mine, const ZKPvpMatchPlayer& player);
    void StartMatched(const ZKPvpMatchPlayer& opponent);
    void MatchWithAIUser();
    void StopMatching();
    void ScrollStrip(float dt);
    void MoveStrip(float dy);
    void FillStrip();
    // Stops the strip and glides the opponent's portrait to its middle; a
    // portrait without a slot of its own is not centred.
    void CenterOnChild(uint32_t portraitId);
    void GlideStrip(float dt);

    std::shared_ptr<ZKPopupArgs_PvpMatching> m_record;
    Phase m_phase = Phase::Idle;
    float m_time = 0.0f;
    ZKPvpMatchPlayer m_matched;
    std::vector<uint32_t> m_portraits;
    bool m_springOn = false;
    // The strip ticks while it runs, not while it glides or once stopped.
    bool m_soundOn = false;
    int m_findSounds = 0;
    int m_foundSounds = 0;
    int m_centreSlot = -1;
    float m_springTime = 0.0f;
};
