// An item with no use left opens the consume item shop; what the player buys
// there joins the play at once, without a move, and a resumed play has it.
#include "ZKActorManager.h"
#include "ZKIngameConsumeItem.h"
#include "ZKIngameHookHost.h"
#include "ZKIngameStartInfoBuilder.h"

#include <gtest/gtest.h>

namespace
{
using namespace ZKIngamePlayTest;

constexpr uint32_t Shuffle = 1702;
constexpr int32_t PlaySeed = 4711;

const ZKIngameConsumeItem* Held(HookPlay& t) { return t.Me().GetSkillSet().FindConsumeItem(Shuffle); }

// The turn's input after the state now running has ended.
void ToInput(Play& play)
{
    play.RunToEnd(play.frames + 2);
    play.RunToEnd(play.frames + 3000, [&] { return play.Kind() == ZKIngameProcessKind::InputIdle; });
}
} // namespace

TEST(IngameItemShop, AnItemWithNoUseLeftIsBoughtInTheShopAndJoinsThePlayWithoutAMove)
{
    const AnyFieldSource source;
    HookPlay t(&source);
    ZKIngameStartInfo start = Play::MakeStart(101);
    start.Players[0].ConsumeItems = {{Shuffle, 0}};
    ASSERT_TRUE(t.play->Setup(start, PlaySeed, false).ok());
    ASSERT_TRUE(t.play->context.Start());
    ToInput(*t.play);
    ASSERT_NE(Held(t), nullptr);
    ASSERT_EQ(Held(t)->GetCount(), 0);
    const int32_t moves = t.play->context.GetInfo().RemainMoveTurn;

    t.play->context.GetInputController().OnClickItem(Shuffle);
    t.play->RunToEnd(t.play->frames + 10);
    ASSERT_EQ(t.host->shops.size(), 1u) << "the shop opens for the item";
    EXPECT_EQ(t.host->shops[0].first, Shuffle);
    EXPECT_EQ(t.play->CountRecorded(ZKPlayCommandKind::UseItem), 0);

    t.host->shops[0].second(3);
    ToInput(*t.play);
    EXPECT_EQ(Held(t)->GetCount(), 3);
    EXPECT_EQ(t.play->context.GetInfo().RemainMoveTurn, moves) << "no move spent";
    ASSERT_EQ(t.play->CountRecorded(ZKPlayCommandKind::BuyItemConsumeItemShop), 1);

    // Another press uses the bought item, not the shop.
    t.play->context.GetInputController().OnClickItem(Shuffle);
    t.play->RunToEnd(t.play->frames + 200, [&] { return t.play->CountRecorded(ZKPlayCommandKind::UseItem) > 0; });
    EXPECT_EQ(t.host->shops.size(), 1u);
    EXPECT_EQ(t.play->CountRecorded(ZKPlayCommandKind::UseItem), 1);
    ToInput(*t.play);
    EXPECT_EQ(Held(t)->GetCount(), 2);

    // The stored play replays the purchase and the use.
    ASSERT_TRUE(t.play->host.HasLastStage);
    auto resumedStart =
        ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage, t.play->host.LastStage);
    ASSERT_TRUE(resumedStart.ok()) << resumedStart.error().message;
    HookPlay back(&source);
    back.play->host.HasLastStage = true;
    ASSERT_TRUE(back.play->Setup(*resumedStart, resumedStart->RandomSeed, false).ok());
    ASSERT_TRUE(back.play->context.StartWithCallback([] {}));
    back.play->context.FastForward(100000);
    ToInput(*back.play);
    ASSERT_NE(Held(back), nullptr);
    EXPECT_EQ(Held(back)->GetCount(), 2) << "bought 3, used 1";
    EXPECT_TRUE(back.host->shops.empty()) << "a replay opens no shop";
}
