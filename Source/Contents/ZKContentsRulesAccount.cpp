// Account set-up, the refresh at every login and the migration of saves
// written by older versions.

#include "ZKContentsRules.h"

#include "ZKContentsTables.h"
#include "ZKGameConstants.h"
#include "ZKMathUtil.h"
#include "ZKSavedIds.h"
#include "ZKTimeUtil.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

using namespace ZKContentsTables;

namespace
{
// Gives the item behind uid when the table knows it and it has the wanted type, else nullptr.
// Saved ids go through this check because an id can outlive its table entry or belong to an item
// of another type.
const ZKItemData* ItemOfType(uint32_t uid, ZKItemType type)
{
    const ZKItemData* item = Item(uid);
    return item && item->itemType() == type ? item : nullptr;
}

// Calls visit(item, count) for the entries of one initial-item list of the common table, chosen by
// a pointer to member so the lists share one loop. Without the common table nothing is visited,
// and an entry whose item is unknown is skipped, so visit can rely on a real item.
template <class Visit> void ForEachInit(std::vector<std::unique_ptr<ZKInitGiveItemData>> ZKContentsCommonCategory::*list,
                                        Visit visit)
{
    const ZKContentsCommonCategory* common = Common();
    if (!common)
        return;
    for (const auto& entry : (*common).*list)
        if (const ZKItemData* item = Item(entry->ItemLinkUID))
            visit(*item, entry->Count);
}

// Adds n to a stock in 64 bits and stores it within 0..INT32_MAX: 3 plus -5 gives 0 and not -2,
// and a nearly full count stays at INT32_MAX and does not wrap. A null count is ignored, so a
// lookup result can be passed in directly.
void AddCount(int32_t* count, int32_t n)
{
    if (count)
        *count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{*count} + n, 0, INT32_MAX));
}

// Starts the entry over with the given quest. QuestGroupID stays as it is, because RefreshQuests
// finds and refills entries by their group.
void ResetQuest(ZKLocalQuestData& quest, uint32_t questID)
{
    quest.DuringQuestID = questID;
    quest.QuestValue = 0;
    quest.IsComplete = false;
    quest.IsNewCanGetReward = false;
}

// Queues the decorations a held one needs first: its pre-open list, else
// its parent.
void QueuePrerequisites(const ZKAlbumDecoData& deco, std::deque<uint32_t>& queue)
{
    auto push = [&queue](uint32_t id)
    {
        // Id 0 means no prerequisite. The search keeps an id from waiting twice; one that was
        // already taken out may be queued again, and the caller then skips it because the record
        // holds it by that time.
        if (id != 0 && std::find(queue.begin(), queue.end(), id) == queue.end())
            queue.push_back(id);
    };
    if (!deco.PreOpenDecoIDList.empty())
        for (uint32_t id : deco.PreOpenDecoIDList)
            push(id);
    else
        push(deco.ParentUID);
}

// Equips the initial emotions while slots are free and adds them to the owned ones. It serves new
// accounts, the refresh at login and MendRepeatedEmotions, so it has to cope with slots that are
// partly or wholly filled.
void GiveInitEmotions(ZKLocalData_Account& a)
{
    ForEachInit(&ZKContentsCommonCategory::InitGiveEmotionItemDataList,
                [&a](const ZKItemData& item, int32_t)
                {
                    if (item.itemType() != ZKItemType::Emotion)
                        return;
                    // Each slot holds a different emotion: an initial one
                    // already equipped is not equipped a second time.
                    auto& slots = a.EmotionData.EquipIDList;
                    if (static_cast<int32_t>(slots.size()) < ZKGameConstants::MaxEmotionSlots &&
                        std::find(slots.begin(), slots.end(), item.UID) == slots.end())
                        slots.push_back(item.UID);
                    // Outside the slot test on purpose: an initial emotion is owned even when no
                    // slot was left for it.
                    a.EmotionData.AddItem(item.UID, false);
                });
}

