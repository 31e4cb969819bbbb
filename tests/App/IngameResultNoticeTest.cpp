// The end of a stage shown in the scene parts' notice box: each result's
// box, what its answer sends, and the fallbacks without a box.

#include "ZKBoundMessageReceiver.h"
#include "ZKIngameSceneHost.h"
#include "ZKIngameSceneMessages.h"
#include "ZKIngameSceneParts.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Turns the two messages a result can send into short words that a test compares as a list:
// "end-win" or "end" for EndStage, by its IsWin, and "again" for StartStageImmediate.
class Sent final : public ZKBoundMessageReceiver
{
public:
    explicit Sent(ZKMessageBus* bus) : ZKBoundMessageReceiver(bus)
    {
        RegistReceiver(static_cast<int32_t>(ZKMessageKind::EndStage));
        RegistReceiver(static_cast<int32_t>(ZKMessageKind::StartStageImmediate));
    }
    void OnMessageProc(const ZKUIMessage& message) override
    {
        if (message.GetId() == static_cast<int32_t>(ZKMessageKind::EndStage))
        {
            ids.push_back(static_cast<const ZKEndStageUIMessage&>(message).IsWin ? "end-win" : "end");
            return;
        }
        // Two kinds are registered, so whatever is not EndStage is taken for a StartStageImmediate
        // message. A third registered kind would need its own branch above, or the cast below
        // would read the wrong type.
        ids.push_back("again");
        const auto& again = static_cast<const ZKStartStageImmediateMessage&>(message);
        retries.push_back(again.IsRetry);
        againStart = again.StartInfo;
        againBoosts = again.BoostIDList;
    }
    std::vector<std::string> ids;
    std::vector<bool> retries;
    // Empty until a restart has filled it, so a test can tell "no restart came" from a restart
    // with default values.
    std::optional<ZKIngameStartInfo> againStart;
    std::vector<uint32_t> againBoosts;
};

// One call of the Notice hook without its message text. The answer is kept uncalled, so the test
// decides when the player answers and what.
struct Box
{
    std::string title;
    bool yesNo = false;
    std::function<void(bool)> answer;
};

class IngameResultNotice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lookup captures this fixture and hands out its bus, so TearDown has to replace it
        // before the fixture is destroyed.
        ZKMessageSender::SetBusLookup([this] { return &bus; });
        ZKIngameSceneParts::Reset();
        ZKIngameSceneParts::Get().Notice = [this](const std::string& title, const std::string&, bool yesNo,
                                                  std::function<void(bool)> answer) {
            boxes.push_back({title, yesNo, std::move(answer)});
        };
        // The host reads the fixture's start info itself: tests fill start after this line and
        // expect the host to send those values. So start has to outlive the host, which its
        // earlier declaration ensures.
        host = std::make_unique<ZKIngameSceneHost>(start);
    }
    void TearDown() override
    {
        // Members are destroyed after TearDown, so the hooks that capture the fixture are dropped
        // while its bus and boxes still exist.
        ZKIngameSceneParts::Reset();
        ZKMessageSender::SetBusLookup({});
    }
    // The play's own answers: a failed stage's give-up re-enters, a clear
    // and a left puzzle end the stage.
    void Fail()
    {
        // The 5 is the turn count the failed popup is given. The first callback counts revivals;
        // the second goes through the host pointer when it runs, so it needs a living host.
        host->ShowFailPopup(
            5, [this] { ++revivals; }, [this] { host->ReenterStage(false); });
    }

    ZKMessageBus bus;
    // Built on the bus above it. Members go in reverse order, so this receiver is gone before the
    // bus is.
    Sent sent{&bus};
    ZKIngameStartInfo start;
    std::unique_ptr<ZKIngameSceneHost> host;
    std::vector<Box> boxes;
    int revivals = 0;
};

