/*
 * Tests the avatar try-on popup against services faked by the fixture. The fakes read the
 * fixture's maps, sets and flags, so a test arranges its world by changing those members and then
 * opens the popup. What the popup asks of the outside is written to one list in order, and the
 * tests compare that list. Together they cover the lock line, buying, the dressed character, the
 * collection and accessory sections, the price icon and the star-pass offer. Rows a popup shows
 * have to be added before it is opened.
 */
#include "ZKAvatarServices.h"
#include "ZKCharacterAnimator.h"
#include "ZKCharacterPartTemplates.h"
#include "ZKCharacterRenderObject.h"
#include "ZKCollectionData.h"
#include "ZKIMessageReceiver.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_AvatarPreview.h"
#include "ZKResourceCache.h"
#include "ZKShopData.h"
#include "ZKShopRecords.h"
#include "ZKUIMessages.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using G = ZKGetterOwnType;
using Pose = ZKAvatarStateType;

class AlbumAvatarPreviewTest : public ZKPopupTest
{
protected:
    AlbumAvatarPreviewTest()
    {
        // The popup is built from its template, so this has to happen before the first Open.
        ZKPopup_AvatarPreview::RegisterTemplate(world.GetTemplates());
        // Shop row 50 is shared by the tests: its level 30 appears in the lock line and its 1200
        // in the price label.
        auto shop = std::make_unique<ZKShopItemData>();
        shop->UID = 50;
        shop->BuyPriceAmount = 1200;
        shop->BuyNeedLevel = 30;
        shops[50] = std::move(shop);
        ZKAvatarServices& s = ZKAvatarServices::Get();
        // An unknown uid gives null, here and in the other lookups. The rows are held by
        // unique_ptr, so a returned pointer stays good while the map grows.
        s.FindItem = [this](uint32_t uid) -> const ZKItemData*
        { return items.contains(uid) ? items.at(uid).get() : nullptr; };
        s.FindShopItem = [this](uint32_t uid) -> const ZKShopItemData*
        { return shops.contains(uid) ? shops.at(uid).get() : nullptr; };
        s.Owns = [this](uint32_t uid) { return owned.contains(uid); };
        // Being buyable is separate from having a shop row: an item linked to row 50 still cannot
        // be bought until a test puts its uid in the set.
        s.Buyable = [this](const ZKItemData& item) { return buyable.contains(item.UID); };
        s.BestClearLevel = [] { return 4; };
        // The album in use is a sitting one, which is what makes a standing item belong to another
        // stage.
        s.CurrentPose = [] { return Pose::Sit; };
        s.HasStarPass = [this] { return starPass; };
        s.IsCollectionLocked = [](uint32_t uid) { return uid == 77; };
        s.CollectionName = [](uint32_t) { return std::string("Band"); };
        s.AlbumName = [](uint32_t) { return std::string("Garden"); };
        // Answers before it returns, so a test can look at the outcome of a click without running
        // frames. The error code is filled in on success too and counts for something when
        // IsSuccess is false.
        s.BuyShopItem = [this](ZKShopBuyType type, uint32_t shopUID, const ZKRequestCallback& cb)
        {
            calls.push_back("buy " + std::to_string(static_cast<int>(type)) + " " + std::to_string(shopUID));
            auto r = std::make_shared<ZKBuyShopItemResponse>();
            r->IsSuccess = !shortOfGold;
            r->ErrorCode = ZKBuyShopItemResponse::Error::NotEnoughGoods;
            cb(r);
        };
        // The item becomes owned before done is called, so whatever the popup refreshes in reply
        // already sees it as owned.
        s.ShowBought = [this](uint32_t uid, std::function<void()> done)
        {
            calls.push_back("bought " + std::to_string(uid));
            owned.insert(uid);
            done();
        };
        s.OpenGoldShop = [this] { calls.push_back("gold shop"); };
        s.ShowError = [this] { calls.push_back("error"); };
        s.FindCollection = [this](uint32_t uid) -> const ZKCollectionData*
        { return collections.contains(uid) ? collections.at(uid).get() : nullptr; };
        s.ClearNewChocoMark = [this](uint32_t uid) { seen.push_back(uid); };
    }
    // The services are global and their lambdas hold this fixture, so they are reset before its
    // members go away.
    ~AlbumAvatarPreviewTest() override { ZKAvatarServices::Reset(); }
    // Files an item of the class that fits its type; anything but a guitar or an accessory becomes
    // a costume. The pose is stored for costumes and ignored for the rest. The returned reference
    // holds until the same uid is added again, which replaces the item.
    const ZKItemData& Add(uint32_t uid, ZKItemType type, G getter, uint32_t link, Pose pose = Pose::Sit,
                          uint32_t lockCollection = 0)
    {
        std::unique_ptr<ZKItemData> item;
        if (type == ZKItemType::Guitar)
            item = std::make_unique<ZKItemData_Guitar>();
        else if (type == ZKItemType::Accessory)
            item = std::make_unique<ZKItemData_Accessory>();
        else
        {
            auto costume = std::make_unique<ZKItemData_Costume>();
            costume->AvatarStateType = pose;
            item = std::move(costume);
        }
        item->UID = uid;
        item->Name = "Item " + std::to_string(uid);
        item->SetGetterItemLink(getter, link, 0);
        item->SetLockCollecionUID(lockCollection);
        const ZKItemData& ref = *item;
        items[uid] = std::move(item);
        return ref;
    }
    // Opens the popup for an item of the fixture and gives it 30 frames to appear. The pose to
    // match is fixed at Sit. The counter behind closed is written when the popup closes, so it has
    // to outlive the popup.
    ZKPopup_AvatarPreview* Open(uint32_t uid, bool closeOnBuy, ZKItemType matchType, int* closed)
    {
        auto args = std::make_shared<ZKPopupArgs_AvatarPreview>();
        args->ItemUID = uid;
        args->CloseOnBuy = closeOnBuy;
        args->MatchType = matchType;
        args->MatchPose = Pose::Sit;
        args->OnItemBought = [this](uint32_t bought) { calls.push_back("told " + std::to_string(bought)); };
        // Both callbacks raise the same counter, so the tests count closings without caring which
        // one reported it.
        args->SetCallbacks([closed](ZKPopupArgs&) { ++*closed; }, [closed](ZKPopupArgs&) { ++*closed; });
        ZKPopupOpener::OpenPopup(args);
        Frames(30);
        return Shown<ZKPopup_AvatarPreview>(ZKPopupType::AvatarPreview);
    }