// Older builds equipped the initial emotions again at every login, so their
// saves can hold one emotion in several slots: the first of each stays and
// the freed slots are filled as a new account's are. True when any changed.
bool MendRepeatedEmotions(ZKLocalData_Account& a)
{
    auto& slots = a.EmotionData.EquipIDList;
    std::vector<uint32_t> distinct;
    // Keeps the first of each uid in slot order: {5, 7, 5} becomes {5, 7}.
    for (uint32_t uid : slots)
        if (std::find(distinct.begin(), distinct.end(), uid) == distinct.end())
            distinct.push_back(uid);
    // Equal sizes mean nothing was dropped, so the caller has no reason to save.
    if (distinct.size() == slots.size())
        return false;
    // The shortened list must be in place before GiveInitEmotions runs, as that adds to the slots
    // only while their number is below MaxEmotionSlots.
    slots = std::move(distinct);
    GiveInitEmotions(a);
    return true;
}
} // namespace

// Builds the id from the letter n and the last ten digits of the milliseconds since the epoch:
// 1700000000123 gives n0000000123. A shorter number is used whole, since substr may only start
// inside the string.
std::string ZKContentsRules::MakeNewUserID()
{
    const int64_t ticks = DeviceClock().UtcNowTicks() - ZKTimeUtil::GetEpochTicks();
    const std::string ms = std::to_string(ticks / ZKDateTime::TicksPerMillisecond);
    return "n" + (ms.size() > 10 ? ms.substr(ms.size() - 10) : ms);
}

// Fills a cleared account in a fixed order: first the fields the gifts depend on, then the gifts,
// then the avatars of level 0. The closing Save is needed although some gifts save on their own,
// because gold, chocolate and the profile items do not.
void ZKContentsRules::InitNewAccount(const std::string& userID)
{
    // A new account starts from nothing, also when the debug console resets one.
    ZKLocalData_Account& a = Account();
    a.Clear();
    ZKLocalUserData& u = a.UserData;
    u.UserID = userID;
    u.CreateVersion = Context().BuildVersion;
    u.CreateVersionNumber = Context().BuildNumber;
    // A new account is already in the current layout, so MigrateDataVersion returns at once and
    // runs no step on it.
    u.DataVersionNumber = CurrentDataVersion;
    u.UseMapType = 0;
    // No hearts yet: the first ones are among the initial items.
    u.HeartModifyTimeSec = UnixNow();
    u.CurrAlbumUID = ZKGameConstants::Table.FirstAlbumUID;
    GiveInitNormalItems();
    GiveInitMusicItems();
    GiveInitProfileItems();
    UnlockChocoAvatarsAtLevel(0);
    Save();
}

// Hands out the normal initial items by type; types without a case are passed over. Counts are
// added to what is held, so a second run would give boosters, hearts and money again. That makes
// it a part of account creation and not of the login refresh.
void ZKContentsRules::GiveInitNormalItems()
{
    ForEachInit(&ZKContentsCommonCategory::InitGiveNormalItemDataList,
                [](const ZKItemData& item, int32_t count)
                {
                    ZKLocalData_Account& a = Account();
                    switch (item.itemType())
                    {
                    case ZKItemType::Costume:
                    case ZKItemType::Guitar:
                    case ZKItemType::Accessory:
                        // Goes straight to AvatarData and not through AddItem, which passes true
                        // where this passes false.
                        a.AvatarData.AddItem(item.UID, false, UnixNow());
                        break;
                    case ZKItemType::Boost:
                    case ZKItemType::Consume:
                        AddItem(item.UID, count);
                        break;
                    case ZKItemType::Money:
                        // The cast is unchecked and relies on the table rule that an item of type
                        // Money is a ZKItemData_Money.
                        switch (static_cast<const ZKItemData_Money&>(item).MoneyType)
                        {
                        case ZKMoneyType::Stamina:
                            // Hearts are kept as a point in time, so HeartModifyTimeSec must be
                            // set before this runs. InitNewAccount sets it to now, which stands
                            // for 0 hearts, and this moves it back by one interval per heart.
                            AddHearts(count);
                            break;
                        case ZKMoneyType::Chocolate:
                            AddChocolate(count);
                            break;
                        case ZKMoneyType::Gold:
                            // The false keeps the starting gold out of the AccumGold achievement.
                            AddGold(count, false);
                            break;
                        default:
                            break;
                        }
                        break;
                    default:
                        break;
                    }
                });
}

