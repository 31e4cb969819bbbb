/*
 * Finds an opponent for a player match and shows the search as a running strip of portraits.
 * OnShow starts with a ready bot or connects for a real search, and Update drives the phases from
 * there. A bot, a person and an AI found at the time limit all meet in StartMatched, which glides
 * the strip to the opponent's portrait; the card follows and the popup confirms itself. The record
 * shared with Open carries the result: a bot or AI in Opponent, none for a person. Cancelling
 * works only until a match is made.
 */
#include "ZKPopup_PvpMatching.h"

#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKUISound.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
using B = ZKHudBuild;
using P = ZKPopup_PvpMatching;

// Shown on a card in place of any score below 1.
constexpr int32_t StartScore = 1000;
constexpr int StripSlots = P::StripSlots;
// Distance between slot centres; times the number of slots it gives the length of the loop that
// MoveStrip wraps around.
constexpr float StripSpacing = 120.0f;
// Slots show only inside the opponent card's place.
constexpr float StripReach = 125.0f;
// At a spacing of 120, one portrait goes by every 0.75 seconds.
constexpr float StripSpeed = 160.0f; // units a second, downwards
// The centring glide's spring, as the toolkit's centre-on-child springs.
constexpr float SpringStrength = 8.0f;

// A player's card: portrait, rank grade and flag, name and score.
engine::Object* Card(engine::Object& panel, P& popup, bool mine, engine::Vector3 at, engine::Color tint)
{
    // Both cards share one layout; mine only picks the object's name and which set of the popup's
    // handles is filled.
    engine::Object* card = B::Child(panel, mine ? "MatchingUserMy" : "MatchingUserOther", at, true);
    B::AddSprite(*card, "PortraitBG", B::CommonAtlas, "UI_Panel", {180, 180}, {0, 70, 0}, 14)->SetColor(tint);
    (mine ? popup.m_MyPortrait : popup.m_OtherPortrait) =
        B::AddSprite(*card, "Portrait", B::CommonAtlas, "", {150, 150}, {0, 70, 0}, 15);
    (mine ? popup.m_MyRankIcon : popup.m_OtherRankIcon) =
        B::AddSprite(*card, "RankIcon", B::CommonAtlas, "", {56, 56}, {-72, 142, 0}, 16);
    (mine ? popup.m_MyFlag : popup.m_OtherFlag) =
        B::AddSprite(*card, "Flag", B::CommonAtlas, "", {54, 36}, {66, 2, 0}, 16);
    engine::ui::Label* name = ZKPopupBuild::Caption(*card, "Label_Name", 36, {260, 50}, {0, -50, 0});
    // Names come from other devices: plain text, never colours.
    name->SetMarkup(false);
    (mine ? popup.m_MyName : popup.m_OtherName) = name;
    (mine ? popup.m_MyScore : popup.m_OtherScore) =
        ZKPopupBuild::Caption(*card, "Label_Score", 30, {260, 44}, {0, -100, 0});
    return card;
}

