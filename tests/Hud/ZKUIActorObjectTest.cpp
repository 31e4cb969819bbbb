#include "ZKHudTestSupport.h"
#include "ZKUIIngameTimeLineEffect.h"

#include "ZKHudMainScreen.h"
#include "ZKItemData.h"
#include "ZKPresentationRandom.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIActorObject.h"
#include "ZKUIActorObjectManager.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIItemObject.h"
#include "ZKUIPlayerAreaObject.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <memory>

namespace
{
class ZKUIActorObjectTest : public ZKHudTest
{
protected:
    ZKUIActorObjectManager& Manager() { return *screen->m_UIActorObjectManager.Get(); }
    ZKUIActorObject& Panel(ZKActorSide side) { return *screen->GetUIActorObjectByPlayerType(side); }
    static bool Shown(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }
};
} // namespace

TEST_F(ZKUIActorObjectTest, EachPlayKindGetsItsPanels)
{
    using T = ZKUIActorObjectType;
    const struct
    {
        ZKStageMode mode;
        std::vector<T> types;
        bool items, pvp;
    } cases[] = {{ZKStageMode::MoveTurn, {T::Mission}, true, false},
                 {ZKStageMode::Puzzle, {T::Mission}, true, false},
                 {ZKStageMode::MergeMatch, {T::Mission}, false, false},
                 {ZKStageMode::Pvp, {T::PvpMe, T::PvpEnemy}, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MakePlay(c.mode);
        ASSERT_EQ(Manager().GetActiveCount(), static_cast<int>(c.types.size()));
        for (int i = 0; i < Manager().GetActiveCount(); ++i)
        {
            ZKUIActorObject& panel = *Manager().GetActorObjectByIndex(i);
            EXPECT_EQ(panel.GetType(), c.types[static_cast<size_t>(i)]);
            EXPECT_TRUE(panel.GetObject().IsActiveSelf());
            EXPECT_EQ(Shown(panel.m_IconGroup), c.items);
            EXPECT_EQ(Shown(panel._pvpGroup), c.pvp);
        }
    }
    // Panels go back to the pool and come out again for the same kind.
    EXPECT_EQ(Manager().GetPooledCount(), 1);
    MakePlay(ZKStageMode::MoveTurn);
    EXPECT_EQ(Manager().GetPooledCount(), 2);
}

TEST_F(ZKUIActorObjectTest, ItemButtonsShowTheHeldItemsWithGroupedCounts)
{
    MakePlay(ZKStageMode::MoveTurn);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    ASSERT_EQ(panel.GetItemButtonCount(), 2);
    const ZKUIItemObject& first = *panel.GetItemButton(0);
    EXPECT_EQ(first.GetObject().GetName(), "UIItemObject_0");
    EXPECT_EQ(first.ItemID(), 5001u);
    EXPECT_EQ(first.m_ItemCountLabel.Get()->GetText(), "1,200");
    EXPECT_TRUE(first.m_CountGroup.Get()->IsActiveSelf());
    panel.SetItemCountByID(5002, 3, 1);
    EXPECT_TRUE(panel.GetItemButton(1)->m_FreeGroup.Get()->IsActiveSelf());
    EXPECT_FALSE(panel.GetItemButton(1)->m_CountGroup.Get()->IsActiveSelf());
    // Five held items make three buttons; none hide them all.
    start.Players[0].ConsumeItems = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    screen->Settings(play);
    EXPECT_EQ(Panel(ZKActorSide::Me).GetItemButtonCount(), ZKUIActorObject::MaxItemButtons);
    start.Players[0].ConsumeItems.clear();
    screen->Settings(play);
    EXPECT_FALSE(Panel(ZKActorSide::Me).GetItemButton(0)->GetObject().IsActiveSelf());
}

// What the play tells the screen after an item's use (or a count set) lands
// on that item's button of that actor's panel: the uses left, or the free
// mark while any use is free; another item's button and a panel of another
// actor keep theirs.
TEST_F(ZKUIActorObjectTest, AnItemsButtonShowsTheUsesLeftAfterAUse)
{
    MakePlay(ZKStageMode::MoveTurn);
    ZKHudMainScreen hud({[this](uint64_t& key) -> std::optional<ZKHudPlay>
                         {
                             key = 1;
                             return play;
                         }});
    Frames(2);
    ZKUIActorObject* panel = hud.GetScreen()->GetUIActorObjectByPlayerID(1);
    ASSERT_NE(panel, nullptr);
    const ZKUIItemObject& used = *panel->GetItemButton(1);
    const ZKUIItemObject& other = *panel->GetItemButton(0);
    const struct
    {
        int32_t actor;
        uint32_t item;
        int32_t count, free;
        const char* label;
        bool freeShown;
    } cases[] = {
        {1, 5002, 2, 0, "2", false},
        {1, 5002, 1200, 0, "1,200", false},
        {1, 5002, 3, 1, "3", true},
        {1, 5002, 0, 0, "0", false},
        {2, 5002, 7, 0, "0", false},
        {1, 9999, 7, 0, "0", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.actor) + " " + std::to_string(c.item) + " " + std::to_string(c.count));
        hud.SetItemCount(c.actor, c.item, c.count, c.free);
        EXPECT_EQ(used.m_ItemCountLabel.Get()->GetText(), c.label);
        EXPECT_EQ(used.m_FreeGroup.Get()->IsActiveSelf(), c.freeShown);
        EXPECT_EQ(used.m_CountGroup.Get()->IsActiveSelf(), !c.freeShown);
        EXPECT_EQ(other.m_ItemCountLabel.Get()->GetText(), "1,200");
    }
}