    // Links the members that already exist back to this collection, so items are added first; a
    // uid not known yet stays in the list without a link.
    ZKCollectionData& AddCollection(uint32_t uid, std::vector<uint32_t> members)
    {
        auto row = std::make_unique<ZKCollectionData>();
        row->UID = uid;
        row->Name = "Collection " + std::to_string(uid);
        row->Description = "Gold +{0}%";
        row->EffectValue = 5;
        row->CollectItemIDList = std::move(members);
        // Reads the row's list, since members has been moved from by now.
        for (uint32_t member : row->CollectItemIDList)
            if (items.contains(member))
                items.at(member)->SetCollectionUID(uid);
        ZKCollectionData& ref = *row;
        collections[uid] = std::move(row);
        return ref;
    }
    // The items each shown collection icon stands for, in slot order.
    static std::vector<uint32_t> Icons(const ZKPopup_AvatarPreview& preview)
    {
        std::vector<uint32_t> out;
        // Hidden slots are left out, so the result can be shorter than the number of slots.
        for (size_t i = 0; i < ZKPopup_AvatarPreview::CollectionIconSlots; ++i)
            if (ZKPopupBuild::IsShown(preview.m_CollectionIcons[i]))
                out.push_back(preview.GetCollectionIconItems()[i]);
        return out;
    }

    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
    std::map<uint32_t, std::unique_ptr<ZKCollectionData>> collections;
    std::map<uint32_t, std::unique_ptr<ZKShopItemData>> shops;
    // Two independent sets: an item can be owned without being buyable, as 1203 is in the
    // collection test.
    std::set<uint32_t> owned, buyable;
    bool starPass = false;
    bool shortOfGold = false;
    // All fakes that act write here, so comparing the list checks the order of the steps and also
    // that nothing else happened.
    std::vector<std::string> calls;
    std::vector<uint32_t> seen;
};
} // namespace

