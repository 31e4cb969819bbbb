#include "ZKCharacterBoot.h"

#include "ZKAlbumChangeDirect.h"
#include "ZKAlbumData.h"
#include "ZKAlbumUIManager.h"
#include "ZKAtlasLibrary.h"
#include "ZKBootServices.h"
#include "ZKCharacterPartTemplates.h"
#include "ZKCharacterRenderManager.h"
#include "ZKCharacterUIRenderer.h"
#include "ZKFieldSceneFramework.h"
#include "ZKItemData.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalData_Account.h"
#include "ZKPopupManager.h"
#include "ZKSceneBase.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUICharacterPreviewRender.h"
#include "ZKUICharacterRenderBlur.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"
#include "ZKUICharacterRenderTexture_Base.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIRoot.h"
#include "engine/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/EffectDraw.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIInput.h"

#include <memory>
#include <vector>

namespace
{
// The character's height from her feet to the top of her head, in skeleton units.
constexpr float ZKCharacterUIHeight = 320.0f;
engine::Handle<ZKCharacterRenderManager> s_manager;
engine::Handle<ZKUICharacterRenderBlur> s_blur;
// Her texture among the in-game screen's pictures: where the stand-in drew.
constexpr int ZKCharacterTextureDepth = 12;
// Drawn into her texture before any panel: the widget that shows it then
// stands among the panels as a picture, so a popup over the screen covers her.
constexpr int ZKCharacterTextureSortingOrder = -40;
// Before the UI root (50), which shows the page.
constexpr int kPageTurnDrawOrder = 45;
// After the UI root (50), before the input locker (60).
constexpr int kBlurDrawOrder = 55;

uint32_t FirstOf(const ZKItemCategory* items, ZKItemType type, ZKAvatarStateType pose)
{
    if (!items)
        return 0;
    std::vector<ZKItemData*> list;
    items->GetItemListByTypeAndAvatar(type, pose, list);
    return list.empty() ? 0 : list.front()->UID;
}
} // namespace

ZKCharacterOutfit ZKCharacterOutfit::FromSave(ZKLocalData_Account& account, const ZKItemCategory* items,
                                              const ZKAlbumDataCategory* albums)
{
    ZKCharacterOutfit outfit;
    if (const ZKAlbumData* row = albums ? albums->GetAlbumDataByUID(account.UserData.CurrAlbumUID) : nullptr)
    {
        outfit.Pose = row->UseAvatarStateType;
        outfit.Skin = row->UseAvatarSkinType;
    }
    if (ZKLocalAlbumData* album = account.AlbumCollectionData.FindAlbum(account.UserData.CurrAlbumUID))
    {
        outfit.Costume = album->EquipCostumeUID;
        outfit.Guitar = album->EquipGuitarUID;
        outfit.Accessory = album->EquipAccessoryUID;
    }
    outfit.FillEmptyParts(items);
    return outfit;
}

void ZKCharacterOutfit::FillEmptyParts(const ZKItemCategory* items)
{
    if (Costume == 0)
        Costume = FirstOf(items, ZKItemType::Costume, Pose);
    if (Guitar == 0)
        Guitar = FirstOf(items, ZKItemType::Guitar, Pose);
    if (Accessory == 0)
        Accessory = FirstOf(items, ZKItemType::Accessory, Pose);
}

void ZKCharacterBoot::Register()
{
    ZKBootServices::Register(ZKBootStep::AlbumAndCharacter, {&Create, &Release});
}

ZKCharacterRenderManager* ZKCharacterBoot::GetManager()
{
    return s_manager.Get();
}

ZKUICharacterRenderBlur* ZKCharacterBoot::GetBlur()
{
    return s_blur.Get();
}

