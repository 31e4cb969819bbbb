/*
 * Builds and drives one player's HUD panel in a play: item tray, PvP portrait and gauges, time
 * bar, countdown, talk and emotion balloons. Create makes the whole object tree once, mostly
 * hidden; Initialize then fills it for a play and may run again on the same panel, so it resets
 * what an earlier play left. The actor has to be set before Initialize, because side, emotions and
 * items are looked up through it. Shown hit points and collect counts are the panel's own copies,
 * moved step by step and set back to the actor's values by the sync methods. Presses go out
 * through the input controller, except the other player's portrait, which calls a shared opener.
 */
#include "ZKUIActorObject.h"

#include "ZKActor.h"
#include "ZKHudBuild.h"
#include "ZKHudPlay.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameStartInfo.h"
#include "ZKItemData.h"
#include "ZKPlayerInputController.h"
#include "ZKPresentationRandom.h"
#include "ZKTextFormat.h"
#include "ZKTextLookup.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIItemObject.h"
#include "ZKUIPlayerAreaObject.h"

#include "ZKUITextTranslation.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

namespace
{
using B = ZKHudBuild;

// Touches the object just when its state differs, so calling it again with the same value costs
// nothing. A handle whose object is gone is ignored.
void Show(const engine::Handle<engine::Object>& object, bool on)
{
    if (engine::Object* o = object.Get(); o && o->IsActiveSelf() != on)
        o->SetActive(on);
}

// A talk balloon's picture: the label rides on its background, whose alpha
// carries the balloon's fade; the balloon hides once faded out.
engine::ui::TweenAlpha* AddBalloonFade(engine::Object& group, engine::ui::Sprite& bg,
                                       float pop = ZKUIActorObject::BalloonPopSeconds,
                                       float stand = ZKUIActorObject::BalloonStandSeconds,
                                       float fadeOut = ZKUIActorObject::BalloonFadeOutSeconds)
{
    // The curve runs on 0..1, so the seconds are turned into shares of the total. With a pop of
    // 0.2, a stand of 1.4 and a fade of 0.4 the total is 2: in is 0.1 and out is 0.8, which makes
    // the slopes 10 up and -5 down. Pop and fade-out must both be above zero, since each slope
    // divides by its share.
    const float total = pop + stand + fadeOut;
    const float in = pop / total;
    const float out = 1 - fadeOut / total;
    auto* fade = B::AddTween<engine::ui::TweenAlpha>(bg.GetObject());
    // Straight lines: up over the pop, level while it stands, down at the end.
    fade->SetCurve(engine::ui::AnimationCurve(
        {{0, 0, 0, 1 / in}, {in, 1, 1 / in, 0}, {out, 1, 0, -1 / (1 - out)}, {1, 0, -1 / (1 - out), 0}}));
    fade->SetDuration(total);
    // The finish callback may run after the balloon has been destroyed, so it keeps a handle and
    // looks the object up again instead of holding the reference.
    const engine::Handle<engine::Object> handle(&group);
    fade->AddOnFinished(
        [handle]
        {
            if (engine::Object* g = handle.Get())
                g->SetActive(false);
        });
    return fade;
}

// A balloon pops in from a smaller size each time it is shown.
void PopIn(engine::Object* group, engine::ui::TweenAlpha* fade,
           float pop = ZKUIActorObject::BalloonPopSeconds)
{
    // The glide goes from 0 to 1, yet the balloon ends invisible: the curve from AddBalloonFade
    // bends that course up, level and down again. Its full duration is passed on so the stand and
    // the fade-out keep their lengths. A balloon with a fade of its own passes null here and gets
    // just the scale.
    if (fade)
        B::Glide(*fade, 0.0f, 1.0f, fade->GetDuration());
    if (auto* scale = group->GetComponent<engine::ui::TweenScale>())
        B::Glide(*scale, engine::Vector3{0.6f, 0.6f, 1}, engine::Vector3{1, 1, 1}, pop);
}

// A missing object gives the zero vector, so the position getters below can be called on a panel
// whose parts are gone. A caller can't tell that result from an object that really stands at the
// origin.
engine::Vector3 WorldOf(const engine::Object* object)
{
    return object ? object->GetTransform().GetPosition() : engine::Vector3{};
}

// The PvP half: portrait, name and hit points on one side, the weapon gauge
// on the other. The enemy's panel is the mirror of the own one.
void BuildPvpGroup(ZKUIActorObject& panel, engine::Object& root, bool enemy)
{
    // Built hidden: Initialize turns this group on in PvP mode and leaves it off in the others.
    engine::Object* pvp = B::Child(root, "PvpGroup", {}, false);
    panel._pvpGroup = pvp;
    B::AddSprite(*pvp, "BG", B::CommonAtlas, "UI_Panel", {700, ZKUIActorObject::PvpPanelHeight}, {}, 0)
        ->SetColor(enemy ? engine::Color{1.0f, 0.85f, 0.85f, 1} : engine::Color{0.85f, 0.92f, 1.0f, 1});
    engine::Object* info = B::Child(*pvp, "UserInfoGroup", {-230, 0, 0});
    panel._userInfoGroup = info;
    panel._userIcon = B::AddSprite(*info, "UserIcon", B::CommonAtlas,
                                   enemy ? "hud_portrait_enemy" : "hud_portrait", {84, 84}, {-80, 0, 0}, 2);
    // Whose side the portrait is, in words.
    engine::ui::Label* side = ZKUITextTranslation::Attach(B::AddLabel(*info, "SideTag", 20, {96, 24}, {-80, -32, 0}, 5),
                                                          enemy ? ZKUIActorObject::RivalTagText : ZKUIActorObject::OwnTagText, enemy ? "RIVAL" : "YOU");
    side->SetColor(engine::Color::White());
    panel._userNameLabel = B::AddLabel(*info, "UserName", 26, {190, 34}, {60, 24, 0});
    panel._userNameLabel.Get()->SetMarkup(false);
    B::AddSprite(*info, "HpBG", B::CommonAtlas, "UI_Bar_BG", {190, 24}, {60, -14, 0}, 2);
    panel._hpSlider = B::AddFill(*info, "HpFill", "hud_hp_fill", {190, 24}, {60, -14, 0}, 3);
    // "65" and "/ 100" meet in the bar's middle.
    panel._hpLabel = B::AddLabel(*info, "Hp", 20, {80, 22}, {18, -14, 0}, 5);
    panel._hpLabel.Get()->SetAlignment(engine::TextAlign::Right);
    panel._hpLabelMax = B::AddLabel(*info, "HpMax", 20, {80, 22}, {102, -14, 0}, 5);
    panel._hpLabelMax.Get()->SetAlignment(engine::TextAlign::Left);
    for (engine::ui::Label* label : {panel._hpLabel.Get(), panel._hpLabelMax.Get()})
        label->SetColor(engine::Color::White());
    // An empty object at the portrait's centre; GetHitTargetWorldPos reads its place, so it has to
    // move along with the icon when the layout changes.
    panel._hitTarget = B::Child(*info, "HitTarget", {-80, 0, 0});
    // The button callbacks below copy this handle rather than the panel's address, so a press that
    // comes after the panel is gone does nothing.
    const engine::Handle<ZKUIActorObject> handle(&panel);
    B::AddButton(*panel._userIcon.Get(),
                 [handle]
                 {
                     if (ZKUIActorObject* p = handle.Get())
                         p->OnClickUserIcon();
                 });

    engine::Object* weapon = B::Child(*pvp, "WeaponGroup", {190, 0, 0});
    panel._weaponGroup = weapon;
    panel._weaponIcon =
        B::AddSprite(*weapon, "WeaponIcon", B::CommonAtlas, "hud_weapon", {72, 72}, {-100, 0, 0}, 2);
    B::AddSprite(*weapon, "WeaponBG", B::CommonAtlas, "UI_Bar_BG", {170, 24}, {30, -14, 0}, 2);
    panel._weaponSlider = B::AddFill(*weapon, "WeaponFill", "hud_skill_fill", {170, 24}, {30, -14, 0}, 3);
    panel._weaponLabel = B::AddLabel(*weapon, "Weapon", 20, {160, 22}, {30, -14, 0}, 5);
    panel._weaponLabel.Get()->SetColor(engine::Color::White());
    // The press goes to the icon: the tutorial's hole finds it there.
    ZKTutorialFocusObject::Mark(panel._weaponIcon.Get()->GetObject(), "SkillButton");
    B::AddButton(*panel._weaponIcon.Get(),
                 [handle]
                 {
                     if (ZKUIActorObject* p = handle.Get())
                         p->OnClickSelectSkill();
                 });
    // The weapon's button says what a press on it does.
    ZKUITextTranslation::Attach(B::AddLabel(*weapon, "UseTag", 22, {72, 28}, {-100, 0, 0}, 5), ZKUIActorObject::UseSkillText, "USE")
        ->SetColor(engine::Color::White());
    ZKUITextTranslation::Attach(B::AddLabel(*weapon, "Caption", 20, {160, 24}, {30, 20, 0}, 5), 900503, "SKILL");
    // Lies exactly where the gauge's fill and number are. RefreshSkillGauge shows either this
    // group or those two, so a new position for one is needed for the other as well.
    engine::Object* ready = B::Child(*weapon, "WeaponReadyGroup", {30, -14, 0}, false);
    panel._weaponReadyGroup = ready;
    B::AddSprite(*ready, "ReadyBG", B::CommonAtlas, "UI_Button_Green", {170, 30}, {}, 4);
    engine::ui::Label* readyLabel = B::AddLabel(*ready, "Ready", 22, {160, 26}, {}, 6);
    ZKUITextTranslation::Attach(readyLabel, 900504, "READY!");
    readyLabel->SetColor(engine::Color::White());
}
} // namespace