TEST_F(AlbumAvatarPreviewTest, TheLockLineNamesTheWayToGetTheItem)
{
    using L = ZKPopup_AvatarPreview::Lock;
    // The cases pin which rule wins. A locked collection comes before the shop level, as row one
    // against row two shows. Shop link 99 has no row, so the line falls back to clearing stages.
    // Reward links count from zero: link 2 reads as day 3 and link 4 as day 5. A star chest ticket
    // item gives a line when the pass is held and an empty line with the offer flag when it is
    // not.
    const struct
    {
        G getter;
        uint32_t link;
        uint32_t lockCollection;
        bool pass;
        L want;
    } cases[] = {
        {G::Shop, 50, 77, false, {"Complete Band to unlock"}},
        {G::Shop, 50, 0, false, {"Opens at level 30"}},
        {G::Shop, 99, 0, false, {"Clear more stages to unlock"}},
        {G::DailyReward, 2, 0, false, {"Daily reward day 3"}},
        {G::StarChestFree, 0, 0, false, {"From the star chest"}},
        {G::StarChestTicket, 0, 0, true, {"From the star pass chest", true, false}},
        {G::StarChestTicket, 0, 0, false, {"", false, true}},
        {G::AlbumComplete, 7502, 0, false, {"Complete Garden to get it"}},
        {G::PuzzleContents, 0, 0, false, {"Clear puzzle stages to get it"}},
        {G::WatermeloneShop, 0, 0, false, {"From the watermelon shop"}},
        {G::HalloweenShop, 0, 0, false, {"From the Halloween shop"}},
        {G::SummerEventDailyReward, 0, 0, false, {"Summer reward day 1"}},
        {G::HalloweenEventDailyReward, 4, 0, false, {"Halloween reward day 5"}},
    };
    // Each case gets a fresh item, starting at 1101, so no case sees the links of the one before.
    uint32_t uid = 1100;
    for (const auto& c : cases)
    {
        // Set before LockFor runs, which asks for the pass through the service.
        starPass = c.pass;
        const ZKItemData& item =
            Add(++uid, ZKItemType::Costume, c.getter, c.link, Pose::Sit, c.lockCollection);
        EXPECT_EQ(ZKPopup_AvatarPreview::LockFor(item), c.want) << static_cast<int>(c.getter);
    }
}

TEST_F(AlbumAvatarPreviewTest, ABuyOfTheMatchingKindAndPoseClosesTheTryOnAnotherKeepsItOpen)
{
    Add(1101, ZKItemType::Costume, G::Shop, 50);
    // Row 51 does not exist in the fixture. The purchase still goes through, because the fake shop
    // takes the uid it is sent.
    Add(1201, ZKItemType::Guitar, G::Shop, 51);
    buyable = {1101, 1201};
    int closed = 0;
    // The popup is told to close on a costume, yet shows a guitar, so the kinds do not match.
    ZKPopup_AvatarPreview* preview = Open(1201, true, ZKItemType::Costume, &closed);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_PriceGroup));
    preview->OnClickBuyItem();
    Frames(30);
    // The shop is asked first, then the bought item is shown, and the opener is told last. The 5
    // is the shop's type for a guitar; the costume below is sent as 4.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 5 51", "bought 1201", "told 1201"}));
    EXPECT_EQ(closed, 0) << "a guitar bought from a costume's list keeps the try-on open";
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_BGCanNotPrice)) << "owned now: neither price nor lock";
    preview->OnClickClose();
    Frames(30);
    EXPECT_EQ(closed, 1);

    // Log and counter start over, so the second half is judged on its own.
    calls.clear();
    closed = 0;
    // A sitting costume matches both the kind and the pose the popup was opened with.
    preview = Open(1101, true, ZKItemType::Costume, &closed);
    preview->OnClickBuyItem();
    Frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 4 50", "bought 1101", "told 1101"}));
    EXPECT_EQ(closed, 1) << "the matching buy closes it";
}

