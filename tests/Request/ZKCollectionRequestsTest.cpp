/*
 * Runs the collection handlers for equipping, changing albums, buying decorations and claiming
 * collection rewards against a small rule set with readable numbers. SetUp registers the handlers
 * with the world's processor and fills the account; a test then sends a request and checks both
 * the answer and the saved account. The rule set also keeps a log of the calls made to it, which
 * shows the order of side effects and that a refusal has none. Refusals are checked for leaving
 * the account as it was, and rewards for being rolled once.
 */
#include "ZKCollectionHandlers.h"
#include "ZKICollectionRules.h"
#include "ZKRequestShopTestRules.h"

#include "ZKSaveJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

// Albums 1 (sitting, decorations 11 and 12 at 5 and 7 stars) and 2
// (standing, decoration 21), in that order; costumes 101 (sit) and 102
// (stand), guitar 201 (sit), accessory 301 (sit); collection 7 pays drop 70.
struct TestCollectionRules final : ZKICollectionRules
{
    // Must point to the world's data before any star rule runs, since the star counts are read
    // from and written to the account through it.
    ZKLocalDataManager* data = nullptr;
    std::map<uint32_t, AvatarItem> items{{101, {ZKItemType::Costume, ZKAvatarStateType::Sit}},
                                         {102, {ZKItemType::Costume, ZKAvatarStateType::Stand}},
                                         {201, {ZKItemType::Guitar, ZKAvatarStateType::Sit}},
                                         {301, {ZKItemType::Accessory, ZKAvatarStateType::Sit}}};
    // An album's values are its table index, the avatar's pose, the number of decorations, the
    // drop paid on completion and the next album. Album 1 thus has 2 decorations, pays drop 60 and
    // leads to album 2; the 0 at the end of album 2 means that none follows.
    std::map<uint32_t, Album> albums{{1, {0, ZKAvatarStateType::Sit, 2, 60, 2}},
                                     {2, {1, ZKAvatarStateType::Stand, 1, 61, 0}}};
    // Keyed by album and decoration together, so a decoration asked for under the wrong album,
    // such as 21 under album 1, has no price and counts as unknown.
    std::map<std::pair<uint32_t, uint32_t>, int32_t> prices{{{1, 11}, 5}, {{1, 12}, 7}, {{2, 21}, 3}};
    std::vector<std::string> calls; // in order
    int64_t nextPost = 500;