namespace
{
// The in-game screens' character textures come from the window of the loop
// the character is attached to; they are given back when that loop ends,
// before its window closes.
std::vector<engine::Handle<ZKUICharacterRenderTexture_Base>> s_ingameTextures;
// The avatar preview's, given back the same way.
std::vector<engine::Handle<ZKUICharacterRenderTexture_Base>> s_previewTextures;
bool s_attached = false;
// What the attached loop drew last; the blur takes the scene behind the first popup from it.
const engine::DrawList* s_loopFrame = nullptr;
struct LoopAttachment
{
    ~LoopAttachment()
    {
        ZKAlbumChangeDirect::GiveBackTextures();
        s_loopFrame = nullptr;
        if (ZKUICharacterRenderBlur* blur = s_blur.Get())
            blur->Release();
        for (auto* textures : {&s_ingameTextures, &s_previewTextures})
        {
            for (auto& handle : *textures)
                if (ZKUICharacterRenderTexture_Base* texture = handle.Get())
                {
                    texture->Release();
                    texture->SetEnabled(false);
                }
            textures->clear();
        }
        s_attached = false;
    }
};
} // namespace

void ZKCharacterBoot::AttachToLoop(engine::PlatformLoop& loop)
{
    s_attached = true;
    auto attachment = std::make_shared<LoopAttachment>();
    s_loopFrame = &loop.GetFrame();
    auto metrics = std::make_shared<engine::ui::PlatformTextMetrics>(loop.GetPlatform());
    // The album's turning page, drawn into its texture before the UI, which
    // shows it in the room under the lobby's screens; the room it froze is
    // drawn alone, without the lobby over it.
    loop.AddDrawer(kPageTurnDrawOrder,
                   [attachment, metrics](engine::DrawList& list)
                   {
                       ZKAlbumChangeDirect* turn = ZKAlbumChangeDirect::Running();
                       ZKUIRoot* ui = ZKUIRoot::Instance();
                       ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
                       if (!turn || !ui || !ui->UIRoot() || !ui->UICamera() || !atlases)
                           return;
                       const engine::Vector3 eye = ui->UICamera()->GetObject().GetTransform().GetPosition();
                       engine::Transform* room = turn->GetObject().GetTransform().GetParent();
                       turn->DrawTargets(
                           list,
                           [&](engine::DrawList& into)
                           {
                               if (room)
                                   engine::ui::DrawScene(room->GetObject(), *ui->UIRoot(), eye, into,
                                                         *atlases, *metrics);
                           },
                           eye);
                   });
    loop.AddDrawer(kBlurDrawOrder,
                   [metrics](engine::DrawList& list)
                   {
                       ZKUICharacterRenderBlur* blur = s_blur.Get();
                       // Called every frame: where the scene ends is kept for the next blur-on.
                       if (!blur || !blur->Draw(list))
                           return;
                       // The board and the HUD stand in the UI root's tree too: the blur
                       // covers all of it, then the open popups and the blur object's notice
                       // and fade are drawn again, sharp, over it.
                       ZKUIRoot* ui = ZKUIRoot::Instance();
                       ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
                       if (!ui || !ui->UIRoot() || !ui->UICamera() || !atlases)
                           return;
                       const engine::Vector3 eye = ui->UICamera()->GetObject().GetTransform().GetPosition();
                       if (engine::Object* popups = ui->PopupParent())
                           engine::ui::DrawScene(*popups, *ui->UIRoot(), eye, list, *atlases, *metrics);
                       engine::ui::DrawScene(blur->GetObject(), *ui->UIRoot(), eye, list, *atlases, *metrics);
                   });
}