void BuildMatching(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = ZKPopupBuild::Panel(root, {640, 760});
    engine::Object* finding = B::Child(panel, "FindingLabelGroup", {}, true);
    ZKPopupBuild::Caption(*finding, "Label_Finding", 40, {560, 56}, {0, 310, 0},
                          ZKPopupText::Get(P::FindingTextId, "Looking for an opponent..."));
    popup->m_FindingLabelGroup = finding;
    engine::Object* matched = B::Child(panel, "MatchingLabelGroup", {}, false);
    ZKPopupBuild::Caption(*matched, "Label_Matched", 40, {560, 56}, {0, 310, 0},
                          ZKPopupText::Get(P::MatchedTextId, "Opponent found!"));
    popup->m_MatchingLabelGroup = matched;
    Card(panel, *popup, true, {-150, 60, 0}, {0.75f, 0.85f, 0.98f, 1});
    engine::Object* other = Card(panel, *popup, false, {150, 60, 0}, {0.99f, 0.80f, 0.80f, 1});
    // The strip is built at this same place, so one of the two has to be hidden at a time.
    other->SetActive(false);
    popup->m_OtherUser = other;
    ZKPopupBuild::Caption(panel, "Label_Versus", 48, {120, 60}, {0, 120, 0},
                          ZKPopupText::Get(P::VersusTextId, "VS"));
    // The running strip of portraits where the opponent's card will be.
    engine::Object* strip = B::Child(panel, "MatchingDirectingGroup", {150, 60, 0}, true);
    for (int i = 0; i < StripSlots; ++i)
    {
        // Starts one step below the centre: slots 0, 1 and 2 stand at -120, 0 and 120, within the
        // reach of 125, while a slot 3 at 240 would begin hidden.
        const float y = StripSpacing * static_cast<float>(i - 1);
        engine::Object* slot =
            B::Child(*strip, "Slot_" + std::to_string(i), {0, y, 0}, std::abs(y) <= StripReach);
        B::AddSprite(*slot, "PortraitBG", B::CommonAtlas, "UI_Panel", {116, 116}, {}, 14)
            ->SetColor({0.99f, 0.80f, 0.80f, 1});
        popup->m_StripPortraits.push_back(
            B::AddSprite(*slot, "Portrait", B::CommonAtlas, "", {104, 104}, {}, 15));
        // Pushed in step with m_StripPortraits, so one index means the same slot in both lists and
        // the same entry in m_portraits.
        popup->m_Strip.push_back(slot);
    }
    popup->m_DirectingGroup = strip;
    popup->m_FindUserSound = ZKPopupBuild::CustomSound(*strip, P::FindUserSoundID);
    // Sits on the root, not on the strip, because the strip is hidden in the same step that plays
    // this sound.
    popup->m_FoundUserSound = ZKPopupBuild::CustomSound(root, P::FoundUserSoundID);
    popup->m_CloseButton = ZKPopupBuild::TextButton(
        panel, "Button_Close", "UI_Button_Red", {0, -290, 0}, ZKPopupText::Get(P::CancelTextId, "Cancel"),
        ZKPopupBuild::On(popup, &P::OnClickDisconnect), {260, 90});
    popup->m_BGPanel = B::Child(root, "BGPanel", {}, false);
}
} // namespace

// One set of hooks for all instances, made on first use and open to change through the reference.
// Any hook may be left unset; each is tested before it is called.
ZKPopup_PvpMatching::Services& ZKPopup_PvpMatching::Hooks()
{
    static Services services;
    return services;
}

void ZKPopup_PvpMatching::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_PvpMatching";
    node.active = false;
    library.Register(TemplatePath, std::move(node), BuildMatching);
}

bool ZKPopup_PvpMatching::Open(std::function<void(const std::optional<ZKPvpMatchPlayer>&)> go,
                               std::function<void()> closed)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    // With no popup manager nothing opens and neither callback runs.
    if (!popups)
        return false;
    auto args = std::make_shared<ZKPopupArgs_PvpMatching>();
    ZKPopupCallback onClose;
    if (closed)
        onClose = [closed = std::move(closed)](ZKPopupArgs&) { closed(); };
    // The confirm callback gets back the record created above, so the static_cast is sound. It
    // passes on Opponent as the popup left it: a value for a bot or AI, none for a person.
    args->SetCallbacks(
        [go = std::move(go)](ZKPopupArgs& record)
        {
            if (go)
                go(static_cast<ZKPopupArgs_PvpMatching&>(record).Opponent);
        },
        std::move(onClose));
    // A popup whose connect fails closes itself at once; its toast says why,
    // so that still counts as opened.
    return popups->OpenPopup(args);
}

std::string ZKPopup_PvpMatching::CardName(const std::string& name)
{
    // Characters, not bytes: a name in Korean is cut between letters.
    size_t chars = 0;
    // In UTF-8 every byte after a character's first has the form 10xxxxxx, so masking with 0xC0
    // counts first bytes only. The cut falls where the 13th character starts: 12 characters stay
    // whole, 13 become 12 and dots. Korean letters take three bytes each, so there the cut is at
    // byte 36.
    for (size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++chars == 13)
            return name.substr(0, i) + "...";
    return name;
}

bool ZKPopup_PvpMatching::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_PvpMatching*>(&args) != nullptr;
}