// Makes the tree and wires the buttons, but knows no actor, items or input yet. The panel is ready
// for use after Initialize, which can run again without building the tree anew.
ZKUIActorObject* ZKUIActorObject::Create(engine::Object& parent, ZKUIActorObjectType type)
{
    // Indexed by the enum's number, so the names must stand in the order of the enumerators, and a
    // new panel type needs its own entry here.
    static constexpr const char* Names[] = {"UIIngameActor_Mission", "UIIngameActor_PvpMe",
                                            "UIIngameActor_PvpEnemy"};
    engine::Object* root = B::Child(parent, Names[static_cast<int>(type)]);
    auto* panel = root->AddComponent<ZKUIActorObject>();
    panel->m_type = type;
    const bool enemy = type == ZKUIActorObjectType::PvpEnemy;

    engine::Object* icons = B::Child(*root, "IconGroup", {}, false);
    panel->m_IconGroup = icons;
    panel->m_ItemIconParent = B::Child(*icons, "ItemIconParent");
    B::AddSprite(*panel->m_ItemIconParent.Get(), "BG", B::CommonAtlas, "UI_Panel", {420, ItemTrayHeight}, {}, 0);

    BuildPvpGroup(*panel, *root, enemy);

    // The time bar runs along the panel's outer edge, away from the board.
    // It waits farther out and slides in to the edge as it first fades in.
    const float barY = enemy ? 68.0f : -68.0f;
    panel->m_AreaLocker = ZKUIPlayerAreaObject::Create(*B::Child(*root, "Area", {0, barY, 0}), 600,
                                                       {0, enemy ? AreaSlideIn : -AreaSlideIn, 0});
    // Between the portrait and the weapon, clear of the board.
    engine::Object* hurry = B::Child(*root, "HurryUpGroup", {-10, 0, 0}, false);
    panel->_hurryUpGroup = hurry;
    B::AddSprite(*hurry, "BG", B::CommonAtlas, "UI_Button_Red", {84, 84}, {}, 20);
    panel->_hurryupLabel = B::AddLabel(*hurry, "HurryUp", 48, {80, 64}, {}, 21);
    panel->_hurryupLabel.Get()->SetColor(engine::Color::White());
    auto* anim = hurry->AddComponent<ZKUIClipAnimator>();
    anim->AddClip("HurryUp", 0.5f);
    panel->_hurryupAnim = anim;
    engine::Object* turnAnchor = B::Child(*root, "ChangeTurnAnim");
    auto* turn = turnAnchor->AddComponent<ZKUIClipAnimator>();
    turn->AddClip(ChangeTurnClip, ChangeTurnClipSeconds);
    panel->_changeTurnAnim = turn;
    // The clip's look: whose turn it is, in the side's colour, over the panel.
    engine::Object* turnBanner = B::Child(*turnAnchor, "ChangeTurnBanner", {}, false);
    panel->_changeTurnBanner = turnBanner;
    B::AddTween<engine::ui::TweenScale>(*turnBanner);
    engine::ui::Sprite* turnBG = B::AddSprite(*turnBanner, "BG", B::CommonAtlas,
                                              enemy ? "UI_Button_Red" : "UI_Button_Green", {340, 76}, {}, 45);
    // The stand is what the clip's length leaves after pop and fade-out, so the three add up to
    // ChangeTurnClipSeconds and the banner goes when the clip ends. The clip has to stay longer
    // than pop and fade-out together, or the curve's middle keys would change places.
    panel->_twChangeTurnAlpha = AddBalloonFade(
        *turnBanner, *turnBG, ChangeTurnPopSeconds,
        ChangeTurnClipSeconds - ChangeTurnPopSeconds - ChangeTurnFadeOutSeconds, ChangeTurnFadeOutSeconds);
    engine::ui::Label* turnLabel = B::AddLabel(turnBG->GetObject(), "ChangeTurn", 36, {320, 60}, {}, 46);
    turnLabel->SetText(enemy ? "RIVAL'S TURN" : "YOUR TURN!");
    turnLabel->SetColor(engine::Color::White());

    engine::Object* talk = B::Child(*root, "BalloonGroup", {0, 120, 0}, false);
    panel->m_BalloonGroup = talk;
    B::AddTween<engine::ui::TweenScale>(*talk);
    engine::ui::Sprite* talkBG = B::AddSprite(*talk, "BG", B::CommonAtlas, "UI_Panel", {360, 70}, {}, 30);
    // The default times apply here and to the warning balloon below; the fade's finish hides the
    // whole group, label included.
    panel->m_twBalloonAlpha = AddBalloonFade(*talk, *talkBG);
    panel->m_BalloonLabel = B::AddLabel(talkBG->GetObject(), "Balloon", 24, {330, 56}, {}, 31);
    panel->m_BalloonLabel.Get()->SetMarkup(false);
    engine::Object* warn = B::Child(*root, "RemainTurnWarningBalloon", {0, 120, 0}, false);
    panel->m_RemainTurnWarningBalloonGroup = warn;
    B::AddTween<engine::ui::TweenScale>(*warn);
    engine::ui::Sprite* warnBG = B::AddSprite(*warn, "BG", B::CommonAtlas, "UI_Panel", {300, 64}, {}, 30);
    panel->m_twRemainTurnBalloonAlpha = AddBalloonFade(*warn, *warnBG);
    panel->m_RemainTurnWarningBalloonLabel = B::AddLabel(warnBG->GetObject(), "Warning", 26, {280, 50}, {}, 31);

    // The own panel lies under the board, which is drawn over the screen and
    // hears the pointer first: its picker and balloon open over the panel
    // itself; the rival's stand above theirs, clear of the board.
    const bool own = type == ZKUIActorObjectType::PvpMe;
    engine::Object* emotions = B::Child(*root, "EmotionSelectGroup", {-200, own ? 0.0f : 130.0f, 0}, false);
    panel->_emotionSelectGroup = emotions;
    const engine::Handle<ZKUIActorObject> handle(panel);
    // The button's number is copied into its callback and is later the index into m_emotions, so
    // the places must keep the order of the player's emotion list.
    for (int i = 0; i < 4; ++i)
    {
        engine::ui::Sprite* emotion = B::AddSprite(*emotions, "Emotion" + std::to_string(i), B::CommonAtlas,
                                                   EmotionPlaceholderSprite, {64, 64}, {static_cast<float>(i) * 72.0f, 0, 0}, 40);
        panel->_emotionSelectSprites.emplace_back(emotion);
        B::AddButton(*emotion,
                     [handle, i]
                     {
                         if (ZKUIActorObject* p = handle.Get())
                             p->OnClickEmotion(i);
                     });
    }
    // One cover for the whole row, drawn one depth above the pictures. Their centres run from 0 to
    // 216 in steps of 72, so the row's middle is 108 and its width 4 x 72 = 288. Another number of
    // places or another step changes both values. Update sets its fill from the cooldown that is
    // left.
    panel->_emotionDisableSprite =
        B::AddFill(*emotions, "EmotionDisable", "UI_Bar_BG", {288, 64}, {108, 0, 0}, 41);
    engine::Object* balloon = B::Child(*root, "EmotionBalloon", {-230, own ? 0.0f : 110.0f, 0}, false);
    panel->_emotionBalloonGroup = balloon;
    B::AddTween<engine::ui::TweenScale>(*balloon);
    engine::ui::Sprite* emotion =
        B::AddSprite(*balloon, "Emotion", B::CommonAtlas, "Icon_Star", {88, 88}, {}, 42);
    panel->_emotionBalloonSprite = emotion;
    // No curve or duration is set here: ShwoEmotionBalloon gives the delay and the fade each time
    // it shows an emotion.
    panel->_twEmotionBalloonAlpha = B::AddTween<engine::ui::TweenAlpha>(emotion->GetObject());
    return panel;
}