// Offers the initial music while the account holds fewer music items than the initial list has
// entries. With a list of 3, an account holding 2 goes through the whole list again, and one
// holding 3 is left alone.
void ZKContentsRules::GiveInitMusicItems()
{
    const ZKContentsCommonCategory* common = Common();
    if (!common || Account().MusicData.MusicItemCount() >= static_cast<int>(common->InitGiveMusicItemDataList.size()))
        return;
    ForEachInit(&ZKContentsCommonCategory::InitGiveMusicItemDataList,
                [](const ZKItemData& item, int32_t)
                {
                    // Music that has a way of its own to be obtained is not given here, even when
                    // the list names it.
                    if (item.itemType() == ZKItemType::Music && item.GetterOwnType() == ZKGetterOwnType::None)
                        Account().MusicData.AddItem(item.UID, false);
                });
}

// Runs for new accounts and again at login. A weapon or portrait is chosen only where the saved
// choice is 0, so a player's own choice stays, while a choice RepairSavedIDs cleared gets the
// first fitting entry of the initial list.
void ZKContentsRules::GiveInitProfileItems()
{
    ZKLocalData_Account& a = Account();
    ForEachInit(&ZKContentsCommonCategory::InitGiveWeaponItemDataList,
                [&a](const ZKItemData& item, int32_t count)
                {
                    if (item.itemType() != ZKItemType::Weapon)
                        return;
                    if (a.WeaponData.SelectWeaponID == 0)
                        a.WeaponData.SelectWeaponID = item.UID;
                    a.WeaponData.AddItem(item.UID, false, count);
                });
    ForEachInit(&ZKContentsCommonCategory::InitGivePortraitItemDataList,
                [&a](const ZKItemData& item, int32_t)
                {
                    if (item.itemType() != ZKItemType::Portrait)
                        return;
                    if (a.PortraitData.EquipID == 0)
                        a.PortraitData.EquipID = item.UID;
                    a.PortraitData.AddItem(item.UID, false);
                });
    GiveInitEmotions(a);
}

namespace
{
// Prefers the log supplied by the context. The fallback is a static, so what was reported in one
// call is still there in the next.
ZKSavedIdLog& UnknownIds()
{
    static ZKSavedIdLog own;
    ZKSavedIdLog* shared = ZKContentsRules::Context().UnknownIds;
    return shared ? *shared : own;
}
} // namespace

// Replaces saved choices that the tables no longer back. A check runs only when its table is
// loaded, as otherwise a missing table would make good choices look unknown and wipe them. Changes
// are gathered and saved once at the end.
void ZKContentsRules::RepairSavedIDs()
{
    ZKLocalData_Account& a = Account();
    bool changed = false;
    // An answer of 0 means there is no album to offer, and the saved id is then left untouched.
    if (const ZKAlbumDataCategory* albums = Albums())
        if (const uint32_t album = ZKSavedIds::Album(a.UserData.CurrAlbumUID, *albums, UnknownIds());
            album != 0 && album != a.UserData.CurrAlbumUID)
        {
            a.UserData.CurrAlbumUID = album;
            changed = true;
        }
    // A choice of 0 means no weapon is selected and needs no repair. Otherwise the answer is
    // stored whenever it differs from the saved id.
    if (const ZKItemCategory* items = Items(); items && a.WeaponData.SelectWeaponID != 0)
        if (const uint32_t weapon = ZKSavedIds::Weapon(a.WeaponData.SelectWeaponID, Common(), *items, UnknownIds());
            weapon != a.WeaponData.SelectWeaponID)
        {
            a.WeaponData.SelectWeaponID = weapon;
            changed = true;
        }
    // The initial profile items fill a choice that was cleared.
    if (Items() && a.PortraitData.EquipID != 0 && !ItemOfType(a.PortraitData.EquipID, ZKItemType::Portrait))
    {
        UnknownIds().ReportOnce("portrait", a.PortraitData.EquipID, "the initial portrait");
        a.PortraitData.EquipID = 0;
        changed = true;
    }
    // Held by reference, so that setting it to 0 below changes the account itself. A level of 0
    // means none is stored; any other must still have a normal field.
    int32_t& endless = a.OnlyClientData.InfiniteStageLevel;
    if (Fields() && endless != 0 && !GetNormalFieldByLevel(endless))
    {
        UnknownIds().ReportOnce("endless level", endless, "none");
        endless = 0;
        changed = true;
    }
    if (changed)
        Save();
}