// Both rounds hand over the same callbacks, so the answer alone makes the difference: yes comes
// out as "again", no as an EndStage that is not a win.
TEST_F(IngameResultNotice, AFailedStageIsPlayedAgainOrLeftForTheField)
{
    const struct
    {
        bool again;
        const char* sent;
    } cases[] = {{true, "again"}, {false, "end"}};
    for (const auto& c : cases)
    {
        boxes.clear();
        sent.ids.clear();
        Fail();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].yesNo);
        EXPECT_TRUE(sent.ids.empty()) << "nothing before the answer";
        boxes[0].answer(c.again);
        // This test runs no frames, so it flushes the bus itself before looking at what the
        // receiver has heard.
        bus.Flush();
        EXPECT_EQ(sent.ids, std::vector<std::string>{c.sent}) << c.again;
        EXPECT_EQ(revivals, 0) << "no revival is offered";
    }
    // Leaving once does not turn a later retry into leaving.
    sent.ids.clear();
    host->ReenterStage(true);
    bus.Flush();
    EXPECT_EQ(sent.ids, std::vector<std::string>{"again"});
}

// Either re-entry (the fail popup's retry, the give-up's) is a new try of
// the same level: its entry is a retry, and a resumed play starts afresh
// instead of replaying its stored moves without an entry.
TEST_F(IngameResultNotice, AReentryIsARetryOfAFreshPlay)
{
    // The values differ from the defaults so that a field left as it was shows up: three commands
    // and 75 of play time must come back as none and 0, while level 4 must survive.
    start.FieldLevel = 4;
    start.LoadType = ZKIngameLoadType::LoadLastStage;
    start.Commands.resize(3);
    start.ElapsedPlayTime = 75;
    for (const bool giveUp : {false, true})
    {
        SCOPED_TRACE(giveUp);
        sent.retries.clear();
        // Emptied in both rounds, or the second could pass on the start info of the first.
        sent.againStart.reset();
        host->ReenterStage(giveUp);
        bus.Flush();
        EXPECT_EQ(sent.retries, std::vector<bool>{true});
        ASSERT_TRUE(sent.againStart.has_value());
        EXPECT_EQ(sent.againStart->FieldLevel, 4);
        EXPECT_EQ(sent.againStart->LoadType, ZKIngameLoadType::None);
        EXPECT_TRUE(sent.againStart->Commands.empty());
        EXPECT_EQ(sent.againStart->ElapsedPlayTime, 0);
        EXPECT_TRUE(ZKIngameRequestBridge::MakeEntryRecord(*sent.againStart, true)) << "so it is entered";
    }
    // The load type is changed on what the message carries and not on the scene's info. That also
    // lets the second round begin from a resumed play again.
    EXPECT_EQ(start.LoadType, ZKIngameLoadType::LoadLastStage) << "the scene's own start info stays";
}

TEST_F(IngameResultNotice, AClearIsConfirmedAndAPuzzleFailAsksRetryOrLeave)
{
    int closed = 0, retried = 0, left = 0;
    host->ShowClearPopup([&] { ++closed; });
    host->ShowPuzzleFailPopup(
        3, [&] { ++retried; }, [&] { ++left; });
    // The same popup is asked for twice so that one box can be answered yes and the other no.
    host->ShowPuzzleFailPopup(
        3, [&] { ++retried; }, [&] { ++left; });
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FALSE(boxes[0].yesNo);
    EXPECT_TRUE(boxes[1].yesNo);
    EXPECT_EQ(closed + retried + left, 0) << "every result waits for its answer";
    boxes[0].answer(true);
    boxes[1].answer(true);
    boxes[2].answer(false);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(left, 1);
}

TEST_F(IngameResultNotice, AnAnswerAfterThePlayHasGoneIsDropped)
{
    int closed = 0;
    host->ShowClearPopup([&] { ++closed; });
    Fail();
    ASSERT_EQ(boxes.size(), 2u);
    // The boxes outlive the host from here on. Fail's give-up callback would go through a host
    // pointer that is now null, so a late answer must not run it at all.
    host.reset();
    boxes[0].answer(true);
    boxes[1].answer(false);
    bus.Flush();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(sent.ids.empty());
}