bool ZKPopup_PvpMatching::OnShow(ZKPopupArgs&)
{
    // The same object that Open's confirm callback reads, so writing Opponent here is how the
    // result leaves the popup.
    m_record = std::dynamic_pointer_cast<ZKPopupArgs_PvpMatching>(GetData());
    ZKPopupBuild::SetShown(m_BGPanel, false);
    FillStrip();
    ShowFindingState();
    const Services& s = Hooks();
    // Asked before connecting: with a bot at hand no connection is tried. The assignment also
    // clears an opponent left in the record.
    m_record->Opponent = s.BattleBot ? s.BattleBot() : std::nullopt;
    m_time = 0.0f;
    m_findSounds = 0;
    m_foundSounds = 0;
    if (m_record->Opponent)
        m_phase = Phase::BotIntro;
    else if (s.Connect && s.Connect())
        m_phase = Phase::Finding;
    else
    {
        // Idle before closing, so that Update starts nothing for a popup whose connect failed.
        m_phase = Phase::Idle;
        ZKPopupOpener::ShowToastText7();
        Close();
        return true;
    }
    // OnHide hides the strip, and so does the end of a match, so each opening has to show it
    // again.
    ZKPopupBuild::SetShown(m_DirectingGroup, true);
    m_soundOn = true;
    return true;
}

void ZKPopup_PvpMatching::FillStrip()
{
    const Services& s = Hooks();
    // Kept after filling, because CenterOnChild later finds the opponent's slot by position in
    // this list.
    m_portraits = s.PortraitItems ? s.PortraitItems() : std::vector<uint32_t>{};
    m_springOn = false;
    const ZKPopupServices& services = ZKPopupServices::Get();
    for (size_t i = 0; i < m_StripPortraits.size(); ++i)
        if (engine::ui::Sprite* sprite = m_StripPortraits[i].Get())
        {
            // A slot past the end of the list, or an item without an icon, loses only its
            // portrait; its background still runs with the strip.
            const ZKItemData* item =
                i < m_portraits.size() && services.FindItem ? services.FindItem(m_portraits[i]) : nullptr;
            const bool shown = item && !item->IconSprite.empty();
            if (shown)
                B::ShowItemPicture(*sprite, item, "");
            sprite->GetObject().SetActive(shown);
        }
}

void ZKPopup_PvpMatching::ShowFindingState()
{
    ZKPopupBuild::SetShown(m_CloseButton, true);
    ZKPopupBuild::SetShown(m_FindingLabelGroup, true);
    ZKPopupBuild::SetShown(m_MatchingLabelGroup, false);
    ZKPopupBuild::SetShown(m_OtherUser, false);
    // Without a hook for the player, a default one is shown, whose empty name reads "unknown".
    ShowCard(true, Hooks().Me ? Hooks().Me() : ZKPvpMatchPlayer{});
}

void ZKPopup_PvpMatching::ShowCard(bool mine, const ZKPvpMatchPlayer& player)
{
    ZKPopupBuild::SetText(mine ? m_MyName : m_OtherName,
                          player.NickName.empty() ? "unknown" : CardName(player.NickName));
    // A score of 0 is shown as 1000, a score of 1 as it is.
    ZKPopupBuild::SetText(mine ? m_MyScore : m_OtherScore,
                          ZKPopupText::Get(ScoreTextId, "Score") + " " +
                              std::to_string(player.Score < 1 ? StartScore : player.Score));
    if (engine::ui::Sprite* grade = (mine ? m_MyRankIcon : m_OtherRankIcon).Get())
        grade->SetSpriteName(ZKUIUtilText::GetRankGradeSpriteName(player.Rank));
    if (engine::ui::Sprite* flag = (mine ? m_MyFlag : m_OtherFlag).Get())
    {
        // Lower-cased in a copy for the sprite lookup. The lambda takes unsigned char because
        // tolower is undefined for negative values, which a plain char can hold.
        std::string code = player.Country;
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string sprite = ZKUIUtilText::GetCountryName(code);
        flag->SetSpriteName(sprite);
        // A country with no sprite hides the flag; setting it both ways brings it back when the
        // card is filled again.
        flag->GetObject().SetActive(!sprite.empty());
    }
    if (engine::ui::Sprite* portrait = (mine ? m_MyPortrait : m_OtherPortrait).Get())
    {
        const ZKPopupServices& services = ZKPopupServices::Get();
        // An id of 0 means no portrait and is never looked up.
        const ZKItemData* item =
            player.PortraitID != 0 && services.FindItem ? services.FindItem(player.PortraitID) : nullptr;
        const bool shown = item && !item->IconSprite.empty();
        if (shown)
            B::ShowItemPicture(*portrait, item, "");
        portrait->GetObject().SetActive(shown);
    }
}