// Without an actor the id is 0, which the item buttons are then given as their player.
int32_t ZKUIActorObject::GetPlayerID() const
{
    return m_actor ? m_actor->GetActorId() : 0;
}

bool ZKUIActorObject::IsSideMe() const
{
    return m_actor && m_actor->IsMySide();
}

// Prepares the panel for one play and also clears what the last one left. Input and items are
// stored first because the steps below read them: the item buttons are handed m_input, and
// SetPvpUserInfo finds the portrait through m_items. It returns true in each case, also when the
// player or the mode info is missing.
bool ZKUIActorObject::Initialize(const ZKHudPlay& play)
{
    m_shownCollect = 0;
    m_input = play.Input;
    m_items = play.Items;
    m_emotionCooldown = 0;
    // The player stays null when there is no start info, no actor or no entry for its id. The
    // steps below accept that: no emotions, no item buttons, an empty name and the side's own
    // portrait.
    const ZKIngamePlayerInfo* player =
        play.Start && m_actor ? play.Start->FindPlayer(m_actor->GetActorId()) : nullptr;
    m_emotions = player ? player->EmotionList : std::vector<uint32_t>{};
    BuildItemButtons(play, player);
    SetEmotionSelectSprites(play);
    if (ZKUIPlayerAreaObject* area = m_AreaLocker.Get())
        area->Initialize(play.Properties);
    Show(m_BalloonGroup, false);
    Show(_changeTurnBanner, false);
    Show(_emotionSelectGroup, false);
    Show(_emotionBalloonGroup, false);
    // More than hiding: it also empties the countdown's label, which ShowHurryUpGroup compares
    // against to find a new second.
    DeactiveHurryUpGroup();
    Show(_pvpGroup, false);
    const ZKIngameInfoData* info = play.Info;
    const bool pvp = info && info->IsPvpMode();
    // The item tray belongs to the move-turn and puzzle modes. With no mode info both the tray and
    // the PvP group stay hidden.
    const bool items = info && (info->IsMoveTurnMode() || info->IsPuzzleMode());
    SetActiveIconGroup(items);
    if (pvp)
    {
        Show(_pvpGroup, true);
        SetPvpUserInfo(player);
    }
    // Any other input of the local player closes the picker.
    if (m_input && m_actor && m_actor->GetActorId() == m_input->MyActorId)
    {
        // Installed just by the panel whose actor is the local player, so another panel does not
        // take the callback over. Assigning it replaces the one before. The input controller may
        // outlive this panel, which is why the callback holds a handle.
        const engine::Handle<ZKUIActorObject> self(this);
        m_input->TouchCallback = [self]
        {
            if (ZKUIActorObject* panel = self.Get())
                panel->DeactiveEmotion();
        };
    }
    Show(m_RemainTurnWarningBalloonGroup, false);
    return true;
}