// Brings a loaded save in line with the current tables. RepairSavedIDs must come before
// GiveInitProfileItems, which fills the choices the repair cleared. The result is true whatever
// the steps found.
bool ZKContentsRules::RefreshOnLogin()
{
    RepairSavedIDs();
    PruneTutorials();
    RefreshQuests();
    EnsureAchievementRecords();
    RefreshAlbumCollection();
    SyncAvatarCollections();
    RefreshMusicPlayList();
    // The repair is saved here because MendRepeatedEmotions only reports that it changed the
    // slots.
    if (MendRepeatedEmotions(Account()))
        Save();
    GiveInitProfileItems();
    return true;
}

// Forgets completed tutorials that the table no longer lists. Without the table the list is kept,
// as every entry would look outdated.
void ZKContentsRules::PruneTutorials()
{
    const ZKTutorialCategory* tutorials = Tutorials();
    if (!tutorials)
        return;
    auto& done = Account().TutorialData.CompleteTutorialIDList;
    // remove_if only moves the kept ids to the front and returns where they end; the erase below
    // is what shortens the list.
    const auto gone = std::remove_if(done.begin(), done.end(),
                                     [tutorials](uint32_t id) { return tutorials->GetDataByUID(id) == nullptr; });
    if (gone == done.end())
        return;
    done.erase(gone, done.end());
    Save();
}

// Draws one quest of the group, weighted by Rate. The result is 0 when there is no table, the
// group is empty or the draw gives no usable index, and callers store that 0 as "no quest".
uint32_t ZKContentsRules::PickQuestOfGroup(int32_t groupID)
{
    const ZKQuestCategory* quests = Quests();
    if (!quests)
        return 0;
    std::vector<const ZKQuestData*> group;
    // Runs parallel to group: weights[i] belongs to group[i], so the drawn index fits both. The
    // two must be filled together.
    std::vector<float> weights;
    for (const auto& q : quests->QuestList)
        if (q->GroupID == groupID)
        {
            group.push_back(q.get());
            weights.push_back(q->Rate);
        }
    if (group.empty())
        return 0;
    const int32_t index = ZKMathUtil::PickWeightedIndex(weights);
    if (index < 0 || index >= static_cast<int32_t>(group.size()))
        return 0;
    return group[static_cast<size_t>(index)]->UID;
}

// Keeps one entry per quest group. It drops entries of groups outside the range, adds missing
// ones, replaces quests that left the table and, once the period is over, draws new quests for all
// entries. The repairs run at any time, the redraw only after QuestEndTimeSec. The result is true
// on every path.
bool ZKContentsRules::RefreshQuests()
{
    const ZKQuestCategory* quests = Quests();
    auto& list = Account().OnlyClientData.QuestList;
    const int32_t lo = ZKGameConstants::Table.MinQuestGroupID;
    const int32_t hi = ZKGameConstants::Table.MaxQuestGroupID;
    const auto outside = std::remove_if(list.begin(), list.end(), [lo, hi](const ZKLocalQuestData& q)
                                        { return q.QuestGroupID < lo || q.QuestGroupID > hi; });
    if (outside != list.end())
    {
        list.erase(outside, list.end());
        Save();
    }
    // Both ends are included. The counter has 64 bits because a 32-bit one would overflow on the
    // last step if hi were INT32_MAX.
    for (int64_t wide = lo; wide <= hi; ++wide)
    {
        const auto group = static_cast<int32_t>(wide);
        // Looked up anew for each group, since the push_back below can move the entries and leave
        // older pointers dangling.
        ZKLocalQuestData* quest = Account().OnlyClientData.FindQuest(group);
        if (!quest)
        {
            ZKLocalQuestData fresh;
            fresh.QuestGroupID = group;
            fresh.DuringQuestID = PickQuestOfGroup(group);
            list.push_back(fresh);
            Save();
            continue;
        }
        // An entry with quest 0 waits for the next redraw, and without a quest table nothing can
        // be judged outdated.
        if (quest->DuringQuestID == 0 || !quests || quests->GetQuestDataByUID(group, quest->DuringQuestID))
            continue;
        // The quest left the table: a new one of the group takes its place,
        // a completed entry staying complete at the new quest's goal.
        const uint32_t next = PickQuestOfGroup(group);
        const ZKQuestData* data = quests->GetQuestDataByUID(group, next);
        // With a new goal of 20, a completed entry is set to 20 whatever it had counted, while an
        // unfinished one at 3 starts again from 0.
        if (quest->IsComplete)
            quest->QuestValue = data ? data->CompleteValue01 : 0;
        else
            ResetQuest(*quest, next);
        // Needed for the completed entry, which did not go through ResetQuest.
        quest->DuringQuestID = next;
        Save();
    }
    ZKLocalOnlyClientData& o = Account().OnlyClientData;
    if (LocalNow() < o.QuestEndTimeSec)
        return true;
    // Counted from now and not from the old end, so a player who was away for several periods gets
    // one redraw and not a series of them.
    o.QuestEndTimeSec = LocalNow() + SecondsUntilNext0900(0);
    for (ZKLocalQuestData& quest : o.QuestList)
        ResetQuest(quest, PickQuestOfGroup(quest.QuestGroupID));
    Save();
    return true;
}