void ZKPopup_PvpMatching::Update()
{
    const auto dt = static_cast<float>(GetWorld().GetClock().GetDeltaTime());
    const Services& s = Hooks();
    switch (m_phase)
    {
    case Phase::Idle:
        return;
    case Phase::BotIntro:
        ScrollStrip(dt);
        m_time += dt;
        // OnShow enters this phase only with an opponent in the record, so the dereference holds.
        if (m_time >= BotIntroSeconds)
            StartMatched(*m_record->Opponent);
        return;
    case Phase::Finding:
        ScrollStrip(dt);
        // The limit is tested before the room, so on the frame it is reached the AI is chosen even
        // if someone has just joined. With no limit hook it is 0, and the first update goes
        // straight to the AI.
        if (m_time >= (s.WaitLimitSec ? s.WaitLimitSec() : 0.0f))
        {
            // The room is given up before an AI opponent is looked for.
            if (s.LeaveRoomAndDisconnect)
                s.LeaveRoomAndDisconnect();
            MatchWithAIUser();
            return;
        }
        if (s.IsReadyForPlay && s.IsReadyForPlay())
        {
            // Runs before the room's opponent is read on the next step.
            if (s.SettingPvp)
                s.SettingPvp();
            // A person: the record's opponent stays none.
            StartMatched(s.RoomOpponent ? s.RoomOpponent() : ZKPvpMatchPlayer{});
            return;
        }
        m_time += dt;
        return;
    case Phase::Centring:
        // Time stands still during the glide, so CentreSeconds counts from the moment the strip
        // has settled.
        if (m_springOn)
        {
            GlideStrip(dt);
            return;
        }
        m_time += dt;
        if (m_time < CentreSeconds)
            return;
        m_foundSounds += ZKPopupBuild::PlaySound(m_FoundUserSound.Get());
        ZKPopupBuild::SetShown(m_DirectingGroup, false);
        // The card is filled while still hidden and shown after, so the previous opponent is not
        // seen on it.
        ShowCard(false, m_matched);
        ZKPopupBuild::SetShown(m_OtherUser, true);
        m_phase = Phase::ShowingOpponent;
        m_time = 0.0f;
        return;
    case Phase::ShowingOpponent:
        m_time += dt;
        if (m_time < ShowOpponentSeconds)
            return;
        // Idle goes before Confirm, so a later update cannot confirm a second time.
        m_phase = Phase::Idle;
        ZKPopupBuild::SetShown(m_BGPanel, true);
        Confirm();
        return;
    }
}

void ZKPopup_PvpMatching::ScrollStrip(float dt)
{
    MoveStrip(-StripSpeed * dt);
}

void ZKPopup_PvpMatching::MoveStrip(float dy)
{
    // Slots leaving one end come back at the other, as a wrapping list does.
    const float span = StripSpacing * static_cast<float>(m_Strip.size());
    // At -180 this lies beyond the reach of 125, so a slot leaving at the bottom is already hidden
    // when it jumps. With 5 slots the loop is 600 long and runs from -180 up to 420: a slot at
    // -190 comes back at 410, one at 425 at -175.
    const float bottom = -StripSpacing * 1.5f;
    for (const auto& slot : m_Strip)
        if (engine::Object* o = slot.Get())
        {
            engine::Vector3 at = o->GetTransform().GetLocalPosition();
            at.y += dy;
            bool wrapped = true;
            if (at.y < bottom)
                at.y += span;
            else if (at.y >= bottom + span)
                at.y -= span;
            else
                wrapped = false;
            // One sound for each slot that goes round, which gives the ticking of the search; it
            // is silent during the glide, when m_soundOn is off.
            if (wrapped && m_soundOn)
                m_findSounds += ZKPopupBuild::PlaySound(m_FindUserSound.Get());
            o->GetTransform().SetLocalPosition(at);
            // Set on each move, as the reach alone decides which slots are visible.
            o->SetActive(std::abs(at.y) <= StripReach);
        }
}

void ZKPopup_PvpMatching::CenterOnChild(uint32_t portraitId)
{
    // Turned off first, since the glide also moves slots around the ends and would tick.
    m_soundOn = false;
    m_springTime = 0.0f;
    const auto found = std::find(m_portraits.begin(), m_portraits.end(), portraitId);
    const auto index = static_cast<size_t>(found - m_portraits.begin());
    // Falls to -1 when the id is 0, is not in the list, lies past the last slot, or its slot is
    // gone. The spring then stays off and Update goes on to the wait where the strip stands. An id
    // listed twice takes its first slot.
    m_centreSlot =
        portraitId != 0 && found != m_portraits.end() && index < m_Strip.size() && m_Strip[index].Get()
            ? static_cast<int>(index)
            : -1;
    m_springOn = m_centreSlot >= 0;
}

