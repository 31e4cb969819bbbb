#include "ZKAlbumChangeDirect.h"

#include "ZKAppContext.h"
#include "ZKInputLocker.h"
#include "ZKScreenScaler.h"
#include "ZKUICharacterRenderBlur.h"
#include "ZKUICharacterRenderTextureSyncer_Base.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Texture2D.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

int ZKAlbumChangeDirect::MainWidgetHeight(int screenWidth, int screenHeight)
{
    return ZKScreenScaler::GetScaledHeight(screenWidth, screenHeight);
}

namespace
{
engine::Handle<ZKAlbumChangeDirect> s_running;
// The directs holding kept textures.
std::vector<engine::Handle<ZKAlbumChangeDirect>> s_holders;
// The page's back.
constexpr engine::Color32 kPageBack{236, 228, 216, 255};
constexpr engine::Vector2 kScreen{720, 1280};
// The page's curl at the fold: a brown shade fading into the flap.
constexpr engine::Color32 kShade{90, 70, 50, 110};
constexpr float kShadeWidth = 48;

std::vector<engine::Vector2> ToScreen(std::vector<engine::Vector2> polygon)
{
    for (engine::Vector2& p : polygon)
        p = {p.x + kScreen.x / 2, kScreen.y / 2 - p.y};
    return polygon;
}
} // namespace

ZKAlbumChangeDirect* ZKAlbumChangeDirect::Running()
{
    return s_running.Get();
}

void ZKAlbumChangeDirect::SetActive(bool on)
{
    if (GetObject().IsActiveSelf() != on)
        GetObject().SetActive(on);
}

engine::Platform* ZKAlbumChangeDirect::GetPlatform() const
{
    return TexturePlatform ? TexturePlatform : ZKAppContext::Get().Platform;
}

bool ZKAlbumChangeDirect::EnsureTextures()
{
    engine::Platform* platform = GetPlatform();
    if (!platform)
        return false;
    // The screen's pixels, as the character's own textures: a larger window
    // gets a finer page, not one stretched from the UI's size.
    const engine::PixelSize size = platform->GetWindowSize();
    if (m_kept != engine::NoTexture && size == m_size)
        return true;
    ReleaseTextures();
    if (size.width <= 0 || size.height <= 0)
        return false;
    m_size = size;
    std::erase_if(s_holders, [this](const auto& h) { return h.Get() == nullptr || h.Get() == this; });
    s_holders.emplace_back(this);
    m_kept = platform->CreateRenderTarget(size.width, size.height);
    m_page = platform->CreateRenderTarget(size.width, size.height);
    ++m_created;
    return m_kept != engine::NoTexture && m_page != engine::NoTexture;
}

void ZKAlbumChangeDirect::GiveBackTextures()
{
    for (const auto& holder : s_holders)
        if (ZKAlbumChangeDirect* direct = holder.Get())
            direct->ReleaseTextures();
    s_holders.clear();
}

void ZKAlbumChangeDirect::ReleaseTextures()
{
    if (engine::Platform* platform = GetPlatform())
        for (engine::TextureId* texture : {&m_kept, &m_page})
            if (*texture != engine::NoTexture)
                platform->ReleaseTexture(*texture);
    if (!Capture)
        m_snapshot = engine::NoTexture;
    m_kept = m_page = engine::NoTexture;
    m_size = {};
    ShowPage(false);
}

void ZKAlbumChangeDirect::ShowPage(bool shown)
{
    if (engine::ui::TextureWidget* page = m_pageWidget.Get())
    {
        page->SetAlpha(shown ? 1.0f : 0.0f);
        page->SetMainTexture(shown ? m_page : engine::NoTexture);
    }
}

void ZKAlbumChangeDirect::TakeSnapshot()
{
    DropSnapshot();
    if (Capture)
    {
        m_snapshot = Capture();
        return;
    }
    if (!EnsureTextures())
    {
        engine::Log::Warning("Album: the page turn has no texture to freeze the room into");
        return;
    }
    // Drawn from the room itself, without the lobby over it, before the next frame's UI.
    m_snapshot = m_kept;
    m_capturePending = true;
}

void ZKAlbumChangeDirect::DropSnapshot()
{
    m_snapshot = engine::NoTexture;
    m_capturePending = false;
}