// Gives each achievement in the table a saved record, leaving existing ones as they are. Records
// of achievements that left the table are not removed.
void ZKContentsRules::EnsureAchievementRecords()
{
    const ZKAchievementCategory* achievements = Achievements();
    if (!achievements)
        return;
    ZKLocalAchievementData& saved = Account().AchievementData;
    for (const auto& [uid, data] : achievements->Datas)
        if (!saved.FindItem(uid))
        {
            ZKLocalAchievementItemData entry;
            entry.AchievenemtUID = uid;
            saved.AchievementDataList.push_back(entry);
        }
}

// Works in two passes. The first goes through the table and adds missing albums and their free
// decorations. The second goes through the save: it removes decorations the table lacks, corrects
// item choices and adds prerequisites. The free decorations come first so that the second pass
// covers their prerequisites too.
void ZKContentsRules::RefreshAlbumCollection()
{
    const ZKAlbumDataCategory* albums = Albums();
    if (!albums)
        return;
    ZKLocalAlbumCollectionData& saved = Account().AlbumCollectionData;
    bool changed = false;
    for (const auto& album : albums->AlbumDataList)
    {
        if (!saved.HasAlbum(album->UID))
        {
            ZKLocalAlbumData record;
            record.ID = album->UID;
            saved.AddAlbum(std::move(record));
            changed = true;
        }
        // Fetched after the possible AddAlbum, so the pointer refers to the list as it is now, and
        // the album is sure to be looked up with its record added.
        ZKLocalAlbumData* record = saved.FindAlbum(album->UID);
        for (int32_t i = 0; i < album->FreeOpenDecoIDCount(); ++i)
        {
            const uint32_t id = album->GetFreeOpenDecoUIDAt(i);
            if (id != 0 && !record->HasDeco(id))
                changed |= record->AddDeco({id, 0, {}});
        }
    }
    for (ZKLocalAlbumData& record : saved.AlbumList)
    {
        // Null when the album left the table. Its decorations then all count as gone, which
        // empties the record but leaves the record itself in the list.
        const ZKAlbumData* album = albums->GetAlbumDataByUID(record.ID);
        // Removals and additions are put off until the loop over AlbumDecoList has ended, because
        // changing the list during the loop would invalidate its iterators.
        std::vector<uint32_t> gone;
        std::deque<uint32_t> queue;
        for (ZKLocalAlbumDecoData& deco : record.AlbumDecoList)
        {
            const ZKAlbumDecoData* data = album ? album->GetAlbumDecoByID(deco.ID) : nullptr;
            if (!data)
            {
                gone.push_back(deco.ID);
                continue;
            }
            // SelectItemOrder is an index into the decoration's items: with 3 items 0 to 2 are
            // valid, and a saved 3 goes back to 0.
            if (deco.SelectItemOrder < 0 ||
                deco.SelectItemOrder >= static_cast<int32_t>(data->AlbumDecoItemDataList.size()))
            {
                deco.SelectItemOrder = 0;
                changed = true;
            }
            QueuePrerequisites(*data, queue);
        }
        // Every held decoration ends up with what it needs first.
        while (!queue.empty())
        {
            // Follows chains to their start. If C is held, C needs B and B needs A, the queue
            // holds B first; adding B queues A, and A is added next.
            const uint32_t id = queue.front();
            queue.pop_front();
            // Also what ends the loop when decorations name each other, as one that is held queues
            // nothing more.
            if (record.HasDeco(id))
                continue;
            const ZKAlbumDecoData* data = album ? album->GetAlbumDecoByID(id) : nullptr;
            if (!data)
                continue;
            record.AddDeco({id, 0, {}});
            changed = true;
            QueuePrerequisites(*data, queue);
        }
        for (uint32_t id : gone)
            changed |= record.RemoveDeco(id);
    }
    if (changed)
        Save();
}