// A locked button's tap shows the level from which items can be used in the
// screen's common notice, at the screen's centre, and sends nothing.
TEST_F(ZKUIActorObjectTest, ALockedItemSendsNothingUntilItsLevelIsCleared)
{
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    texts.SetText(ZKLanguage::ENG, ZKUIItemObject::LockedTextId, "Items from level {0}");
    ZKTextLookup::SetStore(&texts);
    MakePlay(ZKStageMode::MoveTurn);
    play.BestClearedLevel = 3;
    play.UseConsumeStartLevel = 8;
    screen->Settings(play);
    actors.CurrentActorId = 1;
    ZKUIItemObject& button = *Panel(ZKActorSide::Me).GetItemButton(0);
    const ZKUIGlobalCommonAutoHide& notice = *screen->m_CommonAutoHide.Get();
    EXPECT_FALSE(notice.IsShown());
    EXPECT_TRUE(button.IsLocked());
    button.OnClickItemIcon();
    EXPECT_EQ(requests.GetCount(), 0u);
    EXPECT_TRUE(notice.IsShown());
    EXPECT_EQ(notice.m_ContextLabel.Get()->GetText(), "Items from level 9");
    EXPECT_EQ(notice.m_PositionTransform.Get()->GetTransform().GetLocalPosition(), (engine::Vector3{}));
    // A tap while it shows leaves it be: it hides on its first delay.
    Frames(15);
    Panel(ZKActorSide::Me).GetItemButton(1)->OnClickItemIcon();
    Frames(6);
    EXPECT_FALSE(notice.IsShown());
    play.BestClearedLevel = 8;
    screen->Settings(play);
    EXPECT_FALSE(button.IsLocked());
    button.OnClickItemIcon();
    EXPECT_EQ(requests.GetCount(), 1u);
    EXPECT_FALSE(notice.IsShown());
    ZKTextLookup::SetStore(nullptr);
}