void ZKCharacterBoot::Create()
{
    engine::World* world = engine::World::Current();
    if (!world || s_manager.Get())
        return;
    ZKUICharacterRenderBlur::RegisterTemplate(world->GetTemplates());
    if (ZKUICharacterRenderBlur* blur = ZKUICharacterRenderBlur::CreateInstance())
    {
        blur->GetObject().SetName("RenderTextureBlur");
        blur->GetObject().SetKeepAlive();
        // Only the UI root's tree is drawn: the fade and the notice stand in it, over every scene.
        if (ZKUIRoot* ui = ZKUIRoot::Instance())
            blur->GetObject().GetTransform().SetParent(&ui->GetObject().GetTransform(), false);
        s_blur = engine::Handle<ZKUICharacterRenderBlur>(blur);
        blur->PreviousFrame = [] { return s_loopFrame; };
        ZKUIGlobalCommonAutoHide::SetCommon(blur->m_GlobalAutoHide.Get());
        ZKSceneBase::SetStartFade(
            []
            {
                if (ZKUICharacterRenderBlur* shown = s_blur.Get())
                    shown->PlayBGFade();
            });
    }
    else
        engine::Log::Error("Character: no render blur template");
    if (ZKPopupManager* popups = ZKPopupManager::Instance())
        popups->SetBlur(s_blur.Get());
    if (const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get())
        ZKCharacterPartTemplates::Register(world->GetTemplates(), *items);
    if (!world->GetTemplates().Find(ZKCharacterRenderManager::TemplatePath))
        ZKCharacterPartTemplates::RegisterManager(world->GetTemplates());
    ZKCharacterRenderManager* manager = ZKCharacterRenderManager::Create();
    if (!manager)
    {
        engine::Log::Error("Character: no render manager template");
        return;
    }
    manager->GetObject().SetName("CharacterRenderManager");
    manager->GetObject().SetKeepAlive();
    manager->Initialize();
    s_manager = engine::Handle<ZKCharacterRenderManager>(manager);
    DressFromSave();
    ZKFieldSceneFramework::SetCharacterDrawer(
        [](engine::DrawList& list, engine::Vector2 feet, float scale)
        {
            ZKCharacterRenderManager* shown = s_manager.Get();
            ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
            if (shown && atlases)
                shown->Draw(*atlases, list, feet, scale);
        });
    ZKAlbumUIManager::SetRenderedCharacter({&ZKCharacterBoot::AttachRendered,
                                            []
                                            {
                                                if (ZKCharacterRenderManager* shown = s_manager.Get())
                                                    shown->PlaySmile();
                                            },
                                            &ZKCharacterBoot::BalloonOffset});
}

int ZKCharacterBoot::CreatedRenderTextures()
{
    int made = 0;
    for (const auto& handle : s_ingameTextures)
        if (const ZKUICharacterRenderTexture_Base* texture = handle.Get())
            made += texture->CreateRenderTextureCount();
    return made;
}

