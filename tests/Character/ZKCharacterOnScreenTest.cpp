// Where the booted game shows the character: the in-game album panel takes
// the rendered character in place of its stand-in picture and draws it
// through its screen's pass, and a smile asked of the panel reaches her.
#include "ZKAlbumData.h"
#include "ZKAlbumUIManager.h"
#include "ZKCharacterTestSupport.h"
#include "ZKCharacterUIRenderer.h"
#include "ZKUICharacterRenderTexture_Base.h"

#include "engine/HeadlessPlatform.h"

#include "engine/ui/EffectDraw.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"

namespace
{
// Answers each sprite lookup with texture 7 and success, setting nothing else in the frame, so the
// parts yield vertices without an atlas being loaded. Only the amount and place of the geometry
// can be tested with it, not the pictures.
class AllSprites final : public engine::ui::SpriteSource
{
public:
    bool FindSprite(std::string_view, std::string_view, engine::ui::SpriteFrame& out) override
    {
        out.texture = 7;
        return true;
    }
    engine::TextureId FindTexture(std::string_view) override { return engine::NoTexture; }
};

class ZKCharacterOnScreenTest : public ZKCharacterWorld
{
protected:
    ~ZKCharacterOnScreenTest() override { ZKAlbumUIManager::SetRenderedCharacter({}); }
};

TEST_F(ZKCharacterOnScreenTest, TheAlbumPanelShowsTheRenderedCharacterAndPassesTheSmile)
{
    auto* loader = Make<ZKCharacterRenderLoader>();
    loader->InitShowCharacterDecoAll(1, 1, 1, ZKAvatarSkinType::Normal, nullptr);
    // Parts are swapped in at the end of a frame, so frames must run before the loader has
    // anything to draw.
    Frames(3);
    int smiles = 0;
    // The first callback builds her under the holder the panel hands over and answers true, the
    // second counts smiles, and the third is left empty.
    ZKAlbumUIManager::SetRenderedCharacter(
        {[loader](engine::Object& holder, engine::Vector3 feet, float height)
         {
             engine::Object* place = holder.GetWorld().CreateObject("RenderedCharacter", &holder);
             place->GetTransform().SetLocalPosition(feet);
             auto* renderer = place->AddComponent<ZKCharacterUIRenderer>();
             renderer->Source = loader;
             // Scale follows the height the panel asks for: 320 gives 1, 480 gives 1.5.
             renderer->SkeletonScale = height / 320;
             return true;
         },
         [&smiles] { ++smiles; }, nullptr});
    ZKAlbumDataCategory albums;
    auto album = std::make_unique<ZKAlbumData>();
    album->UID = 9;
    albums.AlbumDataList.push_back(std::move(album));
    engine::Object* screen = world.CreateObject("Screen");
    auto* root = screen->AddComponent<engine::ui::UIRoot>();
    ZKAlbumUIManager* panel = ZKAlbumUIManager::Create(*screen);
    panel->Albums = &albums;
    panel->SettingForIngame(9, ZKAlbumUIManager::Mode::Ingame);
    // The stand-in picture gives way.
    EXPECT_FALSE(panel->GetCharacter()->GetObject().IsActiveSelf());
    AllSprites sprites;
    engine::DrawList list;
    engine::ui::DrawCustomRenderers(*screen, *root, {}, list, sprites);
    EXPECT_FALSE(list.GetVertices().empty());
    panel->PlayCharacterSmile();
    EXPECT_EQ(smiles, 1);
    // In PvP the album hides her, and nothing is drawn.
    panel->SettingForIngame(9, ZKAlbumUIManager::Mode::IngamePvp);
    // A second list is needed because the first still holds the vertices drawn in Ingame mode.
    engine::DrawList hidden;
    engine::ui::DrawCustomRenderers(*screen, *root, {}, hidden, sprites);
    EXPECT_TRUE(hidden.GetVertices().empty());
}

TEST_F(ZKCharacterOnScreenTest, GivenATextureSheIsDrawnIntoItAtTheScreensPixels)
{
    auto* loader = Make<ZKCharacterRenderLoader>();
    loader->InitShowCharacterDecoAll(1, 1, 1, ZKAvatarSkinType::Normal, nullptr);
    Frames(3);
    engine::HeadlessPlatform platform;
    auto* texture = world.CreateObject("Texture")->AddComponent<ZKUICharacterIngameRenderTexture>();
    texture->TexturePlatform = &platform;
    // 1080 / 720 and 1920 / 1280 are both 1.5, so one factor serves x and y in the comparison
    // below.
    texture->ScreenSize = [] { return engine::PixelSize{1080, 1920}; };
    texture->Initialize();
    auto* renderer = world.CreateObject("Place")->AddComponent<ZKCharacterUIRenderer>();
    renderer->Source = loader;
    AllSprites sprites;
    // The baseline, drawn with no target set. No frame runs before the second draw, so the pose is
    // the same and vertices can be compared index by index.
    engine::DrawList direct;
    renderer->DrawAt(direct, sprites, {300, 700}, 1);
    renderer->Target = engine::Handle<ZKUICharacterRenderTexture_Base>(texture);
    engine::DrawList drawn;
    renderer->DrawAt(drawn, sprites, {300, 700}, 1);
    const auto& commands = drawn.GetCommands();
    // The least that makes sense: a target set, something drawn, and the target set back.
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands.front().kind, engine::DrawList::Kind::SetTarget);
    EXPECT_EQ(commands.front().texture, texture->RenderTexture());
    EXPECT_TRUE(commands.front().clearTarget);
    EXPECT_EQ(commands.back().kind, engine::DrawList::Kind::SetTarget);
    EXPECT_EQ(commands.back().texture, engine::NoTexture);
    // The texture has the screen's pixels: 1.5 of them per unit of the 720 x 1280 layout.
    ASSERT_EQ(drawn.GetVertices().size(), direct.GetVertices().size());
    // With no vertices the loop below would check nothing and still pass.
    ASSERT_FALSE(direct.GetVertices().empty());
    // Samples every 17th vertex. One at (300, 700) in the direct drawing must lie at (450, 1050)
    // in the texture.
    for (size_t i = 0; i < direct.GetVertices().size(); i += 17)
    {
        EXPECT_NEAR(drawn.GetVertices()[i].position.x, direct.GetVertices()[i].position.x * 1.5f, 0.01f) << i;
        EXPECT_NEAR(drawn.GetVertices()[i].position.y, direct.GetVertices()[i].position.y * 1.5f, 0.01f) << i;
    }
    // The platform goes before the world.
    texture->Release();
}

TEST_F(ZKCharacterOnScreenTest, WithoutARenderedCharacterTheStandInStays)
{
    engine::Object* screen = world.CreateObject("Screen");
    ZKAlbumUIManager* panel = ZKAlbumUIManager::Create(*screen);
    EXPECT_TRUE(panel->GetCharacter()->GetObject().IsActiveSelf());
}
} // namespace