// Each picker place shows the picture of the actor's emotion at that index;
// a place without an emotion row keeps the star it was built with.
void ZKUIActorObject::SetEmotionSelectSprites(const ZKHudPlay& play)
{
    // The loop below runs over all places, not just the first n, so that the rest are reset too.
    // With two emotions and four places, n is 2 and places 2 and 3 get a null item, which brings
    // the placeholder back.
    const size_t n = std::min(m_emotions.size(), _emotionSelectSprites.size());
    for (size_t i = 0; i < _emotionSelectSprites.size(); ++i)
    {
        engine::ui::Sprite* sprite = _emotionSelectSprites[i].Get();
        if (!sprite)
            continue;
        const ZKItemData* item = i < n && play.Items ? play.Items->GetItemByUID(m_emotions[i]) : nullptr;
        // A reused panel shows no picture of an earlier play's emotions.
        B::ShowItemPicture(*sprite, item, EmotionPlaceholderSprite);
    }
}

// Fills the tray from the player's consume items. Buttons are created when the list is too short
// and never destroyed here: those beyond this play's count stay in m_buttons, hidden, for a later
// play. The ones in use are therefore at the front of the list, in the order of the player's
// items.
void ZKUIActorObject::BuildItemButtons(const ZKHudPlay& play, const ZKIngamePlayerInfo* player)
{
    engine::Object* parent = m_ItemIconParent.Get();
    if (!parent)
        return;
    const size_t held = player ? player->ConsumeItems.size() : 0;
    // Items beyond MaxItemButtons get no button, and a missing player counts as holding none.
    const int n = static_cast<int>(std::min<size_t>(held, MaxItemButtons));
    while (static_cast<int>(m_buttons.size()) < n)
    {
        const int index = static_cast<int>(m_buttons.size());
        ZKUIItemObject* button = ZKUIItemObject::Create(*parent);
        button->GetObject().SetName("UIItemObject_" + std::to_string(index));
        m_buttons.emplace_back(button);
    }
    // A reused button carries no choice of an earlier play.
    for (const auto& handle : m_buttons)
        if (ZKUIItemObject* button = handle.Get())
        {
            button->SetActive(false);
            button->SetUserSelectModeFlag(false);
        }
    // The lock is for the local side alone and ends at the start level itself: with a start level
    // of 10, a best cleared level of 9 locks the buttons and 10 leaves them open.
    const bool locked = play.BestClearedLevel < play.UseConsumeStartLevel && IsSideMe();
    for (int i = 0; i < n; ++i)
    {
        ZKUIItemObject* button = m_buttons[static_cast<size_t>(i)].Get();
        if (!button)
            continue;
        // The player can't be null here, because n is above zero just when there is a player with
        // items.
        const ZKPlayerItemEntry& entry = player->ConsumeItems[static_cast<size_t>(i)];
        const ZKItemData* item = play.Items ? play.Items->GetItemByUID(entry.ItemUID) : nullptr;
        // The cast of a null item, or of a row that is no consume item, gives null; the button
        // then gets skill id 0 but still its item id and count.
        const auto* consume = dynamic_cast<const ZKItemData_Consume*>(item);
        button->SetActive(true);
        button->Set(GetPlayerID(), entry.ItemUID, consume ? consume->SkillRefUID : 0,
                    item ? item->IconAtlas : "", item ? item->IconSprite : "", entry.Count, 0, true, m_input);
        button->SetLock(locked, play.UseConsumeStartLevel);
        button->SetNoticeAction(m_notice);
    }
    // No items, no empty tray.
    parent->SetActive(n > 0);
    // The row is centred under the board, one button's pitch apart.
    const float pitch = 130;
    // Half the row's width to the left of the centre. Three buttons stand at -130, 0 and 130, two
    // at -65 and 65, and a single one at 0.
    float x = -(static_cast<float>(n) - 1) * pitch * 0.5f;
    for (int i = 0; i < n; ++i, x += pitch)
        if (ZKUIItemObject* button = m_buttons[static_cast<size_t>(i)].Get())
            button->GetTransform().SetLocalPosition({x, 0, 0});
}

