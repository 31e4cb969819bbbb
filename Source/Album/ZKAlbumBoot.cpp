#include "ZKAlbumBoot.h"

#include "ZKAlbumData.h"
#include "ZKAlbumServices.h"
#include "ZKCharacterBoot.h"
#include "ZKCharacterRenderManager.h"
#include "ZKContentsRules.h"
#include "ZKInputLocker.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalDataQuery.h"
#include "ZKSingleton.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_AlbumDecoComplete.h"
#include "ZKRequestSender.h"
#include "ZKSNSState.h"
#include "ZKScreenShot.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUserAlbumState.h"
#include "ZKUserDataRegistry.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <memory>

namespace
{
ZKAlbumBoot::Sources s_sources;

ZKUserDataRegistry* Registry()
{
    return s_sources.Registry ? s_sources.Registry() : nullptr;
}

const ZKLocalDataQuery* Query()
{
    return s_sources.Query ? s_sources.Query() : nullptr;
}

std::shared_ptr<engine::Texture> Capture()
{
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    engine::Object* holder = world->CreateObject("AlbumCapture");
    auto* shot = holder->AddComponent<ZKScreenShotComponent>();
    shot->SetFrame({0, 0, 720, 1280});
    engine::Result<engine::Texture2D> taken = shot->ScreenShot();
    world->DestroyImmediate(holder);
    if (!taken)
    {
        engine::Log::Warning("Album: the photo was not taken");
        return nullptr;
    }
    return std::make_shared<engine::Texture2D>(std::move(taken).value());
}
} // namespace

void ZKAlbumBoot::Register(Sources sources)
{
    s_sources = sources;
    ZKAlbumServices& s = ZKAlbumServices::Get();
    s.FindAlbum = [](uint32_t uid) -> ZKAlbumItemState*
    {
        ZKUserDataRegistry* registry = Registry();
        auto* albums = registry ? registry->GetModule<ZKUserAlbumState>(ZKUserDataSlot::AlbumCollection) : nullptr;
        return albums ? albums->FindAlbum(uid) : nullptr;
    };
    // The owned pieces live in the save; the module the scene draws from is
    // filled from it whenever the room is set up, so a start shows them.
    s.SyncAlbums = []
    {
        ZKUserDataRegistry* registry = Registry();
        auto* albums = registry ? registry->GetModule<ZKUserAlbumState>(ZKUserDataSlot::AlbumCollection) : nullptr;
        ZKLocalDataManager* saves = ZKSingleton<ZKLocalDataManager>::Instance();
        if (!albums || !saves)
            return;
        std::vector<ZKOwnedDeco> owned;
        for (const ZKLocalAlbumData& album : saves->Account.AlbumCollectionData.AlbumList)
            for (const ZKLocalAlbumDecoData& deco : album.AlbumDecoList)
                owned.push_back({album.ID, deco.ID, deco.SelectItemOrder});
        albums->Reset();
        albums->ApplyOwnedDecos(owned);
    };
    s.CurrentAlbumUID = []
    {
        const ZKLocalDataQuery* query = Query();
        return query ? query->GetCurrentAlbumUID() : 0u;
    };
    s.FreeDecoStars = [] { return ZKContentsRules::GetFreeDecoStarCount(); };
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
    s.DirectLock = [](const char* key, bool on)
    {
        if (ZKInputLocker* locker = ZKInputLocker::Instance())
            on ? locker->DirectLock(key) : locker->DirectUnLock(key);
    };
    s.LoadView = [](float& zoom, float& x) { ZKContentsRules::GetAlbumView(zoom, x); };
    s.SaveView = [](float zoom, float x)
    {
        ZKContentsRules::SetAlbumView(zoom, x);
        ZKContentsRules::Save();
    };
    s.BuyDeco = [](uint32_t album, uint32_t deco, const ZKRequestCallback& cb)
    { ZKRequestSender::BuyAlbumDeco(album, deco, cb); };
    s.ChangeAlbum = [](uint32_t album, const ZKRequestCallback& cb) { ZKRequestSender::ChangeAlbum(album, cb); };
    s.OpenNoStar = [](ZKAlbumServices::Action onPlay) { ZKPopupOpener::OpenDecorateNoStar(std::move(onPlay)); };
    s.OpenDecoComplete = [](const std::vector<ZKRewardEntry>& rewards, ZKAlbumServices::Action done)
    {
        auto args = std::make_shared<ZKAlbumDecoCompleteArgs>();
        args->RewardEntryList = rewards;
        const auto end = [done](ZKPopupArgs&)
        {
            ZKUIGoodsInfo::UpdateGoodsUIValues();
            if (done)
                done();
        };
        args->SetCallbacks(end, end);
        if (!ZKPopupOpener::OpenPopup(args) && done)
            done();
    };
    s.CaptureScreen = &Capture;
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
    s.AlbumIndex = [](uint32_t uid)
    {
        const auto* albums = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get();
        return albums ? albums->GetAlbumDataIndexByAlbumID(uid) : 0;
    };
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
    s.SmileCharacter = []
    {
        if (ZKCharacterRenderManager* manager = ZKCharacterBoot::GetManager())
            manager->PlaySmile();
    };
}

void ZKAlbumBoot::Unregister()
{
    s_sources = {};
    ZKAlbumServices::Reset();
}