void ZKPopup_PvpMatching::GlideStrip(float dt)
{
    m_springTime += dt;
    // The spring is on only with a slot of 0 or more, so the cast cannot turn -1 into a huge
    // index.
    engine::Object* slot = m_Strip[static_cast<size_t>(m_centreSlot)].Get();
    if (slot == nullptr)
    {
        m_springOn = false;
        return;
    }
    // The shorter way round the wrapping strip.
    const float span = StripSpacing * static_cast<float>(m_Strip.size());
    // The way that brings the slot to 0. With 5 slots and a loop of 600, a slot at 400 gives -400,
    // past half the loop, and becomes +200: up over the top end and in from below.
    float offset = -slot->GetTransform().GetLocalPosition().y;
    if (offset > span * 0.5f)
        offset -= span;
    else if (offset < -span * 0.5f)
        offset += span;
    // The easing below only ever covers part of what is left, so the last half unit is taken in
    // one step to end exactly at the centre.
    if (std::abs(offset) < 0.5f)
    {
        MoveStrip(offset);
        m_springOn = false;
        return;
    }
    // Covers a share of the remaining way that depends on the time passed, so the glide looks
    // alike at any frame rate. At 60 frames a second the share is about 12.5%: of 200 units left,
    // some 25 in this frame.
    MoveStrip(offset * (1.0f - std::exp(-SpringStrength * dt)));
    // A glide that never arrives does not hold the match up.
    if (m_springTime > CentreGiveUpSeconds)
        m_springOn = false;
}

void ZKPopup_PvpMatching::StartMatched(const ZKPvpMatchPlayer& opponent)
{
    // Kept as a copy, because the card is filled only after the strip has settled.
    m_matched = opponent;
    // More than looks: TryClose tests this button, so hiding it also shuts the way back.
    ZKPopupBuild::SetShown(m_CloseButton, false);
    ZKPopupBuild::SetShown(m_FindingLabelGroup, false);
    ZKPopupBuild::SetShown(m_MatchingLabelGroup, true);
    CenterOnChild(opponent.PortraitID);
    // Entered with the time at 0, so the wait after the glide has its full length whichever phase
    // came before.
    m_phase = Phase::Centring;
    m_time = 0.0f;
}

void ZKPopup_PvpMatching::MatchWithAIUser()
{
    const Services& s = Hooks();
    // Written to the record, so an AI opponent reaches Open's callback just as a bot does.
    m_record->Opponent = s.FindAIUser ? s.FindAIUser() : std::nullopt;
    if (m_record->Opponent)
    {
        StartMatched(*m_record->Opponent);
        return;
    }
    // Without this the phase would still be Finding with its time used up, and each update would
    // search again and open another notice.
    m_phase = Phase::Idle;
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(NoOpponentTitleId, "Notice"),
        ZKPopupText::Get(NoOpponentTextId, "No opponent was found. Try again later."),
        ZKCommonPopupButtonType::Confirm,
        [self = engine::Handle<P>(this)](ZKPopupArgs&)
        {
            // The notice can outlive this popup, hence the handle.
            if (P* p = self.Get())
                p->Close();
        },
        nullptr);
}

void ZKPopup_PvpMatching::StopMatching()
{
    // Ends only the two searching phases; a match already made keeps its course. A second call
    // does nothing, so the cancel, back and hide paths can each call it.
    if (m_phase == Phase::BotIntro || m_phase == Phase::Finding)
    {
        m_soundOn = false;
        m_phase = Phase::Idle;
    }
}

void ZKPopup_PvpMatching::OnClickDisconnect()
{
    // Stopped first, so Update no longer watches a room that is being left.
    StopMatching();
    if (Hooks().LeaveRoomAndDisconnect)
        Hooks().LeaveRoomAndDisconnect();
    Close();
}

bool ZKPopup_PvpMatching::TryClose()
{
    // Matched: the way back is closed.
    if (!ZKPopupBuild::IsShown(m_CloseButton))
        return true;
    // The same steps as the cancel button, with the closing itself left to the base class.
    StopMatching();
    if (Hooks().LeaveRoomAndDisconnect)
        Hooks().LeaveRoomAndDisconnect();
    return ZKPopupObject::TryClose();
}

void ZKPopup_PvpMatching::OnHide()
{
    // The counterpart of the strip being shown in OnShow; the search is then stopped, however the
    // popup came to be hidden.
    ZKPopupBuild::SetShown(m_DirectingGroup, false);
    StopMatching();
}
