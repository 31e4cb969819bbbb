/*
 * Fills the two service tables, ZKAlbumServices and ZKAvatarServices, with lambdas that reach the
 * running game's saves, queries, requests, popups, goods bar and character, so the album scene
 * calls plain functions instead of those systems. Register stores the sources first, then the
 * album entries, then the avatar entries, one of which copies an album entry. The lambdas look
 * their targets up on every call and fall back to null, zero, false or empty when a target is
 * absent. Unregister empties the sources, the static hooks and both tables.
 */
#include "ZKAlbumBoot.h"

#include "ZKAchievementData.h"
#include "ZKAlbumData.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKAlbumUIManager.h"
#include "ZKAnalytics.h"
#include "ZKAppEnvironment.h"
#include "ZKAvatarServices.h"
#include "ZKCharacterBoot.h"
#include "ZKCharacterRenderManager.h"
#include "ZKCollectionData.h"
#include "ZKContentsRules.h"
#include "ZKInputLocker.h"
#include "ZKItemData.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalDataQuery.h"
#include "ZKMessageSender.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_AlbumDecoComplete.h"
#include "ZKPopup_AvatarPreview.h"
#include "ZKPopup_Closet.h"
#include "ZKRequestSender.h"
#include "ZKSNSState.h"
#include "ZKScreenShot.h"
#include "ZKShopData.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMessages.h"
#include "ZKUserAlbumState.h"
#include "ZKUserDataRegistry.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace
{
// Shared by the lambdas below through Registry() and Query(). It holds functions, not pointers to
// the data, so each call sees what the game has at that moment. After Unregister both members are
// null and the lookups return null.
ZKAlbumBoot::Sources s_sources;
// Declared early because Register calls it, while its body stands in the second unnamed namespace
// further down.
void RegisterAvatarServices();

// Null when no source is set. A source may itself return null, so callers test the result rather
// than the source.
ZKUserDataRegistry* Registry()
{
    return s_sources.Registry ? s_sources.Registry() : nullptr;
}

const ZKLocalDataQuery* Query()
{
    return s_sources.Query ? s_sources.Query() : nullptr;
}

// Takes one screenshot of the given frame through a short-lived object. Returns null without a
// current world or when the shot fails; PostPhoto accepts that null and simply goes on, so a
// missing photo does not stop the album sequence.
std::shared_ptr<engine::Texture> Capture(const engine::Rect& frame)
{
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    engine::Object* holder = world->CreateObject("AlbumCapture");
    auto* shot = holder->AddComponent<ZKScreenShotComponent>();
    shot->SetFrame(frame);
    engine::Result<engine::Texture2D> taken = shot->ScreenShot();
    // The holder goes before the result is examined, so the failure path below does not leave an
    // "AlbumCapture" object in the world.
    world->DestroyImmediate(holder);
    if (!taken)
    {
        engine::Log::Warning("Album: the photo was not taken: " + taken.error().message + " (" +
                             std::to_string(frame.x) + ", " + std::to_string(frame.y) + ", " +
                             std::to_string(frame.width) + " x " + std::to_string(frame.height) + ")");
        ZKAnalytics::LogEvent("dev_CaptureException", {{"Version", ZKAppEnvironment::GetAppVersion()},
                                                       {"Message", taken.error().message}});
        return nullptr;
    }
    return std::make_shared<engine::Texture2D>(std::move(taken).value());
}
} // namespace

