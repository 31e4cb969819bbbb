// An item's first use from a slot whose "seen" flag is not set opens its
// explanation instead; its use button picks the item up as the button
// would have, a close picks nothing, and the slot's flag decides.
#include "ZKActorManager.h"
#include "ZKIngameConsumeItem.h"
#include "ZKIngameHookHost.h"
#include "ZKIngameLocalData.h"

#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace ZKIngamePlayTest;
using K = ZKIngameLocalKind;

constexpr uint32_t Hammer = 1701;
constexpr uint32_t Shuffle = 1702;
constexpr uint32_t Moves = 1703;
constexpr int32_t PlaySeed = 4711;

// A play by the person (no bot) on a device with its own "seen" flags.
struct ExplainPlay
{
    engine::Preferences prefs;
    ZKIngameLocalData local{prefs};
    std::unique_ptr<HookHost> host;
    std::unique_ptr<Play> play;
    AnyFieldSource source;

    ExplainPlay()
    {
        prefs.UseMemoryOnly();
        local.Init();
        for (const K k : {K::ItemExplain1, K::ItemExplain2, K::ItemExplain3})
            local.SetFlag(k, false);
        play = std::make_unique<Play>(
            [this](ZKIngameContext::Services& s)
            {
                host = std::make_unique<HookHost>(*static_cast<ZKHeadlessIngameHost*>(s.Host));
                s.Host = host.get();
                s.LocalData = &local;
            },
            &source);
    }
    bool Start()
    {
        ZKIngameStartInfo start = Play::MakeStart(101);
        start.Players[0].ConsumeItems = {{Hammer, 2}, {Shuffle, 2}, {Moves, 2}};
        if (!play->Setup(start, PlaySeed, false).ok() || !play->context.Start())
            return false;
        ToInput();
        return play->Kind() == ZKIngameProcessKind::InputIdle;
    }
    void ToInput()
    {
        play->RunToEnd(play->frames + 2);
        play->RunToEnd(play->frames + 3000, [&] { return play->Kind() == ZKIngameProcessKind::InputIdle; });
    }
    void Press(uint32_t item)
    {
        play->context.GetInputController().OnClickItem(item);
        play->RunToEnd(play->frames + 10);
    }
    int Reported(ZKTutorialCompleteType op) const
    {
        return static_cast<int>(std::count(host->reports.begin(), host->reports.end(), op));
    }
    bool Selecting() { return play->context.GetState().IsBlockSelectMode; }
};
} // namespace

// Each slot asks its own flag; unset, the explanation opens and nothing of
// the item is picked up or spent until its use button.
TEST(IngameItemExplain, AnItemOfASlotNotYetSeenOpensItsExplanationFirst)
{
    const struct
    {
        uint32_t item;
        K flag;
    } cases[] = {{Hammer, K::ItemExplain1}, {Shuffle, K::ItemExplain2}, {Moves, K::ItemExplain3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ZKIngameLocalKindName(c.flag));
        ExplainPlay t;
        ASSERT_TRUE(t.Start());
        t.Press(c.item);
        ASSERT_EQ(t.host->explains.size(), 1u);
        EXPECT_EQ(t.host->explains[0].itemUid, c.item);
        EXPECT_EQ(t.host->explains[0].flag, c.flag);
        EXPECT_EQ(t.Reported(ZKTutorialCompleteType::ShowBlockInfo), 1);
        EXPECT_EQ(t.Reported(ZKTutorialCompleteType::SelectItem), 0) << "not picked up yet";
        EXPECT_FALSE(t.Selecting());
        EXPECT_EQ(t.play->CountRecorded(ZKPlayCommandKind::UseItem), 0);
        EXPECT_EQ(t.play->CountRequests(ZKIngameRequestKind::UseConsumeItem), 0);
        EXPECT_FALSE(t.local.GetFlag(c.flag)) << "opening it sets nothing";
    }
}

// The use button picks the item up as its own button does (the hammer
// waits for its block); a close leaves the board waiting, untouched.
TEST(IngameItemExplain, TheUseButtonPicksTheItemUpAndACloseDoesNothing)
{
    ExplainPlay t;
    ASSERT_TRUE(t.Start());
    t.Press(Hammer);
    ASSERT_EQ(t.host->explains.size(), 1u);
    // Closed: no callback runs; the board still waits, nothing recorded.
    t.play->RunToEnd(t.play->frames + 60);
    EXPECT_EQ(t.play->Kind(), ZKIngameProcessKind::InputIdle);
    EXPECT_FALSE(t.Selecting());
    EXPECT_TRUE(t.play->context.GetCommandQueue().GetRecorded().empty());

    t.Press(Hammer);
    ASSERT_EQ(t.host->explains.size(), 2u) << "unseen still: it opens again";
    t.host->explains[1].onUse();
    t.play->RunToEnd(t.play->frames + 5);
    EXPECT_EQ(t.Reported(ZKTutorialCompleteType::SelectItem), 1);
    EXPECT_TRUE(t.Selecting()) << "the hammer waits for the block it breaks";
    EXPECT_EQ(t.host->explains.size(), 2u);
}

// Seen (the popup's tick, or an older device), the item is picked up at
// once; the other slots still explain themselves.
TEST(IngameItemExplain, ASeenSlotPicksItsItemUpAtOnce)
{
    ExplainPlay t;
    t.local.SetFlag(K::ItemExplain1, true);
    ASSERT_TRUE(t.Start());
    t.Press(Hammer);
    EXPECT_TRUE(t.host->explains.empty());
    EXPECT_EQ(t.Reported(ZKTutorialCompleteType::ShowBlockInfo), 0);
    EXPECT_TRUE(t.Selecting());
    t.Press(Hammer); // the same button again calls the pick off
    EXPECT_FALSE(t.Selecting());
    t.Press(Shuffle);
    ASSERT_EQ(t.host->explains.size(), 1u);
    EXPECT_EQ(t.host->explains[0].flag, K::ItemExplain2);
}

// The use button of an explanation left open while the play went on picks
// nothing: the play has moved past the turn that asked.
TEST(IngameItemExplain, AUseAnsweredAfterThePlayMovedOnPicksNothing)
{
    ExplainPlay t;
    ASSERT_TRUE(t.Start());
    t.Press(Hammer);
    ASSERT_EQ(t.host->explains.size(), 1u);
    t.play->context.GetGameMode()->GoToPreStartTurn(t.play->context.GetInfo().MyActorId);
    t.host->explains[0].onUse();
    EXPECT_EQ(t.Reported(ZKTutorialCompleteType::SelectItem), 0);
    EXPECT_FALSE(t.Selecting());
}
