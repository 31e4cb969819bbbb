/*
 * Builds the content tables in memory, one builder function per table, and hands each back as a
 * fresh unique_ptr, so a caller may change its copy freely. Two small templates do the row work:
 * one appends to a list, the other inserts into a keyed map, and both return a reference to the
 * new row for filling in. The tables are tied together by UID: shops, chests and daily rewards
 * name reward drops, drops name items, and fields name stages. Tests compare against these numbers
 * and against packaged files made from some of the builders, so a changed value must be followed
 * there as well.
 */
#pragma once

// Small, fully populated content tables shared by the content tests: every
// kind of every family appears once, with values away from the defaults.

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentTypes.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKFieldData.h"
#include "ZKItemData.h"
#include "ZKLoadingData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKSoundData.h"
#include "ZKStoryData.h"
#include "ZKTriPeaksData.h"
#include "ZKTutorialData.h"

#include <memory>

namespace ZKContentTestTables
{
// T is deduced from the list, so the row has exactly the list's element type; a derived row has to
// be pushed by hand. Each row sits on the heap behind its unique_ptr, so the returned reference
// survives later growth of the list, though not removal of the row.
template <class T> T& Add(std::vector<std::unique_ptr<T>>& list)
{
    list.push_back(std::make_unique<T>());
    return *list.back();
}

// T names the kind of row to create and must be given, while K and V are deduced. K is deduced
// from both the map and the key, so the literal has to match the map's key type exactly: 101u for
// an unsigned key, plain 1 for a signed one. The key is not copied into the row, so callers set
// UID themselves. The result of Insert is not looked at, so keys should be distinct within a
// table.
template <class T, class K, class V> T& Put(ZKTagMap<K, std::unique_ptr<V>>& map, K key)
{
    auto row = std::make_unique<T>();
    // Taken before the move, which hands over the pointer and leaves the object where it is, so
    // the reference still names the row once the map owns it.
    T& ref = *row;
    map.Insert(key, std::move(row));
    return ref;
}

// The keys run from 101 to 115 and equal the rows' UIDs. Several are named elsewhere: 101, 105 and
// 108 by the reward drops, 105 by the PvP matching rules and 108 by the initial gifts, so
// renumbering a row means following those uses.
inline std::unique_ptr<ZKItemCategory> Items()
{
    auto t = std::make_unique<ZKItemCategory>("ItemCategory");
    auto& costume = Put<ZKItemData_Costume>(t->Datas, 101u);
    costume.UID = 101;
    costume.NameUID = 0x1001;
    costume.AvatarStateType = ZKAvatarStateType::Stand;
    costume.UIOrderPoint = 7;
    costume.ClosetOrderPoint = 3;
    costume.ItemObjectPrefab = "Prefab/Avatar/Costume_101";
    auto& guitar = Put<ZKItemData_Guitar>(t->Datas, 102u);
    guitar.UID = 102;
    guitar.ItemObjectPrefab = "Prefab/Avatar/Guitar_102";
    auto& accessory = Put<ZKItemData_Accessory>(t->Datas, 103u);
    accessory.UID = 103;
    accessory.AvatarStateType = ZKAvatarStateType::Stand;
    accessory.EffectCalcType = ZKEffectCalcType::Multiply;
    accessory.EffectValue = 5;
    accessory.ItemObjectPrefab = "Prefab/Avatar/Acc_103";
    auto& music = Put<ZKItemData_Music>(t->Datas, 104u);
    music.UID = 104;
    // This is the key of the one row that Sounds() builds.
    music.SoundUID = 9001;
    auto& weapon = Put<ZKItemData_Weapon>(t->Datas, 105u);
    weapon.UID = 105;
    weapon.Grade = 2;
    weapon.SkillRefUIDList = {501, 502};
    weapon.CollectBlockCount = 12;
    weapon.FreeChargeTimeSec = 3600;
    auto& boost = Put<ZKItemData_Boost>(t->Datas, 106u);
    boost.UID = 106;
    boost.SkillRefUIDList = {601};
    auto& consume = Put<ZKItemData_Consume>(t->Datas, 107u);
    consume.UID = 107;
    consume.Grade = 1;
    consume.SkillRefUID = 701;
    auto& money = Put<ZKItemData_Money>(t->Datas, 108u);
    money.UID = 108;
    money.MoneyType = ZKMoneyType::Stamina;
    auto& event = Put<ZKItemData_Event>(t->Datas, 109u);
    event.UID = 109;
    event.EventItemType = ZKEventItemType::Infinite_Heart;
    event.Value01 = 30;
    Put<ZKItemData_Piece>(t->Datas, 110u).UID = 110;
    auto& tp = Put<ZKItemData_TripeaksConsume>(t->Datas, 111u);
    tp.UID = 111;
    // Points at the consumable row 107 above, so the reference stays within this table.
    tp.ConsumeRefUID = 107;
    auto& portrait = Put<ZKItemData_Portrait>(t->Datas, 112u);
    portrait.UID = 112;
    portrait.UIOrderPoint = 4;
    auto& emotion = Put<ZKItemData_Emotion>(t->Datas, 113u);
    emotion.UID = 113;
    emotion.UIOrderPoint = 9;
    auto& plain = Put<ZKItemData>(t->Datas, 114u);
    plain.UID = 114;
    plain.StackCount = 99;
    // A second money row, so a search by MoneyType has Stamina and Gold to tell apart rather than
    // a single candidate.
    auto& gold = Put<ZKItemData_Money>(t->Datas, 115u);
    gold.UID = 115;
    gold.MoneyType = ZKMoneyType::Gold;
    return t;
}

// Covers two shapes of drop: 201 holds groups of entries that name their item, and 202 holds a
// group of mixed entry kinds without item UIDs. UID 201 is the drop that shops, chests and
// achievements refer to.
inline std::unique_ptr<ZKRewardDropCategory> Rewards()
{
    auto t = std::make_unique<ZKRewardDropCategory>("RewardDropCategory");
    auto& assign = Put<ZKRewardDropAssign>(t->Datas, 201u);
    assign.UID = 201;
    assign.Description = "two groups";
    assign.DisplayNameUID = 0x2001;
    auto& g1 = Add(assign.Datas);
    auto& e1 = Add(g1.Datas);
    e1.ItemRefUID = 108;
    e1.Rate = 1.0f;
    e1.MinCount = 3;
    e1.MaxCount = 3;
    auto& e2 = Add(g1.Datas);
    e2.ItemRefUID = 101;
    e2.Rate = 2.5f;
    e2.MinCount = 1;
    e2.MaxCount = 2;
    e2.PaymentsType = ZKPaymentsType::Mail;
    auto& g2 = Add(assign.Datas);
    // Rate is not set on this entry, so it keeps the default, beside the explicit 1.0 and 2.5 of
    // the first group.
    auto& e3 = Add(g2.Datas);
    e3.ItemRefUID = 105;
    e3.MinCount = 1;
    e3.MaxCount = 1;
    auto& random = Put<ZKRewardDropRandom>(t->Datas, 202u);
    random.UID = 202;
    random.RepeatMin = 1;
    random.RepeatMax = 4;
    auto& rg = Add(random.Datas);
    // Built by hand because the list mixes entry types: Add would create the list's own element
    // type, and the consume fields would not exist on it.
    auto consumeEntry = std::make_unique<ZKRewardDropRandomItemConsume>();
    consumeEntry->Rate = 3.0f;
    consumeEntry->GradeRateList = {0.25f, 0.75f};
    consumeEntry->MinCount = 1;
    consumeEntry->MaxCount = 4;
    consumeEntry->CriRate = 0.1f;
    consumeEntry->CriMinCount = 5;
    consumeEntry->CriMaxCount = 9;
    rg.Datas.push_back(std::move(consumeEntry));
    auto moneyEntry = std::make_unique<ZKRewardDropRandomItemMoney>();
    moneyEntry->Rate = 1.0f;
    moneyEntry->GoldRate = 0.5f;
    moneyEntry->PaymentsType = ZKPaymentsType::Mail;
    rg.Datas.push_back(std::move(moneyEntry));
    // These three keep all their defaults, so what tells them apart after a round trip is their
    // type alone.
    rg.Datas.push_back(std::make_unique<ZKRewardDropRandomItemBuff>());
    rg.Datas.push_back(std::make_unique<ZKRewardDropRandomItemWeapon>());
    rg.Datas.push_back(std::make_unique<ZKRewardDropRandomItemPiece>());
    // The drops the other test tables name, so every reference resolves.
    for (uint32_t uid :
         {41u, 42u, 500u, 501u, 502u, 590u, 599u, 6100u, 6101u, 6102u, 6103u, 6200u, 6202u, 6203u})
        Put<ZKRewardDropAssign>(t->Datas, uid).UID = uid;
    return t;
}

// Shop 301 sells for listed price strings under store keys, while 302 sells for an in-game amount
// behind a score requirement, so both ways of pricing are filled in.
inline std::unique_ptr<ZKShopCategory> Shops()
{
    auto t = std::make_unique<ZKShopCategory>();
    t->ShopADIntervalTimeSecList = {60, 120};
    auto& inApp = Put<ZKShopData>(t->Datas, 301u);
    inApp.UID = 301;
    inApp.ShopType = ZKShopType::InApp;
    auto& offer = Add(inApp.ShopItemDatas);
    offer.UID = 3011;
    offer.ItemBuyType = ZKItemBuyType::Once;
    offer.InAppShopType = ZKInAppShopType::Bundle;
    offer.RewardID = 201;
    offer.ShopItemKeys = {"zk.bundle.small", "zk.bundle.small.ios"};
    offer.BuyPriceValueList = {"1.99"};
    offer.IsRecommand = true;
    auto& costumes = Put<ZKShopData>(t->Datas, 302u);
    costumes.UID = 302;
    costumes.ShopType = ZKShopType::Costume;
    auto& c1 = Add(costumes.ShopItemDatas);
    c1.UID = 3021;
    c1.ItemBuyPriceType = ZKBuyPriceType::Chocolate;
    c1.BuyPriceAmount = 250;
    c1.BuyNeedLevelType = ZKBuyNeedLevelType::BestPvpScore;
    c1.BuyNeedLevel = 1200;
    c1.IsUseable = false;
    // Shares the Costume type with 302 but has no items. A lookup by type therefore meets two
    // candidates, and their order and the empty list both matter.
    auto& second = Put<ZKShopData>(t->Datas, 303u);
    second.UID = 303;
    second.ShopType = ZKShopType::Costume;
    return t;
}

inline std::unique_ptr<ZKChestCategory> Chests()
{
    auto t = std::make_unique<ZKChestCategory>("ChestCategory");
    // Written through without being created first, so the category's constructor must already have
    // made this object.
    t->StarTicketChestData->UID = 400;
    t->StarTicketChestData->TicketSeasonRewardIDList = {41, 42};
    // One pair per chest, MaxStarCount and then MaxStarCount02. For i = 1 the loop gives UID 402,
    // the name "chest 1" and the counts 25 and 50. The pairs rise, so list order is also threshold
    // order.
    const int counts[][2] = {{10, 20}, {25, 50}, {45, 90}};
    for (uint32_t i = 0; i < 3; ++i)
    {
        auto& chest = Add(t->StarChestList);
        chest.UID = 401 + i;
        chest.NameForTool = "chest " + std::to_string(i);
        chest.MaxStarCount = counts[i][0];
        chest.MaxStarCount02 = counts[i][1];
        chest.NormalSeasonRewardIDList = {201};
    }
    Add(t->InstaExplainTextList).ExplainUID = 0x4001;
    return t;
}

// The three days name drops 500, 501 and 502, and the premium and alternative rewards name 590 and
// 599. Rewards() adds a bare row for each of these, so another day here needs another UID in that
// list.
inline std::unique_ptr<ZKDailyRewardCategory> DailyRewards()
{
    auto t = std::make_unique<ZKDailyRewardCategory>("DailyRewardCategory");
    for (uint32_t day = 0; day < 3; ++day)
    {
        auto& row = Add(t->RewardList);
        row.RewardID = 500 + day;
        row.Rate = 0.5f;
    }
    Add(t->PremiumTicketRewardList).RewardID = 590;
    t->AlternativeRewardID = 599;
    return t;
}

inline std::unique_ptr<ZKQuestCategory> Quests()
{
    auto t = std::make_unique<ZKQuestCategory>("QuestCategory");
    t->QuestStartStageLevel = 8;
    auto& q1 = Add(t->QuestList);
    q1.UID = 601;
    q1.GroupID = 1;
    q1.Rate = 2.0f;
    q1.ComplementType = ZKQuestComplementType::StageClear;
    // The second quest below sets nothing beyond UID and GroupID, so the pair shows a filled row
    // next to one that is almost all defaults.
    q1.CompleteValue01 = 3;
    auto& q2 = Add(t->QuestList);
    q2.UID = 602;
    q2.GroupID = 2;
    return t;
}

inline std::unique_ptr<ZKAchievementCategory> Achievements()
{
    auto t = std::make_unique<ZKAchievementCategory>();
    auto& a = Put<ZKAchievementData>(t->Datas, 701u);
    a.UID = 701;
    a.AchievementType = ZKAchievementType::PvpPlay;
    a.StartValue = 10;
    a.DefaultAddValue = 5;
    auto& reward = Add(a.AchievementRewardItemDatas);
    // Index is 2 although the entry sits at position 0, and the add-value entry below has 3. Code
    // that confuses the stored index with the list position gives a different answer.
    reward.Index = 2;
    reward.RewardID = 201;
    auto& add = Add(a.AchievementAddValueInfoDatas);
    add.Index = 3;
    add.AddValue = 20;
    Put<ZKAchievementData>(t->Datas, 702u).UID = 702;
    return t;
}

inline std::unique_ptr<ZKCollectionCategory> Collections()
{
    auto t = std::make_unique<ZKCollectionCategory>("CollectionCategory");
    // Group 1 lists level 2 before level 1, so table order is not level order, and Mail_Heart
    // appears in both groups. A lookup by group, by level or by effect therefore cannot succeed
    // merely by taking the first row.
    const struct
    {
        uint32_t uid;
        int group;
        int level;
        ZKCollectEffectType effect;
    } rows[] = {{801, 1, 2, ZKCollectEffectType::Mail_Heart},
                {802, 1, 1, ZKCollectEffectType::StageClear_Gold},
                {803, 2, 1, ZKCollectEffectType::Mail_Heart}};
    for (const auto& r : rows)
    {
        auto& c = Add(t->DataList);
        c.UID = r.uid;
        c.GroupID = r.group;
        c.Level = r.level;
        c.EffectType = r.effect;
        c.CollectItemIDList = {101, 102};
    }
    return t;
}

// The two albums differ in UID and avatar state and are otherwise alike. In each, decoration 2 has
// decoration 1 as its parent and also lists it as one to be opened first, so the parent must keep
// UID 1.
inline std::unique_ptr<ZKAlbumDataCategory> Albums()
{
    auto t = std::make_unique<ZKAlbumDataCategory>();
    for (uint32_t i = 0; i < 2; ++i)
    {
        auto& album = Add(t->AlbumDataList);
        album.UID = 901 + i;
        album.InstaExplainText->ExplainUID = 0x9001;
        album.UseAvatarStateType = i == 0 ? ZKAvatarStateType::Sit : ZKAvatarStateType::Stand;
        album.UseAvatarSkinType = ZKAvatarSkinType::Twist;
        album.AlbumScaleIngame = 0.75f;
        auto& top = Add(album.AlbumDecoDataList);
        top.UID = 1;
        Add(top.AlbumDecoItemDataList).PrefabPath = "Prefab/Album/Deco_1";
        auto& child = Add(album.AlbumDecoDataList);
        child.UID = 2;
        child.ParentUID = 1;
        child.PreOpenDecoIDList = {1};
        child.Price = 3;
    }
    return t;
}

// The normal fields are gapless: level 2 sits at position 1 with UID 1002 and stage 102, and is
// the one with infinite mode on. Levels start at 1 while positions start at 0.
inline std::unique_ptr<ZKFieldCategory> Fields()
{
    auto t = std::make_unique<ZKFieldCategory>("FieldCategory");
    auto& normal = Add(t->NormalFieldLists);
    for (int level = 1; level <= 3; ++level)
    {
        auto& f = Add(normal.FieldList);
        f.UID = 1000 + static_cast<uint32_t>(level);
        f.Level = level;
        f.StageMapUID = 100 + static_cast<uint32_t>(level);
        f.UseInfiniteMode = level == 2;
    }
    // Position 2 carries level 4: a gap the lookups must not paper over.
    const int pvpLevels[] = {1, 2, 4};
    // Level 4 gets UID 1104 and lands at position 2. A lookup that took position level - 1 would
    // return this row for level 3, which has no row at all, and would find nothing for level 4.
    for (int level : pvpLevels)
    {
        auto& f = Add(t->PVPFieldList);
        f.UID = 1100 + static_cast<uint32_t>(level);
        f.Level = level;
    }
    Add(t->MergeMatchFieldList).Level = 1;
    t->MMTutorialStageMapUID = 150;
    return t;
}

inline std::unique_ptr<ZKLoadingCategory> Loadings()
{
    auto t = std::make_unique<ZKLoadingCategory>("LoadingCategory");
    auto& group = Put<ZKLoadingGroupData>(t->Datas, 1);
    group.Name = "ingame";
    // Stage 0 appears on both sides of 105, so a search for either value must pass over rows that
    // do not match, and 0 has two matches. Those two rows are identical, prefab path
    // "Prefab/Loading/0" included.
    for (uint32_t stage : {0u, 105u, 0u})
    {
        auto& l = Add(group.LoadingDataList);
        l.TargetStageID = stage;
        l.LoadingPrefab = "Prefab/Loading/" + std::to_string(stage);
        l.RangeStartStageLevelList = {1};
        l.RangeEndStageLevelList = {10};
    }
    // A group without loading rows, so the case of a known key with nothing to choose from is
    // present too.
    Put<ZKLoadingGroupData>(t->Datas, 2).Name = "empty";
    Add(t->DefaultDescriptionList).LoadingDescriptionUID = 0x5001;
    return t;
}

inline std::unique_ptr<ZKStoryCategory> Stories()
{
    auto t = std::make_unique<ZKStoryCategory>("StoryCategory");
    auto& user = Put<ZKStoryUserData>(t->UserDataContainer, 1u);
    user.UID = 1;
    user.StoryUserType = ZKStoryUserType::Friend;
    auto& talk = Put<ZKStoryTalkData>(t->TalkDataContainer, 2u);
    talk.UID = 2;
    auto& talker = Add(talk.TalkerList);
    // Links to user row 1 above. Users and talks live in separate containers, so their UIDs need
    // not differ from each other.
    talker.TalkerLinkUID = 1;
    Add(talker.ContentsList).ImageSprite = "story_1";
    return t;
}

inline std::unique_ptr<ZKSoundCategory> Sounds()
{
    auto t = std::make_unique<ZKSoundCategory>("SoundCategory");
    auto& s = Put<ZKSoundData>(t->Datas, 9001u);
    s.UID = 9001;
    s.Name = "Lobby";
    s.SoundType = ZKSoundType::BGM;
    s.SoundClip = "Sound/BGM/Lobby";
    s.Volume = 0.8f;
    s.IsLoop = true;
    return t;
}

// Within each reward family the Normal, Hard and Super values differ, for example gold 10, 20 and
// 30, so reading the wrong difficulty shows up as a wrong number.
inline std::unique_ptr<ZKContentsCommonCategory> ContentsCommon()
{
    auto t = std::make_unique<ZKContentsCommonCategory>("ContentsCommonCategory");
    t->IngameClearRewardChocoNormal = 1;
    t->IngameClearRewardChocoHard = 2;
    t->IngameClearRewardChocoSuper = 3;
    t->IngameClearRewardGoldNormal = 10;
    t->IngameClearRewardGoldHard = 20;
    t->IngameClearRewardGoldSuper = 30;
    t->IngameClearRewardWatermeloneNormal = 4;
    t->IngameClearRewardWatermeloneHard = 5;
    t->IngameClearRewardWatermeloneSuper = 6;
    t->PiggyBankRewardGoldMulFactor_Normal = 2;
    t->PiggyBankRewardGoldMulFactor_Hard = 3;
    t->PiggyBankRewardGoldMulFactor_Super = 4;
    t->IngameClearStartRewardCountHard = 2;
    t->IngameClearStartRewardCountSuper = 3;
    t->IngameClearRewardGoldAdsMulFactor = 1.5f;
    t->MailLifeTimeSec = 86400;
    t->LadderRewardIDList = {201, 202};
    t->AdsBuyInduceShowClearLevelList = {5, 10, 20};
    t->LevelClear_InstaExplainText->ExplainUID = 0x6001;
    // Sparse ranks, so position and rank differ after the first row. For i = 1 the rank is 3, the
    // PvP reward is 6101 and the merge-match reward is 0. That zero is why Rewards() has 6200,
    // 6202 and 6203 but no 6201.
    const int ranks[] = {1, 3, 10, 100};
    for (int i = 0; i < 4; ++i)
    {
        auto& pvp = Add(t->PvpRankRewardDataList);
        pvp.Rank = ranks[i];
        pvp.RewardID = 6100 + static_cast<uint32_t>(i);
        auto& mm = Add(t->MMRankRewardDataList);
        mm.Rank = ranks[i];
        mm.RewardID = i == 1 ? 0 : 6200 + static_cast<uint32_t>(i);
    }
    // Lower bounds in rising order. The bot score of 1100 below falls between the second and
    // third, so it belongs to neither the first row nor the last. Field 1101 is the level 1 row of
    // the PvP fields.
    const int scores[] = {0, 1000, 1500};
    for (int s : scores)
    {
        auto& rule = Add(t->PvpMatchingRuleDataList);
        rule.StartScore = s;
        rule.PvpFieldList = {1101};
        rule.WeaponIDList = {105};
    }
    auto& bot = Add(t->PvpBattleBotDataList);
    bot.Name = "Bot";
    bot.Country = "KR";
    bot.Score = 1100;
    auto& rankBot = Add(t->MMRankBotDataList);
    rankBot.Count = 3;
    rankBot.MergeMatchBlockType = ZKMergeMatchBlockType::MergeMatchBlock12;
    auto& give = Add(t->InitGiveNormalItemDataList);
    give.ItemLinkUID = 108;
    give.Count = 5;
    Add(t->WeaponGotchaRewardDataList).Rate = 0.5f;
    return t;
}

// The stage for 1201 is compared byte for byte with a packaged file, so changing a value here
// means rewriting that fixture with ZK_UPDATE_FIXTURES set. The ratio 0.5 and size 5 are chosen to
// give 2.5, which tests the rounding.
inline std::unique_ptr<ZKTriPeaksStageData> TriPeaksStage(uint32_t uid)
{
    auto s = std::make_unique<ZKTriPeaksStageData>();
    s->UID = uid;
    s->RandomSeed = 77;
    s->SizeRatio = 0.5f;
    s->RegionSizeX = 5;
    s->CatMoveCount = 2;
    // Must come before the cards are touched: GetCard gives null for a cell outside the board.
    // Three by two leaves six cells, and the two changed below differ in both coordinates.
    s->BoardData->ResizeBoard(3, 2);
    s->BoardData->GetCard(1, 1)->CardNum = ZKTriPeaksCardNum::_K;
    s->BoardData->GetCard(0, 0)->CardTypeEx = ZKTriPeaksCardType::Gold;
    // Creates slot 0; without it the next line would have no card to write to. Tests later count
    // on exactly one slot card.
    s->BoardData->IncSlotCard();
    s->BoardData->GetSlotCard(0)->CardNum = ZKTriPeaksCardNum::_A;
    return s;
}

inline std::unique_ptr<ZKTriPeaksStageCategory> TriPeaksStages()
{
    auto t = std::make_unique<ZKTriPeaksStageCategory>("TriPeaksStageCategory");
    // The UID is passed twice, as the table key and as the stage's own UID, and the two must
    // agree. AddStage returns false for a key already present.
    t->AddStage(1201, TriPeaksStage(1201));
    t->MaxComboCount = 6;
    return t;
}

inline std::unique_ptr<ZKTriPeaksFieldCategory> TriPeaksFields()
{
    auto t = std::make_unique<ZKTriPeaksFieldCategory>("TriPeaksFieldCategory");
    for (int level = 1; level <= 2; ++level)
    {
        auto& f = Add(t->TriPeaksFieldList);
        f.UID = 1300 + static_cast<uint32_t>(level);
        f.Level = level;
        // Both levels share stage 1201, the one stage in the stage table, so these references
        // resolve.
        f.FirstStageMapUID = 1201;
        auto& link = Add(f.LinkStageMapList);
        link.StageMapUID = 1201;
        link.OpenLevel = level;
    }
    return t;
}

// The condition, operator and indicator objects are written through straight away, so the
// constructors of the tutorial and its step must have made them. The result has exactly one step,
// a number the file tests check.
inline std::unique_ptr<ZKTutorialData> Tutorial(uint32_t uid, ZKTutorialStartConditionType type,
                                                uint32_t stage)
{
    auto t = std::make_unique<ZKTutorialData>();
    t->UID = uid;
    t->Name = "tutorial " + std::to_string(uid);
    t->StartConditionData->TutorialStartConditionType = type;
    t->StartConditionData->Value1 = stage;
    auto& step = Add(t->SequenceDataList);
    step.Name = "swap";
    step.CompleteType = ZKTutorialCompleteType::SwapBlock;
    step.OperatorData->DialogUID = 0x7001;
    step.IndicatorData->TargetName = "Board";
    Add(step.FocusBlockList).CoordX = 3;
    Add(step.PrefabDataList).PrefabPath = "Prefab/Tutorial/Hand";
    Add(t->StartRewardDataList).TutorialStartRewardType = ZKTutorialStartRewardType::ConsumeItem;
    return t;
}

// Datas is a plain list here, so order counts: tests change Datas[0] as 1401 and Datas[1] as 1402.
// The two differ in condition kind, which lets a lookup that ignores the kind be told from one
// that filters on it.
inline std::unique_ptr<ZKTutorialCategory> Tutorials()
{
    auto t = std::make_unique<ZKTutorialCategory>("TutorialCategory");
    t->Datas.push_back(Tutorial(1401, ZKTutorialStartConditionType::IngameStageStart, 101));
    t->Datas.push_back(Tutorial(1402, ZKTutorialStartConditionType::EnterField, 102));
    return t;
}
} // namespace ZKContentTestTables