TEST_F(AlbumAvatarPreviewTest, TooLittleGoldOpensTheGoldShopAndAnUnbuyableItemSendsNothing)
{
    Add(1101, ZKItemType::Costume, G::Shop, 50);
    Add(1102, ZKItemType::Costume, G::Shop, 50, Pose::Stand);
    buyable = {1101};
    // The fake shop now refuses with NotEnoughGoods, the one error that leads to the gold shop and
    // not to the error popup.
    shortOfGold = true;
    int closed = 0;
    ZKPopup_AvatarPreview* preview = Open(1101, true, ZKItemType::Costume, &closed);
    preview->OnClickBuyItem();
    // No "bought" and no "told" entry: a refused purchase must not hand out the item or inform the
    // opener.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 4 50", "gold shop"}));
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_PriceGroup)) << "nothing changed";
    preview->OnClickClose();
    Frames(30);
    calls.clear();
    // This item is missing from the buyable set and stands as well, so both the stage hint and the
    // lock are expected.
    preview = Open(1102, true, ZKItemType::Costume, &closed);
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_NotCurrentAvatarStageGroup))
        << "a stand item in a sit album";
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_LockGroup));
    // Called directly, past the button's visibility, so the handler itself has to refuse.
    preview->OnClickBuyItem();
    EXPECT_TRUE(calls.empty());
}

