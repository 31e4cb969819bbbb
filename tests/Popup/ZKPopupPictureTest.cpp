// Pictures of the stage's popups at 720 x 1280 (build/<tree>/popup-shots),
// for a person to look at: the enter, clear, failed, hearts-short, pause and
// item-got popups.
#include "ZKItemData.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopup_IngamePause.h"

// Opens six popups in turn through the static opener and pictures each one: open, run frames, draw
// to a named file, close all. Closing before the next opening keeps one popup out of another's
// picture. The item table, the service hooks and the fixture's counts are set ahead of the opening
// they serve, so the order of the blocks matters. Apart from the final count of open popups, the
// body asserts nothing itself.
TEST_F(ZKPopupPictureTest, TheStagePopupsDrawPictures)
{
    const auto draw = [&](const char* file) { Draw(file); };
    ZKItemCategory items;
    // The enter popup's start boosters, and a hammer the item popup shows got.
    for (uint32_t uid : {StartBomb, StartStripe, StartRainbow, 1701u})
    {
        auto item = std::make_unique<ZKItemData>();
        item->UID = uid;
        item->IconAtlas = "Atlas/Item";
        item->IconSprite = "item_" + std::to_string(uid);
        items.Datas.Insert(uid, std::move(item));
    }
    // The lookup borrows the local table, so it is good only while this body runs. Find gives the
    // address of the owning pointer, hence the second step to the item; an unknown uid gives null.
    ZKPopupServices::Get().FindItem = [&items](uint32_t uid) -> const ZKItemData*
    {
        const auto* item = items.Datas.Find(uid);
        return item ? item->get() : nullptr;
    };
    owned = {{StartBomb, 2}};
    ZKPopupOpener::OpenIngameEnter(ZKStageType::Hard, 12, false, false, nullptr, nullptr);
    Frames(60);
    draw("enter.png");
    ZKPopupOpener::CloseAllPopups();

    auto clear = std::make_shared<ZKPopup_IngameClearNewArgs>();
    clear->RewardStar = 3;
    clear->RewardGold = 1250;
    clear->AddGold = 1250;
    clear->AddStar = 3;
    ZKPopupOpener::OpenPopup(clear);
    Frames(300);
    draw("clear.png");
    ZKPopupOpener::CloseAllPopups();

    auto failed = std::make_shared<ZKPopup_IngameFailedArgs>();
    failed->RevivalMoveTurn = 7;
    failed->RevivalCost = 900;
    ZKPopupOpener::OpenPopup(failed);
    Frames(60);
    draw("failed.png");
    ZKPopupOpener::CloseAllPopups();

    hearts = 0;
    ZKPopupServices::Get().AdsHeartWaitSec = [] { return int64_t{1500}; };
    ZKPopupServices::Get().InfiniteHeartOffers = []
    { return std::vector<ZKHeartOffer>{{1801, 50, 3600}, {1802, 120, 6 * 3600}}; };
    ZKPopupOpener::OpenStaminaShort();
    Frames(60);
    draw("hearts-short.png");
    ZKPopupOpener::CloseAllPopups();

    auto pause = std::make_shared<ZKPopupArgs_IngamePause>();
    pause->TurnUsed = true;
    pause->StageText = "Lv. 12";
    ZKPopupOpener::OpenPopup(pause);
    Frames(60);
    draw("pause.png");
    ZKPopupOpener::CloseAllPopups();

    std::vector<ZKRewardEntry> got(1);
    // 1701 was put into the table above, so the lookup finds it with the sprite name item_1701.
    got[0].ItemUID = 1701;
    got[0].Count = 3;
    ZKPopupOpener::OpenRewardChain(&got, nullptr);
    Frames(60);
    draw("item-result.png");
    ZKPopupOpener::CloseAllPopups();
    EXPECT_TRUE(ZKPopupOpener::GetOpenPopupCount() == 0);
}