TEST_F(IngameResultNotice, WithoutABoxTheResultsAnswerAtOnce)
{
    // The host was made while the hook was set, so this also shows that it looks for the hook when
    // a result comes and not once at its creation.
    ZKIngameSceneParts::Get().Notice = nullptr;
    int closed = 0;
    host->ShowClearPopup([&] { ++closed; });
    Fail();
    bus.Flush();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sent.ids, std::vector<std::string>{"again"}) << "the headless answer gives up and plays again";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(IngameResultNotice, ThePauseMenuAsksThroughTheBoxAndHoldsThePlayUntilAnswered)
{
    // SetUp's Reset left no main screen factory, so this is the fallback screen, whose pause menu
    // is the notice box.
    const auto screen = ZKIngameSceneParts::CreateMainScreen();
    int givenUp = 0;
    screen->OpenPauseMenu([&] { ++givenUp; });
    EXPECT_TRUE(screen->IsPauseMenuShown());
    screen->OpenPauseMenu([&] { ++givenUp; });
    ASSERT_EQ(boxes.size(), 1u) << "a second back key opens no second box";
    // A no closes the menu without running the give-up callback. Opening it again below then gives
    // a second box, which shows that the menu no longer counts as shown.
    boxes[0].answer(false);
    EXPECT_FALSE(screen->IsPauseMenuShown());
    EXPECT_EQ(givenUp, 0);
    screen->OpenPauseMenu([&] { ++givenUp; });
    ASSERT_EQ(boxes.size(), 2u);
    boxes[1].answer(true);
    EXPECT_EQ(givenUp, 1);
    EXPECT_FALSE(screen->IsPauseMenuShown());
}
} // namespace

// With the result popups set, a lost stage goes to the failed popup: its
// continue revives, its give-up asks the enter popup again for the same
// level, whose play enters again and whose close goes to the field. A clear
// goes to the clear popup.
TEST_F(IngameResultNotice, TheResultPopupsTakeOverFromTheNoticeBox)
{
    start.FieldLevel = 6;
    start.IsInfinite = true;
    start.Players.push_back({});
    start.Players.back().ActorId = start.MyActorId;
    // The booster of the last try. It is not among those chosen later, so it must be gone from the
    // new start info.
    start.Players.back().StartItems.push_back({1702});
    using Parts = ZKIngameSceneParts::Factories;
    // The popups' callbacks are parked here and run by hand, as the player's choices would. The
    // hooks capture these locals by reference, so nothing may call them after the test body.
    std::function<void()> revive, giveUp, leave, cleared;
    Parts::RetryPlay play;
    std::vector<int32_t> retryLevels;
    int32_t shownTurns = 0;
    Parts::StagePlay failedPlay;
    auto& parts = ZKIngameSceneParts::Get();
    parts.FailPopup = [&](const Parts::StagePlay& p, int32_t turns, std::function<void()> onRevive,
                          std::function<void()> onGiveUp)
    {
        failedPlay = p;
        shownTurns = turns;
        revive = std::move(onRevive);
        giveUp = std::move(onGiveUp);
    };
    parts.RetryPopup = [&](const Parts::StagePlay& p, Parts::RetryPlay onPlay, std::function<void()> onLeave)
    {
        EXPECT_TRUE(p.IsInfinite);
        retryLevels.push_back(p.FieldLevel);
        play = std::move(onPlay);
        leave = std::move(onLeave);
    };
    parts.ClearPopup = [&](const ZKIngameSceneParts::Factories::StagePlay&, std::function<void()> onClose)
    { cleared = std::move(onClose); };

    Fail();
    EXPECT_TRUE(boxes.empty()) << "no notice box";
    EXPECT_EQ(shownTurns, 5);
    EXPECT_EQ(failedPlay.FieldLevel, 6);
    EXPECT_TRUE(failedPlay.IsInfinite) << "the failed popup shows the play's mode";
    revive();
    EXPECT_EQ(revivals, 1);

    // A give-up opens the retry offer in both rounds and sends nothing yet. Then play with two
    // boosters gives "again", and leave gives "end".
    for (const bool again : {true, false})
    {
        sent.ids.clear();
        Fail();
        giveUp();
        bus.Flush();
        EXPECT_TRUE(sent.ids.empty()) << "the retry offer answers first";
        again ? play({1701, 1703}, 0) : leave();
        bus.Flush();
        EXPECT_EQ(sent.ids, std::vector<std::string>{again ? "again" : "end"});
        if (!again)
            continue;
        // The boosters chosen in the offer start the new try and are paid by
        // its entry, in place of the last try's.
        EXPECT_EQ(sent.againBoosts, (std::vector<uint32_t>{1701, 1703}));
        ASSERT_TRUE(sent.againStart);
        const ZKIngamePlayerInfo* me = sent.againStart->FindPlayer(start.MyActorId);
        ASSERT_NE(me, nullptr);
        // Two entries mean that the chosen boosters replaced item 1702; had they been added to it,
        // there would be three.
        ASSERT_EQ(me->StartItems.size(), 2u);
        EXPECT_EQ(me->StartItems[0].ItemUID, 1701u);
        EXPECT_EQ(me->StartItems[1].ItemUID, 1703u);
    }
    EXPECT_EQ(retryLevels, (std::vector<int32_t>{6, 6}));

    bool closed = false;
    host->ShowClearPopup([&] { closed = true; });
    ASSERT_TRUE(cleared);
    cleared();
    EXPECT_TRUE(closed);
    // A popup that answers after the play has gone is dropped.
    host->ShowClearPopup([&] { closed = false; });
    // The stored callback now belongs to the second clear popup, which would set closed back to
    // false. It stays true only if the late answer is dropped.
    host.reset();
    cleared();
    EXPECT_TRUE(closed);
}