// Cuts a name to at most MaxNameCharacters and leaves out the control characters of ASCII. It
// counts UTF-8 characters rather than bytes, so a name in a script with three bytes to a letter
// may be as long as a Latin one.
std::string ZKUIActorObject::PlainName(std::string_view name)
{
    std::string out;
    size_t characters = 0;
    for (size_t i = 0; i < name.size();)
    {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte's top bits tell how many bytes the character has: 0x41 gives 1, 0xC3 gives
        // 2, 0xED gives 3 and 0xF0 gives 4. A byte that can't begin a character, such as 0x80, is
        // taken as one of length 1, so the loop moves on with any input.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 1;
        // A character whose last bytes are missing at the end of the text is dropped rather than
        // copied in part.
        if (i + length > name.size())
            break;
        // Control characters would break the line the name sits on.
        if (lead >= 0x20 && lead != 0x7F)
        {
            // Tested before the append and for printable characters alone, so the cut falls
            // between two characters and a dropped control character does not use up a place.
            if (characters == MaxNameCharacters)
                break;
            out.append(name.substr(i, length));
            ++characters;
        }
        i += length;
    }
    return out;
}

void ZKUIActorObject::SetPvpUserInfo(const ZKIngamePlayerInfo* player)
{
    // The popup is opened by the panel, not by the device the values came
    // from, so it names no user id.
    m_profile = {};
    // The profile was emptied first, so without a player nothing of an earlier opponent stays for
    // the user-info popup. The designators have to follow the order in which ZKPvpUserProfile
    // declares its fields.
    if (player)
        m_profile = {.UserId = "",
                     .Name = player->NickName,
                     .Score = player->Score,
                     .Win = player->Win,
                     .Lose = player->Lose,
                     .Country = player->Country,
                     .PortraitUID = player->PortraitID};
    if (engine::ui::Sprite* portrait = _userIcon.Get())
    {
        // Without the portrait's picture the side's own stays.
        const ZKItemData* item = player && m_items ? m_items->GetItemByUID(player->PortraitID) : nullptr;
        B::ShowItemPicture(*portrait, item, IsSideMe() ? "hud_portrait" : "hud_portrait_enemy");
    }
    if (engine::ui::Label* name = _userNameLabel.Get())
    {
        // Markup stays off: the other player's text is never read as colours.
        name->SetMarkup(false);
        name->SetText(player ? PlainName(player->NickName) : std::string());
    }
    // An actor without a first skill has nothing to charge, so the weapon side is hidden and its
    // gauge left alone. The hit points are drawn in both cases.
    if (m_actor && m_actor->HasFirstSkill())
    {
        SetActiveWeaponGroup(true);
        UpdateHPUI();
        SyncCurrSkillCollectCount();
    }
    else
    {
        SetActiveWeaponGroup(false);
        UpdateHPUI();
    }
}

// Takes the actor's real values and so ends any difference that DecHP and IncHP have built up.
// Without an actor the numbers last shown are drawn again.
void ZKUIActorObject::UpdateHPUI()
{
    if (m_actor)
    {
        m_shownHp = m_actor->GetSkillSet().GetHp();
        m_maxHp = m_actor->GetSkillSet().GetMaxHp();
    }
    RedrawHp();
}

void ZKUIActorObject::RedrawHp()
{
    if (!_hpLabel.Get())
        return;
    // The clamp is for the drawing alone; m_shownHp itself may go below zero. With 5 shown, a hit
    // of 8 stores -3 and draws 0, and a later gain of 5 then draws 2.
    const int32_t hp = std::max(m_shownHp, 0);
    if (engine::ui::Sprite* slider = _hpSlider.Get())
        slider->SetFillAmount(B::Ratio(hp, m_maxHp));
    _hpLabel.Get()->SetText(std::to_string(hp));
    if (engine::ui::Label* max = _hpLabelMax.Get())
        max->SetText("/ " + std::to_string(m_maxHp));
}

