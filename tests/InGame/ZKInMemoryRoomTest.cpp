/*
 * Plays two devices against one shared room in a single process and checks what each client sees.
 * A turn is opened for an actor, that actor's client sends one command, and both clients read the
 * same command back from the room before they step to the next turn. Events such as emotions wait
 * until a client's UpdateNetworkState, which also counts the seconds a player is away.
 */
#include "ZKInMemoryRoom.h"
#include "ZKInMemoryRoomClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Turn is not filled in here, yet the command read back from the room is expected to carry the
// turn it was played in.
ZKPvpPacket_Command Swap(int32_t actor, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ZKPvpPacket_Command c;
    c.Type = ZKPvpCommandType::SwapSuccess;
    c.ActorID = actor;
    c.X1 = x1;
    c.Y1 = y1;
    c.X2 = x2;
    c.Y2 = y2;
    c.BoardCrc = 0xABCD;
    return c;
}

// Two devices in one process, each with its own client of one room.
class TwoDevices : public ::testing::Test
{
protected:
    // The room is declared before the two references because members are initialized in this
    // order. It has to exist before anyone joins, and "one" joins first, which makes it actor 1.
    ZKInMemoryRoom room;
    ZKInMemoryRoomClient& one;
    ZKInMemoryRoomClient& two;

    TwoDevices() : one(room.Join(Profile("one"))), two(room.Join(Profile("two"))) {}

    static ZKIngamePlayerInfo Profile(const char* name)
    {
        ZKIngamePlayerInfo p;
        p.NickName = name;
        return p;
    }

    // Both devices open the turn for the same actor, as their plays agree.
    void OpenOnBoth(int32_t actor)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(one.OpenTurn(actor).ok());
        ASSERT_TRUE(two.OpenTurn(actor).ok());
    }
    void NextTurnOnBoth()
    {
        one.IncCommandTurn();
        two.IncCommandTurn();
    }
};