// Derives the completed collections from the avatar items held now, in both directions: a
// collection is recorded when its items are complete and dropped when one is lacking.
void ZKContentsRules::SyncAvatarCollections()
{
    const ZKCollectionCategory* collections = Collections();
    if (!collections)
        return;
    ZKLocalAvatarCollectionData& saved = Account().AvatarCollectionData;
    for (const auto& c : collections->DataList)
    {
        // all_of is true for an empty range, so a collection without items counts as complete.
        const bool complete = std::all_of(c->CollectItemIDList.begin(), c->CollectItemIDList.end(),
                                          [](uint32_t uid) { return HasAvatarItem(uid); });
        if (complete)
            saved.AddItem(c->UID);
        else
            saved.RemoveItem(c->UID);
    }
}

// Offers the initial music first, so that a list that has to be refilled can include it. Then it
// drops entries that are no longer music or not owned, and makes sure the current piece is one of
// the list.
void ZKContentsRules::RefreshMusicPlayList()
{
    GiveInitMusicItems();
    ZKLocalOnlyClientData& o = Account().OnlyClientData;
    auto& list = o.UseMusicItemIDList;
    list.erase(std::remove_if(list.begin(), list.end(), [](uint32_t uid)
                              { return !ItemOfType(uid, ZKItemType::Music) || !HasMusic(uid); }),
               list.end());
    // Refills only an empty list. As long as one piece of the player's selection is left, that
    // selection stands.
    if (list.empty())
        for (const auto& music : Account().MusicData.MusicItemList)
            if (ItemOfType(music.ID, ZKItemType::Music))
                list.push_back(music.ID);
    // front() below must not be called on an empty list.
    if (list.empty())
        return;
    if (o.CurrMusicItemID == 0 || std::find(list.begin(), list.end(), o.CurrMusicItemID) == list.end())
    {
        o.CurrMusicItemID = list.front();
        Save();
    }
}

// Adds an item to the part of the account its type belongs to. The count matters for weapons,
// boosters and consumables; the other types are simply owned. Unknown items are ignored.
void ZKContentsRules::AddItem(uint32_t itemUID, int32_t count)
{
    const ZKItemData* item = Item(itemUID);
    if (!item)
        return;
    ZKLocalData_Account& a = Account();
    switch (item->itemType())
    {
    case ZKItemType::Costume:
    case ZKItemType::Guitar:
    case ZKItemType::Accessory:
        a.AvatarData.AddItem(itemUID, true, UnixNow());
        break;
    case ZKItemType::Music:
        a.MusicData.AddItem(itemUID, true);
        break;
    case ZKItemType::Weapon:
        // A held weapon grows its count within the limits of AddCount, while a first one gets an
        // entry that starts at count.
        if (ZKLocalWeaponItemData* held = a.WeaponData.FindItem(itemUID))
            AddCount(&held->Count, count);
        else
            a.WeaponData.AddItem(itemUID, true, count);
        break;
    case ZKItemType::Portrait:
        a.PortraitData.AddItem(itemUID, true);
        break;
    case ZKItemType::Emotion:
        a.EmotionData.AddItem(itemUID, true);
        break;
    case ZKItemType::Boost:
        AddCount(BoosterCount(a.UserData, itemUID), count);
        break;
    case ZKItemType::Consume:
        AddCount(ConsumeCount(a.UserData, itemUID), count);
        break;
    default:
        // Money and other types are not handled here, so nothing changed and there is nothing to
        // save.
        return;
    }
    Save();
}