// The panel counts down as the hits land; the actor already holds the result.
void ZKUIActorObject::DecHP(int32_t n)
{
    m_shownHp -= n;
    RedrawHp();
}

void ZKUIActorObject::IncHP(int32_t n)
{
    m_shownHp += n;
    RedrawHp();
}

// Sets the shown count to what the skill really holds, while AddCurrSkillCollectCount moves just
// the shown number. Skill 0 is the one the weapon side stands for throughout this panel.
void ZKUIActorObject::SyncCurrSkillCollectCount()
{
    const ZKSkillInstance* skill = m_actor ? m_actor->GetSkillSet().GetSkillAt(0) : nullptr;
    m_shownCollect = skill ? skill->GetCollected() : 0;
    RefreshSkillGauge();
}

void ZKUIActorObject::AddCurrSkillCollectCount(int32_t n)
{
    // The sum is kept without a limit; RefreshSkillGauge caps it when drawing.
    m_shownCollect += n;
    RefreshSkillGauge();
}

void ZKUIActorObject::RefreshSkillGauge()
{
    const ZKSkillInstance* skill = m_actor ? m_actor->GetSkillSet().GetSkillAt(0) : nullptr;
    if (!skill)
        return;
    const int32_t requirement = skill->GetRequirement();
    // A count above the requirement is drawn as full: 23 collected of 20 reads "20 / 20". A
    // negative one reads 0 in the label.
    const int32_t shown = std::min(m_shownCollect, requirement);
    const float value = B::Ratio(shown, requirement);
    engine::ui::Sprite* slider = _weaponSlider.Get();
    engine::ui::Label* label = _weaponLabel.Get();
    if (slider)
        slider->SetFillAmount(value);
    if (label)
        label->SetText(std::to_string(std::max(shown, 0)) + " / " + std::to_string(requirement));
    engine::Object* ready = _weaponReadyGroup.Get();
    if (!ready)
        return;
    // A skill with a requirement of zero is not shown as ready, whatever the ratio gives.
    const bool full = requirement > 0 && value >= 1.0f;
    // The group's state from before this call tells whether the gauge has just become full, so
    // this test must come before SetActive below. The sound then plays once per filling, not at
    // each refresh, and for the local side alone.
    if (full && !ready->IsActiveSelf() && IsSideMe())
        _weaponReadySound.Play();
    ready->SetActive(full);
    if (slider)
        slider->GetObject().SetActive(!full);
    if (label)
        label->GetObject().SetActive(!full);
}

void ZKUIActorObject::SetUserSelectModeFlag(uint32_t /*skillUid*/, uint32_t itemUid)
{
    // One pass both marks and clears: the buttons of the chosen item get the flag and the others
    // lose it, so changing the choice needs no separate reset.
    for (const auto& handle : m_buttons)
        if (ZKUIItemObject* button = handle.Get())
            button->SetUserSelectModeFlag(itemUid != 0 && button->ItemID() == itemUid); // 0: none chosen
}

ZKUIItemObject* ZKUIActorObject::GetItemButton(int index) const
{
    if (index < 0 || index >= GetItemButtonCount())
        return nullptr;
    return m_buttons[static_cast<size_t>(index)].Get();
}

void ZKUIActorObject::SetItemCountByID(uint32_t itemUid, int32_t count, int32_t bonusCount)
{
    // Stops at the first match. Buttons in use come before the hidden ones left from an earlier
    // play, so a current item is found before a leftover with the same id.
    for (const auto& handle : m_buttons)
        if (ZKUIItemObject* button = handle.Get(); button && button->ItemID() == itemUid)
        {
            button->SetCount(count, bonusCount);
            return;
        }
}

void ZKUIActorObject::SetItemActivated(uint32_t itemUid, bool on)
{
    for (const auto& handle : m_buttons)
        if (ZKUIItemObject* button = handle.Get(); button && button->ItemID() == itemUid)
        {
            button->SetActivated(on);
            return;
        }
}

uint32_t ZKUIActorObject::GetWeaponUID() const
{
    const ZKSkillInstance* skill = m_actor ? m_actor->GetSkillSet().GetSkillAt(0) : nullptr;
    return skill ? skill->GetSkillUid() : 0;
}

void ZKUIActorObject::ShowRemainTurnBalloon(engine::Vector3 worldPos, int turns)
{
    engine::Object* group = m_RemainTurnWarningBalloonGroup.Get();
    if (!group)
        return;
    // Just x and y are taken from the given point; z is set to 0.
    group->GetTransform().SetPosition({worldPos.x, worldPos.y, 0});
    group->SetActive(true);
    PopIn(group, m_twRemainTurnBalloonAlpha.Get());
    if (engine::ui::Label* label = m_RemainTurnWarningBalloonLabel.Get())
        label->SetText(ZKTextFormat::Format(ZKTextLookup::GetText(RemainTurnTextId), turns));
}

void ZKUIActorObject::ShowTalkBalloon(engine::Vector3 worldPos, std::string text)
{
    engine::Object* group = m_BalloonGroup.Get();
    if (!group)
        return;
    group->GetTransform().SetPosition({worldPos.x, worldPos.y, 0});
    group->SetActive(true);
    PopIn(group, m_twBalloonAlpha.Get());
    if (engine::ui::Label* label = m_BalloonLabel.Get())
        label->SetText(std::move(text));
}