// Call before the album scene is set up: the scene treats an unset service as absent and skips
// that step. The order inside matters in one place, since RegisterAvatarServices copies
// BestClearLevel and so has to run after it is assigned.
void ZKAlbumBoot::Register(Sources sources)
{
    s_sources = sources;
    ZKAlbumServices& s = ZKAlbumServices::Get();
    // The result points into the player's album module and is null when the registry, the module
    // or the album is absent. ZKAlbumSceneManager then builds the room without pieces.
    s.FindAlbum = [](uint32_t uid) -> ZKAlbumItemState*
    {
        ZKUserDataRegistry* registry = Registry();
        auto* albums =
            registry ? registry->GetModule<ZKUserAlbumState>(ZKUserDataSlot::AlbumCollection) : nullptr;
        return albums ? albums->FindAlbum(uid) : nullptr;
    };
    // The owned pieces live in the save; the module the scene draws from is
    // filled from it whenever the room is set up, so a start shows them.
    s.SyncAlbums = []
    {
        ZKUserDataRegistry* registry = Registry();
        auto* albums =
            registry ? registry->GetModule<ZKUserAlbumState>(ZKUserDataSlot::AlbumCollection) : nullptr;
        ZKLocalDataManager* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        // Both ends are needed. With either one absent the module keeps what it had, rather than
        // being reset and left empty.
        if (!albums || !saves)
            return;
        // Flattens the nested save into one row for each piece: an album 3 holding pieces 10 and
        // 11 gives {3, 10, order} and {3, 11, order}. An album without pieces adds no row.
        std::vector<ZKOwnedDeco> owned;
        for (const ZKLocalAlbumData& album : saves->Account.AlbumCollectionData.AlbumList)
            for (const ZKLocalAlbumDecoData& deco : album.AlbumDecoList)
                owned.push_back({album.ID, deco.ID, deco.SelectItemOrder});
        // Reset comes before the rows are applied, so the module is filled from the current save
        // and not on top of an earlier one.
        albums->Reset();
        albums->ApplyOwnedDecos(owned);
    };
    s.AlbumStates = []
    {
        std::vector<ZKAlbumItemState*> out;
        ZKUserDataRegistry* registry = Registry();
        auto* albums =
            registry ? registry->GetModule<ZKUserAlbumState>(ZKUserDataSlot::AlbumCollection) : nullptr;
        // The null test sits in the loop condition, so a missing module gives an empty list.
        for (int32_t i = 0; albums && i < albums->GetCount(); ++i)
            out.push_back(albums->GetAlbumAt(i));
        return out;
    };
    s.ShowError = [] { ZKPopupOpener::ShowConfirmError(); };
    // Zero stands for no current album, in line with the scene, which also treats a zero uid as
    // none.
    s.CurrentAlbumUID = []
    {
        const ZKLocalDataQuery* query = Query();
        return query ? query->GetCurrentAlbumUID() : 0u;
    };
    s.FreeDecoStars = [] { return ZKContentsRules::GetFreeDecoStarCount(); };
    // Without a query this gives 0, and the scene allows dragging and zooming only above 0, so an
    // unloaded player gets a fixed room.
    s.BestClearLevel = []
    {
        const ZKLocalDataQuery* query = Query();
        return query ? query->GetBestClearStageLevel() : 0;
    };
    s.IsInputLocked = []
    {
        const ZKInputLocker* locker = ZKInputLocker::Instance();
        return locker && locker->IsLocking();
    };
    // Lock and unlock go through the same entry, told apart by the flag. A caller has to release
    // with the key it locked with; without a locker the call does nothing.
    s.DirectLock = [](const char* key, bool on)
    {
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            on ? locker->DirectLock(key) : locker->DirectUnLock(key);
    };
    s.LoadView = [](float& zoom, float& x) { ZKContentsRules::GetAlbumView(zoom, x); };
    // Stored and saved in the same call, so the view survives a restart. The scene calls this on
    // each drag step and each zoom step, not just at the end of a gesture.
    s.SaveView = [](float zoom, float x)
    {
        ZKContentsRules::SetAlbumView(zoom, x);
        ZKContentsRules::Save();
    };
    s.BuyDeco = [](uint32_t album, uint32_t deco, const ZKRequestCallback& cb)
    { ZKRequestSender::BuyAlbumDeco(album, deco, cb); };
    s.ChangeAlbum = [](uint32_t album, const ZKRequestCallback& cb)
    { ZKRequestSender::ChangeAlbum(album, cb); };
    s.OpenNoStar = [](ZKAlbumServices::Action onPlay)
    { ZKPopupOpener::OpenDecorateNoStar(std::move(onPlay)); };
    // Shows the completion rewards and reports through done once the popup ends. The scene's
    // next-album sequence waits on done, so each way out of this function has to reach it.
    s.OpenDecoComplete = [](const std::vector<ZKRewardEntry>& rewards, ZKAlbumServices::Action done)
    {
        auto args = std::make_shared<ZKAlbumDecoCompleteArgs>();
        args->RewardEntryList = rewards;
        // The same handler serves both of the popup's callbacks. It refreshes the goods bar before
        // done runs, so the sequence continues with the new amounts shown.
        const auto end = [done](ZKPopupArgs&)
        {
            ZKUIGoodsInfo::UpdateGoodsUIValues();
            if (done)
                done();
        };
        args->SetCallbacks(end, end);
        // A popup that did not open runs no callback, so done is called here instead; otherwise
        // the waiting sequence would never go on.
        if (!ZKPopupOpener::OpenPopup(args) && done)
            done();
    };
    s.CaptureScreen = &Capture;
    // Sends the photo as the album's post, then opens the post's popup. A missing photo and a
    // failed request both go straight to done, and on success done is handed to the popup. Here
    // done is called without a test, so callers must pass a real function.
    s.PostPhoto = [](std::shared_ptr<engine::Texture> photo, int32_t index, ZKAlbumServices::Action done)
    {
        if (!photo)
        {
            done();
            return;
        }
        ZKRequestSender::ChangeSNSImage(
            photo, ZKSNSPostType::AlbumDeco, index,
            [index, done](const ZKRequestRecordPtr& answer)
            {
                // The feed is looked up when the answer arrives, not when the request is sent,
                // because the popup needs the UID of the post as it stands after the upload.
                ZKUserDataRegistry* registry = Registry();
                auto* feed = registry ? registry->GetModule<ZKSNSState>(ZKUserDataSlot::SNS) : nullptr;
                const ZKSNSFeedItem* post = feed ? feed->FindItem(ZKSNSPostType::AlbumDeco, index) : nullptr;
                if (!answer || !answer->IsSuccess || !post)
                {
                    done();
                    return;
                }
                ZKPopupOpener::OpenSnsGetDirect(post->UID, false, done);
            });
    };
    // Gives 0 when the album table is not loaded, which is also a possible index, so the result
    // alone does not tell the two apart.
    s.AlbumIndex = [](uint32_t uid)
    {
        const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
        return albums ? albums->GetAlbumDataIndexByAlbumID(uid) : 0;
    };
    // Hiding pushes the goods bar's current type and showing pops it, so calls have to come in
    // pairs: a second true without a false between them leaves an extra entry on the stack.
    s.HideGoods = [](bool hide)
    {
        if (hide)
        {
            ZKUIGoodsInfo::PushCurrGoodsInfoType();
            ZKUIGoodsInfo::SetGoodsInfoType(ZKGoodsInfoType::AllHide);
        }
        else
            ZKUIGoodsInfo::PopLastGoodsInfoType();
    };
    s.StarsChanged = [] { ZKUIGoodsInfo::UpdateDecoStarUIValues(); };
    s.DressCharacter = [] { ZKCharacterBoot::DressFromSave(); };
    // The last star spent: the tutorial shows the way out of the album.
    s.NoStarsLeft = []
    {
        auto message = std::make_shared<ZKStartUITutorialMessage>();
        message->Trigger = ZKTutorialStartConditionType::AlbumExitButtonTutorial;
        ZKMessageSender::SendAndFlush(message);
    };
    // The completion rewards fly from their pictures into the goods bar.
    ZKPopup_AlbumDecoComplete::FlyGoods = [](uint32_t item, int32_t count, engine::Vector3 from)
    { ZKUIGoodsInfo::PlayGoodsDirect(item, count, from, nullptr); };
    RegisterAvatarServices();
    // Every play shows the album's room behind it. The card game's room is
    // laid out as in the lobby, so it stands at its screen's middle rather
    // than at the heroine's corner.
    ZKAlbumUIManager::SetRoom(
        [](engine::Object& albumParent, uint32_t album, ZKAlbumUIManager::Mode mode)
        {
            using Mode = ZKAlbumUIManager::Mode;
            if (mode == Mode::None)
                return;
            // The room goes under the parent of albumParent here; if there is no parent,
            // albumParent itself is used.
            if (mode == Mode::IngameTripeaks)
            {
                engine::Object* screen = albumParent.GetParent();
                ZKAlbumSceneManager::SetUpIngameRoom(screen ? *screen : albumParent, album,
                                                     ZKAlbumSceneMode::IngameTripeaks);
                return;
            }
            // Pvp is the one mode named here. Whatever else gets this far is set up as a match-3
            // room.
            ZKAlbumSceneManager::SetUpIngameRoom(albumParent, album,
                                                 mode == Mode::IngamePvp ? ZKAlbumSceneMode::IngamePvp
                                                                         : ZKAlbumSceneMode::IngameMatch3);
        });
    s.SmileCharacter = []
    {
        if (ZKCharacterRenderManager* manager = ZKCharacterBoot::GetManager())
            manager->PlaySmile();
    };
}