// The try-on shows her wearing the item: the outfit of an album of its pose
// with the item in its kind's place, the parts not looked at out of focus,
// framed on the item; a change of pose starts her over.
TEST_F(AlbumAvatarPreviewTest, TheTryOnDressesHerInTheItemWithTheOtherPartsOutOfFocus)
{
    using Kind = ZKCharacterRenderType;
    ZKResourceLoaderRegistry::Initialize();
    // The cache is shared beyond this test, so parts cached earlier must not be found in place of
    // the ones registered below.
    ZKResourceCache::Clear();
    const auto path = [](Kind kind, uint32_t uid)
    {
        const char* name = kind == Kind::Costume ? "Costume" : kind == Kind::Guitar ? "Guitar" : "Accessory";
        return std::string("Test/") + name + "_" + std::to_string(uid);
    };
    // Odd uids sit, even ones stand.
    for (uint32_t uid : {1101u, 1102u})
        ZKCharacterPartTemplates::RegisterPart(world.GetTemplates(), path(Kind::Costume, uid), Kind::Costume,
                                               uid % 2 ? Pose::Sit : Pose::Stand);
    for (uint32_t uid : {1201u, 1202u, 1205u})
        ZKCharacterPartTemplates::RegisterPart(world.GetTemplates(), path(Kind::Guitar, uid), Kind::Guitar,
                                               uid % 2 ? Pose::Sit : Pose::Stand);
    for (uint32_t uid : {1301u, 1302u})
        ZKCharacterPartTemplates::RegisterPart(world.GetTemplates(), path(Kind::Accessory, uid),
                                               Kind::Accessory, uid % 2 ? Pose::Sit : Pose::Stand);
    // Uid 1205 is a second sitting guitar, different from the 1201 of the sitting outfit, so it
    // shows whether the tried item really replaces the album's.
    Add(1205, ZKItemType::Guitar, G::Shop, 51);
    Add(1102, ZKItemType::Costume, G::Shop, 50, Pose::Stand);
    // Gives the album outfit for a pose, as costume, guitar and accessory uids. The popup is
    // expected to ask with the pose of the item being tried.
    ZKAvatarServices::Get().TryOnOutfit = [](Pose pose)
    {
        return pose == Pose::Sit ? ZKCharacterOutfit{1101, 1201, 1301, Pose::Sit, ZKAvatarSkinType::Twist}
                                 : ZKCharacterOutfit{1102, 1202, 1302, Pose::Stand, ZKAvatarSkinType::Normal};
    };
    int closed = 0;
    // This first opening serves to reach the character view and point it at the test's part names
    // and poses. The view is used again after the popup is closed and reopened, so the test relies
    // on the popup object being kept.
    ZKPopup_AvatarPreview* preview = Open(1205, false, ZKItemType::Guitar, &closed);
    ASSERT_NE(preview, nullptr);
    ZKUICharacterPreviewRender* her = preview->m_CharacterRender.Get();
    ASSERT_NE(her, nullptr);
    her->ResourceNames = path;
    her->AvatarStates = [](uint32_t uid) { return uid % 2 ? Pose::Sit : Pose::Stand; };
    preview->OnClickClose();
    Frames(30);

    // Gives a part's fill colour and phase. A missing part or one without a fill yields black and
    // -1, which cannot pass for the plain tint, so those cases fail the comparison.
    const auto tint = [&](Kind kind)
    {
        const ZKCharacterRenderObject* part = her->GetCurrentRenderObject(kind);
        return part && part->HasColorFill() ? std::pair{part->GetFillColor(), part->GetFillPhase()}
                                            : std::pair{engine::Color::Black(), -1.0f};
    };
    const ZKUICharacterPreviewRender::FocusTint& unfocus = preview->m_Tint;
    // What a part in focus looks like: white at phase 0.
    const std::pair plain{engine::Color::White(), 0.0f};
    // A guitar: the album's costume and accessory around it, both out of focus.
    preview = Open(1205, false, ZKItemType::Guitar, &closed);
    ASSERT_NE(preview, nullptr);
    Frames(3);
    // The tried guitar 1205 takes the place of 1201, while the other two names are the sitting
    // outfit's own.
    EXPECT_EQ(her->GetCurrentResourceName(Kind::Guitar), "Test/Guitar_1205");
    EXPECT_EQ(her->GetCurrentResourceName(Kind::Costume), "Test/Costume_1101");
    EXPECT_EQ(her->GetCurrentResourceName(Kind::Accessory), "Test/Accessory_1301");
    EXPECT_EQ(tint(Kind::Costume), std::pair(unfocus.CostumeUnfocusColor, unfocus.CostumeUnfocusFillPhase));
    EXPECT_EQ(tint(Kind::Accessory),
              std::pair(unfocus.AccessoryUnfocusColor, unfocus.AccessoryUnfocusFillPhase));
    EXPECT_EQ(tint(Kind::Guitar), plain);
    EXPECT_GT(preview->m_ChTextureOffsetTransform.Get()->GetTransform().GetLocalScale().x, 1.0f)
        << "framed closer on the guitar";
    preview->OnClickClose();
    Frames(30);

    // A standing costume: the standing album's outfit, the guitar out of focus.
    preview = Open(1102, false, ZKItemType::Guitar, &closed);
    ASSERT_NE(preview, nullptr);
    Frames(3);
    EXPECT_EQ(her->GetCurrentResourceName(Kind::Costume), "Test/Costume_1102");
    // The standing costume brings in guitar 1202 of the standing outfit, so nothing is left over
    // from the sitting try-on before.
    EXPECT_EQ(her->GetCurrentResourceName(Kind::Guitar), "Test/Guitar_1202");
    EXPECT_EQ(tint(Kind::Guitar), std::pair(unfocus.GuitarUnfocusColor, unfocus.GuitarUnfocusFillPhase));
    EXPECT_EQ(tint(Kind::Costume), plain);
    // The accessory stays in focus along with a costume, unlike with a guitar, where it is dimmed.
    EXPECT_EQ(tint(Kind::Accessory), plain);
    // Every part stands and idles in step with the others.
    const auto idle = her->GetCurrentRenderObject(Kind::Costume)->CharacterAnimator()->GetCurrentState(0);
    EXPECT_EQ(idle.name, "idle");
    for (Kind kind : {Kind::Costume, Kind::Guitar, Kind::Accessory})
    {
        ZKCharacterRenderObject* part = her->GetCurrentRenderObject(kind);
        EXPECT_EQ(part->ChAvatarStateType, Pose::Stand);
        // Equal normalized times mean the parts were started together; a part still running from
        // its old start would be out of step.
        EXPECT_FLOAT_EQ(part->CharacterAnimator()->GetCurrentState(0).normalizedTime, idle.normalizedTime);
    }
    // Leaves nothing of this test's parts in the shared cache for the next test.
    ZKResourceCache::Clear();
}