// The bar takes the share of the turn left, the countdown its seconds; the
// countdown shows from 5 seconds and plays once for each new whole second.
TEST_F(ZKUIActorObjectTest, HurryUpCountsWholeSecondsAndPlaysOncePerSecond)
{
    MakePlay(ZKStageMode::Pvp);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    const struct
    {
        float seconds;
        bool shown;
        const char* text;
        int plays;
    } steps[] = {{7.0f, false, "", 0}, {5.5f, false, "", 0},  {5.0f, true, "5", 1},
                 {4.6f, true, "5", 1}, {4.01f, true, "5", 1}, {4.0f, true, "4", 2},
                 {3.5f, true, "4", 2}, {2.2f, true, "3", 3},  {0.0f, true, "0", 4}};
    for (const auto& s : steps)
    {
        SCOPED_TRACE(s.seconds);
        screen->SetCurrentTimeSlider(1, 0.25f, s.seconds);
        EXPECT_EQ(Shown(panel._hurryUpGroup), s.shown);
        EXPECT_EQ(panel._hurryupLabel.Get()->GetText(), s.text);
        EXPECT_EQ(panel._hurryUpSound.playCount, s.plays);
    }
    EXPECT_TRUE(panel._hurryupAnim.Get()->IsPlaying());
    EXPECT_FLOAT_EQ(panel.m_AreaLocker.Get()->GetTimeRatio(), 0.25f);
    EXPECT_FLOAT_EQ(panel.m_AreaLocker.Get()->m_TimeBarFill.Get()->GetFillAmount(), 0.25f);
    // Another actor's panel is untouched; an unknown actor answers zero.
    EXPECT_EQ(Panel(ZKActorSide::Enemy)._hurryUpSound.playCount, 0);
    EXPECT_EQ(Manager().UpdateCurrentTimeBarSlider(9, 0.5f, 1.0f), (engine::Vector3{}));
}

// The notch on the running clock stands at its bar's fill tip, across the
// bar as the turn runs out; the next turn's owner takes it off until its
// own clock runs, and an actor without a panel never shows it.
TEST_F(ZKUIActorObjectTest, TheTimeLineMarkerStandsAtTheTipOfTheRunningClock)
{
    MakePlay(ZKStageMode::Pvp);
    ZKUIIngameTimeLineEffect* marker = screen->m_TimeLineEffect.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->GetObject().IsActiveSelf()) << "no clock has run yet";
    screen->SetCurrentTimeSlider(9, 0.5f, 10.0f);
    EXPECT_FALSE(marker->GetObject().IsActiveSelf()) << "no panel for actor 9";
    const engine::ui::Sprite& bar = *Panel(ZKActorSide::Me).m_AreaLocker.Get()->m_TimeBarSprite.Get();
    const engine::Vector3 middle = bar.GetTransform().GetPosition();
    const float width = bar.GetWidth();
    for (const float ratio : {1.0f, 0.5f, 0.0f})
    {
        SCOPED_TRACE(ratio);
        screen->SetCurrentTimeSlider(1, ratio, 10.0f * ratio);
        EXPECT_TRUE(marker->GetObject().IsActiveInHierarchy());
        const engine::Vector3 at = marker->m_PositionTransform.Get()->GetTransform().GetPosition();
        EXPECT_NEAR(at.x, middle.x - width / 2 + width * ratio, 1.0f);
        EXPECT_NEAR(at.y, middle.y, 1.0f);
    }
    screen->SetCurrentPlayerUI(2);
    EXPECT_FALSE(marker->GetObject().IsActiveSelf()) << "the new turn takes it off";
    screen->SetCurrentTimeSlider(2, 0.75f, 7.0f);
    EXPECT_TRUE(marker->GetObject().IsActiveSelf());
    MakePlay(ZKStageMode::Pvp);
    EXPECT_FALSE(marker->GetObject().IsActiveSelf()) << "a new play starts without it";
}

TEST_F(ZKUIActorObjectTest, TheSkillGaugeFillsAndPlaysReadyOnceForTheOwnSide)
{
    MakePlay(ZKStageMode::Pvp);
    for (ZKActorSide side : {ZKActorSide::Me, ZKActorSide::Enemy})
    {
        SCOPED_TRACE(static_cast<int>(side));
        ZKUIActorObject& panel = Panel(side);
        actors.FindActorBySide(side)->GetSkillSet().GetSkillAt(0)->AddCollected(7);
        panel.SyncCurrSkillCollectCount();
        EXPECT_EQ(panel._weaponLabel.Get()->GetText(), "7 / 10");
        EXPECT_FLOAT_EQ(panel._weaponSlider.Get()->GetFillAmount(), 0.7f);
        EXPECT_FALSE(Shown(panel._weaponReadyGroup));
        panel.AddCurrSkillCollectCount(5);
        EXPECT_TRUE(Shown(panel._weaponReadyGroup));
        EXPECT_FALSE(panel._weaponLabel.Get()->GetObject().IsActiveSelf());
        panel.AddCurrSkillCollectCount(1);
        EXPECT_EQ(panel._weaponReadySound.playCount, side == ZKActorSide::Me ? 1 : 0);
    }
}

