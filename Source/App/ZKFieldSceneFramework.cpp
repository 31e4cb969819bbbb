/*
 * Lists the stages from the stage table as a scrollable column of buttons and enters the one that
 * is tapped. The load function copies uid and name into m_stages, and hit testing, scrolling and
 * drawing all work from that copy. StagePanel and GetStageButton give the geometry for both
 * OnPointer and OnDraw, so a button is hit where it is drawn. A tap goes to the stage picker if
 * one is set, otherwise straight to EnterStage, which asks for the scene change.
 */
#include "ZKFieldSceneFramework.h"

#include "ZKAddressableAssetManager.h"
#include "ZKAppEnvironment.h"
#include "ZKIngameSceneArgs.h"
#include "ZKIngameStageName.h"
#include "ZKMusicPlaylist.h"
#include "ZKSceneFrameworkBaseManager.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUILoading.h"

#include <algorithm>
#include <cmath>

void ZKFieldSceneFramework::OnSetArgument(const ZKSceneChangeArgs* argument)
{
    // A null argument or one of another type leaves m_args as it was.
    if (const auto* field = dynamic_cast<const ZKFieldSceneArgs*>(argument))
        m_args = *field;
    SetSceneNames(std::string(ZKSceneNames::InField), {});
}

void ZKFieldSceneFramework::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    list.Add("FieldStages",
             [this]
             {
                 // Cleared first so that loading again does not list the stages twice.
                 m_stages.clear();
                 if (const ZKStageCategory* stages = ZKTagCategoryInstance<ZKStageCategory>::Get())
                     for (const auto& [uid, stage] : stages->Datas)
                         if (stage)
                             m_stages.push_back({uid, stage->NameTool});
                 return true;
             });
    list.Add("Music",
             []
             {
                 ZKMusicPlaylist::Start();
                 return true;
             });
}

bool ZKFieldSceneFramework::EnterStage(uint32_t stageUid, bool entryPaid, std::vector<uint32_t> boostIDs)
{
    auto args = std::make_shared<ZKIngameSceneArgs>();
    args->StageUID = stageUid;
    args->EntryPaid = entryPaid;
    args->BoostIDList = std::move(boostIDs);
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetLoadingType(ZKLoadingType::FieldToSingle);
    return NextScene(ZKSceneType::InGame, args);
}

engine::Routine ZKFieldSceneFramework::OnStartRoutine()
{
    SetLoaded(true);
    AllowUnpacedFrame();
    co_await engine::EndOfFrame{};
    if (m_args.ReturnFromPlay)
        PlayStartFade();
}

void ZKFieldSceneFramework::OnStartedUpdate()
{
    const auto* manager = GetManager();
    if (manager && !manager->IsLoading())
    {
        if (auto* downloads = ZKAddressableAssetManager::Instance())
            downloads->UpdateSaveStage();
    }
}

namespace
{
engine::Rect StagePanel()
{
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
    // At the 720 x 1280 reference this is x 60, y 260, 600 wide and 920 high.
    return {60, 260, w - 120, h - 360};
}

bool Inside(const engine::Rect& r, engine::Vector2 p)
{
    // The right and bottom edges are outside, so two rectangles that touch never both claim a
    // point.
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}
} // namespace

engine::Rect ZKFieldSceneFramework::GetStageButton(size_t index) const
{
    const engine::Rect panel = StagePanel();
    // With no scroll, row 0 starts at y 280 and row 1 at 342. Rows are 52 high in steps of 62,
    // which leaves a gap of 10 that belongs to no stage.
    return {panel.x + 16, panel.y + 20 + RowStep * static_cast<float>(index) - m_scroll, panel.width - 32, 52};
}

float ZKFieldSceneFramework::GetMaxScroll() const
{
    // The last row ends 20 above the panel's bottom, as the first starts 20 below its top.
    const float content = 20 + RowStep * static_cast<float>(m_stages.size()) - (RowStep - 52) + 20;
    // The content height comes to 62 per row plus 30. In a panel 920 high, 14 rows need 898 and do
    // not scroll, while 15 need 960 and scroll by up to 40.
    return std::max(0.0f, content - StagePanel().height);
}