// The collection section: the members of the item's collection, grey while
// they cannot be had, checked when owned; a costume without one shows the
// fixed costume's; an accessory shows its effect instead.
TEST_F(AlbumAvatarPreviewTest, TheCollectionShowsItsMembersAndATapTriesOneOn)
{
    // The four members differ in how they can be had: for sale, by achievement, from the star pass
    // chest, and already owned. The items come before AddCollection, so that each gets its link.
    Add(1101, ZKItemType::Costume, G::Shop, 50);
    Add(1201, ZKItemType::Guitar, G::Achievement, 0);
    Add(1202, ZKItemType::Guitar, G::StarChestTicket, 0);
    Add(1203, ZKItemType::Guitar, G::Shop, 51);
    AddCollection(7001, {1101, 1201, 1202, 1203});
    owned = {1203};
    buyable = {1101};
    int closed = 0;
    ZKPopup_AvatarPreview* preview = Open(1101, false, ZKItemType::Guitar, &closed);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(ZKPopupBuild::IsShown(preview->m_CollectionGroup));
    EXPECT_EQ(ZKPopupBuild::LabelText(preview->m_CollectionNameLabel), "Collection 7001");
    // The row's text is "Gold +{0}%" with an effect value of 5, so this checks that the
    // placeholder is filled.
    EXPECT_EQ(ZKPopupBuild::LabelText(preview->m_CollectionDescriptionLabel), "Gold +5%");
    EXPECT_EQ(Icons(*preview), (std::vector<uint32_t>{1101, 1201, 1202, 1203}));
    // Slot 1 alone is grey: 1201 is neither owned nor for sale. The star pass item in slot 2 is
    // not grey even without the pass, and slot 3 carries the check because 1203 is owned.
    const struct
    {
        size_t slot;
        bool grey;
        bool check;
    } icons[] = {{0, false, false}, {1, true, false}, {2, false, false}, {3, false, true}};
    for (const auto& c : icons)
    {
        EXPECT_EQ(preview->m_CollectionIconSprites[c.slot]->GetGreyIntensity() > 0, c.grey) << c.slot;
        EXPECT_EQ(ZKPopupBuild::IsShown(preview->m_CompleteGroupCheckImg[c.slot]), c.check) << c.slot;
    }
    EXPECT_FALSE(preview->m_AccessoryDescriptionLabel->GetObject().IsActiveSelf());
    // Showing the other members as icons does not count as looking at them.
    EXPECT_EQ(seen, (std::vector<uint32_t>{1101})) << "looking at it clears its new mark";

    // A tap on the shown item changes nothing; on another member tries it on.
    preview->OnClickEnter(0);
    EXPECT_EQ(preview->GetItemUID(), 1101u);
    // Slot 2 holds 1202. The popup stays open and switches to that item, along with its name, its
    // way of getting it and its new mark.
    preview->OnClickEnter(2);
    EXPECT_EQ(preview->GetItemUID(), 1202u);
    EXPECT_EQ(ZKPopupBuild::LabelText(preview->m_NameLabel), "Item 1202");
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_BuyStartPassGroup)) << "its own way of getting it";
    EXPECT_EQ(seen.back(), 1202u);
    // Four members fill slots 0 to 3, so slot 5 has no item behind it.
    preview->OnClickEnter(5);
    EXPECT_EQ(preview->GetItemUID(), 1202u) << "an empty slot is no member";
    preview->OnClickClose();
    Frames(30);

    // A costume of no collection borrows the fixed costume's; an item whose
    // borrowed collection is unknown shows none.
    Add(ZKPopup_AvatarPreview::FallbackCostumeCollectionItem, ZKItemType::Costume, G::None, 0);
    // The link is set by hand and the item is not in the row's member list, so the borrowed
    // collection still shows four icons.
    items.at(ZKPopup_AvatarPreview::FallbackCostumeCollectionItem)->SetCollectionUID(7001);
    Add(1102, ZKItemType::Costume, G::Shop, 50);
    Add(1204, ZKItemType::Guitar, G::Shop, 51);
    preview = Open(1102, false, ZKItemType::Guitar, &closed);
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_CollectionGroup));
    EXPECT_EQ(Icons(*preview).size(), 4u);
    preview->OnClickClose();
    Frames(30);
    preview = Open(1204, false, ZKItemType::Guitar, &closed);
    EXPECT_FALSE(ZKPopupBuild::IsShown(preview->m_CollectionGroup));
}