TEST_F(IngameResultNotice, ThePvpResultPopupShowsBothPlayersAndItsCloseLeaves)
{
    // The own player stands second in the list, so taking the first entry for "me" would swap the
    // two sides.
    start.MyActorId = 2;
    start.Players.resize(2);
    start.Players[0].ActorId = 1;
    start.Players[0].NickName = "Rival";
    start.Players[0].PortraitID = 2002;
    start.Players[0].Weapons = {{1502, 0}};
    start.Players[1].ActorId = 2;
    start.Players[1].NickName = "Myself";
    start.Players[1].PortraitID = 2001;
    start.Players[1].Weapons = {{1501, 0}, {1503, 0}};
    using Player = ZKIngameSceneParts::Factories::PvpPlayer;
    Player me, other;
    bool win = false;
    std::function<void()> close;
    int64_t change = 0;
    ZKIngameSceneParts::Get().PvpResultPopup =
        [&](bool isWin, int64_t scoreChange, const Player& m, const Player& o, std::function<void()> c)
    {
        win = isWin;
        change = scoreChange;
        me = m;
        other = o;
        close = std::move(c);
    };
    int left = 0;
    host->ShowPvpResultPopup(true, 31, [&] { ++left; });
    EXPECT_TRUE(boxes.empty()) << "no notice box";
    EXPECT_TRUE(win);
    EXPECT_EQ(change, 31) << "the result request's score change";
    EXPECT_EQ(me.Name, "Myself");
    EXPECT_EQ(me.PortraitID, 2001u);
    EXPECT_EQ(me.WeaponID, 1501u) << "the first weapon";
    EXPECT_EQ(other.Name, "Rival");
    EXPECT_EQ(other.WeaponID, 1502u);
    ASSERT_TRUE(close);
    EXPECT_EQ(left, 0);
    close();
    EXPECT_EQ(left, 1);
}
