// The album room rebuilt from an album of 50 decorations (the pooled objects
// taken and put back; goal: no allocation once warm), and the avatar strip
// of 300 items brought up to date (visibility, card states, sorting points,
// order), each reported per call with its allocations.
#include "ZKAlbumData.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumServices.h"
#include "ZKAvatarServices.h"
#include "ZKCountingAllocator.h"
#include "ZKShopData.h"
#include "ZKUICharacterInventoryItemList.h"
#include "ZKUserAlbumState.h"

#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace
{
// Times SetAlbumUI on one album whose contents stay the same, so each pass repeats the same
// rebuild. The album, the item state and the service callbacks are set up first and stay outside
// the timed loop.
void BM_AlbumRebuild50Decorations(benchmark::State& s)
{
    engine::World world;
    world.MakeCurrent();
    ZKAlbumDataCategory albums;
    auto album = std::make_unique<ZKAlbumData>();
    album->UID = 1;
    for (uint32_t i = 1; i <= 50; ++i)
    {
        auto deco = std::make_unique<ZKAlbumDecoData>();
        // UIDs start at 1, which leaves 0 free to mean no parent. Pieces 1 to 5 get parents 0, 1,
        // 2, 3 and 4, and piece 6 starts the next chain with 0.
        deco->UID = i;
        // Chains of five: a root and four pieces, each on the one before.
        deco->ParentUID = i % 5 == 1 ? 0 : i - 1;
        deco->PreOpenDecoIDList = {};
        deco->DisplayName = "Piece";
        // Spreads the pieces from -480 to 500. The cast comes before the subtraction because i is
        // unsigned, and 20 - 500 would wrap around.
        deco->LocalPositionX = static_cast<float>(i * 20) - 500;
        deco->AlbumDecoItemDataList.push_back(std::make_unique<ZKAlbumDecoItemData>());
        album->AlbumDecoDataList.push_back(std::move(deco));
    }
    // The local pointer is empty after this move, so the state below takes the album from the
    // list.
    albums.AlbumDataList.push_back(std::move(album));
    albums.BuildDecoLinks();
    ZKAlbumItemState state;
    state.Set(*albums.AlbumDataList[0], 0);
    // Half owned, the next of each chain for sale.
    for (int32_t i = 0; i < state.GetDecoCount(); ++i)
        if (i % 5 < 2)
            state.OwnDeco(*state.GetDecoAt(i), 0);
        else if (i % 5 == 2)
            state.GetDecoAt(i)->State = ZKAlbumDecoState::ReadyForSale;
    ZKAlbumServices& services = ZKAlbumServices::Get();
    // Holds a reference to the local state, so the callback must not be called once this function
    // has returned.
    services.FindAlbum = [&state](uint32_t uid) { return uid == 1 ? &state : nullptr; };
    services.FreeDecoStars = [] { return 5; };
    services.BestClearLevel = [] { return 3; };
    engine::Object* root = world.CreateObject("Root");
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Create(*root);
    scene->Initialize();
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    // Warm-up: the first rebuilds may still create objects, and the goal of no allocations applies
    // only after them.
    for (int i = 0; i < 3; ++i)
        scene->SetAlbumUI(1);
    uint64_t rebuilds = 0, allocations = 0;
    for (auto _ : s)
    {
        // Only the difference across the call is added up, so allocations made during setup and
        // warm-up do not count.
        const uint64_t before = ZKCountingAllocator::Count();
        scene->SetAlbumUI(1);
        allocations += ZKCountingAllocator::Count() - before;
        ++rebuilds;
    }
    s.counters["allocs/rebuild"] = rebuilds ? static_cast<double>(allocations) / static_cast<double>(rebuilds) : 0;
    s.SetLabel("per rebuild of 50 pieces; goal allocs/rebuild = 0");
    // The services are reached through a global accessor and outlast this function, so they are
    // reset while the state that FindAlbum refers to still exists.
    ZKAlbumServices::Reset();
}
BENCHMARK(BM_AlbumRebuild50Decorations)->Unit(benchmark::kMicrosecond);

// Times UpdateUIState on 300 costumes whose data does not change between passes. The modulo
// patterns below mix poses, order points, levels and ownership, so the cards do not all take the
// same path.
void BM_InventoryRefresh300Items(benchmark::State& s)
{
    engine::World world;
    world.MakeCurrent();
    // The maps own the data and the callbacks hand out raw pointers into them, so both must stay
    // unchanged while the list is in use.
    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
    std::map<uint32_t, std::unique_ptr<ZKShopItemData>> shops;
    for (uint32_t i = 0; i < 300; ++i)
    {
        auto item = std::make_unique<ZKItemData_Costume>();
        item->UID = 10000 + i;
        item->Name = "Outfit";
        // Even indices sit and odd ones stand, so 150 of the 300 items match the current pose set
        // below.
        item->AvatarStateType = i % 2 ? ZKAvatarStateType::Stand : ZKAvatarStateType::Sit;
        // Only 17 different points for 300 items, so each value is shared by 17 or 18 of them and
        // sorting meets many ties.
        item->UIOrderPoint = static_cast<int32_t>(i % 17);
        // Must match the shop UID given below: item 10007 links to shop entry 507.
        item->SetGetterItemLink(ZKGetterOwnType::Shop, 500 + i, 0);
        auto shop = std::make_unique<ZKShopItemData>();
        shop->UID = 500 + i;
        shop->BuyPriceAmount = 150;
        // Levels run from 0 to 39 against a best clear level of 20, so 133 items need a higher
        // level than the player has.
        shop->BuyNeedLevel = static_cast<int32_t>(i % 40);
        // Reading the UID here is sound: std::move is only a cast, and the pointer is emptied by
        // the assignment, after the key has been evaluated.
        shops[shop->UID] = std::move(shop);
        items[item->UID] = std::move(item);
    }
    ZKAvatarServices& a = ZKAvatarServices::Get();
    a.FindItem = [&items](uint32_t uid) -> const ZKItemData*
    {
        const auto it = items.find(uid);
        return it == items.end() ? nullptr : it->second.get();
    };
    // The type is ignored because every item here is a costume. The vector is built anew on each
    // call, so a call made during a refresh adds to its allocations.
    a.ItemsOfType = [&items](ZKItemType)
    {
        std::vector<const ZKItemData*> out;
        for (const auto& [uid, item] : items)
            out.push_back(item.get());
        return out;
    };
    a.FindShopItem = [&shops](uint32_t uid) -> const ZKShopItemData*
    {
        const auto it = shops.find(uid);
        return it == shops.end() ? nullptr : it->second.get();
    };
    // Owns 100 of the items, the first being 10002.
    a.Owns = [](uint32_t uid) { return uid % 3 == 0; };
    a.Buyable = [](const ZKItemData& item) { return item.UID % 5 == 0; };
    // Item 10002 is owned and, with index 2, has the sitting pose, so the equipped item agrees
    // with the other callbacks.
    a.IsEquipped = [](uint32_t uid) { return uid == 10002; };
    a.CurrentPose = [] { return ZKAvatarStateType::Sit; };
    a.BestClearLevel = [] { return 20; };
    engine::Object* root = world.CreateObject("Root");
    ZKUICharacterInventoryItemList* list = ZKUICharacterInventoryItemList::Create(*root);
    list->Initialize(ZKItemType::Costume);
    // One refresh before the loop keeps first-time work out of the figures.
    list->UpdateUIState();
    uint64_t refreshes = 0, allocations = 0;
    for (auto _ : s)
    {
        const uint64_t before = ZKCountingAllocator::Count();
        list->UpdateUIState();
        allocations += ZKCountingAllocator::Count() - before;
        ++refreshes;
    }
    s.counters["allocs/refresh"] = refreshes ? static_cast<double>(allocations) / static_cast<double>(refreshes) : 0;
    s.SetLabel("per refresh of 300 cards");
    ZKAvatarServices::Reset();
}
BENCHMARK(BM_InventoryRefresh300Items)->Unit(benchmark::kMicrosecond);
} // namespace
