// The PvP matching popup: the scripted bot's introduction, a person found
// through the room, the wait limit's AI opponent, giving up, and its picture.
#include "ZKInputHelper.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupSampleTables.h"
#include "ZKPopupTestItems.h"
#include "ZKPopup_PvpMatching.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Phase = ZKPopup_PvpMatching::Phase;

// The room the hooks stand for, and what the popup did with it.
struct FakeSession
{
    // The hooks read these fields each time they are called, so a test can change them while the
    // popup is open.
    bool connects = true;
    bool ready = false;
    // Set, it is the opponent and the popup does not connect; empty, the popup connects and looks
    // for a person.
    std::optional<ZKPvpMatchPlayer> bot;
    std::optional<ZKPvpMatchPlayer> ai;
    // The values start with name, rank, score, portrait uid and country code, as the card test
    // reads them back.
    ZKPvpMatchPlayer me{"Myself", 3, 0, 0, "kr", 0};
    ZKPvpMatchPlayer person{"Rival", 1, 1420, 0, "jp", 0};
    float waitLimit = 15.0f;
    std::vector<uint32_t> portraits;
    int connected = 0, settings = 0, left = 0;
    std::vector<std::string> toasts;

    void Install()
    {
        ZKPopup_PvpMatching::Services& s = ZKPopup_PvpMatching::Hooks();
        // Emptied first, so no hook of an earlier user is left. The new ones hold the session's
        // address, so the session must neither move nor go before they are cleared.
        s = {};
        s.Me = [this] { return me; };
        s.BattleBot = [this] { return bot; };
        // The comma counts the attempt first and then returns connects, so a failed attempt is
        // counted too.
        s.Connect = [this] { return ++connected, connects; };
        s.IsReadyForPlay = [this] { return ready; };
        s.SettingPvp = [this] { ++settings; };
        s.RoomOpponent = [this] { return person; };
        s.LeaveRoomAndDisconnect = [this] { ++left; };
        s.FindAIUser = [this] { return ai; };
        s.WaitLimitSec = [this] { return waitLimit; };
        s.PortraitItems = [this] { return portraits; };
    }
};

// The hooks over a fake session, on either kind of popup test.
template <class Base> class MatchingFixture : public Base
{
protected:
    MatchingFixture()
    {
        session.Install();
        ZKPopupOpener::SetToastSink({[] { return false; }, [this](const std::string& text, float, float)
                                     { session.toasts.push_back(text); }});
    }
    ~MatchingFixture() override
    {
        // The destructor body runs before the members go, so the hooks are cleared while the
        // session they point at still exists.
        ZKPopup_PvpMatching::Hooks() = {};
        ZKPopupOpener::SetToastSink({});
    }

    bool Open()
    {
        // The went list takes one entry for each handover to the play, an empty one when the
        // opponent is a person in the room; closed counts the other callback.
        return ZKPopup_PvpMatching::Open(
            [this](const std::optional<ZKPvpMatchPlayer>& o) { went.push_back(o); }, [this] { ++closed; });
    }
    ZKPopup_PvpMatching* Popup()
    {
        // Base depends on the template parameter, so its members need this-> and GetPopup needs
        // the word template to be taken as a template call.
        return this->popups.template GetPopup<ZKPopup_PvpMatching>(ZKPopupType::PvpMatching);
    }
    // Hides the picture fixture's Shown template, which takes a popup type, in the classes built
    // on this one.
    bool Shown() { return this->popups.IsPopupShown(ZKPopupType::PvpMatching); }
    void BackKey() { ZKInputHelper::Instance()->Dispatch(ZKInputEventType::Escape); }
    // Tenths of a second.
    void Tenths(int n) { this->Frames(n, 0.1); }

    FakeSession session;
    std::vector<std::optional<ZKPvpMatchPlayer>> went;
    int closed = 0;
};