int ZKFieldSceneFramework::StageAt(engine::Vector2 screen) const
{
    // Rows scrolled out of the panel still have rectangles above or below it, so the panel is
    // tested first to keep those hidden rows from being hit.
    if (!Inside(StagePanel(), screen))
        return -1;
    for (size_t i = 0; i < m_stages.size(); ++i)
        if (Inside(GetStageButton(i), screen))
            return static_cast<int>(i);
    return -1;
}

bool ZKFieldSceneFramework::OnPointer(const engine::InputEvent& event)
{
    const int at = StageAt(event.position);
    switch (event.kind)
    {
    case engine::InputEvent::Kind::PointerDown:
        m_pressed = at;
        // Kept apart from m_pressed so that a drag can also begin in a gap between rows, where no
        // stage is hit.
        m_down = Inside(StagePanel(), event.position);
        m_dragging = false;
        m_downY = event.position.y;
        m_downScroll = m_scroll;
        break;
    case engine::InputEvent::Kind::PointerMove:
        if (!m_down)
            break;
        if (!m_dragging && std::abs(event.position.y - m_downY) > DragSlop)
        {
            // A drag scrolls the list; it enters no stage when it ends.
            m_dragging = true;
            m_pressed = -1;
        }
        // Measured from where the press began, not from the last move. Pressing at y 700 with
        // scroll 0 and moving to 680 passes the slop of 12 and gives scroll 20, if the list is
        // long enough.
        if (m_dragging)
            m_scroll = std::clamp(m_downScroll - (event.position.y - m_downY), 0.0f, GetMaxScroll());
        return m_dragging;
    case engine::InputEvent::Kind::Wheel:
        // Wheel down shows the rows further down.
        if (std::isfinite(event.wheel))
            m_scroll = std::clamp(m_scroll - event.wheel * RowStep, 0.0f, GetMaxScroll());
        // The result depends on whether the list can scroll at all, not on whether this event
        // moved it or where the pointer is.
        return GetMaxScroll() > 0;
    case engine::InputEvent::Kind::PointerUp:
    {
        // Copied before the reset, because the press state ends here whether or not a stage is
        // entered.
        const int pressed = m_pressed;
        m_pressed = -1;
        m_down = false;
        m_dragging = false;
        // No stage is entered while the field is still coming in or already going.
        const auto* manager = GetManager();
        // A drag has set the pressed index to -1, which cannot equal a valid row, so letting go
        // over a button after scrolling enters nothing.
        if (at >= 0 && at == pressed && IsLoaded() && !(manager && manager->IsLoading()))
        {
            const uint32_t uid = m_stages[static_cast<size_t>(at)].uid;
            if (s_stagePicker)
                s_stagePicker(*this, uid);
            else
                EnterStage(uid);
        }
        break;
    }
    default:
        break;
    }
    return at >= 0;
}

void ZKFieldSceneFramework::OnDraw(engine::DrawList& list)
{
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
    list.SetClearColor({40, 120, 70, 255});
    list.VerticalGradient({0, 0, w, h}, {120, 200, 120, 255}, {40, 120, 70, 255});
    list.Text("ZK Match", {0, 80, w, 80}, 64, {255, 255, 255, 255}, engine::TextAlign::Center);
    list.Text(ZKAppEnvironment::GetTextOr(PickStageText, "Pick a stage"), {0, 190, w, 48}, 40, {250, 250, 210, 255}, engine::TextAlign::Center);
    if (s_characterDrawer)
        s_characterDrawer(list, CharacterFeet, CharacterScale);
    const engine::Rect panel = StagePanel();
    list.Quad(panel, {0, 0, 0, 80});
    // Every row is drawn, including those scrolled away; the clip cuts them at the panel's edge.
    list.PushClip(panel);
    for (size_t i = 0; i < m_stages.size(); ++i)
    {
        const engine::Rect b = GetStageButton(i);
        const bool pressed = static_cast<int>(i) == m_pressed;
        list.Quad(b, pressed ? engine::Color32{255, 230, 140, 255} : engine::Color32{255, 255, 255, 200});
        list.Text(std::to_string(m_stages[i].uid) + "  " + ZKIngameStageName(m_stages[i].uid, m_stages[i].name),
                  {b.x + 20, b.y, b.width - 40, b.height}, 30, {40, 60, 40, 255});
    }
    list.PopClip();
}