// A maximum of 0 (hit points, a skill's requirement) shows an empty bar.
TEST_F(ZKUIActorObjectTest, AMaximumOfZeroShowsAnEmptyBar)
{
    MakePlay(ZKStageMode::Pvp);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    ZKActor& actor = *actors.FindActorBySide(ZKActorSide::Me);
    actor.GetSkillSet().SetupPlay(0, true, 0, 9, 0, 9);
    actor.GetSkillSet().GetSkillAt(0)->Setup(901, ZKBlockColor::Red, 0);
    panel.UpdateHPUI();
    panel.AddCurrSkillCollectCount(3);
    for (const engine::ui::Sprite* bar : {panel._hpSlider.Get(), panel._weaponSlider.Get()})
    {
        EXPECT_FALSE(std::isnan(bar->GetFillAmount()));
        EXPECT_EQ(bar->GetFillAmount(), 0.0f);
    }
    EXPECT_FALSE(Shown(panel._weaponReadyGroup));
    // Hit points below 0 show 0.
    actor.GetSkillSet().SetupPlay(100, true, 0, 9, 0, 9);
    panel.UpdateHPUI();
    panel.DecHP(130);
    EXPECT_EQ(panel._hpLabel.Get()->GetText(), "0");
    EXPECT_EQ(panel._hpSlider.Get()->GetFillAmount(), 0.0f);
}

TEST_F(ZKUIActorObjectTest, HitPointsReadAsOneFraction)
{
    MakePlay(ZKStageMode::Pvp);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    panel.UpdateHPUI();
    panel.DecHP(35);
    // The two labels meet in the bar's middle: "65" then "/ 100", one gap.
    EXPECT_EQ(panel._hpLabel.Get()->GetText(), "65");
    EXPECT_EQ(panel._hpLabelMax.Get()->GetText(), "/ 100");
}