void ZKAlbumChangeDirect::DrawTargets(engine::DrawList& list,
                                      const std::function<void(engine::DrawList&)>& drawAlbum,
                                      engine::Vector3 screenMiddle)
{
    if (!IsRunning() || !EnsureTextures())
        return;
    const engine::Rect area = TextureArea();
    const float pixelsPerUnit = static_cast<float>(m_size.width) / area.width;
    const engine::Vector2 offset{-area.x * pixelsPerUnit, -area.y * pixelsPerUnit};
    if (m_capturePending && drawAlbum)
    {
        // The room draws into its own textures (her picture) on the way, as it
        // drew them: each return to the screen is a return to the snapshot,
        // whose drawing goes from the UI's units into its pixels.
        engine::DrawList room;
        drawAlbum(room);
        list.SetTarget(m_kept, true);
        bool intoOwn = false;
        const auto& commands = room.GetCommands();
        for (size_t i = 0; i < commands.size(); ++i)
        {
            const auto& c = commands[i];
            if (c.kind == engine::DrawList::Kind::SetTarget)
            {
                intoOwn = c.texture != engine::NoTexture;
                if (intoOwn)
                    list.Append(room, i, i + 1);
                else
                    list.SetTarget(m_kept);
            }
            else if (intoOwn)
                list.Append(room, i, i + 1);
            else
                ZKUICharacterRenderBlur::AppendMapped(room, i, i + 1, list, pixelsPerUnit, offset, 1);
        }
        list.SetTarget(engine::NoTexture);
        m_capturePending = false;
    }
    engine::DrawList turned;
    Draw(turned);
    list.SetTarget(m_page, true);
    ZKUICharacterRenderBlur::AppendMapped(turned, 0, turned.GetCommands().size(), list, pixelsPerUnit, offset,
                                          1);
    list.SetTarget(engine::NoTexture);
    if (!m_pageWidget.Get())
    {
        engine::Object* page = GetObject().GetWorld().CreateObject("Page", &GetObject());
        auto* widget = page->AddComponent<engine::ui::TextureWidget>();
        // Over the room and her, under the lobby's screens.
        widget->SetDepth(PageDepth);
        m_pageWidget = engine::Handle<engine::ui::TextureWidget>(widget);
    }
    engine::ui::TextureWidget* page = m_pageWidget.Get();
    page->GetTransform().SetPosition({screenMiddle.x, screenMiddle.y, page->GetTransform().GetPosition().z});
    page->SetDimensions(area.width, area.height);
    ShowPage(true);
}

engine::Vector2 ZKAlbumChangeDirect::MainWidgetSize() const
{
    engine::PixelSize screen = m_size;
    if (screen.width <= 0 || screen.height <= 0)
        if (const engine::Platform* platform = GetPlatform())
            screen = platform->GetWindowSize();
    if (screen.width <= 0 || screen.height <= 0)
        return kScreen;
    return {kScreen.x, static_cast<float>(MainWidgetHeight(screen.width, screen.height))};
}

engine::Rect ZKAlbumChangeDirect::TextureArea() const
{
    if (m_size.width <= 0 || m_size.height <= 0)
        return {0, 0, kScreen.x, kScreen.y};
    // The screen's pixels over the 720 x 1280 layout, centred on it.
    const float unitsPerPixel = ZKUICharacterRenderTextureSyncer_Base::ScaleFor(m_size.width, m_size.height);
    const float w = static_cast<float>(m_size.width) * unitsPerPixel,
                h = static_cast<float>(m_size.height) * unitsPerPixel;
    return {(kScreen.x - w) / 2, (kScreen.y - h) / 2, w, h};
}