// Adds no items and leaves session.portraits empty, which is enough for testing phases, sounds and
// callbacks.
class ZKPopupPvpMatchingTest : public MatchingFixture<ZKPopupTest>
{
};
// The strip pictures portraits drawn from the common atlas.
class ZKPopupPvpMatchingPictureTest : public MatchingFixture<ZKPopupPictureTest>
{
protected:
    ZKPopupPvpMatchingPictureTest()
    {
        const char* sprites[] = {"UI_Button_Green", "UI_Button_Red", "UI_Button_Blue", "UI_Button_Grey"};
        for (uint32_t i = 0; i < std::size(sprites); ++i)
        {
            items.Add(std::make_unique<ZKItemData>(), 2101 + i, sprites[i]);
            session.portraits.push_back(2101 + i);
        }
    }
    ZKPopupTestItems items;
};
// The shipped tables' rank brackets (ranks 1, 3, 10) and portraits the test's
// items picture.
class ZKPopupPvpMatchingCardTest : public MatchingFixture<ZKPopupTest>
{
protected:
    ZKPopupPvpMatchingCardTest()
    {
        items.Add(std::make_unique<ZKItemData>(), 2101, "UI_Button_Green");
        items.Add(std::make_unique<ZKItemData>(), 2102, "UI_Button_Red");
        items.Add(std::make_unique<ZKItemData>(), 2103, "UI_Panel");
    }
    static std::string SpriteOf(const engine::Handle<engine::ui::Sprite>& sprite)
    {
        const engine::ui::Sprite* s = sprite.Get();
        // A missing sprite and one that is switched off both read as (hidden).
        return s && s->GetObject().IsActiveSelf() ? s->GetSpriteName() : "(hidden)";
    }

    ZKPopupSampleTables tables;
    ZKPopupTestItems items;
};
} // namespace

TEST_F(ZKPopupPvpMatchingTest, TheFirstGamesBotIsIntroducedAfterThreeSecondsWithoutAConnection)
{
    session.bot = ZKPvpMatchPlayer{"Trainer", 0, 900, 0, "us", 20482};
    ASSERT_TRUE(Open());
    EXPECT_EQ(session.connected, 0);
    Tenths(28); // 2.8 s
    EXPECT_EQ(Popup()->GetPhase(), Phase::BotIntro);
    // 3.1 s in all, just past the three seconds of the introduction.
    Tenths(3);
    EXPECT_EQ(Popup()->GetPhase(), Phase::Centring);
    Tenths(30); // the centring and the opponent's 2 s
    ASSERT_EQ(went.size(), 1u);
    EXPECT_EQ(went[0], session.bot);
    EXPECT_EQ(closed, 0);
}

// The strip ticks for each portrait it brings round while it runs, whether a
// scripted bot or a person is coming; once matched it is quiet, and the
// opponent's card enters with its own sound, once.
TEST_F(ZKPopupPvpMatchingTest, TheRunningStripTicksAndTheOpponentEntersWithASound)
{
    struct Case
    {
        const char* name;
        bool bot;
    };
    for (const Case c : {Case{"a scripted bot", true}, Case{"a person", false}})
    {
        SCOPED_TRACE(c.name);
        session.bot =
            c.bot ? std::optional(ZKPvpMatchPlayer{"Trainer", 0, 900, 0, "us", 20482}) : std::nullopt;
        session.ready = false;
        ASSERT_TRUE(Open());
        ZKPopup_PvpMatching* popup = Popup();
        ASSERT_NE(popup, nullptr);
        // 2.5 s is short of the bot's 3 s introduction, so both kinds of opponent are still being
        // looked for.
        Tenths(25);
        const int ticks = popup->FindSoundsPlayed();
        EXPECT_GE(ticks, 2) << "portraits came round while looking";
        EXPECT_EQ(popup->FoundSoundsPlayed(), 0);
        session.ready = true;
        Tenths(10); // matched (the bot at 3 s), centred and shown
        EXPECT_EQ(popup->GetPhase(), Phase::ShowingOpponent);
        EXPECT_EQ(popup->FoundSoundsPlayed(), 1) << "the opponent's card came with its sound";
        // A bot is matched only at 3 s, half a second after the count was taken, and the strip may
        // tick once more in that time.
        EXPECT_LE(popup->FindSoundsPlayed(), ticks + 1) << "the strip fell quiet once matched";
        const int quiet = popup->FindSoundsPlayed();
        Tenths(25);
        EXPECT_EQ(popup->FindSoundsPlayed(), quiet);
        EXPECT_EQ(popup->FoundSoundsPlayed(), 1);
        ASSERT_EQ(went.size(), 1u);
        went.clear();
    }
}

TEST_F(ZKPopupPvpMatchingTest, GivingUpSilencesTheStrip)
{
    ASSERT_TRUE(Open());
    ZKPopup_PvpMatching* popup = Popup();
    ASSERT_NE(popup, nullptr);
    Tenths(15);
    const int ticks = popup->FindSoundsPlayed();
    EXPECT_GE(ticks, 1);
    popup->OnClickDisconnect();
    Tenths(20);
    EXPECT_EQ(popup->FindSoundsPlayed(), ticks);
    EXPECT_EQ(popup->FoundSoundsPlayed(), 0);
}