TEST_F(TwoDevices, EveryCommandComesBackToBothDevicesForItsTurn)
{
    EXPECT_EQ(one.GetLocalActorNumber(), 1);
    EXPECT_EQ(two.GetLocalActorNumber(), 2);
    ASSERT_EQ(one.GetPlayerList().size(), 2u);
    EXPECT_EQ(one.GetPlayerList()[1].NickName, "two");

    std::vector<int32_t> turnsHeard;
    one.AddEventListener([&](const ZKRoomEvent& e) { turnsHeard.push_back(e.Number); });

    // Actor 2 moves twice in a row, so the turns need not alternate between the players.
    const ZKPvpPacket_Command moves[] = {Swap(1, 0, 0, 1, 0), Swap(2, 3, 3, 3, 4), Swap(2, 5, 5, 6, 5)};
    for (int32_t turn = 0; turn < 3; ++turn)
    {
        const ZKPvpPacket_Command& move = moves[turn];
        OpenOnBoth(move.ActorID);
        EXPECT_FALSE(one.GetCurrCommand().has_value()) << "nothing to execute before the move is made";
        // The move goes through the client of the actor it names, since a client may not send in
        // the other's name.
        ZKInMemoryRoomClient& mover = move.ActorID == 1 ? one : two;
        ASSERT_TRUE(mover.SendInputCommand(move).ok());
        auto atOne = one.GetCurrCommand();
        auto atTwo = two.GetCurrCommand();
        ASSERT_TRUE(atOne && atTwo);
        EXPECT_EQ(*atOne, *atTwo) << "the sender executes what the room holds, like the other side";
        EXPECT_EQ(atOne->Turn, turn);
        EXPECT_EQ(atOne->X2, move.X2);
        NextTurnOnBoth();
    }
    // The listener must have heard one event per turn, in order, once this update has run.
    one.UpdateNetworkState(0.016f);
    EXPECT_EQ(turnsHeard, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(TwoDevices, RefusesCommandsOutsideTheTurnRules)
{
    struct Case
    {
        const char* name;
        int32_t turnActor; // whose turn is opened; 0 leaves the turn unopened
        bool fillFirst;    // the turn's actor has already sent its command
        int32_t sender;    // whose client sends
        int32_t packetActor;
    };
    const Case cases[] = {
        {"not the sender's turn", 1, false, 2, 2},
        {"second command for a filled turn", 1, true, 1, 1},
        {"the other side into a filled turn", 1, true, 2, 2},
        {"turn never opened", 0, false, 1, 1},
        {"sent in the other actor's name", 1, false, 2, 1},
    };
    for (const Case& c : cases)
    {
        // Every case gets its own room, so a turn or command left by one row cannot decide the
        // next.
        ZKInMemoryRoom fresh;
        ZKInMemoryRoomClient& a = fresh.Join({});
        ZKInMemoryRoomClient& b = fresh.Join({});
        if (c.turnActor != 0)
        {
            ASSERT_TRUE(a.OpenTurn(c.turnActor).ok());
        }
        const ZKPvpPacket_Command first = Swap(c.turnActor, 1, 1, 2, 1);
        if (c.fillFirst)
        {
            ASSERT_TRUE((c.turnActor == 1 ? a : b).SendInputCommand(first).ok());
        }
        ZKInMemoryRoomClient& sender = c.sender == 1 ? a : b;
        // This swap starts at x 4 and the first one at x 1, so the X1 check below tells which of
        // them the room kept.
        EXPECT_FALSE(sender.SendInputCommand(Swap(c.packetActor, 4, 4, 4, 5)).ok()) << c.name;
        const auto held = a.GetCurrCommand();
        if (c.fillFirst)
        {
            ASSERT_TRUE(held.has_value()) << c.name;
            EXPECT_EQ(held->X1, 1) << c.name << ": the first command stands";
        }
        else
            EXPECT_FALSE(held.has_value()) << c.name;
    }
}

TEST_F(TwoDevices, DevicesThatDisagreeOnWhoseTurnItIsAreRefused)
{
    // The first device to open the turn settles its actor. The other is refused for actor 2, but
    // the refusal costs it nothing and it can still open the turn for actor 1.
    ASSERT_TRUE(one.OpenTurn(1).ok());
    EXPECT_FALSE(two.OpenTurn(2).ok());
    EXPECT_TRUE(two.OpenTurn(1).ok());
    EXPECT_FALSE(one.OpenTurn(3).ok()) << "actor 3 is no player of the room";

    room.Leave(2);
    EXPECT_FALSE(two.SendInputCommand(Swap(2, 0, 0, 0, 1)).ok()) << "a player who left sends nothing";
    EXPECT_TRUE(one.IsRoomWithoutOther());
    EXPECT_EQ(one.GetPlayerList().size(), 1u);
}

TEST_F(TwoDevices, EmotionsReachBothSidesOnTheirNextFrame)
{
    std::vector<std::string> heard;
    auto listen = [&](const char* who)
    {
        // The name is copied into the listener because the parameter is gone once listen returns,
        // while the heard list is shared by reference.
        return [&heard, who](const ZKRoomEvent& e)
        {
            // Kinds are checked first, since std::get throws when the packet holds another type.
            if (e.Kind == ZKRoomEventKind::Ev_UseEmotion)
            {
                const auto& p = std::get<ZKPvpPacket_Emotion>(e.Packet);
                heard.push_back(std::string(who) + ":" + std::to_string(p.ActorID) + "/" +
                                std::to_string(p.EmoID));
            }
        };
    };
    one.AddEventListener(listen("one"));
    const int32_t id = two.AddEventListener(listen("two"));
    EXPECT_TRUE(one.SendEmotion(1, 44));
    EXPECT_FALSE(one.SendEmotion(2, 45)) << "no emotion in the other player's name";
    EXPECT_TRUE(heard.empty()) << "shown only when the room echoes it";
    one.UpdateNetworkState(0.016f);
    two.UpdateNetworkState(0.016f);
    // The order follows the two update calls above: each client hands out its own events in its
    // own update.
    EXPECT_EQ(heard, (std::vector<std::string>{"one:1/44", "two:1/44"}));

    // With its listener removed, "two" hears nothing of its own emotion, so just one entry is
    // added to the two before.
    two.RemoveEventListener(id);
    EXPECT_TRUE(two.SendEmotion(2, 7));
    one.UpdateNetworkState(0.016f);
    two.UpdateNetworkState(0.016f);
    EXPECT_EQ(heard.back(), "one:2/7");
    EXPECT_EQ(heard.size(), 3u);
}

// With 28.5 seconds gone, 1.5 are left and show as 2; with 29.5 gone, 0.5 is left and shows as 0,
// so both halves go to the even number. At 45 the count stays at 0 instead of going negative. In
// these rows the loss is forced exactly where 0 is shown.
TEST_F(TwoDevices, AwayTimeCountsToThirtySecondsRoundedHalfToEven)
{
    struct Case
    {
        float seconds;
        int32_t remain;
        bool forced;
    };
    const Case cases[] = {
        {28.5f, 2, false}, {29.4f, 1, false}, {29.5f, 0, true}, {29.6f, 0, true}, {45.0f, 0, true}};
    for (const Case& c : cases)
    {
        ZKInMemoryRoom r;
        ZKInMemoryRoomClient& me = r.Join({});
        ZKInMemoryRoomClient& other = r.Join({});
        // One lost connection is seen from both ends: actor 1 counts it as its own absence and the
        // other client as its opponent's.
        r.SetConnected(1, false);
        EXPECT_TRUE(me.IsMeNotInRoom());
        EXPECT_TRUE(other.IsOtherInactive());
        EXPECT_FALSE(other.IsRoomWithoutOther()) << "a lost connection is not a player gone";
        // Both clients are given the same seconds, as each one counts in its own update.
        me.UpdateNetworkState(c.seconds);
        other.UpdateNetworkState(c.seconds);
        EXPECT_EQ(me.GetMyRemainInactiveTimeSec(), c.remain) << c.seconds;
        EXPECT_EQ(me.IsForceMyLose(), c.forced) << c.seconds;
        EXPECT_EQ(other.GetOtherRemainInactiveTimeSec(), c.remain) << c.seconds;
        EXPECT_EQ(other.IsForceOtherLose(), c.forced) << c.seconds;
        // The away count of the player who stayed connected is untouched at the full 30.
        EXPECT_EQ(other.GetMyRemainInactiveTimeSec(), 30);
    }
    // A draw is set on the room and both clients see it at once, without an update in between.
    room.SetDraw(true);
    EXPECT_TRUE(one.GetIsDraw() && two.GetIsDraw());
}
} // namespace
