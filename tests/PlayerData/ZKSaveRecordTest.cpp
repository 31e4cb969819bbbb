/*
 * Checks the rules the save records keep in memory, without any JSON: currencies stop at 0 and the
 * int32_t maximum, ids in lists stay unique, lookups outside a list give null or 0, and the resets
 * keep or drop the right fields. The tests build records directly, some in states the Add methods
 * would refuse, such as a repeated id. They share no state.
 */
#include "ZKLocalData_Account.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ZKSaveRecord, CurrenciesStopAtTheirBoundsInsteadOfWrapping)
{
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    // A negative amount turns the operation round: adding -10 to 5 would give -5 and stops at 0.
    // Spending the int32_t minimum is the hardest case, as its negation does not fit 32 bits; the
    // result must still stop at Max.
    const struct
    {
        int32_t gold;
        void (ZKLocalUserData::*op)(int32_t);
        int32_t n;
        int32_t expected;
    } cases[] = {
        {30, &ZKLocalUserData::SpendGold, 50, 0},
        {30, &ZKLocalUserData::AddGold, 5, 35},
        {Max - 1, &ZKLocalUserData::AddGold, 10, Max},
        {5, &ZKLocalUserData::AddGold, -10, 0},
        {5, &ZKLocalUserData::SpendGold, std::numeric_limits<int32_t>::min(), Max},
    };
    for (const auto& c : cases)
    {
        ZKLocalUserData user;
        user.Gold = c.gold;
        (user.*c.op)(c.n);
        EXPECT_EQ(user.Gold, c.expected) << c.gold << " " << c.n;
    }
    ZKLocalUserData user;
    user.ContinueTicket = Max;
    user.AddContinueTicket(1);
    EXPECT_EQ(user.ContinueTicket, Max);
    user.SpendChocolate(1);
    EXPECT_EQ(user.Chocolate, 0);
}

TEST(ZKSaveRecord, ListOperationsKeepIdsUnique)
{
    ZKLocalMailData mail;
    EXPECT_EQ(mail.GetNextMailID(), 1);
    EXPECT_TRUE(mail.AddItem({5, 0, 0, 0, 0, "", false, {}}));
    EXPECT_TRUE(mail.AddItem({2, 0, 0, 0, 0, "", false, {}}));
    EXPECT_FALSE(mail.AddItem({5, 1, 0, 0, 9, "other", false, {}}));
    EXPECT_EQ(mail.MailCount(), 2);
    // The refused entry must not overwrite the one already held under its id.
    EXPECT_EQ(mail.FindItem(5)->Count, 0);
    // One above the largest id, 5, even though 2 was added last.
    EXPECT_EQ(mail.GetNextMailID(), 6);
    EXPECT_EQ(mail.GetItemAt(-1), nullptr);
    EXPECT_EQ(mail.GetItemAt(2), nullptr);
    EXPECT_TRUE(mail.RemoveItem(5));
    EXPECT_EQ(mail.GetItemAt(0)->ID, 2);

    // A save may hold a repeated id: Find sees the first, Remove takes the first.
    ZKLocalAvatarCollectionData collections;
    collections.AvatarCollectionItemList = {{7, false, {}}, {7, true, {}}};
    EXPECT_FALSE(collections.FindItem(7)->IsRewardComplete);
    EXPECT_TRUE(collections.RemoveItem(7));
    ASSERT_EQ(collections.AvatarCollectionItemCount(), 1);
    EXPECT_TRUE(collections.GetItemAt(0)->IsRewardComplete);

    ZKLocalMailData full;
    full.MailItemList = {{std::numeric_limits<int32_t>::max(), 0, 0, 0, 0, "", false, {}}};
    // One above the largest int32_t would overflow, so only a positive id is asked for.
    EXPECT_GT(full.GetNextMailID(), 0);
}

TEST(ZKSaveRecord, SnsIdsAndEmotionSlots)
{
    ZKLocalSNSData sns;
    EXPECT_EQ(sns.TakeNextUID(), 1);
    EXPECT_EQ(sns.NextUID, 2);
    // A stored 0 is not handed out: the count starts again from 1.
    sns.NextUID = 0;
    EXPECT_EQ(sns.TakeNextUID(), 1);
    EXPECT_EQ(sns.NextUID, 2);
    sns.Clear();
    EXPECT_EQ(sns.NextUID, 1);

    ZKLocalEmotionData emotions;
    emotions.EquipIDList = {11, 12};
    // Refused because 11 is already equipped, even though it is in this very slot. Index 2 is
    // refused next because setting does not lengthen the list.
    EXPECT_FALSE(emotions.SetEquipIDAt(0, 11));
    EXPECT_FALSE(emotions.SetEquipIDAt(2, 13));
    EXPECT_FALSE(emotions.SetEquipIDAt(-1, 13));
    EXPECT_TRUE(emotions.SetEquipIDAt(1, 13));
    EXPECT_EQ(emotions.GetEquipIDAt(1), 13u);
    EXPECT_EQ(emotions.GetEquipIDAt(2), 0u);
    EXPECT_TRUE(emotions.IsEquipped(13));
    auto copy = emotions.GetEquipIDList();
    // The list is handed out as a copy, so changing it leaves the record alone.
    copy[0] = 99;
    EXPECT_EQ(emotions.GetEquipIDAt(0), 11u);

    ZKLocalTutorialData tutorials;
    EXPECT_TRUE(tutorials.AddComplete(4));
    EXPECT_FALSE(tutorials.AddComplete(4));
    EXPECT_EQ(tutorials.GetCompleteIDAt(1), 0u);
    EXPECT_TRUE(tutorials.IsComplete(4));
}

TEST(ZKSaveRecord, ClearAndTheResetAfterABackendCopy)
{
    ZKLocalData_Account account;
    account.UserData.UserID = "x";
    account.PortraitData.EquipID = 3;
    account.OnlyClientData.QuestList = {{2, 120, 7, false, true, {}}};
    account.OnlyClientData.NeedSyncFromServer = true;
    account.OnlyClientData.LastTryStageLevel = 9;
    account.TutorialData.CompleteTutorialIDList = {1};
    // Keeps the quest list and the sync flag but drops the last tried stage and the completed
    // tutorials, whereas Clear returns everything to the defaults.
    account.ResetAfterServerData();
    EXPECT_EQ(account.OnlyClientData.QuestList.size(), 1u);
    EXPECT_TRUE(account.OnlyClientData.NeedSyncFromServer);
    EXPECT_EQ(account.OnlyClientData.LastTryStageLevel, 0);
    EXPECT_TRUE(account.TutorialData.CompleteTutorialIDList.empty());
    account.Clear();
    EXPECT_EQ(account, ZKLocalData_Account{});
    EXPECT_EQ(account.UserData.StarChestTicketSeasonRewardIndex, -1);

    ZKLocalQuestData quest{2, 120, 7, true, true, {}};
    quest.Reset();
    // Reset keeps the first two values, which say which quest this is, and clears the progress and
    // both flags.
    EXPECT_EQ(quest, (ZKLocalQuestData{2, 120, 0, false, false, {}}));
}
