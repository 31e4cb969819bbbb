// Where the booted game shows the character: the in-game album panel takes
// the rendered character in place of its stand-in picture and draws it
// through its screen's pass, and a smile asked of the panel reaches her.
#include "ZKAlbumData.h"
#include "ZKAlbumUIManager.h"
#include "ZKCharacterTestSupport.h"
#include "ZKCharacterUIRenderer.h"

#include "engine/ui/EffectDraw.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"

namespace
{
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
    Frames(3);
    int smiles = 0;
    ZKAlbumUIManager::SetRenderedCharacter(
        {[loader](engine::Object& holder, engine::Vector3 feet, float height)
         {
             engine::Object* place = holder.GetWorld().CreateObject("RenderedCharacter", &holder);
             place->GetTransform().SetLocalPosition(feet);
             auto* renderer = place->AddComponent<ZKCharacterUIRenderer>();
             renderer->Source = loader;
             renderer->SkeletonScale = height / 320;
             return true;
         },
         [&smiles] { ++smiles; }});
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
    engine::DrawList hidden;
    engine::ui::DrawCustomRenderers(*screen, *root, {}, hidden, sprites);
    EXPECT_TRUE(hidden.GetVertices().empty());
}

TEST_F(ZKCharacterOnScreenTest, WithoutARenderedCharacterTheStandInStays)
{
    engine::Object* screen = world.CreateObject("Screen");
    ZKAlbumUIManager* panel = ZKAlbumUIManager::Create(*screen);
    EXPECT_TRUE(panel->GetCharacter()->GetObject().IsActiveSelf());
}
} // namespace