void ZKUIActorObject::ShwoEmotionBalloon(uint32_t emotionUid)
{
    engine::Object* group = _emotionBalloonGroup.Get();
    // Id 0, a missing item table and an unknown item all end in null, and then a balloon already
    // on screen is left as it is.
    const ZKItemData* item = m_items && emotionUid != 0 ? m_items->GetItemByUID(emotionUid) : nullptr;
    if (!group || !item)
        return;
    if (engine::ui::Sprite* sprite = _emotionBalloonSprite.Get())
    {
        sprite->SetAtlas(item->IconAtlas);
        sprite->SetSpriteName(item->IconSprite);
    }
    group->SetActive(true);
    // Null for the fade: this balloon's alpha works differently, standing at full strength through
    // a delay and then gliding to zero, as set below.
    PopIn(group, nullptr);
    if (engine::ui::TweenAlpha* fade = _twEmotionBalloonAlpha.Get())
    {
        // It stands a while, then fades; a new emotion starts it over.
        fade->SetDelay(EmotionBalloonSeconds);
        B::Glide(*fade, 1.0f, 0.0f, EmotionBalloonFadeSeconds);
    }
}

namespace
{
// One opener for all panels, since it is not a member. It stays until it is replaced, so whatever
// it captures has to live that long or be taken out by setting an empty opener.
ZKUIActorObject::UserInfoOpener s_userInfoOpener;
}

void ZKUIActorObject::SetUserInfoOpener(UserInfoOpener opener)
{
    s_userInfoOpener = std::move(opener);
}

// The own portrait opens the emotion picker; the other player's their card.
void ZKUIActorObject::OnClickUserIcon()
{
    // Without an actor IsSideMe is false and the second test fails as well, so the press does
    // nothing. The same holds for a rival's portrait while no opener is set.
    if (IsSideMe())
        OnClickSelectEmotion();
    else if (m_actor && s_userInfoOpener)
        s_userInfoOpener(m_profile);
}

void ZKUIActorObject::OnClickSelectEmotion()
{
    // A second press on the portrait closes the picker again. The picker also opens during the
    // cooldown, when the cover shows how much of it is left.
    if (m_input)
        if (engine::Object* picker = _emotionSelectGroup.Get())
            picker->SetActive(!picker->IsActiveSelf());
}

void ZKUIActorObject::OnClickEmotion(int index)
{
    // During the cooldown the press is dropped before anything changes, so the picker stays open.
    if (m_input == nullptr || m_emotionCooldown > 0)
        return;
    DeactiveEmotion();
    m_emotionCooldown = EmotionCooldownSeconds;
    // A place beyond the player's emotions gives 0 and sends nothing, though the picker has closed
    // and the cooldown has begun by then.
    const uint32_t uid = index >= 0 && static_cast<size_t>(index) < m_emotions.size()
                             ? m_emotions[static_cast<size_t>(index)]
                             : 0;
    if (uid != 0)
        m_input->OnClickEmotion(uid);
}

void ZKUIActorObject::DeactiveEmotion()
{
    Show(_emotionSelectGroup, false);
}

void ZKUIActorObject::OnClickSelectSkill()
{
    if (m_input == nullptr || m_actor == nullptr)
        return;
    const ZKSkillInstance* skill = m_actor->GetSkillSet().GetSkillAt(0);
    // Asks the skill itself, not the shown count, which may run ahead of it or behind. A press
    // before the charge is complete does nothing.
    if (skill && skill->IsCharged())
        m_input->OnClickSkill(skill->GetSkillUid());
}

void ZKUIActorObject::Update()
{
    engine::Object* picker = _emotionSelectGroup.Get();
    if (!picker)
        return;
    // Counts down while the picker is closed too, so time spent with it shut is not added to the
    // wait. The clamp at zero keeps the cover's fill within 0 to 1: half the cooldown left covers
    // half the row.
    m_emotionCooldown = std::max(m_emotionCooldown - GetWorld().GetClock().GetDeltaTime(), 0.0f);
    if (picker->IsActiveSelf())
        if (engine::ui::Sprite* cover = _emotionDisableSprite.Get())
            cover->SetFillAmount(m_emotionCooldown / EmotionCooldownSeconds);
}

// Called with the time left, it moves the bar and the countdown together and hands on the position
// that the area returns. Without an area neither is updated and the zero vector comes back.
engine::Vector3 ZKUIActorObject::UpdateCurrentTimeBarSlider(float ratio, float remainSeconds)
{
    ZKUIPlayerAreaObject* area = m_AreaLocker.Get();
    if (!area)
        return {};
    ShowHurryUpGroup(remainSeconds);
    return area->UpdateCurrentTimeBarSlider(ratio);
}

void ZKUIActorObject::ShowHurryUpGroup(float remainSeconds)
{
    engine::Object* group = _hurryUpGroup.Get();
    if (!group)
        return;
    // Written as a negated "at most" so that a time that is not a number also counts as no hurry
    // and hides the group; turning it into a plain "greater than" would let such a value through.
    if (!(remainSeconds <= static_cast<float>(HurryUpSeconds)))
    {
        DeactiveHurryUpGroup();
        return;
    }
    group->SetActive(true);
    // Whole seconds, so the countdown ticks, and plays, once a second.
    const int whole = static_cast<int>(std::ceil(std::max(remainSeconds, 0.0f)));
    const std::string text = std::to_string(whole);
    engine::ui::Label* label = _hurryupLabel.Get();
    // The label's text serves as the memory of the last second shown. Frames within the same
    // second end here, so clip and sound start once for each new number.
    if (!label || label->GetText() == text)
        return;
    label->SetText(text);
    if (ZKUIClipAnimator* anim = _hurryupAnim.Get())
    {
        anim->Stop();
        anim->Play("HurryUp");
    }
    _hurryUpSound.Play();
}