TEST_F(ZKPopupPvpMatchingTest, APersonInTheRoomIsPreparedAndConfirmedWithoutARecord)
{
    ASSERT_TRUE(Open());
    Tenths(5);
    EXPECT_EQ(session.connected, 1);
    EXPECT_EQ(Popup()->GetPhase(), Phase::Finding);
    session.ready = true;
    // The match is prepared as soon as the room is ready, but the card stays empty until the strip
    // has centred.
    Tenths(2);
    EXPECT_EQ(session.settings, 1);
    EXPECT_EQ(ZKPopupBuild::LabelText(Popup()->m_OtherName), "");
    Tenths(5);
    EXPECT_EQ(ZKPopupBuild::LabelText(Popup()->m_OtherName), "Rival") << "shown once centred";
    Tenths(30);
    ASSERT_EQ(went.size(), 1u);
    EXPECT_FALSE(went[0].has_value()) << "a person needs no opponent record";
    // The opponent is in this room, so the popup must not leave it on the way to the play.
    EXPECT_EQ(session.left, 0);
}

TEST_F(ZKPopupPvpMatchingTest, AtTheWaitLimitTheRoomIsLeftAndAnAIPlayerStandsIn)
{
    session.waitLimit = 1.0f;
    session.ai = ZKPvpMatchPlayer{"Ranked Bot", 40, 1650, 0, "fr", 20483};
    ASSERT_TRUE(Open());
    // 1.2 s, just past the limit of 1.0 s. The room has to be left by then, ahead of the handover
    // to the AI player.
    Tenths(12);
    EXPECT_EQ(session.left, 1);
    Tenths(30);
    ASSERT_EQ(went.size(), 1u);
    EXPECT_EQ(went[0], session.ai);
}

TEST_F(ZKPopupPvpMatchingTest, WithoutAnAIPlayerTheErrorBoxClosesThePopup)
{
    // No AI player is set, so passing the limit leaves the popup without an opponent; confirming
    // the box then closes it and nothing is handed over.
    session.waitLimit = 0.5f;
    ASSERT_TRUE(Open());
    Tenths(10);
    ASSERT_TRUE(popups.IsPopupShown(ZKPopupType::Common));
    auto* box = popups.GetPopup<ZKPopupObject>(ZKPopupType::Common);
    ASSERT_NE(box, nullptr);
    box->Confirm();
    Tenths(20);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(went.empty());
}

TEST_F(ZKPopupPvpMatchingTest, AFailedConnectShowsTheToastAndCloses)
{
    // Marks this text, so that the check below follows the text's number and not its wording.
    ZKPopupMarkedTexts texts({1189120});
    session.connects = false;
    EXPECT_TRUE(Open()) << "it opened; the toast says why it closed";
    Tenths(20);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(session.toasts, std::vector<std::string>{ZKPopupMarkedTexts::Marked(1189120)})
        << "the opener's connect-failed toast";
    EXPECT_TRUE(went.empty());
}

TEST_F(ZKPopupPvpMatchingTest, TheBackKeyGivesUpWhileLookingAndDoesNothingOnceMatched)
{
    ASSERT_TRUE(Open());
    Tenths(5);
    BackKey();
    Tenths(20);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(session.left, 1);
    EXPECT_TRUE(went.empty());

    // The same session runs a second time and its counters carry on: left must stay at 1, from the
    // first opening, while the match leads to the one handover.
    ASSERT_TRUE(Open());
    Tenths(5);
    session.ready = true;
    Tenths(2);
    BackKey();
    Tenths(2);
    EXPECT_TRUE(Shown()) << "matched: the key is taken and nothing happens";
    EXPECT_EQ(session.left, 1);
    Tenths(30);
    EXPECT_EQ(went.size(), 1u);
}

TEST_F(ZKPopupPvpMatchingTest, TheCloseButtonLeavesTheRoomAndCloses)
{
    ASSERT_TRUE(Open());
    Tenths(5);
    Popup()->OnClickDisconnect();
    Tenths(20);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(session.left, 1);
    EXPECT_EQ(closed, 1);
}