// ---- Migration ----

namespace
{
// Gives the accessory of completed album rewards to saves that finished the album earlier. An
// album is complete when the record has at least as many decorations as the table. Only the
// accessory is granted, as the rest of the reward is not looked at.
void GrantAlbumCompleteAccessories()
{
    const ZKAlbumDataCategory* albums = Albums();
    if (!albums)
        return;
    for (const ZKLocalAlbumData& record : ZKContentsRules::Account().AlbumCollectionData.AlbumList)
    {
        const ZKAlbumData* album = albums->GetAlbumDataByUID(record.ID);
        if (!album || record.DecoCount() < static_cast<int>(album->AlbumDecoDataList.size()))
            continue;
        if (const uint32_t accessory = FirstItemOfType(album->CompleteRewardUID, ZKItemType::Accessory))
            ZKContentsRules::AddItem(accessory, 1);
    }
}

// Gives the accessories that the star chests hold for one ticket season, index being the season's
// place in each chest's reward list. Chests() is used unchecked, so the caller must have made sure
// the table is there.
void GrantTicketAccessoriesAt(size_t index)
{
    const ZKChestCategory* chests = Chests();
    for (const auto& chest : chests->StarChestList)
        if (index < chest->TicketSeasonRewardIDList.size())
            if (const uint32_t accessory =
                    FirstItemOfType(chest->TicketSeasonRewardIDList[index], ZKItemType::Accessory))
                ZKContentsRules::AddItem(accessory, 1);
}

// Grants in two parts. Owning a season's costume from the ticket chest is taken as proof that the
// season was finished, so the accessories of all its chests are given. For the current season,
// which needs a ticket, only the chests reached so far count.
void GrantStarTicketSeasonAccessories()
{
    const ZKChestCategory* chests = Chests();
    if (!chests || !chests->StarTicketChestData)
        return;
    const auto& seasons = chests->StarTicketChestData->TicketSeasonRewardIDList;
    for (size_t i = 0; i < seasons.size(); ++i)
    {
        const uint32_t costume = FirstItemOfType(seasons[i], ZKItemType::Costume);
        if (costume != 0 && ZKContentsRules::HasAvatarItem(costume))
            GrantTicketAccessoriesAt(i);
    }
    const int32_t index = ZKContentsRules::GetStarChestTicketSeasonRewardIndex();
    if (!ZKContentsRules::HasStarChestTicket() || index < 0)
        return;
    const int32_t reached = ZKContentsRules::GetStarChestTicketReachedCount();
    const auto& list = chests->StarChestList;
    // Stops at whichever is smaller: with 4 reached, chests 0 to 3 are granted, and a reached
    // count beyond the list does not read past its end.
    for (int32_t c = 0; c < reached && c < static_cast<int32_t>(list.size()); ++c)
    {
        const auto& rewards = list[static_cast<size_t>(c)]->TicketSeasonRewardIDList;
        if (static_cast<size_t>(index) < rewards.size())
            if (const uint32_t accessory = FirstItemOfType(rewards[static_cast<size_t>(index)], ZKItemType::Accessory))
                ZKContentsRules::AddItem(accessory, 1);
    }
}

// A time of 0 means unset and becomes ten minutes from now; a time already set is kept.
void InitNextOpenTime(int64_t& next)
{
    if (next == 0)
        next = ZKContentsRules::LocalNow() + 600;
}

void BackfillAchievementProgress()
{
    const ZKAchievementCategory* achievements = Achievements();
    if (!achievements)
        return;
    for (ZKLocalAchievementItemData& entry : ZKContentsRules::Account().AchievementData.AchievementDataList)
    {
        // Leaves entries that already have a value, and those still at the first stage, for which
        // there is nothing to derive.
        if (entry.AccumUseValue >= 1 || entry.DuringIndex <= 0)
            continue;
        // Rebuilds the value from the stage reached: a start of 10, steps of 5 and index 3 give 10
        // + 3 * 5 = 25. The sum is made in 64 bits and then limited to the 32-bit field.
        if (const ZKAchievementData* data = achievements->GetByID(entry.AchievenemtUID))
            entry.AccumUseValue = static_cast<int32_t>(std::clamp<int64_t>(
                int64_t{data->StartValue} + int64_t{entry.DuringIndex} * data->DefaultAddValue, INT32_MIN,
                INT32_MAX));
    }
}

// Estimates how often the shop has opened from the best level. With an interval of 20 and level 65
// it is 65 / 20 - 1 = 2, and GetSaleShopNextOpenLevel then gives 60, a level already reached. At
// level 39 the estimate is 0 and the stored count stays.
void BackfillSaleShopOpenCount()
{
    ZKLocalUserData& u = ZKContentsRules::Account().UserData;
    const int32_t i = CommonValue([](const ZKContentsCommonCategory& c) { return c.SaleShopOpenLevelInterval; },
                                  int32_t{0});
    // Also keeps an interval of 0, the value used without the common table, from reaching the
    // division.
    if (i <= 0 || u.BestClearStageLevel < i)
        return;
    if (u.BestClearStageLevel / i - 1 > 0)
        u.SaleShopOpenCount = u.BestClearStageLevel / i - 1;
}

// Watermelone lies in UserData and not in SummerEventData, so it has to be reset separately.
void ResetSummerEventData()
{
    ZKLocalData_Account& a = ZKContentsRules::Account();
    a.UserData.Watermelone = 0;
    a.SummerEventData.Clear();
}
} // namespace