TEST_F(AlbumAvatarPreviewTest, AnAccessoryShowsItsEffectLineInPlaceOfACollection)
{
    // The order matters, because a description that cannot be formatted is expected to leave the
    // text of the case before it. With the value 7, "{1}" asks for a second argument that is not
    // there and the lone "{" is never closed, so both keep "Stage gold +7%". Doubled braces come
    // out as single ones. An effect of None reads "No effect" whatever the description says.
    const struct
    {
        ZKCollectEffectType effect;
        std::string description;
        std::string want;
    } cases[] = {
        {ZKCollectEffectType::None, "Hearts +{0}", "No effect"},
        {ZKCollectEffectType::StageClear_Gold, "Stage gold +{0}%", "Stage gold +7%"},
        // One that cannot be formatted keeps the line the last item left.
        {ZKCollectEffectType::StageClear_Gold, "Broken {1}", "Stage gold +7%"},
        {ZKCollectEffectType::Mail_Heart, "Hearts {0} {", "Stage gold +7%"},
        {ZKCollectEffectType::Mail_Heart, "{{Hearts}} +{0}", "{Hearts} +7"},
    };
    uint32_t uid = 1300;
    int closed = 0;
    for (const auto& c : cases)
    {
        Add(++uid, ZKItemType::Accessory, G::Shop, 50);
        // The cast holds because Add builds this class for the Accessory type.
        auto& accessory = static_cast<ZKItemData_Accessory&>(*items.at(uid));
        accessory.EffectType = c.effect;
        accessory.EffectValue = 7;
        accessory.Description = c.description;
        // A collection is given to the accessory on purpose: the section has to stay hidden even
        // though there is one to show.
        AddCollection(7100 + uid, {uid});
        ZKPopup_AvatarPreview* preview = Open(uid, false, ZKItemType::Guitar, &closed);
        ASSERT_NE(preview, nullptr);
        EXPECT_FALSE(ZKPopupBuild::IsShown(preview->m_CollectionGroup)) << "an accessory shows no collection";
        ASSERT_TRUE(preview->m_AccessoryDescriptionLabel->GetObject().IsActiveSelf());
        EXPECT_EQ(preview->m_AccessoryDescriptionLabel->GetText(), c.want) << c.description;
        EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_BGPrice_Accessory));
        EXPECT_FALSE(ZKPopupBuild::IsShown(preview->m_BGPrice));
        // An accessory moves the buttons to a height of their own; the check after the loop makes
        // sure that the move is undone.
        EXPECT_FLOAT_EQ(preview->m_ButtonPosTransform->GetTransform().GetLocalPosition().y,
                        preview->m_ButtonPosAccessoryY);
        preview->OnClickClose();
        Frames(30);
    }
    // An owned costume after them: its buttons back in their own place, clear of its collection.
    Add(1101, ZKItemType::Costume, G::Shop, 50);
    // Owning it takes away price and lock, so the buttons are checked in the neither-of-both
    // state.
    owned = {1101};
    ZKPopup_AvatarPreview* preview = Open(1101, false, ZKItemType::Guitar, &closed);
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_BGCanNotPrice));
    EXPECT_FLOAT_EQ(preview->m_ButtonPosTransform->GetTransform().GetLocalPosition().y, 0);
}

TEST_F(AlbumAvatarPreviewTest, ThePriceShowsTheIconOfItsCurrency)
{
    // Row 50 is switched to chocolate before anything opens, and row 52 is added in gold, so the
    // two items differ in currency and in amount.
    shops[50]->ItemBuyPriceType = ZKBuyPriceType::Chocolate;
    auto gold = std::make_unique<ZKShopItemData>();
    gold->UID = 52;
    gold->BuyPriceAmount = 25000;
    gold->ItemBuyPriceType = ZKBuyPriceType::Gold;
    shops[52] = std::move(gold);
    Add(1101, ZKItemType::Costume, G::Shop, 50);
    Add(1102, ZKItemType::Costume, G::Shop, 52);
    buyable = {1101, 1102};
    int closed = 0;
    // The expected labels carry a thousands separator, so 1200 reads "1,200" and 25000 reads
    // "25,000".
    for (const auto& [uid, price, sprite] :
         {std::tuple{1101u, "1,200", "t_choco"}, std::tuple{1102u, "25,000", "t_Coin"}})
    {
        ZKPopup_AvatarPreview* preview = Open(uid, false, ZKItemType::Guitar, &closed);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(ZKPopupBuild::LabelText(preview->m_PriceLabel), price);
        EXPECT_EQ(preview->m_PriceIcon->GetSpriteName(), sprite);
        EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_BGPrice));
        preview->OnClickClose();
        Frames(30);
    }
}