TEST_F(ZKUIActorObjectTest, TheOpponentsNameIsPlainCappedText)
{
    const struct
    {
        const char* name;
        const char* shown;
    } cases[] = {{"Rival", "Rival"},
                 {"[FF0000]Red[-]", "[FF0000]Red["},
                 {"a\nb\tc", "abc"},
                 {"abcdefghijklmnopq", "abcdefghijkl"},
                 {"\xED\x95\x9C\xEA\xB8\x80", "\xED\x95\x9C\xEA\xB8\x80"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZKUIActorObject::PlainName(c.name), c.shown) << c.name;
    MakePlay(ZKStageMode::Pvp);
    start.Players[1].NickName = "[00FF00]Boss[-]";
    screen->Settings(play);
    const engine::ui::Label& label = *Panel(ZKActorSide::Enemy)._userNameLabel.Get();
    EXPECT_FALSE(label.GetMarkup());
    EXPECT_EQ(label.GetText(), "[00FF00]Boss");
}

// One emotion per cooldown: a second pick within 5 seconds is ignored, and
// the picker's cover empties as the cooldown runs out.
TEST_F(ZKUIActorObjectTest, EmotionsWaitForTheirCooldown)
{
    MakePlay(ZKStageMode::Pvp);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    panel.OnClickSelectEmotion();
    EXPECT_TRUE(Shown(panel._emotionSelectGroup));
    panel.OnClickEmotion(1);
    EXPECT_FALSE(Shown(panel._emotionSelectGroup));
    EXPECT_EQ(requests.GetCount(), 1u);
    EXPECT_FLOAT_EQ(panel.GetEmotionCooldown(), ZKUIActorObject::EmotionCooldownSeconds);
    panel.OnClickSelectEmotion();
    Frames(20);
    panel.OnClickEmotion(0);
    EXPECT_EQ(requests.GetCount(), 1u);
    EXPECT_NEAR(panel._emotionDisableSprite.Get()->GetFillAmount(), 0.6f, 0.05f);
    Frames(31);
    EXPECT_EQ(panel.GetEmotionCooldown(), 0.0f);
    panel.OnClickEmotion(0);
    EXPECT_EQ(requests.GetCount(), 2u);
    // An index outside the actor's emotions sends nothing.
    Frames(51);
    panel.OnClickEmotion(9);
    EXPECT_EQ(requests.GetCount(), 2u);
}

// Each picker place shows the picture of the actor's emotion at its index; a
// place without an emotion, or whose emotion has no row or picture, keeps the star.
TEST_F(ZKUIActorObjectTest, TheEmotionPickerShowsTheActorsEmotions)
{
    ZKItemCategory items("ItemCategory");
    const auto emotion = [&items](uint32_t uid, const char* sprite)
    {
        auto row = std::make_unique<ZKItemData_Emotion>();
        row->UID = uid;
        row->IconAtlas = "Atlas/Item";
        row->IconSprite = sprite;
        items.Datas.Insert(uid, std::move(row));
    };
    emotion(7001, "emo_smile");
    emotion(7002, "emo_cry");
    emotion(7004, "");
    const std::string star = ZKUIActorObject::EmotionPlaceholderSprite;
    const struct
    {
        std::vector<uint32_t> emotions;
        std::vector<std::string> sprites;
    } cases[] = {{{7001, 7002}, {"emo_smile", "emo_cry", star, star}},
                 {{7002, 7003, 7004, 7001, 7002}, {"emo_cry", star, star, "emo_smile"}},
                 {{}, {star, star, star, star}}};
    MakePlay(ZKStageMode::Pvp);
    play.Items = &items;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.emotions.size());
        start.Players[0].EmotionList = c.emotions;
        screen->Settings(play);
        const ZKUIActorObject& panel = Panel(ZKActorSide::Me);
        ASSERT_EQ(panel._emotionSelectSprites.size(), c.sprites.size());
        for (size_t i = 0; i < c.sprites.size(); ++i)
        {
            const engine::ui::Sprite& sprite = *panel._emotionSelectSprites[i].Get();
            EXPECT_EQ(sprite.GetSpriteName(), c.sprites[i]) << i;
            EXPECT_EQ(sprite.GetAtlas(), c.sprites[i] == star ? "Atlas/CommonUIAtlas" : "Atlas/Item") << i;
        }
    }
}