// Both cards show their player whichever way the opponent came: the name,
// the season's rank grade, the flag and the portrait, which is hidden for a
// portrait the tables do not picture.
TEST_F(ZKPopupPvpMatchingCardTest, EachCardShowsItsPlayersRankFlagAndPortraitForEveryKindOfOpponent)
{
    session.me = {"Dana", 3, 1320, 2101, "kr", 0};
    // Only the AI case waits this out: the bot needs no room and the person is ready after 0.5 s.
    session.waitLimit = 1.0f;
    enum class Kind
    {
        BattleBot,
        Person,
        AIPlayer
    };
    // A grade's bracket ends at its rank. With 1, 3 and 10 as the first ends, rank 1 is in the
    // first, 3 in the second and 7 in the third; rank 500 falls in the eighth. The capital JP
    // finds its flag just as the small letters do, and portrait 999 has no item, so it is hidden.
    const struct
    {
        Kind kind;
        ZKPvpMatchPlayer opponent;
        const char* grade;
        const char* flag;
        const char* portrait;
    } cases[] = {
        {Kind::BattleBot,
         {"Trainer", 500, 900, 2102, "us", 20482},
         "rankgrade_08",
         "United States of America",
         "UI_Button_Red"},
        {Kind::Person, {"Rival", 1, 1420, 2102, "JP", 0}, "rankgrade_01", "Japan", "UI_Button_Red"},
        {Kind::AIPlayer, {"Ranked Bot", 7, 1650, 999, "fr", 20483}, "rankgrade_03", "France", "(hidden)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.opponent.NickName);
        // Leftovers of the case before would pick the wrong opponent: a bot still set would be
        // taken ahead of a person or an AI player.
        session.bot.reset();
        session.ai.reset();
        session.ready = false;
        if (c.kind == Kind::BattleBot)
            session.bot = c.opponent;
        else if (c.kind == Kind::AIPlayer)
            session.ai = c.opponent;
        else
            session.person = c.opponent;
        ASSERT_TRUE(Open());
        ZKPopup_PvpMatching* popup = Popup();
        ASSERT_NE(popup, nullptr);
        // My own card is complete right after opening, before the test has run a single frame.
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_MyName), "Dana");
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_MyScore), "Score 1320");
        EXPECT_EQ(SpriteOf(popup->m_MyRankIcon), "rankgrade_02");
        EXPECT_EQ(SpriteOf(popup->m_MyFlag), "South Korea");
        EXPECT_EQ(SpriteOf(popup->m_MyPortrait), "UI_Button_Green");
        Tenths(5);
        session.ready = c.kind == Kind::Person;
        // The three kinds match at different times, so this steps by a tenth until the card is up,
        // at most 6 s, and the check after the loop catches a phase that did not come.
        for (int i = 0; i < 60 && popup->GetPhase() != Phase::ShowingOpponent; ++i)
            Tenths(1);
        ASSERT_EQ(popup->GetPhase(), Phase::ShowingOpponent);
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_OtherName), c.opponent.NickName);
        EXPECT_EQ(SpriteOf(popup->m_OtherRankIcon), c.grade);
        EXPECT_EQ(SpriteOf(popup->m_OtherFlag), c.flag);
        EXPECT_EQ(SpriteOf(popup->m_OtherPortrait), c.portrait);
        Tenths(30);
        EXPECT_FALSE(Shown());
    }
    EXPECT_EQ(went.size(), 3u);
}