namespace
{
// Counts star-pass messages on the bus. The cast gives null for any other kind, which adds 0. The
// two registration overrides stay empty, because the test adds the listener to the bus itself.
class PassListener final : public ZKIMessageReceiver
{
public:
    void RegistReceiver(int32_t) override {}
    void UnregistReceiver(int32_t) override {}
    void OnMessageProc(const ZKUIMessage& message) override
    {
        heard += dynamic_cast<const ZKBuyStarTicketByAvatarPreViewMessage*>(&message) != nullptr;
    }
    int heard = 0;
};
} // namespace

// The star-pass offer opens the pass's purchase; a bought pass turns the
// offer into the pass's line and tells the star chest at once.
TEST_F(AlbumAvatarPreviewTest, ABoughtStarPassTurnsTheOfferIntoThePassLineAndTellsTheStarChest)
{
    ZKMessageBus bus;
    PassListener chest;
    bus.AddReceiver(static_cast<int32_t>(ZKMessageKind::BuyStarTicketByAvatarPreView), &chest);
    // The lookup refers to a bus on this test's stack, so it has to be taken back before the test
    // ends.
    ZKMessageSender::SetBusLookup([&] { return &bus; });
    bool answer = false;
    int opened = 0;
    // The pass flag changes before done is called, so a popup that refreshes in the callback
    // already sees the new state. The variable answer decides both the flag and the reply.
    ZKAvatarServices::Get().OpenStarPass = [&](std::function<void(bool)> done)
    {
        ++opened;
        starPass = answer;
        done(answer);
    };
    Add(1202, ZKItemType::Guitar, G::StarChestTicket, 0);
    Add(1101, ZKItemType::Costume, G::Shop, 50);
    int closed = 0;
    ZKPopup_AvatarPreview* preview = Open(1202, false, ZKItemType::Guitar, &closed);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(ZKPopupBuild::IsShown(preview->m_BuyStartPassGroup));
    // The first try is answered with false: the purchase was opened, but the offer stays and the
    // chest hears nothing.
    preview->OnClickStarPassBuy();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_BuyStartPassGroup)) << "a pass not bought changes nothing";
    EXPECT_EQ(chest.heard, 0);
    answer = true;
    preview->OnClickStarPassBuy();
    EXPECT_EQ(opened, 2);
    // No frame is run between the click and this check, so a message left in a queue would fail
    // it.
    EXPECT_EQ(chest.heard, 1) << "sent and delivered before the next frame";
    EXPECT_FALSE(ZKPopupBuild::IsShown(preview->m_BuyStartPassGroup));
    EXPECT_TRUE(ZKPopupBuild::IsShown(preview->m_LockGroup));
    EXPECT_EQ(ZKPopupBuild::LabelText(preview->m_LockLabel), "From the star pass chest");
    // Called again with the pass held; the count of 2 shows that the handler checks the state and
    // does not rely on the offer being hidden.
    preview->OnClickStarPassBuy();
    EXPECT_EQ(opened, 2) << "the pass held: no offer";
    preview->OnClickClose();
    Frames(30);
    preview = Open(1101, false, ZKItemType::Guitar, &closed);
    preview->OnClickStarPassBuy();
    EXPECT_EQ(opened, 2) << "a shop item has no pass to buy";
    // Undoes the lookup and the registration while bus and listener still exist, so later tests do
    // not reach either of them.
    ZKMessageSender::SetBusLookup(nullptr);
    bus.RemoveReceiver(static_cast<int32_t>(ZKMessageKind::BuyStarTicketByAvatarPreView), &chest);
}
