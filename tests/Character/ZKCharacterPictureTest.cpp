// Pictures of the character for a person to look at, drawn with the build's
// atlases from the shipped item table: three outfits in both poses, a smile,
// and an outfit change before, at and after its exchange. Each picture
// lands in the build's character-shots folder (the game's popups over her
// blurred field and board are the app's window test's).
#include "ZKAlbumData.h"
#include "ZKAtlasLibrary.h"
#include "ZKCharacterBoot.h"
#include "ZKCharacterPartTemplates.h"
#include "ZKCharacterRenderManager.h"
#include "ZKCharacterRenderObject.h"
#include "ZKCharacterSkeleton.h"
#include "ZKContentTypes.h"
#include "ZKGameDataTypes.h"
#include "ZKItemData.h"
#include "ZKLocalData_Account.h"
#include "ZKResourceCache.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/AtomicFile.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UIDraw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace
{
// The item table is loaded once for the suite, while world, platform, atlases and manager are made
// anew for each test, so poses and outfits don't carry over from one picture to the next.
class ZKCharacterPictureTest : public ::testing::Test
{
protected:
    // Both registrations come before LoadText, so the row types are known when the tables are
    // read.
    static void SetUpTestSuite()
    {
        ZKRegisterGameDataTables();
        ZKRegisterContentTables();
        tables = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
        const auto root = std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources/Tag/TagRoot.txt";
        ASSERT_TRUE(tables->LoadText(root.string(), ZKLanguage::ENG, false, 0).ok());
    }
    static void TearDownTestSuite() { tables.reset(); }

    // The order matters: ZKCharacterRenderManager::Create takes neither a world nor templates, so
    // the world is made current and both sets of templates are registered before it. The item
    // table comes earlier still, as the part templates are built from it.
    void SetUp() override
    {
        world.MakeCurrent();
        ZKResourceLoaderRegistry::Initialize();
        // Cleared here and again in TearDown, so no resource cached under one test's world is
        // found by the next.
        ZKResourceCache::Clear();
        items = ZKTagCategoryInstance<ZKItemCategory>::Get();
        ASSERT_NE(items, nullptr);
        ZKCharacterPartTemplates::Register(world.GetTemplates(), *items);
        ZKCharacterPartTemplates::RegisterManager(world.GetTemplates());
        manager = ZKCharacterRenderManager::Create();
        ASSERT_NE(manager, nullptr);
        engine::SdlPlatform::Options options;
        // The pictures are read back with Capture in Save, so no visible window is needed.
        options.offscreen = true;
        auto made = engine::SdlPlatform::Create(options);
        ASSERT_TRUE(made.ok()) << made.error().ToString();
        platform = std::move(*made);
        atlases = std::make_unique<ZKAtlasLibrary>(*platform);
        ASSERT_TRUE(atlases->LoadFolder(ZK_ART_DIR).ok());
        // Makes missing parent folders too and accepts a folder that is already there; Save writes
        // into it.
        std::filesystem::create_directories(ZK_CHARACTER_SHOT_DIR);
    }
    void TearDown() override
    {
        // The manager's object goes while the platform and atlases are still alive, since the
        // fixture's members are destroyed only after TearDown.
        world.DestroyImmediate(&manager->GetObject());
        ZKResourceCache::Clear();
    }

    // Puts on a whole outfit and runs frames until it is shown. The callback writes to a local, so
    // the answer has to come within the four frames; no answer and a false one both fail the
    // comparison with true. The assertion leaves only this helper, and the calling test goes on.
    void Dress(uint32_t costume, uint32_t guitar, uint32_t accessory, ZKAvatarSkinType skin)
    {
        std::optional<bool> done;
        manager->InitShowCharacterDecoAll(costume, guitar, accessory, skin, [&](bool ok) { done = ok; });
        Frames(4);
        ASSERT_EQ(done, true);
    }
    // At the default step 60 frames make one second, so the frame counts in the tests read as
    // times: 30 is half a second.
    void Frames(int n, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    // Paints the backdrop. It has to be called before the character is drawn into the same list,
    // as later commands cover earlier ones. The ground quad starts at 980 and is 300 high, so it
    // ends at 1280 with the gradient.
    static void Lobby(engine::DrawList& list)
    {
        list.SetClearColor({40, 120, 70, 255});
        list.VerticalGradient({0, 0, 720, 1280}, {150, 210, 240, 255}, {120, 200, 120, 255});
        list.Quad({0, 980, 720, 300}, {110, 170, 90, 255});
    }
    // Renders and saves the picture; answers how many colours it has, so a
    // blank or flat picture fails.
    size_t Save(const engine::DrawList& list, const char* file)
    {
        platform->Render(list);
        auto picture = platform->Capture();
        EXPECT_TRUE(picture.ok());
        // A gtest ASSERT can't be used in a function that returns a value, so the failure is
        // recorded above and 0 is returned, which also falls below each threshold the callers
        // compare with.
        if (!picture.ok())
            return 0;
        std::set<uint32_t> colours;
        const auto& pixels = picture->GetPixels();
        // Looks at every 53rd pixel, which is enough to tell a flat picture from a drawn one. Red,
        // green and blue are packed into one number, so (150, 210, 240) becomes 0x96D2F0; alpha is
        // left out and can't add colours.
        for (size_t i = 0; i < pixels.size(); i += 53)
            colours.insert(uint32_t{pixels[i].r} << 16 | uint32_t{pixels[i].g} << 8 | pixels[i].b);
        EXPECT_TRUE(engine::AtomicFile::Write(std::filesystem::path(ZK_CHARACTER_SHOT_DIR) / file,
                                              picture->EncodeToPng())
                        .ok());
        return colours.size();
    }

    static inline std::unique_ptr<ZKTagDataManager> tables;
    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    // Built on the platform and therefore declared after it: members are destroyed in reverse
    // order, so the library goes first.
    std::unique_ptr<ZKAtlasLibrary> atlases;
    ZKItemCategory* items = nullptr;
    ZKCharacterRenderManager* manager = nullptr;
};

TEST_F(ZKCharacterPictureTest, ThreeOutfitsInBothPoses)
{
    // One figure of the group picture; feet is the point she stands or sits at, and the four
    // points form two columns (190, 530) and two rows (600, 1200).
    struct Outfit
    {
        uint32_t costume, guitar, accessory;
        ZKAvatarSkinType skin;
        engine::Vector2 feet;
    };
    // Items 1101/1103 sit, 1102/1104 stand (the item table's poses).
    const Outfit outfits[] = {{1101, 1201, 1301, ZKAvatarSkinType::Normal, {190, 600}},
                              {1102, 1202, 1302, ZKAvatarSkinType::Normal, {530, 600}},
                              {1103, 1203, 1303, ZKAvatarSkinType::Twist, {190, 1200}},
                              {1104, 1204, 1304, ZKAvatarSkinType::Twist, {530, 1200}}};
    engine::DrawList list;
    Lobby(list);
    // The manager wears one outfit at a time, so each is drawn into the shared list before the
    // next Dress. Commands already recorded stay as they are, which is how four figures from one
    // manager end up in one picture.
    for (const Outfit& o : outfits)
    {
        Dress(o.costume, o.guitar, o.accessory, o.skin);
        EXPECT_GT(manager->Draw(*atlases, list, o.feet, 1.0f), 10);
    }
    // Every picture the parts asked for was in the atlas.
    for (auto kind :
         {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
        for (const auto& [name, part] : *manager->GetCache(kind))
            EXPECT_TRUE(part.Get()->GetSkeleton()->GetRenderer().GetMissing().empty()) << name;
    EXPECT_GT(Save(list, "outfits-and-poses.png"), 60u);
}

TEST_F(ZKCharacterPictureTest, ASmileAndAnOutfitChangeThroughItsExchange)
{
    Dress(1101, 1201, 1301, ZKAvatarSkinType::Normal);
    manager->PlaySmile();
    // A third of a second into the smile, so the picture catches it under way.
    Frames(20);
    engine::DrawList smile;
    Lobby(smile);
    manager->Draw(*atlases, smile, {360, 1000}, 1.6f);
    EXPECT_GT(Save(smile, "smile.png"), 40u);

    std::optional<bool> changed;
    // 1103 sits as 1101 does, so the pose passed is still Sit and only the costume changes. The
    // answer is read after the last frames below, not at the exchange.
    manager->ChangeCostume(ZKAvatarStateType::Sit, ZKAvatarSkinType::Normal, 1103,
                           [&](bool ok) { changed = ok; });
    // Frames are counted from the ChangeCostume call: 20, 30 and 45 are about 0.33, 0.5 and 0.75
    // seconds. Frame 30 falls on the exchange and still counts as before it, so the old name is
    // expected there.
    const std::pair<int, const char*> shots[] = {
        {20, "change-1-before.png"}, {30, "change-2-exchange.png"}, {45, "change-3-after.png"}};
    int at = 0;
    for (const auto& [frame, file] : shots)
    {
        // Runs only the frames since the last shot: 20, then 10, then 15.
        Frames(frame - at);
        at = frame;
        engine::DrawList list;
        Lobby(list);
        manager->Draw(*atlases, list, {360, 1000}, 1.6f);
        // The colour count isn't compared here; a failed capture or write is still recorded inside
        // Save.
        Save(list, file);
        // The old costume until the exchange at half a second, the new one after.
        EXPECT_EQ(manager->GetCurrentResourceName(ZKCharacterRenderType::Costume),
                  frame <= 30 ? "Prefab/Avatar/Costume_1" : "Prefab/Avatar/Costume_3")
            << file;
    }
    // Brings the change to 105 frames, 1.75 seconds, by which time it must have answered.
    Frames(60);
    EXPECT_EQ(changed, true);
}

// The five change effects, each caught a little before its exchange, side by
// side with the pictures it was drawn from: each kind reads at a glance.
TEST_F(ZKCharacterPictureTest, EachChangeEffectAtItsFullest)
{
    // One change to catch: the outfit to wear first, then whether the guitar or the costume is
    // changed, in which pose and skin.
    struct Effect
    {
        const char* file;
        uint32_t costume, guitar, accessory;
        bool guitarChange;
        ZKAvatarStateType pose;
        ZKAvatarSkinType skin;
    };
    const Effect effects[] = {
        {"change-effect-0-costume-sit-normal.png", 1101, 1201, 1301, false, ZKAvatarStateType::Sit,
         ZKAvatarSkinType::Normal},
        {"change-effect-1-costume-sit-twist.png", 1103, 1203, 1303, false, ZKAvatarStateType::Sit,
         ZKAvatarSkinType::Twist},
        {"change-effect-2-guitar-sit.png", 1101, 1201, 1301, true, ZKAvatarStateType::Sit,
         ZKAvatarSkinType::Normal},
        {"change-effect-3-costume-stand.png", 1102, 1202, 1302, false, ZKAvatarStateType::Stand,
         ZKAvatarSkinType::Normal},
        {"change-effect-4-guitar-stand.png", 1102, 1202, 1302, true, ZKAvatarStateType::Stand,
         ZKAvatarSkinType::Normal},
    };
    for (const Effect& e : effects)
    {
        Dress(e.costume, e.guitar, e.accessory, e.skin);
        // The change asks for the very item Dress has just put on. The figure therefore looks the
        // same before and after, and what the picture adds to her is the effect.
        if (e.guitarChange)
            manager->ChangeGuitar(e.pose, e.skin, e.guitar, nullptr);
        else
            manager->ChangeCostume(e.pose, e.skin, e.costume, nullptr);
        // 24 frames are 0.4 seconds, a little short of the exchange at half a second.
        Frames(24);
        engine::DrawList list;
        Lobby(list);
        manager->Draw(*atlases, list, {360, 1000}, 1.6f);
        // Every picture the effect asked for was in the atlas: the drawn
        // commands outnumber the character's own.
        engine::DrawList plain;
        // The same moment without the effect, as no frame runs between the two draws. This list
        // also lacks the backdrop that Lobby put in the other one, so the comparison below asks
        // for a margin: with 12 commands here, the full picture needs at least 16.
        manager->DrawCharacter(*atlases, plain, {360, 1000}, 1.6f);
        EXPECT_GT(list.GetCommands().size(), plain.GetCommands().size() + 3) << e.file;
        EXPECT_GT(Save(list, e.file), 40u) << e.file;
        // Lets the change run on to 84 frames in all before the next outfit is put on.
        Frames(60);
    }
}

// Needs no world or shipped table: the outfit is worked out from a save and a small item table
// built by hand.
TEST(ZKCharacterOutfitTest, TheSaveDressesTheCharacterAndEmptyPartsTakeTheFirstOfTheirKind)
{
    ZKItemCategory items;
    // Two costumes, so that the saved one (1102) differs from the first in the table (1101) and
    // the result shows which of them was taken.
    for (uint32_t uid : {1101u, 1102u})
    {
        auto costume = std::make_unique<ZKItemData_Costume>();
        costume->UID = uid;
        items.Datas.Insert(uid, std::move(costume));
    }
    auto guitar = std::make_unique<ZKItemData_Guitar>();
    guitar->UID = 1201;
    items.Datas.Insert(1201, std::move(guitar));
    ZKLocalData_Account account;
    account.UserData.CurrAlbumUID = 7;
    // Only the costume is set. The guitar stays empty and must fall back to 1201, the only one in
    // the table.
    ZKLocalAlbumData album;
    album.ID = 7;
    album.EquipCostumeUID = 1102;
    account.AlbumCollectionData.AddAlbum(album);
    const ZKCharacterOutfit outfit = ZKCharacterOutfit::FromSave(account, &items);
    EXPECT_EQ(outfit.Costume, 1102u);
    EXPECT_EQ(outfit.Guitar, 1201u);
    EXPECT_EQ(outfit.Accessory, 0u); // the table has none
    // No saved album has ID 8, so the 1102 of album 7 must not be used and the costume falls back
    // to 1101.
    account.UserData.CurrAlbumUID = 8;
    EXPECT_EQ(ZKCharacterOutfit::FromSave(account, &items).Costume, 1101u);
}

// Here the album table is passed as well, and it decides the pose and the skin. The fallback must
// then search for the first part in that pose instead of the first in the table.
TEST(ZKCharacterOutfitTest, AnEmptyPartTakesTheFirstOfItsKindInTheAlbumsPoseAndTheAlbumsSkin)
{
    ZKItemCategory items;
    // Sitting parts come first in the table; a standing album must not get them.
    for (auto [uid, pose] :
         {std::pair{1101u, ZKAvatarStateType::Sit}, std::pair{1102u, ZKAvatarStateType::Stand}})
    {
        auto costume = std::make_unique<ZKItemData_Costume>();
        costume->UID = uid;
        costume->AvatarStateType = pose;
        items.Datas.Insert(uid, std::move(costume));
        auto guitar = std::make_unique<ZKItemData_Guitar>();
        // Guitars are numbered 100 above the costume of the same pose: 1201 sits with 1101, 1202
        // stands with 1102.
        guitar->UID = uid + 100;
        guitar->AvatarStateType = pose;
        items.Datas.Insert(uid + 100, std::move(guitar));
    }
    ZKAlbumDataCategory albums;
    // The two albums differ in both pose and skin, so a result that ignored the album would fail
    // for one of them.
    for (auto [uid, pose, skin] : {std::tuple{7u, ZKAvatarStateType::Sit, ZKAvatarSkinType::Normal},
                                   std::tuple{8u, ZKAvatarStateType::Stand, ZKAvatarSkinType::Twist}})
    {
        auto album = std::make_unique<ZKAlbumData>();
        album->UID = uid;
        album->UseAvatarStateType = pose;
        album->UseAvatarSkinType = skin;
        albums.AlbumDataList.push_back(std::move(album));
    }
    // No album is added to the save, so each part is empty and CurrAlbumUID alone picks the row in
    // the album table.
    ZKLocalData_Account account;
    struct Case
    {
        uint32_t album;
        uint32_t costume, guitar;
        ZKAvatarStateType pose;
        ZKAvatarSkinType skin;
    };
    // For album 8 the pose is Stand, so 1101 and 1201 are passed over though they come first, and
    // 1102 and 1202 are taken.
    for (const Case& c : {Case{7, 1101, 1201, ZKAvatarStateType::Sit, ZKAvatarSkinType::Normal},
                          Case{8, 1102, 1202, ZKAvatarStateType::Stand, ZKAvatarSkinType::Twist}})
    {
        account.UserData.CurrAlbumUID = c.album;
        const ZKCharacterOutfit outfit = ZKCharacterOutfit::FromSave(account, &items, &albums);
        EXPECT_EQ(outfit.Costume, c.costume) << c.album;
        EXPECT_EQ(outfit.Guitar, c.guitar) << c.album;
        EXPECT_EQ(outfit.Pose, c.pose) << c.album;
        EXPECT_EQ(outfit.Skin, c.skin) << c.album;
    }
}
} // namespace
