/*
 * Lends a tool scene its UI root, popup manager and screen, and registers the tool scenes with the
 * scene manager. A scene takes the root first, since the popups and the screen both hang under it,
 * and Release gives things back in the opposite order. What was found already running is used but
 * not owned.
 */
#include "ZKToolSceneSteps.h"

#include "ZKLoadingEditorScene.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKShopEditorScene.h"
#include "ZKSingleton.h"
#include "ZKTestSceneFramework.h"
#include "ZKToolSceneFramework.h"
#include "ZKUIRoot.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
using B = ZKHudBuild;
namespace PB = ZKPopupBuild;
} // namespace

ZKToolSceneUI::ZKToolSceneUI() = default;

ZKToolSceneUI::~ZKToolSceneUI()
{
    Release();
}

bool ZKToolSceneUI::TakeRoot(bool create)
{
    if (ZKUIRoot::Instance())
        return true;
    if (!create || !ZKUIRoot::Create())
        return false;
    // Remembered so that Release destroys the root only when it was made here.
    m_madeRoot = true;
    return true;
}

bool ZKToolSceneUI::TakePopups()
{
    if (ZKPopupManager::Instance())
        return true;
    // The new manager needs the root's popup parent, so TakeRoot has to succeed first.
    ZKUIRoot* root = Root();
    if (!root)
        return false;
    m_popups = std::make_unique<ZKPopupManager>();
    m_popups->Initialize();
    m_popups->SetPopupParent(root->PopupParent());
    return true;
}

void ZKToolSceneUI::Release()
{
    // Screen and popups go before the root they hang under. Each step clears what it released, so
    // the destructor can run this again after an explicit call.
    if (engine::Object* screen = m_screen.Get())
        screen->GetWorld().Destroy(screen);
    m_screen.Reset();
    if (m_popups)
        m_popups->Release();
    m_popups.reset();
    if (m_madeRoot)
    {
        if (ZKUIRoot* root = ZKUIRoot::Instance())
            root->GetObject().GetWorld().Destroy(&root->GetObject());
        ZKUIRoot::FreeInstance();
        m_madeRoot = false;
    }
}

ZKUIRoot* ZKToolSceneUI::Root() const
{
    return ZKUIRoot::Instance();
}

engine::Object* ZKToolSceneUI::BuildScreen(const std::string& name, const std::string& title,
                                           const std::string& line)
{
    ZKUIRoot* root = Root();
    // Without a root or its UI parent nothing is built and the caller gets null.
    engine::Object* parent = root ? root->UIParent() : nullptr;
    if (!parent)
        return nullptr;
    engine::Object* screen = B::Child(*parent, name);
    B::AddSprite(*screen, "Background", B::CommonAtlas, "UI_Panel", {720, 1280}, {}, 1)
        ->SetColor({0.86f, 0.88f, 0.92f, 1});
    PB::Caption(*screen, "Label_Title", 44, {600, 70}, {0, 560, 0}, title, 5);
    PB::Caption(*screen, "Label_Line", 28, {640, 50}, {0, 480, 0}, line, 5);
    PB::TextButton(*screen, "Button_Back", "UI_Button_Red", {0, -560, 0}, "로비로",
                   [] { ZKToolScenes::BackToField(); }, {240, 80});
    // Held by handle so Release can find and destroy it.
    m_screen = screen;
    return screen;
}

namespace ZKToolScenes
{
namespace
{
template <class T> ZKSceneFrameworkManager::Factory Make()
{
    // Builds a fresh scene on each call and hands its ownership to the caller.
    return [] { return std::unique_ptr<ZKSceneBase>(std::make_unique<T>()); };
}
// Unregister walks this list, so a kind added to Register belongs here too.
constexpr ZKSceneType kKinds[] = {ZKSceneType::TestTvq, ZKSceneType::AchievementEditor,
                                  ZKSceneType::ShopEditor, ZKSceneType::LoadingEditor};
} // namespace

void Register()
{
    // Empty engine scenes, so entering one leaves the scene before it as every scene change does.
    if (engine::World* world = engine::World::Current())
        for (const char* name : {ZKTestSceneFramework::SceneName, ZKToolSceneFramework::SceneName,
                                 ZKShopEditorScene::SceneName, ZKLoadingEditorScene::SceneName})
            if (!world->GetScenes().IsRegistered(name))
                world->GetScenes().Register(name, [](engine::World&) {});
    // The factories are set even when no world exists yet; only the engine scenes above need one.
    ZKSceneFrameworkManager::SetToolSceneFactory(ZKSceneType::TestTvq, Make<ZKTestSceneFramework>());
    ZKSceneFrameworkManager::SetToolSceneFactory(ZKSceneType::AchievementEditor,
                                                 Make<ZKToolSceneFramework>());
    ZKSceneFrameworkManager::SetToolSceneFactory(ZKSceneType::ShopEditor, Make<ZKShopEditorScene>());
    ZKSceneFrameworkManager::SetToolSceneFactory(ZKSceneType::LoadingEditor, Make<ZKLoadingEditorScene>());
}

void Unregister()
{
    // A null factory takes the kind back; the empty engine scenes stay registered.
    for (const ZKSceneType kind : kKinds)
        ZKSceneFrameworkManager::SetToolSceneFactory(kind, nullptr);
}

bool BackToField()
{
    auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    // False when there is no scene manager or it turns the change down.
    return manager && manager->NextScene(ZKSceneType::InField);
}
} // namespace ZKToolScenes