// Whatever else the local player does, queued or refused, closes the picker;
// the opponent's panel never takes the input's callback.
TEST_F(ZKUIActorObjectTest, AnyOtherInputOfThePlayerClosesTheEmotionPicker)
{
    MakePlay(ZKStageMode::Pvp);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    const struct
    {
        const char* what;
        int32_t currentActor;
        std::function<void()> input;
        size_t queued;
    } cases[] = {{"a skill out of turn", 2, [this] { input.OnClickSkill(901); }, 0},
                 {"a block out of turn", 2, [this] { input.OnClickBlock(11); }, 0},
                 {"a press in turn", 1, [this] { input.OnPressBlock(11); }, 1},
                 {"an item in turn", 1, [this] { input.OnClickItem(5001); }, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        actors.CurrentActorId = c.currentActor;
        const size_t before = requests.GetCount();
        panel.OnClickUserIcon();
        ASSERT_TRUE(Shown(panel._emotionSelectGroup));
        c.input();
        EXPECT_EQ(requests.GetCount() - before, c.queued);
        EXPECT_FALSE(Shown(panel._emotionSelectGroup));
    }
    // A new set-up hands the callback to the new play's own panel only.
    screen->Settings(play);
    panel.OnClickUserIcon();
    input.OnClickSkill(901);
    EXPECT_FALSE(Shown(panel._emotionSelectGroup));
    // Once the screen is gone an input finds no panel to close.
    screen->GetObject().Destroy();
    Frames(1);
    input.OnClickSkill(901);
}

// A sent emotion shows as its item's picture over the sender's panel, pops
// in, stands a while and fades; an emotion the item table does not know
// shows nothing.
TEST_F(ZKUIActorObjectTest, ASentEmotionShowsAsItsPictureOverThePanelAndFades)
{
    ZKItemCategory items;
    auto smile = std::make_unique<ZKItemData_Emotion>();
    smile->UID = 7001;
    smile->IconAtlas = "Atlas/EmotionAtlas";
    smile->IconSprite = "emo_smile";
    items.Datas.Insert(7001u, std::move(smile));
    MakePlay(ZKStageMode::Pvp);
    play.Items = &items;
    screen->Settings(play);
    ZKUIActorObject& me = Panel(ZKActorSide::Me);
    ZKUIActorObject& enemy = Panel(ZKActorSide::Enemy);
    ASSERT_FALSE(Shown(me._emotionBalloonGroup));

    enemy.ShwoEmotionBalloon(9999);
    EXPECT_FALSE(Shown(enemy._emotionBalloonGroup)) << "an emotion the table does not know";
    me.ShwoEmotionBalloon(7001);
    ASSERT_TRUE(Shown(me._emotionBalloonGroup));
    EXPECT_FALSE(Shown(enemy._emotionBalloonGroup)) << "only the sender's panel";
    const engine::ui::Sprite& picture = *me._emotionBalloonSprite.Get();
    EXPECT_EQ(picture.GetAtlas(), "Atlas/EmotionAtlas");
    EXPECT_EQ(picture.GetSpriteName(), "emo_smile");
    Frames(1);
    EXPECT_FLOAT_EQ(picture.GetAlpha(), 1.0f);
    Frames(static_cast<int>(
               (ZKUIActorObject::EmotionBalloonSeconds + ZKUIActorObject::EmotionBalloonFadeSeconds) / 0.1f) +
           2);
    EXPECT_FLOAT_EQ(picture.GetAlpha(), 0.0f) << "it faded";
    // A new emotion stands again from the start.
    me.ShwoEmotionBalloon(7001);
    Frames(1);
    EXPECT_FLOAT_EQ(picture.GetAlpha(), 1.0f);
    play.Items = nullptr;
}

TEST_F(ZKUIActorObjectTest, TheTurnOwnerShowsItsTimeBarAndBoardLockersFollowTheTarget)
{
    MakePlay(ZKStageMode::Pvp);
    EXPECT_TRUE(screen->SetCurrentPlayerUI(2));
    EXPECT_TRUE(Panel(ZKActorSide::Enemy).m_AreaLocker.Get()->IsTimeBarShown());
    EXPECT_FALSE(Panel(ZKActorSide::Me).m_AreaLocker.Get()->IsTimeBarShown());
    ZKUIPlayerAreaObject& mine = *Panel(ZKActorSide::Me).m_AreaLocker.Get();
    screen->SetActiveSkillSelectBoardLockerAll(ZKUIActorObjectManager::BoardTarget::EnemyBoard);
    EXPECT_FALSE(mine.m_AreaLocker.Get()->IsActiveSelf());
    screen->SetActiveSkillSelectBoardLockerAll(ZKUIActorObjectManager::BoardTarget::MyBoard);
    EXPECT_TRUE(mine.m_AreaLocker.Get()->IsActiveSelf());
    // The turn change plays on the new turn owner's panel only, from its start.
    const auto turnClip = [this](ZKActorSide side) { return Panel(side)._changeTurnAnim.Get(); };
    EXPECT_FALSE(turnClip(ZKActorSide::Enemy)->IsPlaying());
    Panel(ZKActorSide::Enemy).PlayChangeTurnAnim();
    EXPECT_TRUE(turnClip(ZKActorSide::Enemy)->IsPlaying());
    EXPECT_EQ(turnClip(ZKActorSide::Enemy)->GetCurrent(), ZKUIActorObject::ChangeTurnClip);
    EXPECT_FALSE(turnClip(ZKActorSide::Me)->IsPlaying());
    Frames(10);
    EXPECT_GE(turnClip(ZKActorSide::Enemy)->GetNormalizedTime(), 1.0f);
}

// The panel's position queries answer the matching button's, the time bar's
// and the turn clip's places, and the zero vector when nothing matches; the
// random point of an item lands on that button's picture and moves between
// calls.
TEST_F(ZKUIActorObjectTest, PositionQueriesFindTheMatchingButtonOrAnswerZero)
{
    MakePlay(ZKStageMode::Pvp);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    ASSERT_EQ(panel.GetItemButtonCount(), 2);
    ZKUIItemObject& second = *panel.GetItemButton(1);
    ASSERT_TRUE(second.Set(1, 5002, 77, "", "", 3, 0, false, nullptr));
    second.GetObject().GetTransform().SetLocalPosition({40, 10, 0});
    engine::ui::Sprite* picture = second.m_ItemSprite.Get();
    ASSERT_NE(picture, nullptr);
    picture->SetDimensions(60, 20);
    const engine::Vector3 centre = second.GetObject().GetTransform().GetPosition();
    const engine::Vector3 first = panel.GetItemButton(0)->GetObject().GetTransform().GetPosition();
    ASSERT_NE(first.x, centre.x);

    const struct
    {
        const char* what;
        engine::Vector3 got, want;
    } cases[] = {
        {"by item", panel.GetCenterItemIconObjectWorldPosByItemUID(5002), centre},
        {"by first item", panel.GetCenterItemIconObjectWorldPosByItemUID(5001), first},
        {"by unknown item", panel.GetCenterItemIconObjectWorldPosByItemUID(1), {}},
        {"by skill", panel.GetCenterItemIconObjectWorldPosBySKillRefUID(77), centre},
        {"time line", panel.GetTimeLineWorldPos(),
         panel.GetTimeLineTransform() ? panel.GetTimeLineTransform()->GetTransform().GetPosition()
                                      : engine::Vector3{1e9f, 0, 0}},
        {"turn clip", panel.GetTurnAnimWorldPos(), panel._changeTurnAnim.Get()->GetObject().GetTransform().GetPosition()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(c.got.x, c.want.x);
        EXPECT_FLOAT_EQ(c.got.y, c.want.y);
    }

    ZKPresentationRandom random(5);
    engine::Vector3 previous{};
    int moved = 0;
    for (int i = 0; i < 20; ++i)
    {
        const engine::Vector3 p = panel.GetRandomItemIconObjectWorldPosBySKillRefUID(77, random);
        EXPECT_LE(std::fabs(p.x - centre.x), 30.0f + 1e-3f);
        EXPECT_LE(std::fabs(p.y - centre.y), 10.0f + 1e-3f);
        moved += i > 0 && (p.x != previous.x || p.y != previous.y);
        previous = p;
    }
    EXPECT_GT(moved, 15);
    const engine::Vector3 none = panel.GetRandomItemIconObjectWorldPosBySKillRefUID(78, random);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
}

// The weapon's uid is the actor's first skill's; a panel without an actor
// has none. The area group hides and shows the time bar's object.
TEST_F(ZKUIActorObjectTest, WeaponUidAndAreaGroupFollowTheActor)
{
    MakePlay(ZKStageMode::Pvp);
    EXPECT_EQ(Panel(ZKActorSide::Me).GetWeaponUID(), 901u);
    EXPECT_EQ(Panel(ZKActorSide::Enemy).GetWeaponUID(), 902u);
    ZKUIActorObject& panel = Panel(ZKActorSide::Me);
    ASSERT_NE(panel.GetTimeLineTransform(), nullptr);
    for (bool on : {false, true, false})
    {
        panel.SetActiveAreaGroup(on);
        EXPECT_EQ(panel.GetTimeLineTransform()->IsActiveSelf(), on);
    }
    panel.SetActor(nullptr);
    EXPECT_EQ(panel.GetWeaponUID(), 0u);
}
