/*
 * Checks that UI message records carry fixed ids, that ids map to names, and that the bus delivers
 * a record by its id. The ids are written out as numbers, so renumbering a kind fails a test.
 */
#include "ZKUIMessages.h"

#include "ZKIMessageReceiver.h"
#include "ZKMessageBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Compares both the id a default-built record reports and its compile-time Kind with one number,
// so the two cannot drift apart unnoticed.
template <class M> void ExpectId(int32_t id)
{
    const M message;
    EXPECT_EQ(message.GetId(), id);
    EXPECT_EQ(static_cast<int32_t>(M::Kind), id);
}

TEST(ZKUIMessages, EveryRecordFixesItsId)
{
    ExpectId<ZKEndStageUIMessage>(1);
    ExpectId<ZKTutorialSequenceMessage>(20);
    ExpectId<ZKGoldShopBuySuccessMessage>(22);
    ExpectId<ZKSelectFieldContentsMessage>(23);
    ExpectId<ZKForceShowSNSUIMessage>(24);
    ExpectId<ZKUpdateUIAllByRewardMessage>(25);
    ExpectId<ZKSkipTutorialMessage>(26);
    ExpectId<ZKMoveGuideStartIngameMessage>(28);
    ExpectId<ZKChangeAlbumMessage>(30);
    ExpectId<ZKCaptureAlbumMessage>(31);
    ExpectId<ZKChangeSNSImageMessage>(32);
    ExpectId<ZKBuyStarTicketByAvatarPreViewMessage>(33);
    ExpectId<ZKEnterPvpMessage>(34);
}

TEST(ZKUIMessages, IdsAndNamesFollowTheList)
{
    EXPECT_EQ(ZKMessageKindName(25), "UpdateUIAllByReward");
    EXPECT_EQ(ZKMessageKindName(50006), "CancelSimulateData");
    // An id without a kind gives an empty name, not an error.
    EXPECT_EQ(ZKMessageKindName(35), "");
    EXPECT_EQ(static_cast<int32_t>(ZKMessageKind::Tool), 50000);
}

// Two kinds on one receiver, told apart by the id alone; a record sent with
// no receiver for its id reaches nobody.
TEST(ZKUIMessages, OneReceiverTellsTwoKindsApartByTheId)
{
    struct Screen final : ZKIMessageReceiver
    {
        std::vector<int32_t> seen;
        bool albumForward = false;
        // Empty because the test registers the screen on the bus itself.
        void RegistReceiver(int32_t) override {}
        void UnregistReceiver(int32_t) override {}
        void OnMessageProc(const ZKUIMessage& m) override
        {
            seen.push_back(m.GetId());
            // The id is checked before the cast, since nothing else here tells which record type
            // arrived.
            if (m.GetId() == static_cast<int32_t>(ZKMessageKind::ChangeAlbum))
                albumForward = static_cast<const ZKChangeAlbumMessage&>(m).IsForward;
        }
    } screen;
    ZKMessageBus bus;
    bus.AddReceiver(static_cast<int32_t>(ZKMessageKind::EndStage), &screen);
    bus.AddReceiver(static_cast<int32_t>(ZKMessageKind::ChangeAlbum), &screen);
    auto album = std::make_shared<ZKChangeAlbumMessage>();
    album->IsForward = true;
    bus.Send(std::make_shared<ZKEndStageUIMessage>());
    bus.Send(album);
    // No receiver was added for this kind, so it must not show up in seen.
    bus.Send(std::make_shared<ZKSelectFieldContentsMessage>());
    bus.Flush();
    EXPECT_EQ(screen.seen, (std::vector<int32_t>{1, 30}));
    EXPECT_TRUE(screen.albumForward);
    // The bus was given the plain address of screen, so both registrations are taken back while it
    // still exists.
    bus.RemoveReceiver(static_cast<int32_t>(ZKMessageKind::EndStage), &screen);
    bus.RemoveReceiver(static_cast<int32_t>(ZKMessageKind::ChangeAlbum), &screen);
}
} // namespace
