#include "ZKGameScreen.h"

#include "ZKAtlasLibrary.h"
#include "ZKFieldSceneFramework.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKInputLocker.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKTouchFingers.h"
#include "ZKUIGlobalError.h"
#include "ZKUIRoot.h"
#include "ZKViewPresentation.h"

#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/EffectDraw.h"
#include "engine/ui/UIInput.h"

namespace
{
// Drawn over the scene, under the loading screen.
constexpr int kUIDrawOrder = 50;
// The input lock's dim, black advert background and cancel button cover the
// UI; the phone's own windows (the advert, the store's sheet) stand on it.
constexpr int kLockerDrawOrder = 60;
// The error box is the last resort of every scene, the intro's too: it is
// drawn again over the loading screen.
constexpr int kErrorBoxDrawOrder = 150;
} // namespace

ZKGameScreen::ZKGameScreen(engine::World& world, engine::PlatformLoop& loop)
    : m_world(world), m_loop(loop), m_metrics(loop.GetPlatform())
{
    m_drawer = m_loop.AddDrawer(
        kUIDrawOrder,
        [this](engine::DrawList& list)
        {
            ZKUIRoot* ui = ZKUIRoot::Instance();
            ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
            if (!ui || !ui->UIRoot() || !ui->UICamera() || !atlases)
                return;
            const engine::Vector3 eye = ui->UICamera()->GetObject().GetTransform().GetPosition();
            engine::ui::DrawScene(ui->GetObject(), *ui->UIRoot(), eye, list, *atlases, m_metrics);
        });
    m_lockerDrawer = m_loop.AddDrawer(
        kLockerDrawOrder,
        [this](engine::DrawList& list)
        {
            ZKUIRoot* ui = ZKUIRoot::Instance();
            ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
            ZKInputLocker* locker = ZKInputLocker::Instance();
            if (!ui || !ui->UIRoot() || !atlases || !locker || !locker->m_Camera.Get())
                return;
            // Seen through its own camera: the locker stands apart from the UI root.
            const engine::Vector3 eye = locker->m_Camera.Get()->GetObject().GetTransform().GetPosition();
            engine::ui::DrawScene(locker->GetObject(), *ui->UIRoot(), eye, list, *atlases, m_metrics);
        });
    m_errorDrawer = m_loop.AddDrawer(
        kErrorBoxDrawOrder,
        [this](engine::DrawList& list)
        {
            ZKUIRoot* ui = ZKUIRoot::Instance();
            ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
            ZKUIGlobalError* box = ZKUIGlobalError::Instance();
            if (!ui || !ui->UIRoot() || !ui->UICamera() || !atlases || !ZKUIGlobalError::IsActive())
                return;
            const engine::Vector3 eye = ui->UICamera()->GetObject().GetTransform().GetPosition();
            engine::ui::DrawScene(box->GetObject(), *ui->UIRoot(), eye, list, *atlases, m_metrics);
        });
    m_loop.SetPointerHandler([this](const engine::InputEvent& e) { OnPointer(e); });
}

ZKGameScreen::~ZKGameScreen()
{
    m_loop.RemoveDrawer(m_drawer);
    m_loop.RemoveDrawer(m_lockerDrawer);
    m_loop.RemoveDrawer(m_errorDrawer);
    m_loop.SetPointerHandler(nullptr);
    ZKTouchFingers::Clear();
}

engine::ui::UIInput* ZKGameScreen::TreeInput::For(engine::Object* tree)
{
    ZKUIRoot* ui = ZKUIRoot::Instance();
    if (!ui || !ui->UIRoot() || !tree)
    {
        input.reset();
        return nullptr;
    }
    // A new tree (after a reboot) gets an input of its own.
    if (!input || root.Get() != tree)
    {
        root = tree;
        input = std::make_unique<engine::ui::UIInput>(*tree, *ui->UIRoot());
    }
    return input.get();
}

engine::ui::UIInput* ZKGameScreen::Input()
{
    ZKUIRoot* ui = ZKUIRoot::Instance();
    return m_input.For(ui ? &ui->GetObject() : nullptr);
}

engine::ui::UIInput* ZKGameScreen::LockerInput()
{
    ZKInputLocker* locker = ZKInputLocker::Instance();
    return m_lockerInput.For(locker ? &locker->GetObject() : nullptr);
}

bool ZKPointerRoute::Route(const engine::InputEvent& event, const Layer& over, const Layer& hud)
{
    using Kind = engine::InputEvent::Kind;
    const bool pointer =
        event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp;
    if (!pointer)
        return over(event);
    if (event.kind == Kind::PointerDown)
        m_hudPointers.erase(event.pointer);
    else if (m_hudPointers.contains(event.pointer))
    {
        if (event.kind == Kind::PointerUp)
            m_hudPointers.erase(event.pointer);
        hud(event);
        return true;
    }
    if (over(event))
        return true;
    if (event.kind != Kind::PointerDown || !hud(event))
        return false;
    m_hudPointers.insert(event.pointer);
    return true;
}

void ZKGameScreen::OnPointer(const engine::InputEvent& event)
{
    // Every finger counts for a pinch, whichever layer takes its events.
    ZKTouchFingers::Note(event);
    const double now = m_world.GetClock().GetRealtimeSinceStartup();
    // The error box frees every lock and stands over all; otherwise the
    // locker's layer hears first and, while a lock is held, keeps every press.
    if (!ZKUIGlobalError::IsActive())
        if (engine::ui::UIInput* lockerInput = LockerInput())
        {
            const bool took = lockerInput->Process(event, now);
            const ZKInputLocker* locker = ZKInputLocker::Instance();
            if (took || (locker && locker->IsLocking()))
                return;
        }
    engine::ui::UIInput* input = Input();
    const auto over = [input, now](const engine::InputEvent& e) { return input && input->Process(e, now); };
    const auto hud = [now](const engine::InputEvent& e)
    {
        // An open error box holds every press the UI over the scene did not take.
        if (ZKUIGlobalError::IsActive())
            return false;
        const auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        ZKIIngameMainScreen* screen = scene ? scene->GetMainScreen() : nullptr;
        return screen && screen->OnPointer(e, now);
    };
    if (m_route.Route(event, over, hud))
        return;
    if (ZKUIGlobalError::IsActive())
        return;
    if (const auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance())
        if (auto* field = dynamic_cast<ZKFieldSceneFramework*>(manager->CurrentFramework()))
            field->OnPointer(event);
}

void ZKGameScreen::RegisterSceneParts()
{
    ZKIngameSceneParts::Factories& parts = ZKIngameSceneParts::Get();
    parts.Presentation = [] { return ZKViewPresentation::Create(); };
    parts.Notice =
        [](const std::string& title, const std::string& message, bool yesNo, std::function<void(bool)> answer)
    {
        ZKUIGlobalError::Show(
            title, message, yesNo ? ZKUIGlobalError::ButtonType::YesNo : ZKUIGlobalError::ButtonType::Confirm,
            false, std::move(answer));
    };
}
