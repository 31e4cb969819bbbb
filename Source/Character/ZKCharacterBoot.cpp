#include "ZKCharacterBoot.h"

#include "ZKAtlasLibrary.h"
#include "ZKBootServices.h"
#include "ZKCharacterPartTemplates.h"
#include "ZKCharacterRenderManager.h"
#include "ZKAlbumChangeDirect.h"
#include "ZKAlbumData.h"
#include "ZKAlbumUIManager.h"
#include "engine/Material.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "ZKCharacterUIRenderer.h"
#include "ZKFieldSceneFramework.h"
#include "ZKPopupManager.h"
#include "ZKUICharacterRenderBlur.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"
#include "ZKUICharacterRenderTexture_Base.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIRoot.h"
#include "ZKSceneBase.h"
#include "ZKItemData.h"
#include "ZKLocalData_Account.h"
#include "ZKLocalDataManager.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"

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
// After the UI root (50), before the blur.
constexpr int kPageTurnDrawOrder = 52;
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
    if (outfit.Costume == 0)
        outfit.Costume = FirstOf(items, ZKItemType::Costume, outfit.Pose);
    if (outfit.Guitar == 0)
        outfit.Guitar = FirstOf(items, ZKItemType::Guitar, outfit.Pose);
    if (outfit.Accessory == 0)
        outfit.Accessory = FirstOf(items, ZKItemType::Accessory, outfit.Pose);
    return outfit;
}

void ZKCharacterBoot::Register() { ZKBootServices::Register(ZKBootStep::AlbumAndCharacter, {&Create, &Release}); }

ZKCharacterRenderManager* ZKCharacterBoot::GetManager() { return s_manager.Get(); }

ZKUICharacterRenderBlur* ZKCharacterBoot::GetBlur() { return s_blur.Get(); }

namespace
{
// The in-game screens' character textures come from the window of the loop
// the character is attached to; they are given back when that loop ends,
// before its window closes.
std::vector<engine::Handle<ZKUICharacterRenderTexture_Base>> s_ingameTextures;
bool s_attached = false;
struct LoopAttachment
{
    ~LoopAttachment()
    {
        for (auto& handle : s_ingameTextures)
            if (ZKUICharacterRenderTexture_Base* texture = handle.Get())
            {
                texture->Release();
                texture->SetEnabled(false);
            }
        s_ingameTextures.clear();
        s_attached = false;
    }
};
} // namespace

void ZKCharacterBoot::AttachToLoop(engine::PlatformLoop& loop)
{
    s_attached = true;
    auto attachment = std::make_shared<LoopAttachment>();
    // The album's turning page over the screen it froze, under the popups' blur.
    loop.AddDrawer(kPageTurnDrawOrder,
                   [attachment](engine::DrawList& list)
                   {
                       if (const ZKAlbumChangeDirect* turn = ZKAlbumChangeDirect::Running())
                           turn->Draw(list);
                   });
    auto metrics = std::make_shared<engine::ui::PlatformTextMetrics>(loop.GetPlatform());
    loop.AddDrawer(kBlurDrawOrder,
                   [metrics](engine::DrawList& list)
                   {
                       ZKUICharacterRenderBlur* blur = s_blur.Get();
                       if (!blur || blur->GetAmount() <= 0)
                           return;
                       blur->Draw(list);
                       // The board and the HUD stand in the UI root's tree too: all of it is
                       // softened, then the open popups and the blur object's notice and fade
                       // are drawn again, sharp, over it.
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
                                            }});
}

int ZKCharacterBoot::CreatedRenderTextures()
{
    int made = 0;
    for (const auto& handle : s_ingameTextures)
        if (const ZKUICharacterRenderTexture_Base* texture = handle.Get())
            made += texture->CreateRenderTextureCount();
    return made;
}

bool ZKCharacterBoot::AttachRendered(engine::Object& holder, engine::Vector3 feet, float height)
{
    if (!s_manager.Get())
        return false;
    engine::Object* place = holder.GetWorld().CreateObject("RenderedCharacter", &holder);
    place->GetTransform().SetLocalPosition(feet);
    auto* renderer = place->AddComponent<ZKCharacterUIRenderer>();
    renderer->SkeletonScale = height / ZKCharacterUIHeight;
    // Over her panel's pictures (the stand-in's place), under anything sorted above it.
    auto* panel = holder.GetComponentInParent<engine::ui::Panel>();
    renderer->SetSortingOrder(panel ? panel->GetSortingOrder() : 0);
    auto material = std::make_shared<engine::Material>();
    material->renderQueue = engine::Material::TransparentQueue + 999;
    renderer->SetSharedMaterial(std::move(material));
    // She is drawn into the screen's character texture, which a screen-size
    // widget of her panel shows; both go with the screen. Without a window
    // loop she is drawn straight onto the screen.
    if (!s_attached)
        return true;
    engine::Object& screen = panel ? panel->GetObject() : holder;
    engine::Object* shown = holder.GetWorld().CreateObject("CharacterRenderTexture", &screen);
    auto* texture = shown->AddComponent<ZKUICharacterIngameRenderTexture>();
    texture->Initialize();
    auto* widget = shown->AddComponent<engine::ui::TextureWidget>();
    widget->SetDepth(ZKCharacterTextureDepth);
    auto* syncer = shown->AddComponent<ZKUICharacterIngameRenderTextureSyncer>();
    syncer->m_UITextureContainer.emplace_back(widget);
    syncer->m_RenderTexture = engine::Handle<ZKUICharacterRenderTexture_Base>(texture);
    renderer->Target = engine::Handle<ZKUICharacterRenderTexture_Base>(texture);
    std::erase_if(s_ingameTextures, [](const auto& handle) { return handle.Get() == nullptr; });
    s_ingameTextures.emplace_back(texture);
    return true;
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
    engine::Log::Info("Character: dressed in " + std::to_string(outfit.Costume) + ", " + std::to_string(outfit.Guitar) +
                      ", " + std::to_string(outfit.Accessory));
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