namespace
{
// The avatar half of Register. Lookups into the item, shop, collection, album and achievement
// tables return null or an empty string when the table is not loaded, and query-based answers fall
// back to false or a default.
void RegisterAvatarServices()
{
    ZKAvatarServices& a = ZKAvatarServices::Get();
    a.FindItem = [](uint32_t uid) -> const ZKItemData*
    {
        const auto* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
        return items ? items->GetItemByUID(uid) : nullptr;
    };
    a.ItemsOfType = [](ZKItemType type)
    {
        std::vector<ZKItemData*> list;
        if (const auto* items = ZKTagCategoryInstance<ZKItemCategory>::Get())
            items->GetItemListByType(type, list);
        // A vector of ZKItemData* does not convert to a vector of const ZKItemData*, so the
        // pointers are copied into a new list. The items themselves are not copied.
        return std::vector<const ZKItemData*>(list.begin(), list.end());
    };
    a.FindShopItem = [](uint32_t uid) -> const ZKShopItemData*
    {
        const auto* shops = ZKTagCategoryInstance<ZKShopCategory>::Get();
        return shops ? shops->GetShopItemDataByItemUID(uid) : nullptr;
    };
    a.Owns = [](uint32_t uid) { return ZKContentsRules::HasAvatarItem(uid); };
    a.Buyable = [](const ZKItemData& item)
    {
        const ZKLocalDataQuery* query = Query();
        return query && query->IsShopAvatarBuyable(&item);
    };
    a.IsStarChestReward = [](uint32_t uid)
    {
        const ZKLocalDataQuery* query = Query();
        return query && query->IsStarChestRewardItem(uid);
    };
    a.IsEquipped = [](uint32_t uid) { return ZKContentsRules::IsEquippedInCurrentAlbum(uid); };
    a.IsNew = [](uint32_t uid) { return ZKContentsRules::IsAvatarItemNew(uid); };
    a.IsNewChoco = [](uint32_t uid) { return ZKContentsRules::IsNewAffordableChocoAvatar(uid); };
    a.IsCollectionLocked = [](uint32_t uid) { return !ZKContentsRules::HasAvatarCollection(uid); };
    a.CurrentPose = []
    {
        const ZKLocalDataQuery* query = Query();
        return query ? query->GetAlbumAvatarStateType() : ZKAvatarStateType::Sit;
    };
    // A copy of the album entry as it stands now. Replacing BestClearLevel in ZKAlbumServices
    // later does not change this one.
    a.BestClearLevel = ZKAlbumServices::Get().BestClearLevel;
    // Builds the outfit a try-on starts from. For the pose of the current album it takes that
    // album's equipment and skin; for another pose it takes the equipment stored for that pose and
    // the Normal skin.
    a.TryOnOutfit = [](ZKAvatarStateType pose)
    {
        const ZKLocalDataQuery* query = Query();
        // True only with a query at hand, so the query can be used below wherever current holds.
        const bool current = query && query->GetAlbumAvatarStateType() == pose;
        const ZKContentsRules::AlbumEquips equips =
            current ? ZKContentsRules::GetCurrentAlbumEquips()
                    : ZKContentsRules::GetStateAlbumEquips(static_cast<int32_t>(pose));
        ZKCharacterOutfit outfit{equips.Costume, equips.Guitar, equips.Accessory, pose,
                                 current ? query->GetAlbumAvatarSkinType() : ZKAvatarSkinType::Normal};
        // Done last, once the worn parts are in place, so only parts left empty are filled from
        // the item table.
        outfit.FillEmptyParts(ZKTagCategoryInstance<ZKItemCategory>::Get());
        return outfit;
    };
    // The type has to be Costume, Guitar or Accessory. For another type no request is sent and cb
    // is not called.
    a.Equip = [](ZKItemType type, uint32_t uid, const ZKRequestCallback& cb)
    {
        if (type == ZKItemType::Costume)
            ZKRequestSender::EquipCharacterCostume(uid, cb);
        else if (type == ZKItemType::Guitar)
            ZKRequestSender::EquipCharacterGuitar(uid, cb);
        else if (type == ZKItemType::Accessory)
            ZKRequestSender::EquipCharacterAccessory(uid, cb);
    };
    a.OpenPreview = [](ZKAvatarPreviewRecord record)
    {
        // The template is registered on each opening and before OpenPopup. Without a current world
        // that step is skipped.
        if (engine::World* world = engine::World::Current())
            ZKPopup_AvatarPreview::RegisterTemplate(world->GetTemplates());
        auto args = std::make_shared<ZKPopupArgs_AvatarPreview>();
        args->ItemUID = record.ItemUID;
        args->CloseOnBuy = record.CloseOnBuy;
        args->MatchType = record.MatchType;
        args->MatchPose = record.MatchPose;
        args->OnItemBought = std::move(record.OnItemBought);
        // Both popup callbacks share this handler, so OnHidden runs whichever of them the popup
        // uses. The function is moved out of the record, which was passed by value, so the
        // caller's copy is untouched.
        const auto hidden = [onHidden = std::move(record.OnHidden)](ZKPopupArgs&)
        {
            if (onHidden)
                onHidden();
        };
        args->SetCallbacks(hidden, hidden);
        ZKPopupOpener::OpenPopup(args);
    };
    a.ShowError = [] { ZKPopupOpener::ShowConfirmError(); };
    a.OpenCloset = [](ZKItemType type, std::function<void(uint32_t)> onBought, std::function<void()> onClosed)
    {
        if (engine::World* world = engine::World::Current())
            ZKPopup_Closet::RegisterTemplate(world->GetTemplates());
        auto args = std::make_shared<ZKPopupArgs_Closet>();
        args->ItemType = type;
        args->OnItemBought = std::move(onBought);
        const auto closed = [onClosed = std::move(onClosed)](ZKPopupArgs&)
        {
            if (onClosed)
                onClosed();
        };
        args->SetCallbacks(closed, closed);
        ZKPopupOpener::OpenPopup(args);
    };
    a.ClearNewMarks = [](ZKItemType type) { ZKContentsRules::ClearAvatarNewMarksOfType(type); };
    // Plays the change on the visible character only; it sends no request, which is the job of
    // Equip. Pose and skin come from the current album, so without a query or a character nothing
    // is played. A type other than Costume or Guitar is played as an accessory.
    a.PlayChange = [](ZKItemType type, uint32_t uid)
    {
        ZKCharacterRenderManager* manager = ZKCharacterBoot::GetManager();
        const ZKLocalDataQuery* query = Query();
        if (!manager || !query)
            return;
        const ZKAvatarStateType pose = query->GetAlbumAvatarStateType();
        const ZKAvatarSkinType skin = query->GetAlbumAvatarSkinType();
        if (type == ZKItemType::Costume)
            manager->ChangeCostume(pose, skin, uid, nullptr);
        else if (type == ZKItemType::Guitar)
            manager->ChangeGuitar(pose, skin, uid, nullptr);
        else
            manager->ChangeAccessory(pose, skin, uid, nullptr);
    };
    a.BuyShopItem = [](ZKShopBuyType type, uint32_t shopUID, const ZKRequestCallback& cb)
    { ZKRequestSender::BuyShopItem(type, shopUID, cb); };
    a.ShowBought = [](uint32_t uid, std::function<void()> done)
    {
        ZKRewardEntry entry;
        entry.ItemUID = uid;
        entry.Count = 1;
        entry.IsBuy = true;
        // The goods bar is refreshed before the result opens, so the price paid already shows
        // behind it.
        ZKUIGoodsInfo::UpdateGoodsUIValues();
        ZKPopupOpener::OpenRewardResult(&entry, std::move(done));
    };
    a.OpenGoldShop = [] { ZKPopupOpener::OpenGoldShop(); };
    a.HasStarPass = []
    {
        const ZKLocalDataQuery* query = Query();
        return query && query->IsStarChestTicketActive();
    };
    a.CollectionName = [](uint32_t uid)
    {
        const auto* collections = ZKTagCategoryInstance<ZKCollectionCategory>::Get();
        const ZKCollectionData* row = collections ? collections->GetCollectionDataByID(uid) : nullptr;
        return row ? row->Name : std::string{};
    };
    a.AlbumName = [](uint32_t uid)
    {
        const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
        const ZKAlbumData* row = albums ? albums->GetAlbumDataByUID(uid) : nullptr;
        return row ? row->DisplayName : std::string{};
    };
    // The achievement's line with the goal of the step that gives the item.
    a.AchievementText = [](const ZKItemData& item)
    {
        const auto* achievements = ZKTagCategoryInstance<ZKAchievementCategory>::Get();
        const ZKAchievementData* row = achievements ? achievements->GetByID(item.GetterOwnLinkID()) : nullptr;
        // The item names both the achievement and the step in it. If that step's goal is 50, the
        // description is formatted with "50"; without a matching row the text is empty.
        return row ? ZKPopupText::Format(row->Description,
                                         std::to_string(row->GetGoalValue(item.GetterOwnValue())))
                   : std::string{};
    };
    a.FindCollection = [](uint32_t uid) -> const ZKCollectionData*
    {
        const auto* collections = ZKTagCategoryInstance<ZKCollectionCategory>::Get();
        return collections ? collections->GetCollectionDataByID(uid) : nullptr;
    };
    a.ClearNewChocoMark = [](uint32_t uid) { ZKContentsRules::ConsumeChocoUnlockMark(uid); };
    a.OpenStarPass = [](std::function<void(bool)> done)
    { ZKPopupOpener::OpenBuyStarTicket(false, std::move(done)); };
}
} // namespace

// The reverse of Register. The sources go first, so a copy of one of the lambdas still held
// elsewhere finds no registry or query and takes its fallback. The popup hook and the room
// function live outside the two tables and have to be cleared by name.
void ZKAlbumBoot::Unregister()
{
    s_sources = {};
    ZKPopup_AlbumDecoComplete::FlyGoods = nullptr;
    ZKAlbumUIManager::SetRoom({});
    ZKAlbumServices::Reset();
    ZKAvatarServices::Reset();
}