void ZKAlbumChangeDirect::Draw(engine::DrawList& list) const
{
    if (m_snapshot == engine::NoTexture && !IsRunning())
        return;
    if (!m_active || m_turnStart < 0)
    {
        // Still flat: the change goes on behind the frozen picture.
        if (m_snapshot != engine::NoTexture)
            list.Quad(TextureArea(), {255, 255, 255, 255}, m_snapshot);
        return;
    }
    // The main widget spans the UI, taller than the layout on a tall screen;
    // the corner's path is laid out for 720 x 1280 and stretched with it, so
    // the turn starts at the widget's own corner and still leaves past its top.
    const engine::Vector2 widget = MainWidgetSize();
    const engine::Rect page{-widget.x / 2, -widget.y / 2, widget.x, widget.y};
    const engine::Vector2 corner = m_active->Corner(widget.x, widget.y);
    const engine::Vector2 layoutCorner = m_active->Corner(kScreen.x, kScreen.y);
    const engine::Vector2 path = FrontCorner(GetTurnProgress());
    const engine::Vector2 front{corner.x + (path.x - layoutCorner.x),
                                corner.y + (path.y - layoutCorner.y) * widget.y / kScreen.y};
    const auto split = ZKAlbumChangeDirectTextureMask::SplitPage(page, corner, front);
    // A row a pixel of the page's texture: the fold's edges step no coarser than a drawn line.
    const engine::Rect area = TextureArea();
    const float row = m_size.height > 0 ? area.height / static_cast<float>(m_size.height) : 1.0f;
    if (m_snapshot != engine::NoTexture)
        ZKAlbumChangeDirectTextureMask::FillRows(list, ToScreen(split.flat), m_snapshot, area,
                                                 {255, 255, 255, 255}, row);
    ZKAlbumChangeDirectTextureMask::FillRows(list, ToScreen(split.flap), engine::NoTexture, area, kPageBack,
                                             row);
    const auto fold = ZKAlbumChangeDirectTextureMask::FoldFor(corner, {front.x, front.y, 0}, 0);
    std::vector<engine::Vertex2D> shade =
        ZKAlbumChangeDirectTextureMask::FoldShade(split, fold, kShadeWidth, kShade);
    for (engine::Vertex2D& v : shade)
        v.position = {v.position.x + kScreen.x / 2, kScreen.y / 2 - v.position.y};
    if (!shade.empty())
        list.Geometry(std::move(shade));
}

void ZKAlbumChangeDirect::LateUpdate()
{
    // Switched off here, outside its routine, which switching off would stop.
    if (m_finished)
    {
        m_finished = false;
        SetActive(false);
    }
}

void ZKAlbumChangeDirect::OnDestroy()
{
    DropSnapshot();
    ReleaseTextures();
    if (s_running.Get() == this)
        s_running = {};
}

void ZKAlbumChangeDirect::Finish()
{
    m_running = {};
    m_active = nullptr;
    m_turnStart = -1;
    DropSnapshot();
    ShowPage(false);
    if (s_running.Get() == this)
        s_running = {};
    m_finished = true;
}

void ZKAlbumChangeDirect::PlayAlbumChangeDirect(bool isNext, std::function<void()> change)
{
    SetActive(true);
    m_finished = false;
    ShowPage(false);
    s_running = engine::Handle<ZKAlbumChangeDirect>(this);
    // A second change restarts the turn; the first one's change is dropped if it had not run.
    StopRoutine(m_running);
    m_running = StartRoutine(DirectRoutine(isNext, std::move(change)));
}

float ZKAlbumChangeDirect::GetTurnProgress() const
{
    if (m_turnStart < 0 || m_AnimationClipLength <= 0)
        return 0;
    return std::clamp((GetObject().GetWorld().GetClock().GetTime() - m_turnStart) / m_AnimationClipLength,
                      0.0f, 1.0f);
}

engine::Vector2 ZKAlbumChangeDirect::FrontCorner(float progress) const
{
    const ZKAlbumChangeDirectTextureMask& mask = m_active ? *m_active : m_TextureMaskRB;
    const engine::Vector2 start{mask.m_InitMoverPos.x, mask.m_InitMoverPos.y};
    // Across to the far side and up past the top: the page leaves the screen.
    const engine::Vector2 end{-start.x * 1.6f, -start.y * 1.4f};
    const float t = progress * progress * (3 - 2 * progress);
    return {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t + 420 * t * (1 - t)};
}

engine::Routine ZKAlbumChangeDirect::DirectRoutine(bool isNext, std::function<void()> change)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectLock(LockName);
    m_active = nullptr;
    m_turnStart = -1;
    co_await engine::EndOfFrame{};
    m_active = isNext ? &m_TextureMaskRB : &m_TextureMaskLB;
    TakeSnapshot();
    co_await engine::EndOfFrame{};
    if (change)
        change();
    co_await engine::EndOfFrame{};
    m_turnStart = GetObject().GetWorld().GetClock().GetTime();
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    co_await engine::Seconds(m_LockDelayTime);
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectUnLock(LockName);
    co_await engine::Seconds(std::max(0.0f, m_AnimationClipLength - m_LockDelayTime));
    co_await engine::EndOfFrame{};
    Finish();
}