// Emptying the label is needed, not just tidy: if the next countdown began at the number this one
// ended on, the comparison in ShowHurryUpGroup would find no change and stay silent.
void ZKUIActorObject::DeactiveHurryUpGroup()
{
    Show(_hurryUpGroup, false);
    if (engine::ui::Label* label = _hurryupLabel.Get())
        label->SetText("");
}

void ZKUIActorObject::PlayAreaDirect(bool isCurrent, float duration, float delay)
{
    if (ZKUIPlayerAreaObject* area = m_AreaLocker.Get())
        area->PlayAreaDirect(isCurrent, duration, delay);
}

void ZKUIActorObject::SetActiveAreaLocker(bool on)
{
    if (ZKUIPlayerAreaObject* area = m_AreaLocker.Get())
        area->SetActiveAreaLocker(on);
}

void ZKUIActorObject::SetActiveAreaGroup(bool on)
{
    if (ZKUIPlayerAreaObject* area = m_AreaLocker.Get(); area && area->GetObject().IsActiveSelf() != on)
        area->GetObject().SetActive(on);
}

// Returns the area's object itself, or null when the area is gone; GetTimeLineWorldPos turns that
// null into the zero vector.
engine::Object* ZKUIActorObject::GetTimeLineTransform() const
{
    ZKUIPlayerAreaObject* area = m_AreaLocker.Get();
    return area ? &area->GetObject() : nullptr;
}

engine::Vector3 ZKUIActorObject::GetTimeLineWorldPos() const
{
    return WorldOf(GetTimeLineTransform());
}

void ZKUIActorObject::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

void ZKUIActorObject::SetActiveIconGroup(bool on)
{
    Show(m_IconGroup, on);
}

void ZKUIActorObject::SetActiveUserIcon(bool on)
{
    Show(_userInfoGroup, on);
}

void ZKUIActorObject::SetActiveWeaponGroup(bool on)
{
    Show(_weaponGroup, on);
}

void ZKUIActorObject::PlayChangeTurnAnim()
{
    ZKUIClipAnimator* clip = _changeTurnAnim.Get();
    if (!clip)
        return;
    // The clip holds the timing and the banner is what is seen. The banner needs no hiding here,
    // because the finish of its fade does that, after the same length as the clip.
    clip->Play(ChangeTurnClip);
    if (engine::Object* banner = _changeTurnBanner.Get())
    {
        banner->SetActive(true);
        PopIn(banner, _twChangeTurnAlpha.Get(), ChangeTurnPopSeconds);
    }
}

engine::Vector3 ZKUIActorObject::GetHitTargetWorldPos() const
{
    return WorldOf(_hitTarget.Get());
}

engine::Vector3 ZKUIActorObject::GetUserIconTargetWorldPosition() const
{
    const engine::ui::Sprite* icon = _userIcon.Get();
    return WorldOf(icon ? &icon->GetObject() : nullptr);
}

engine::Vector3 ZKUIActorObject::GetSkillStartWorldPos() const
{
    const engine::ui::Sprite* icon = _weaponIcon.Get();
    return WorldOf(icon ? &icon->GetObject() : nullptr);
}

engine::Vector3 ZKUIActorObject::GetCenterItemIconObjectWorldPosBySKillRefUID(uint32_t skillUid) const
{
    // The first button with this skill wins. When none has it the zero vector comes back, as for a
    // missing object in WorldOf.
    for (const auto& handle : m_buttons)
        if (const ZKUIItemObject* button = handle.Get(); button && button->SkilLRefID() == skillUid)
            return WorldOf(&button->GetObject());
    return {};
}

engine::Vector3 ZKUIActorObject::GetCenterItemIconObjectWorldPosByItemUID(uint32_t itemUid) const
{
    for (const auto& handle : m_buttons)
        if (const ZKUIItemObject* button = handle.Get(); button && button->ItemID() == itemUid)
            return WorldOf(&button->GetObject());
    return {};
}

engine::Vector3 ZKUIActorObject::GetRandomItemIconObjectWorldPosBySKillRefUID(uint32_t skillUid,
                                                                             ZKPresentationRandom& random) const
{
    for (const auto& handle : m_buttons)
    {
        const ZKUIItemObject* button = handle.Get();
        if (!button || button->SkilLRefID() != skillUid)
            continue;
        const engine::ui::Sprite* sprite = button->m_ItemSprite.Get();
        // Without a picture the size is zero and the point is the button's centre. For a width of
        // 80 the x below lies between -40 and 40.
        const float w = sprite ? sprite->GetWidth() : 0.0f;
        const float h = sprite ? sprite->GetHeight() : 0.0f;
        // Both coordinates are drawn inside braces, which C++ evaluates from left to right: x
        // takes the first number of the random sequence and y the second. Drawing them as function
        // arguments would leave that order open.
        const engine::Transform& transform = button->GetObject().GetTransform();
        // The point is in the button's own space, around its centre: adding
        // its local offset before its own transform would land beside it.
        const engine::Vector3 point{random.Range(0, w) - w / 2, random.Range(0, h) - h / 2, 0};
        return transform.TransformPoint(point);
    }
    return {};
}

engine::Vector3 ZKUIActorObject::GetTurnAnimWorldPos() const
{
    const ZKUIClipAnimator* clip = _changeTurnAnim.Get();
    return WorldOf(clip ? &clip->GetObject() : nullptr);
}

// Drops the pointers the panel does not own, so methods that test them for null do nothing from
// here on. The touch callback may still sit in the input controller; it finds the panel through a
// handle and needs no removal here.
void ZKUIActorObject::OnDestroy()
{
    m_actor = nullptr;
    m_input = nullptr;
    m_notice = nullptr;
    m_items = nullptr;
    m_buttons.clear();
}
