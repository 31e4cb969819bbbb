// The album's character on the in-game screen: where its balloon points, how
// PvP hides it, its smile, and the screen's balloons placed at it.
#include "ZKAlbumUIManager.h"
#include "ZKAlbumData.h"
#include "ZKHudTestSupport.h"
#include "ZKUIActorObject.h"

#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kAlbum = 7501;
constexpr uint32_t kOtherAlbum = 7502;

// Two albums: the first places its character off the parent's centre at a
// smaller scale, the second leaves it where the parent is.
void FillAlbums(ZKAlbumDataCategory& albums)
{
    auto first = std::make_unique<ZKAlbumData>();
    first->UID = kAlbum;
    first->CharacterPosX = 10;
    first->CharacterPosY = -20;
    first->CharacterScale = 0.5f;
    albums.AlbumDataList.push_back(std::move(first));
    auto second = std::make_unique<ZKAlbumData>();
    second->UID = kOtherAlbum;
    albums.AlbumDataList.push_back(std::move(second));
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class ZKAlbumUIManagerTest : public ::testing::Test
{
protected:
    ZKAlbumUIManagerTest()
    {
        world.MakeCurrent();
        FillAlbums(albums);
        holder = world.CreateObject("Holder");
        parent = world.CreateObject("AlbumParent");
        parent->GetTransform().SetLocalPosition({-250, 300, 0});
        manager = ZKAlbumUIManager::Create(*holder);
        manager->Albums = &albums;
        manager->SetParent(*parent);
    }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    float CharacterScale() const
    {
        return manager->GetCharacter()->GetObject().GetTransform().GetParent()->GetLocalScale().x;
    }

    engine::World world;
    ZKAlbumDataCategory albums;
    engine::Object* holder = nullptr;
    engine::Object* parent = nullptr;
    ZKAlbumUIManager* manager = nullptr;
};

using Mode = ZKAlbumUIManager::Mode;
} // namespace

// The balloon points above the album's character, in PvP too; no album with
// the uid (or no table at all) answers the zero vector and shows no character.
TEST_F(ZKAlbumUIManagerTest, TheBalloonPointsAtTheAlbumsCharacterOrNowhere)
{
    const engine::Vector3 anchor = ZKAlbumUIManager::BalloonAnchor;
    const struct
    {
        uint32_t album;
        Mode mode;
        bool table;
        bool shown;
        engine::Vector3 balloon;
    } cases[] = {
        {kAlbum, Mode::Ingame, true, true, engine::Vector3{-240, 280, 0} + anchor},
        {kAlbum, Mode::IngamePvp, true, false, engine::Vector3{-240, 280, 0} + anchor},
        // The card game's screen puts her at the parent's place itself.
        {kAlbum, Mode::IngameTripeaks, true, true, engine::Vector3{-250, 300, 0} + anchor},
        {kOtherAlbum, Mode::Ingame, true, true, engine::Vector3{-250, 300, 0} + anchor},
        {9999, Mode::Ingame, true, false, {}},
        {0, Mode::Ingame, true, false, {}},
        {kAlbum, Mode::Ingame, false, false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.album << " mode " << static_cast<int>(c.mode) << " table " << c.table);
        manager->Albums = c.table ? &albums : nullptr;
        manager->SettingForIngame(c.album, c.mode);
        EXPECT_EQ(manager->IsCharacterShown(), c.shown);
        ExpectNear(manager->GetCharacterBalloonTransform(), c.balloon);
    }
}