// The strip's slots picture the table's portraits in table order; once
// matched the strip stops and glides the opponent's portrait to its middle,
// and the opponent's card follows 0.3 s after it arrives. A portrait with no
// slot of its own is not centred and the card follows at once.
TEST_F(ZKPopupPvpMatchingCardTest, TheStripPicturesThePortraitsAndCentresOnTheOpponents)
{
    // Four uids for eight slots: the first three have a picture, 2999 has no item, and the rest of
    // the strip stays hidden.
    session.portraits = {2101, 2102, 2103, 2999}; // 2999 has no picture
    const struct
    {
        uint32_t portrait;
        // Index in session.portraits, or -1 for a portrait that is not on the strip.
        int slot;
    } cases[] = {{2102, 1}, {2103, 2}, {999, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.portrait);
        session.bot = ZKPvpMatchPlayer{"Trainer", 500, 900, c.portrait, "us", 20482};
        ASSERT_TRUE(Open());
        ZKPopup_PvpMatching* popup = Popup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->m_StripPortraits.size(), static_cast<size_t>(ZKPopup_PvpMatching::StripSlots));
        std::vector<std::string> pictures;
        for (const auto& sprite : popup->m_StripPortraits)
            pictures.push_back(SpriteOf(sprite));
        EXPECT_EQ(pictures,
                  (std::vector<std::string>{"UI_Button_Green", "UI_Button_Red", "UI_Panel", "(hidden)",
                                            "(hidden)", "(hidden)", "(hidden)", "(hidden)"}));
        // Up to 4 s in tenths, which covers the bot's 3 s introduction and stops on the first step
        // of centring, before a glide can finish.
        for (int i = 0; i < 40 && popup->GetPhase() != Phase::Centring; ++i)
            Tenths(1);
        ASSERT_EQ(popup->GetPhase(), Phase::Centring);
        const auto slotY = [&](int slot)
        { return popup->m_Strip[static_cast<size_t>(slot)]->GetTransform().GetLocalPosition().y; };
        if (c.slot < 0)
        {
            EXPECT_FALSE(popup->IsSpringEnabled());
            const float before = slotY(0);
            Tenths(2);
            EXPECT_EQ(slotY(0), before) << "the strip stopped where it was";
        }
        else
        {
            EXPECT_TRUE(popup->IsSpringEnabled());
            // A slot already in the middle would pass the later check without any glide, so it has
            // to start away from 0.
            EXPECT_GT(std::abs(slotY(c.slot)), 1.0f) << "the strip ran on while looking";
            int frames = 0;
            for (; frames < 100 && popup->IsSpringEnabled(); ++frames)
                Tenths(1);
            EXPECT_GT(frames, 1) << "a glide, not a jump";
            ASSERT_FALSE(popup->IsSpringEnabled());
            EXPECT_NEAR(slotY(c.slot), 0.0f, 0.01f) << "the opponent's portrait in the middle";
            EXPECT_TRUE(popup->m_Strip[static_cast<size_t>(c.slot)]->IsActiveSelf());
            // 0.2 s of the 0.3 s wait, so the phase must not have moved on; the loop further down
            // allows up to 0.4 s more.
            Tenths(2);
            EXPECT_EQ(popup->GetPhase(), Phase::Centring) << "the card waits 0.3 s after the glide";
        }
        for (int i = 0; i < 4 && popup->GetPhase() == Phase::Centring; ++i)
            Tenths(1);
        EXPECT_EQ(popup->GetPhase(), Phase::ShowingOpponent);
        Tenths(30);
        EXPECT_FALSE(Shown());
    }
    EXPECT_EQ(went.size(), std::size(cases));
}

TEST(ZKPopupPvpMatchingCardName, LongNamesAreCutAtTwelveCharacters)
{
    EXPECT_EQ(ZKPopup_PvpMatching::CardName("ABCDEFGHIJKL"), "ABCDEFGHIJKL");
    EXPECT_EQ(ZKPopup_PvpMatching::CardName("ABCDEFGHIJKLM"), "ABCDEFGHIJKL...");
    // Thirteen Korean syllables, each three bytes in UTF-8: the limit counts characters, as a cut
    // at twelve bytes would leave only four of them.
    EXPECT_EQ(ZKPopup_PvpMatching::CardName("가나다라마바사아자차카타파"), "가나다라마바사아자차카타...");
}

// Looking for an opponent, then the opponent found
// (popup-shots/pvp-matching-finding.png, pvp-matching-found.png).
TEST_F(ZKPopupPvpMatchingPictureTest, TheMatchingPopupDrawsItsTwoLooks)
{
    ASSERT_TRUE(picture.IsReady());
    ASSERT_TRUE(Open());
    Tenths(8);
    Draw("pvp-matching-finding.png");
    // The person's portrait is 0, which is not on the strip, so there is no glide and 0.8 s is
    // enough for the card.
    session.ready = true;
    Tenths(8);
    Draw("pvp-matching-found.png");
}

// The strip stopped with the opponent's portrait in its middle, just before
// the opponent's card (popup-shots/pvp-matching-centred.png).
TEST_F(ZKPopupPvpMatchingPictureTest, TheStripStopsWithTheOpponentsPortraitInItsMiddle)
{
    ASSERT_TRUE(picture.IsReady());
    // 2103 is the third of the fixture's portraits, so slot 2 has to travel to the middle.
    session.bot = ZKPvpMatchPlayer{"Trainer", 500, 900, 2103, "us", 20482};
    ASSERT_TRUE(Open());
    for (int i = 0; i < 40 && Popup()->GetPhase() != Phase::Centring; ++i)
        Tenths(1);
    // Ends with the glide. The card follows 0.3 s later, so the picture is taken at once, and the
    // check below makes sure the card is still to come.
    for (int i = 0; i < 100 && Popup()->IsSpringEnabled(); ++i)
        Tenths(1);
    ASSERT_EQ(Popup()->GetPhase(), Phase::Centring);
    Draw("pvp-matching-centred.png");
}
