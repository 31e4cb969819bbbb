/*
 * Walks content tables and reports ids that name no record in the place they point to.
 * ZKCheckContentLinks builds a Target for items, reward drops and sounds and passes them to the
 * check functions, which fetch their source tables themselves and hand the link fields to a
 * Target. Album decorations are the exception, as they are looked up inside their own album. The
 * findings go to the one report the caller passes in. A table that is not loaded is passed over,
 * as source and as target, so load the tables before the run.
 */
#include "ZKContentLinkCheck.h"

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKCollectionData.h"
#include "ZKContentsCommonData.h"
#include "ZKDailyRewardData.h"
#include "ZKFieldData.h"
#include "ZKItemData.h"
#include "ZKQuestData.h"
#include "ZKRewardData.h"
#include "ZKShopData.h"
#include "ZKSoundData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagLinkReport.h"
#include "ZKTriPeaksData.h"

#include <string_view>

namespace
{
// One kind of target: its table when loaded, and what the report calls it.
template <class Table> class Target
{
public:
    // The table is fetched once, here, so a table loaded after the Target is built is not noticed.
    // The name is kept as a view and its text must outlive the Target, as a string literal does.
    Target(ZKTagLinkReport& report, std::string_view what)
        : m_report(report), m_table(ZKTagCategoryInstance<Table>::Get()), m_what(what)
    {
    }

    // Id 0 names nothing on purpose.
    void Check(const ZKTagData* from, std::string_view field, uint32_t id) const
    {
        // Without the table nothing can be judged, so the check stays silent instead of reporting
        // each id as dangling. With it loaded, id 0 passes, and id 700 is reported if Datas has no
        // 700.
        if (m_table && id != 0 && !m_table->Datas.Contains(id))
            m_report.Dangling(from, field, id, m_what);
    }
    void Check(const ZKTagData* from, std::string_view field, const std::vector<uint32_t>& ids) const
    {
        // Ids are judged one by one: for 5, 0, 9 with only 5 in the table, the single report is
        // for 9. An empty list reports nothing.
        for (uint32_t id : ids)
            Check(from, field, id);
    }

private:
    // Being a reference, it can still take findings from the const Check methods. The report must
    // outlive the Target.
    ZKTagLinkReport& m_report;
    const Table* m_table;
    std::string_view m_what;
};

using Items = Target<ZKItemCategory>;
using Drops = Target<ZKRewardDropCategory>;

void CheckItems(const Items& items, const Target<ZKSoundCategory>& sounds)
{
    const auto* table = ZKTagCategoryInstance<ZKItemCategory>::Get();
    if (!table)
        return;
    for (const auto& [uid, item] : table->Datas)
    {
        // The cast gives null for items of another type, so a sound id is looked for only on music
        // items.
        if (const auto* music = dynamic_cast<const ZKItemData_Music*>(item.get()))
            sounds.Check(music, "ZKItemData_Music.SoundUID", music->SoundUID);
        // This link leads back into the item table itself, so the source and the target are the
        // same table.
        if (const auto* tp = dynamic_cast<const ZKItemData_TripeaksConsume*>(item.get()))
            items.Check(tp, "ZKItemData_TripeaksConsume.ConsumeRefUID", tp->ConsumeRefUID);
    }
}

void CheckDrops(const Items& items)
{
    const auto* table = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    if (!table)
        return;
    // Only drops of the ZKRewardDropAssign type are opened. Their items sit two levels down, in
    // groups and then entries, and the entry is what the report names as the source.
    for (const auto& [uid, drop] : table->Datas)
        if (const auto* assign = dynamic_cast<const ZKRewardDropAssign*>(drop.get()))
            for (const auto& group : assign->Datas)
                for (const auto& entry : group->Datas)
                    items.Check(entry.get(), "ZKRewardDropAssignItem.ItemRefUID", entry->ItemRefUID);
}

void CheckEconomy(const Items& items, const Drops& drops)
{
    // Each source table in this function has its own test instead of an early return, so a missing
    // shop table does not keep the chests or quests from being checked.
    if (const auto* shops = ZKTagCategoryInstance<ZKShopCategory>::Get())
        for (const auto& [uid, shop] : shops->Datas)
            for (const auto& entry : shop->ShopItemDatas)
            {
                drops.Check(entry.get(), "ZKShopItemData.RewardID", entry->RewardID);
                drops.Check(entry.get(), "ZKShopItemData.AlternativeRewardID", entry->AlternativeRewardID);
            }
    if (const auto* chests = ZKTagCategoryInstance<ZKChestCategory>::Get())
    {
        // Shared by the star ticket chest and the star chests, so a new reward field on
        // ZKChestData needs adding only here.
        const auto checkChest = [&](const ZKChestData& chest)
        {
            drops.Check(&chest, "ZKChestData.NormalDefaultRewardID", chest.NormalDefaultRewardID);
            drops.Check(&chest, "ZKChestData.NormalSeasonRewardIDList", chest.NormalSeasonRewardIDList);
            drops.Check(&chest, "ZKChestData.TicketDefaultRewardID", chest.TicketDefaultRewardID);
            drops.Check(&chest, "ZKChestData.TicketSeasonRewardIDList", chest.TicketSeasonRewardIDList);
        };
        // The single chest may be absent, hence the test; the entries of StarChestList are
        // dereferenced without one.
        if (chests->StarTicketChestData)
            checkChest(*chests->StarTicketChestData);
        for (const auto& chest : chests->StarChestList)
            checkChest(*chest);
    }
    if (const auto* daily = ZKTagCategoryInstance<ZKDailyRewardCategory>::Get())
    {
        // This id sits on the table itself, not on a row, so the category is passed as the source.
        drops.Check(daily, "ZKDailyRewardCategory.AlternativeRewardID", daily->AlternativeRewardID);
        // Looping over pointers avoids copying the lists. The braces need all of them to have the
        // same type, so a list with another row type needs its own loop.
        for (const auto* list : {&daily->RewardList, &daily->SummerEventRewardList,
                                 &daily->HalloweenEventRewardList, &daily->PremiumTicketRewardList})
            for (const auto& row : *list)
            {
                drops.Check(row.get(), "ZKDailyRewardData.RewardID", row->RewardID);
                drops.Check(row.get(), "ZKDailyRewardData.AlternativeRewardID", row->AlternativeRewardID);
            }
    }
    if (const auto* quests = ZKTagCategoryInstance<ZKQuestCategory>::Get())
        for (const auto& quest : quests->QuestList)
            drops.Check(quest.get(), "ZKQuestData.RewardID", quest->RewardID);
    if (const auto* achievements = ZKTagCategoryInstance<ZKAchievementCategory>::Get())
        for (const auto& [uid, achievement] : achievements->Datas)
            for (const auto& reward : achievement->AchievementRewardItemDatas)
                drops.Check(reward.get(), "ZKAchievementRewardItemData.RewardID", reward->RewardID);
    if (const auto* collections = ZKTagCategoryInstance<ZKCollectionCategory>::Get())
        for (const auto& collection : collections->DataList)
        {
            // CompleteRewardUID names a reward drop, while the ids in CollectItemIDList below name
            // items, so the two fields need different targets.
            drops.Check(collection.get(), "ZKCollectionData.CompleteRewardUID",
                        collection->CompleteRewardUID);
            items.Check(collection.get(), "ZKCollectionData.CollectItemIDList",
                        collection->CollectItemIDList);
        }
}

void CheckAlbums(ZKTagLinkReport& report, const Drops& drops)
{
    const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
    if (!albums)
        return;
    for (const auto& album : albums->AlbumDataList)
    {
        drops.Check(album.get(), "ZKAlbumData.CompleteRewardUID", album->CompleteRewardUID);
        // Decorations are looked up in their own album, not in a table, so a Target does not fit
        // and the test for 0 is repeated here. If a decoration has ParentUID 3 and its album has
        // no decoration 3, that is reported even when another album has one.
        const auto checkDeco = [&](const ZKAlbumDecoData& deco, std::string_view field, uint32_t id)
        {
            if (id != 0 && !album->GetAlbumDecoByID(id))
                report.Dangling(&deco, field, id, "decoration of the album");
        };
        for (const auto& deco : album->AlbumDecoDataList)
        {
            checkDeco(*deco, "ZKAlbumDecoData.ParentUID", deco->ParentUID);
            for (uint32_t pre : deco->PreOpenDecoIDList)
                checkDeco(*deco, "ZKAlbumDecoData.PreOpenDecoIDList", pre);
        }
    }
}

void CheckFields(const Drops& drops)
{
    // Takes the list by reference because a vector of unique_ptr cannot be copied.
    const auto checkList = [&](const std::vector<std::unique_ptr<ZKFieldData>>& list)
    {
        for (const auto& field : list)
            drops.Check(field.get(), "ZKFieldData.RewardID", field->RewardID);
    };
    if (const auto* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get())
    {
        // These two hold lists of lists and need one more loop than the flat merge match and PVP
        // lists below.
        for (const auto* lists : {&fields->NormalFieldLists, &fields->PuzzleFieldLists})
            for (const auto& list : *lists)
                checkList(list->FieldList);
        checkList(fields->MergeMatchFieldList);
        checkList(fields->PVPFieldList);
    }
    // Tri peaks fields live in a table of their own, so they are checked even when the
    // ZKFieldCategory table is not loaded.
    if (const auto* tp = ZKTagCategoryInstance<ZKTriPeaksFieldCategory>::Get())
        for (const auto& field : tp->TriPeaksFieldList)
            drops.Check(field.get(), "ZKTriPeaksFieldData.RewardID", field->RewardID);
}

void CheckContentsCommon(const Items& items, const Drops& drops)
{
    const auto* c = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    if (!c)
        return;
    drops.Check(c, "ZKContentsCommonCategory.BeginUserRewardID", c->BeginUserRewardID);
    drops.Check(c, "ZKContentsCommonCategory.CollectionErrorRewardID", c->CollectionErrorRewardID);
    drops.Check(c, "ZKContentsCommonCategory.PuzzleContentsAlternativeRewardID",
                c->PuzzleContentsAlternativeRewardID);
    drops.Check(c, "ZKContentsCommonCategory.LadderRewardIDList", c->LadderRewardIDList);
    // Both lists hold the same row type and report under one field name, so the bracket passed as
    // the source is what tells them apart.
    for (const auto* list : {&c->MMRankRewardDataList, &c->PvpRankRewardDataList})
        for (const auto& bracket : *list)
            drops.Check(bracket.get(), "ZKMMRankRewardData.RewardID", bracket->RewardID);
    // The five starting item lists share a row type and the item table as target, so one loop
    // covers them.
    for (const auto* list :
         {&c->InitGiveNormalItemDataList, &c->InitGiveMusicItemDataList, &c->InitGiveWeaponItemDataList,
          &c->InitGivePortraitItemDataList, &c->InitGiveEmotionItemDataList})
        for (const auto& give : *list)
            items.Check(give.get(), "ZKInitGiveItemData.ItemLinkUID", give->ItemLinkUID);
    for (const auto& prize : c->WeaponGotchaRewardDataList)
        items.Check(prize.get(), "ZKWeaponGotchaRewardData.ItemLinkID", prize->ItemLinkID);
    for (const auto& bot : c->PvpBattleBotDataList)
    {
        // Portraits and weapons are both items here, so the two ids go to the same target. This
        // proves that the item exists, not that it is of the right kind.
        items.Check(bot.get(), "ZKPvpBattleBotData.PortraitID", bot->PortraitID);
        items.Check(bot.get(), "ZKPvpBattleBotData.WeaponID", bot->WeaponID);
    }
    for (const auto* list : {&c->PvpMatchingRuleDataList, &c->PvpMatchingRuleDataListG2})
        for (const auto& rule : *list)
            items.Check(rule.get(), "ZKPvpMatchingRuleData.WeaponIDList", rule->WeaponIDList);
}
} // namespace

// Adds to the report and returns nothing, so the caller reads the outcome from the report. The
// checks share no state but the report and the targets, so their order affects only the order of
// the findings.
void ZKCheckContentLinks(ZKTagLinkReport& report)
{
    const Items items(report, "item");
    const Drops drops(report, "reward drop");
    // The sound target is needed by this check alone, so it is a temporary that lives until the
    // call returns.
    CheckItems(items, Target<ZKSoundCategory>(report, "sound"));
    CheckDrops(items);
    CheckEconomy(items, drops);
    CheckAlbums(report, drops);
    CheckFields(drops);
    CheckContentsCommon(items, drops);
}