namespace
{
// Her drawing under the holder, her feet at the local point, as tall as given;
// over her panel's pictures, under anything sorted above it.
ZKCharacterUIRenderer* AddDrawing(engine::Object& holder, engine::Vector3 feet, float height,
                                  ZKCharacterRenderLoader* source)
{
    engine::Object* place = holder.GetWorld().CreateObject("RenderedCharacter", &holder);
    place->GetTransform().SetLocalPosition(feet);
    auto* renderer = place->AddComponent<ZKCharacterUIRenderer>();
    renderer->Source = source;
    renderer->SkeletonScale = height / ZKCharacterUIHeight;
    auto* panel = holder.GetComponentInParent<engine::ui::Panel>();
    renderer->SetSortingOrder(panel ? panel->GetSortingOrder() : 0);
    auto material = std::make_shared<engine::Material>();
    material->renderQueue = engine::Material::TransparentQueue + 999;
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// She is drawn into a screen-size texture that a widget under `screen` (at
// the screen's middle) shows; the texture is kept in `kept`, given back when
// the window loop ends.
template <class Texture, class Syncer>
void DrawThroughTexture(ZKCharacterUIRenderer& renderer, engine::Object& screen, int depth,
                        std::vector<engine::Handle<ZKUICharacterRenderTexture_Base>>& kept)
{
    engine::Object* shown = screen.GetWorld().CreateObject("CharacterRenderTexture", &screen);
    auto* texture = shown->AddComponent<Texture>();
    texture->Initialize();
    auto* widget = shown->AddComponent<engine::ui::TextureWidget>();
    widget->SetDepth(depth);
    auto* syncer = shown->AddComponent<Syncer>();
    syncer->m_UITextureContainer.emplace_back(widget);
    syncer->m_RenderTexture = engine::Handle<ZKUICharacterRenderTexture_Base>(texture);
    renderer.Target = engine::Handle<ZKUICharacterRenderTexture_Base>(texture);
    renderer.SetSortingOrder(ZKCharacterTextureSortingOrder);
    std::erase_if(kept, [](const auto& handle) { return handle.Get() == nullptr; });
    kept.emplace_back(texture);
}
} // namespace

bool ZKCharacterBoot::AttachRendered(engine::Object& holder, engine::Vector3 feet, float height)
{
    if (!s_manager.Get())
        return false;
    ZKCharacterUIRenderer* renderer = AddDrawing(holder, feet, height, nullptr);
    // She is drawn into the screen's character texture, which a screen-size
    // widget of her panel shows; both go with the screen. Without a window
    // loop she is drawn straight onto the screen.
    if (!s_attached)
        return true;
    auto* panel = holder.GetComponentInParent<engine::ui::Panel>();
    DrawThroughTexture<ZKUICharacterIngameRenderTexture, ZKUICharacterIngameRenderTextureSyncer>(
        *renderer, panel ? panel->GetObject() : holder, ZKCharacterTextureDepth, s_ingameTextures);
    return true;
}

ZKUICharacterPreviewRenderTexture* ZKCharacterBoot::AttachPreview(engine::Object& holder,
                                                                  engine::Object& screen,
                                                                  ZKUICharacterPreviewRender& character,
                                                                  engine::Vector3 feet, float height,
                                                                  int depth)
{
    ZKCharacterUIRenderer* renderer = AddDrawing(holder, feet, height, &character);
    if (!s_attached)
        return nullptr;
    DrawThroughTexture<ZKUICharacterPreviewRenderTexture, ZKUICharacterPreviewRenderTextureSyncer>(
        *renderer, screen, depth, s_previewTextures);
    return static_cast<ZKUICharacterPreviewRenderTexture*>(renderer->Target.Get());
}

namespace
{
// An anchor of the manager's over her feet, for a character as tall as given.
std::optional<engine::Vector3> AnchorOffset(const engine::Object* anchor, float height)
{
    if (!anchor)
        return std::nullopt;
    return anchor->GetTransform().GetLocalPosition() * (height / ZKCharacterUIHeight);
}
} // namespace

std::optional<engine::Vector3> ZKCharacterBoot::BalloonOffset(ZKAvatarStateType pose, float height)
{
    const ZKCharacterRenderManager* manager = s_manager.Get();
    return AnchorOffset(manager ? manager->GetBalloonTransformByType(pose) : nullptr, height);
}

std::optional<engine::Vector3> ZKCharacterBoot::GuitarOffset(ZKAvatarStateType pose, float height)
{
    const ZKCharacterRenderManager* manager = s_manager.Get();
    return AnchorOffset(manager ? manager->GetGuitarTransformByType(pose) : nullptr, height);
}

void ZKCharacterBoot::DressFromSave()
{
    ZKCharacterRenderManager* manager = s_manager.Get();
    ZKLocalDataManager* data = ZKSingleton<ZKLocalDataManager>::Instance();
    if (!manager)
        return;
    // Without a save (a play with no account) she wears the table's first parts.
    ZKLocalData_Account none;
    const ZKCharacterOutfit outfit =
        ZKCharacterOutfit::FromSave(data ? data->Account : none, ZKTagCategoryInstance<ZKItemCategory>::Get(),
                                    ZKTagCategoryInstance<ZKAlbumDataCategory>::Get());
    engine::Log::Info("Character: dressed in " + std::to_string(outfit.Costume) + ", " +
                      std::to_string(outfit.Guitar) + ", " + std::to_string(outfit.Accessory));
    manager->InitShowCharacterDecoAll(outfit.Costume, outfit.Guitar, outfit.Accessory, outfit.Skin, nullptr);
}

void ZKCharacterBoot::Release()
{
    ZKFieldSceneFramework::SetCharacterDrawer(nullptr);
    ZKAlbumUIManager::SetRenderedCharacter({});
    ZKSceneBase::SetStartFade(nullptr);
    ZKUIGlobalCommonAutoHide::SetCommon(nullptr);
    if (ZKUICharacterRenderBlur* blur = s_blur.Get())
    {
        if (ZKPopupManager* popups = ZKPopupManager::Instance())
            popups->SetBlur(nullptr);
        if (engine::World* world = engine::World::Current())
            world->DestroyImmediate(&blur->GetObject());
    }
    s_blur = {};
    if (ZKCharacterRenderManager* manager = s_manager.Get())
    {
        manager->Release();
        if (engine::World* world = engine::World::Current())
            world->DestroyImmediate(&manager->GetObject());
    }
    s_manager = {};
}