// Performs the one step that leads to the given version. Versions that need no work still have a
// case, because an unknown number returns false and makes the whole migration report failure. A
// raised CurrentDataVersion therefore needs a case here.
bool ZKContentsRules::RunMigrationStep(int32_t version)
{
    ZKLocalData_Account& a = Account();
    switch (version)
    {
    case 0:
    case 1:
        break;
    case 2:
        GrantAlbumCompleteAccessories();
        GrantStarTicketSeasonAccessories();
        InitNextOpenTime(a.PuzzleContentsData.NextOpenTimeSec);
        break;
    case 3:
        BackfillAchievementProgress();
        break;
    case 4:
        InitNextOpenTime(a.TriPeaksData.NextOpenTimeSec);
        BackfillSaleShopOpenCount();
        break;
    case 5:
    case 8:
    case 9:
        ResetSummerEventData();
        break;
    case 10:
        ResetSummerEventData();
        // The result is not needed, as MigrateDataVersion saves after its steps anyway.
        MendRepeatedEmotions(a);
        break;
    case 6:
        // Saves from before this version have no totals, so the best level stands in for both.
        a.UserData.TotalEnterStageCount = a.UserData.BestClearStageLevel;
        a.UserData.TotalClearStageCount = a.UserData.BestClearStageLevel;
        break;
    case 7:
        if (a.PvpData.TotalPlayCount > 2)
            a.OnlyClientData.PvpForceLoseRewardCount = 1;
        break;
    default:
        return false;
    }
    return true;
}

// Runs the steps after the saved version in rising order. A save with a newer version than
// CurrentDataVersion is set back to it without any step and reported as false; an equal one needs
// nothing.
bool ZKContentsRules::MigrateDataVersion()
{
    int32_t& v = Account().UserData.DataVersionNumber;
    if (v == CurrentDataVersion)
        return true;
    if (v > CurrentDataVersion)
    {
        v = CurrentDataVersion;
        Save();
        return false;
    }
    // A damaged negative version has no steps below 0 to run.
    bool ok = v >= -1;
    // A save at 4 runs 5 and up; one at -5 starts at 0, but the result is already false. The step
    // stands before "&& ok", so it runs even when an earlier one failed.
    for (int32_t step = std::max(v + 1, 0); step <= CurrentDataVersion; ++step)
        ok = RunMigrationStep(step) && ok;
    // Written after the last step, so saves made during the steps still carry the old number and
    // an interrupted migration starts over.
    Account().UserData.DataVersionNumber = CurrentDataVersion;
    Save();
    return ok;
}