TEST_F(ZKAlbumUIManagerTest, TheAlbumScalesItsCharacterAndAttachesUnderTheParent)
{
    manager->SettingForIngame(kAlbum, Mode::Ingame);
    EXPECT_EQ(manager->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_FLOAT_EQ(CharacterScale(), 0.5f);
    manager->SettingForIngame(kOtherAlbum, Mode::Ingame);
    EXPECT_FLOAT_EQ(CharacterScale(), 1.0f);
}

// In a play the album's backdrop is moved and zoomed by its in-game values,
// and she stands where it carries her: clear of the board.
TEST_F(ZKAlbumUIManagerTest, InAPlaySheStandsWhereTheAlbumsInGameLayoutPutsHer)
{
    auto moved = std::make_unique<ZKAlbumData>();
    moved->UID = 7503;
    moved->CharacterPosX = 10;
    moved->CharacterPosY = -20;
    moved->CharacterScale = 0.5f;
    moved->AlbumPosXIngame = -10;
    moved->AlbumPosYIngame = 40;
    moved->AlbumScaleIngame = 2;
    albums.AlbumDataList.push_back(std::move(moved));
    manager->SettingForIngame(7503, Mode::Ingame);
    // (-10, 40) + 2 x (10, -20) from the parent at (-250, 300).
    ExpectNear(manager->GetCharacterBalloonTransform(),
               engine::Vector3{-240, 300, 0} + ZKAlbumUIManager::BalloonAnchor);
    EXPECT_FLOAT_EQ(CharacterScale(), 1.0f);
}

// With the rendered character her balloon points from her own anchor of the
// album's pose (sit or stand), placed and scaled with her.
TEST(ZKAlbumUIManagerRenderedTest, TheBalloonPointsFromTheRenderedCharactersAnchorOfTheAlbumsPose)
{
    engine::World world;
    world.MakeCurrent();
    ZKAlbumDataCategory albums;
    FillAlbums(albums);
    auto standing = std::make_unique<ZKAlbumData>();
    standing->UID = 7504;
    standing->CharacterScale = 2;
    standing->UseAvatarStateType = ZKAvatarStateType::Stand;
    albums.AlbumDataList.push_back(std::move(standing));
    ZKAlbumUIManager::SetRenderedCharacter(
        {[](engine::Object&, engine::Vector3, float) { return true; }, nullptr,
         [](ZKAvatarStateType pose, float height) -> std::optional<engine::Vector3>
         {
             return pose == ZKAvatarStateType::Stand ? engine::Vector3{30, height, 0}
                                                     : engine::Vector3{20, height / 2, 0};
         }});
    engine::Object* holder = world.CreateObject("Holder");
    ZKAlbumUIManager* manager = ZKAlbumUIManager::Create(*holder);
    manager->Albums = &albums;
    const engine::Vector3 feet = ZKAlbumUIManager::CharacterFeet;
    const float height = ZKAlbumUIManager::CharacterSize.y;
    manager->SettingForIngame(kAlbum, Mode::Ingame);
    // The sitting album at (10, -20), half size.
    ExpectNear(manager->GetCharacterBalloonTransform(),
               engine::Vector3{10, -20, 0} + (feet + engine::Vector3{20, height / 2, 0}) * 0.5f);
    manager->SettingForIngame(7504, Mode::Ingame);
    ExpectNear(manager->GetCharacterBalloonTransform(), (feet + engine::Vector3{30, height, 0}) * 2.0f);
    ZKAlbumUIManager::SetRenderedCharacter({});
}

// A smile swaps the face and hops the character, then the plain face comes
// back at its own size; a second smile keeps the face for its own while.
TEST_F(ZKAlbumUIManagerTest, ASmileSwapsTheFaceHopsAndEnds)
{
    manager->SettingForIngame(kAlbum, Mode::Ingame);
    const auto face = [this] { return manager->GetCharacter()->GetSpriteName(); };
    EXPECT_EQ(face(), ZKAlbumUIManager::CharacterSprite);
    manager->PlayCharacterSmile();
    EXPECT_EQ(face(), ZKAlbumUIManager::CharacterSmileSprite);
    Frames(2);
    EXPECT_GT(CharacterScale(), 0.5f);
    Frames(5); // 0.7 s: the hop is over, the face still smiles
    EXPECT_FLOAT_EQ(CharacterScale(), 0.5f);
    EXPECT_EQ(face(), ZKAlbumUIManager::CharacterSmileSprite);
    manager->PlayCharacterSmile();
    Frames(8); // 1.5 s after the first smile, 0.8 s after the second
    EXPECT_EQ(face(), ZKAlbumUIManager::CharacterSmileSprite);
    Frames(6);
    EXPECT_EQ(face(), ZKAlbumUIManager::CharacterSprite);
    EXPECT_FALSE(manager->IsSmiling());
    EXPECT_FLOAT_EQ(CharacterScale(), 0.5f);
}

// A hidden character does not smile; a clean-up or a new set-up ends a smile.
TEST_F(ZKAlbumUIManagerTest, OnlyAShownCharacterSmilesAndClearingEndsIt)
{
    manager->SettingForIngame(kAlbum, Mode::IngamePvp);
    manager->PlayCharacterSmile();
    EXPECT_FALSE(manager->IsSmiling());
    for (const bool clear : {true, false})
    {
        manager->SettingForIngame(kAlbum, Mode::Ingame);
        manager->PlayCharacterSmile();
        ASSERT_TRUE(manager->IsSmiling());
        if (clear)
            manager->ClearForIngame();
        else
            manager->SettingForIngame(kOtherAlbum, Mode::Ingame);
        EXPECT_FALSE(manager->IsSmiling()) << clear;
        EXPECT_EQ(manager->GetCharacter()->GetSpriteName(), ZKAlbumUIManager::CharacterSprite) << clear;
    }
}

namespace
{
class ZKAlbumOnScreenTest : public ZKHudTest
{
protected:
    void Start(bool pvp)
    {
        if (albums.AlbumDataList.empty())
            FillAlbums(albums);
        screen->CurrentAlbumUID = [] { return kAlbum; };
        screen->m_AlbumUIManager.Get()->Albums = &albums;
        screen->Initialize(nullptr, nullptr, pvp);
        MakePlay(pvp ? ZKStageMode::Pvp : ZKStageMode::MoveTurn);
    }
    ZKAlbumDataCategory albums;
};
} // namespace

// The screen sets the album up under its album parent: the character in a
// single play, the lock panel over its place in PvP.
TEST_F(ZKAlbumOnScreenTest, TheScreenShowsTheCurrentAlbumOrItsPvpCover)
{
    for (const bool pvp : {false, true, false})
    {
        SCOPED_TRACE(pvp);
        Start(pvp);
        const ZKAlbumUIManager* album = screen->m_AlbumUIManager.Get();
        EXPECT_EQ(album->GetAlbumUID(), kAlbum);
        EXPECT_EQ(album->GetTransform().GetParent(), &screen->m_AlbumParent.Get()->GetTransform());
        EXPECT_EQ(album->IsCharacterShown(), !pvp);
        EXPECT_EQ(screen->_pvpAlbumLockPanel.Get()->IsActiveSelf(), pvp);
    }
}

// Both balloons point where the character's balloon is; the talk makes it smile.
TEST_F(ZKAlbumOnScreenTest, TheBalloonsStandAtTheCharactersBalloonAndTheTalkSmiles)
{
    Start(false);
    const engine::Vector3 at = screen->GetCharacterBalloonPosition();
    ASSERT_GT(at.y, 0.0f);
    const ZKUIActorObject& panel = *screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    screen->ShowTalkBalloon("Nice!");
    ExpectNear(panel.m_BalloonGroup.Get()->GetTransform().GetPosition(), at);
    EXPECT_TRUE(screen->m_AlbumUIManager.Get()->IsSmiling());
    screen->ShowRemainTurnBalloon(3);
    ExpectNear(panel.m_RemainTurnWarningBalloonGroup.Get()->GetTransform().GetPosition(), at);
    screen->Clear();
    EXPECT_FALSE(screen->m_AlbumUIManager.Get()->IsSmiling());
}