    std::optional<AvatarItem> FindAvatarItem(uint32_t uid) const override
    {
        auto it = items.find(uid);
        return it == items.end() ? std::nullopt : std::optional<AvatarItem>(it->second);
    }
    std::optional<Album> FindAlbum(uint32_t uid) const override
    {
        auto it = albums.find(uid);
        return it == albums.end() ? std::nullopt : std::optional<Album>(it->second);
    }
    std::optional<int32_t> DecoPrice(uint32_t album, uint32_t deco) const override
    {
        auto it = prices.find({album, deco});
        return it == prices.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    // A result of 0 means the collection has no reward.
    uint32_t CollectionRewardID(uint32_t id) const override { return id == 7 ? 70 : 0; }
    // Stars are never taken from the total; what was spent is counted apart and the difference is
    // free. With 12 earned and 6 spent, 6 are free, and the result doesn't drop below 0 if more
    // was spent than earned.
    int32_t FreeDecoStars() const override
    {
        const auto& u = data->Account.UserData;
        return std::max(0, u.TotalDecoStarCount - u.AlbumDecoTotalUseStar);
    }
    // Changes the account as well as the log, so a second purchase in the same test sees fewer
    // free stars.
    void AddAlbumDecoUseStars(int32_t n) override
    {
        data->Account.UserData.AlbumDecoTotalUseStar += n;
        calls.push_back("stars " + std::to_string(n));
    }
    void AddAchievementProgress(ZKAchievementType type, int32_t n) override
    {
        calls.push_back("achievement " + std::to_string(static_cast<int>(type)) + " +" + std::to_string(n));
    }
    // The log keeps only the first value, which is enough to tell where the post falls among the
    // other calls. Ids count up from 500, so two posts never share one.
    ZKSNSServerItemPtr AddSNSPost(ZKSNSPostType type, int64_t v1, int64_t v2) override
    {
        calls.push_back("post " + std::to_string(v1));
        auto post = std::make_shared<ZKSNSServerItem>();
        *post = {nextPost++, static_cast<int32_t>(type), v1, v2, 0, 0, false};
        return post;
    }
};

class ZKCollectionRequestsTest : public ZKRequestFamilyTest<TestCollectionRules>
{
protected:
    void SetUp() override
    {
        ZKCollectionHandlers::Register(*world.processor, rules);
        // Drop 60 belongs to album 1 and drop 70 to collection 7. One pays gold and the other
        // chocolate, so a mixed-up drop shows in the wrong currency.
        world.grants.drops[60].GoldCount = 300;
        world.grants.drops[70].ChocolateCount = 9;
        auto& a = Account();
        a.UserData.CurrAlbumUID = 1;
        // Exactly the price of both decorations of album 1, 5 + 7 = 12. Buying both therefore also
        // shows that the last star can be spent.
        a.UserData.TotalDecoStarCount = 12;
        // Each album starts with its fitting costume on, 101 and 102, and with no guitar and no
        // accessory, which is written as 0.
        a.AlbumCollectionData.AddAlbum({1, 101, 0, 0, 1.0f, 0.0f, {}, {}});
        a.AlbumCollectionData.AddAlbum({2, 102, 0, 0, 1.0f, 0.0f, {}, {}});
        // The true sets the new mark, which equipping is expected to clear.
        for (uint32_t uid : {101u, 102u, 201u, 301u})
            a.AvatarData.AddItem(uid, true, 0);
        a.AvatarData.AddItem(202, true, 0); // owned, but no avatar item of the table
        a.AvatarCollectionData.AddItem(7);
        // The setup's own changes are settled first and the counter is zeroed after that, so a
        // test sees a clean dirty flag and counts only the syncs its requests cause.
        world.data->Update();
        world.syncs = 0;
    }
    // The response type follows from the request's Kind, so a test names the request alone. The
    // result can be empty, which is why the tests check it before reading it.
    template <class Req> auto Send(std::function<void(Req&)> fill)
    {
        auto q = std::make_shared<Req>();
        fill(*q);
        return world.Send<ZKResponseOfKind<Req::Kind>>(q);
    }
    template <class Req> auto Equip(uint32_t uid)
    {
        return Send<Req>([uid](Req& q) { q.ItemID = uid; });
    }
    auto BuyDeco(uint32_t album, uint32_t deco)
    {
        return Send<ZKBuyAlbumDecoRequest>(
            [&](auto& q)
            {
                q.AlbumID = album;
                q.DecoID = deco;
            });
    }
};

TEST_F(ZKCollectionRequestsTest, EquippingIsRefusedForEachReasonAndChangesNothing)
{
    using E = ZKEquipCharacterCostumeResponse::Error;
    struct Case
    {
        const char* name;
        ZKRequestKind kind;
        uint32_t uid;
        std::function<void(ZKLocalData_Account&)> setUp;
        E error;
    };
    // Removes every owned item, so a costume that is still worn on the album is no longer owned.
    const auto unowned = [](ZKLocalData_Account& a) { a.AvatarData.AvatarItemList.clear(); };
    // Each case breaks one condition. Costume 102 is owned but stands while album 1 sits; 201 fits
    // the pose but is a guitar; 202 is owned but unknown to the table; the last case erases the
    // first album record, which is the current one.
    const Case cases[] = {
        {"a costume not owned", ZKRequestKind::EquipCharacterCostume, 101, unowned, E::CantEquipable},
        {"the costume worn", ZKRequestKind::EquipCharacterCostume, 101, {}, E::AlreadyEquip},
        {"an owned costume of the standing avatar",
         ZKRequestKind::EquipCharacterCostume,
         102,
         {},
         E::CantEquipable},
        {"a guitar as a costume", ZKRequestKind::EquipCharacterCostume, 201, {}, E::CantEquipable},
        {"an item the table lacks", ZKRequestKind::EquipCharacterGuitar, 202, {}, E::CantEquipable},
        {"no record of the current album", ZKRequestKind::EquipCharacterGuitar, 201,
         [](ZKLocalData_Account& a)
         { a.AlbumCollectionData.AlbumList.erase(a.AlbumCollectionData.AlbumList.begin()); },
         E::CantEquipable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both answer with the same errors; read as the costume's.
        const auto r = Unchanged(c.setUp,
                                 [&]() -> std::pair<bool, int>
                                 {
                                     const auto answer = [](const auto& a) {
                                         // A missing answer becomes success with code -1, which
                                         // fails both checks below, so it can't pass for a
                                         // refusal.
                                         return a ? std::pair(a->IsSuccess, static_cast<int>(a->ErrorCode))
                                                  : std::pair(true, -1);
                                     };
                                     return c.kind == ZKRequestKind::EquipCharacterCostume
                                                ? answer(Equip<ZKEquipCharacterCostumeRequest>(c.uid))
                                                : answer(Equip<ZKEquipCharacterGuitarRequest>(c.uid));
                                 });
        EXPECT_FALSE(r.first);
        EXPECT_EQ(r.second, static_cast<int>(c.error));
    }
}

TEST_F(ZKCollectionRequestsTest, EquippingPutsTheItemOnTheCurrentAlbumAndClearsItsNewMark)
{
    const auto guitar = Equip<ZKEquipCharacterGuitarRequest>(201);
    ASSERT_TRUE(guitar && guitar->IsSuccess);
    EXPECT_EQ(guitar->ItemID, 201u);
    const auto accessory = Equip<ZKEquipCharacterAccessoryRequest>(301);
    ASSERT_TRUE(accessory && accessory->IsSuccess);
    // Read after both requests, so it also shows that putting on the accessory left the guitar in
    // place and that the costume from the setup is still worn.
    const ZKLocalAlbumData* album = Account().AlbumCollectionData.FindAlbum(1);
    EXPECT_EQ(album->EquipGuitarUID, 201u);
    EXPECT_EQ(album->EquipAccessoryUID, 301u);
    EXPECT_EQ(album->EquipCostumeUID, 101u);
    EXPECT_EQ(Account().AlbumCollectionData.FindAlbum(2)->EquipGuitarUID, 0u) << "only the current album";
    EXPECT_FALSE(Account().AvatarData.FindItem(201)->IsNew);
    // Costume 101 is worn from the setup and was never sent in a request, so its mark stays.
    EXPECT_TRUE(Account().AvatarData.FindItem(101)->IsNew);
    EXPECT_EQ(world.syncs, 2);
    // On the standing album the standing costume fits.
    Account().UserData.CurrAlbumUID = 2;
    // Album 2 already wears 102 from the setup. Without taking it off, the request would be
    // refused as already equipped and would say nothing about the pose.
    Account().AlbumCollectionData.FindAlbum(2)->EquipCostumeUID = 0;
    EXPECT_TRUE(Equip<ZKEquipCharacterCostumeRequest>(102)->IsSuccess);
}

TEST_F(ZKCollectionRequestsTest, ChangingTheAlbumSaysWhetherItMovesForward)
{
    struct Case
    {
        const char* name;
        uint32_t to;
        bool success, forward;
    };
    // The cases run in order on one account. The third moves from album 1 to 2, and the fourth
    // needs that, as it goes back from 2 to 1 and so isn't a forward move.
    const Case cases[] = {
        {"the current album", 1, false, false},
        {"an album the table lacks", 9, false, false},
        {"the next album", 2, true, true},
        {"back to the first", 1, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const uint32_t before = Account().UserData.CurrAlbumUID;
        // Clears the dirty flag left by the case before, so the check below speaks of this request
        // alone.
        world.data->Update();
        const auto r = Send<ZKChangeAlbumRequest>([&](auto& q) { q.AlbumUID = c.to; });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IsSuccess, c.success);
        EXPECT_EQ(Account().UserData.CurrAlbumUID, c.success ? c.to : before);
        EXPECT_EQ(world.data->IsAccountDirty(), c.success);
        if (c.success)
        {
            EXPECT_EQ(r->IsForward, c.forward);
            EXPECT_EQ(r->AlbumUID, c.to);
        }
        else
        {
            EXPECT_EQ(r->ErrorCode, ZKChangeAlbumResponse::Error::DataError);
        }
    }
}

TEST_F(ZKCollectionRequestsTest, ADecorationIsRefusedForEachReasonBeforeAnyStarIsSpent)
{
    using E = ZKBuyAlbumDecoResponse::Error;
    struct Case
    {
        const char* name;
        uint32_t album, deco;
        std::function<void(ZKLocalData_Account&)> setUp;
        E error;
    };
    // In the first case 12 - 6 = 6 stars are free and the price is 7, one short. In the second the
    // price of 3 could be paid, so the refusal comes from album 2 not being the current one.
    const Case cases[] = {
        {"too few stars", 1, 12, [](ZKLocalData_Account& a) { a.UserData.AlbumDecoTotalUseStar = 6; },
         E::IsNotEnoughStar},
        {"a decoration of another album than the current", 2, 21, {}, E::DataError},
        {"a decoration the album lacks", 1, 21, {}, E::DataError},
        {"no record of the album", 1, 11,
         [](ZKLocalData_Account& a)
         { a.AlbumCollectionData.AlbumList.erase(a.AlbumCollectionData.AlbumList.begin()); },
         E::DataError},
        {"bought already", 1, 11,
         [](ZKLocalData_Account& a) {
             a.AlbumCollectionData.FindAlbum(1)->AddDeco({11, 0, {}});
         },
         E::DataError},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto r = Unchanged(c.setUp, [&] { return BuyDeco(c.album, c.deco); });
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, c.error);
        // Neither stars, nor achievement progress, nor a post were asked for. The log isn't
        // cleared between cases, so it must stay empty through all of them.
        EXPECT_TRUE(rules.calls.empty());
    }
}

TEST_F(ZKCollectionRequestsTest, TheLastDecorationCompletesTheAlbumOnceWithItsRewardPostAndNextAlbum)
{
    // The first of two decorations, so the album isn't complete: no reward, no post, and 0 for the
    // next album.
    const auto first = BuyDeco(1, 11);
    ASSERT_TRUE(first && first->IsSuccess);
    EXPECT_FALSE(first->IsAlbumComplete);
    EXPECT_EQ(first->UseStar, 5);
    EXPECT_EQ(first->NextAlbumUID, 0u);
    EXPECT_FALSE(first->Reward);
    EXPECT_EQ(rules.calls, (std::vector<std::string>{"stars 5", "achievement 0 +1"}));

    // Emptied so that the next comparison shows the second purchase alone.
    rules.calls.clear();
    const auto last = BuyDeco(1, 12);
    ASSERT_TRUE(last && last->IsSuccess);
    EXPECT_TRUE(last->IsAlbumComplete);
    EXPECT_EQ(last->NextAlbumUID, 2u);
    ASSERT_TRUE(last->Reward);
    EXPECT_EQ(last->Reward->GoldChange, 300);
    EXPECT_EQ(world.grants.countedGold, 300);
    ASSERT_TRUE(last->NewSNSPost);
    EXPECT_EQ(last->NewSNSPost->TypeValue01, 0) << "the album's table index";
    // The post is made before the stars are spent and the progress is counted. A change to that
    // order in the handler fails here.
    EXPECT_EQ(rules.calls, (std::vector<std::string>{"post 0", "stars 7", "achievement 0 +1"}));
    EXPECT_EQ(Account().UserData.AlbumDecoTotalUseStar, 12);
    EXPECT_EQ(Account().AlbumCollectionData.FindAlbum(1)->DecoCount(), 2);
    EXPECT_EQ(last->DecoID, 12u);
    EXPECT_EQ(last->AlbumID, 1u);

    // The album is full: nothing more to buy, and no second reward.
    EXPECT_FALSE(BuyDeco(1, 12)->IsSuccess);
    // Drop 60 was rolled a single time over three purchases, the last of which was refused.
    EXPECT_EQ(world.grants.rolled, std::vector<uint32_t>{60});
}

TEST_F(ZKCollectionRequestsTest, AnAvatarCollectionRewardIsPaidOnceAndOnlyForACompletedCollection)
{
    const auto r = Send<ZKGetAvatarCollectionRewardRequest>([](auto& q) { q.CollectionID = 7; });
    ASSERT_TRUE(r && r->IsSuccess && r->Reward);
    EXPECT_EQ(r->CollectionID, 7u);
    EXPECT_EQ(r->Reward->ChocolateChange, 9);
    EXPECT_TRUE(Account().AvatarCollectionData.FindItem(7)->IsRewardComplete);
    // Collection 7 was paid just above and 8 was never completed, so both are refused, for
    // different reasons.
    for (uint32_t id : {7u, 8u})
    {
        SCOPED_TRACE(id);
        // The first payment changed the account, so its flag is cleared before the refusal is
        // checked for leaving it untouched.
        world.data->Update();
        const auto again = Send<ZKGetAvatarCollectionRewardRequest>([id](auto& q) { q.CollectionID = id; });
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->IsSuccess);
        EXPECT_FALSE(world.data->IsAccountDirty());
    }
    // Still the 9 from the first payment, which shows that neither later request paid anything.
    EXPECT_EQ(Account().UserData.Chocolate, 9);
}
} // namespace
