/*
 * Builds a clipped scroll window with a one-column grid in it and keeps handles to the three
 * parts. The later calls look each handle up again and skip a part that is gone, so a list may
 * outlive its objects. The row helper at the end registers code-built templates by path.
 */
#include "ZKPopupScrollList.h"

#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

ZKPopupScrollList ZKPopupScrollList::Make(engine::Object& parent, engine::Vector2 size, engine::Vector3 position,
                                          engine::Vector2 cell)
{
    ZKPopupScrollList list;
    engine::ui::ScrollView* view = MakeWindow(parent, size, position);
    engine::Object* window = &view->GetObject();
    engine::ui::Panel* clip = window->GetComponent<engine::ui::Panel>();
    // Half a cell below the window's top, so the first cell fits under the edge: a height of 500
    // and cells of 100 give 250 - 50 = 200.
    engine::Object* gridObject = ZKHudBuild::Child(*window, "Grid", {0, size.y / 2 - cell.y / 2, 0});
    auto* grid = gridObject->AddComponent<engine::ui::Grid>();
    grid->SetArrangement(engine::ui::Grid::Arrangement::Horizontal);
    grid->SetMaxPerLine(1);
    grid->SetCellSize(cell.x, cell.y);
    grid->SetPivot(engine::ui::Pivot::Top);
    // Rows are ordered by object name as text, so numbers in names need leading zeros: \"Row_10\"
    // sorts before \"Row_2\".
    grid->SetSorting(engine::ui::ChildSorting::Alphabetic);
    grid->SetHideInactive(true);
    list.Clip = clip;
    list.View = view;
    list.Grid = grid;
    return list;
}

engine::ui::ScrollView* ZKPopupScrollList::MakeWindow(engine::Object& parent, engine::Vector2 size,
                                                      engine::Vector3 position)
{
    engine::Object* window = ZKHudBuild::Child(parent, "ScrollView", position);
    auto* clip = window->AddComponent<engine::ui::Panel>();
    clip->SetClipping(engine::ui::Clipping::SoftClip);
    clip->SetClipSize(size);
    clip->SetClipSoftness({0, 4});
    // Above the popups' layer, below the icons over it.
    clip->SetDepth(41);
    auto* view = window->AddComponent<engine::ui::ScrollView>();
    view->SetMovement(engine::ui::ScrollView::Movement::Vertical);
    view->SetDragEffect(engine::ui::ScrollView::DragEffect::MomentumAndSpring);
    view->SetScrollWheelFactor(0.5f);
    view->SetDisableDragIfFits(true);
    view->SetContentPivot(engine::ui::Pivot::Top);
    return view;
}

void ZKPopupScrollList::Reposition(bool reset) const
{
    // The grid goes first, because the view's reset has to work from the new row positions.
    if (engine::ui::Grid* grid = Grid.Get())
        grid->Reposition();
    if (engine::ui::ScrollView* view = View.Get(); view && reset)
        view->ResetPosition();
}

void ZKPopupScrollList::CenterOn(engine::Object& row) const
{
    engine::ui::ScrollView* view = View.Get();
    const engine::ui::Panel* clip = Clip.Get();
    if (!view || !clip)
        return;
    const float middle = clip->GetTransform().GetPosition().y + clip->GetClipOffset().y;
    view->MoveRelative({0, middle - row.GetTransform().GetPosition().y, 0});
    // Centring a row near either end would leave empty space in the window, so the view is pulled
    // back to its bounds.
    view->RestrictWithinBounds(true);
}

void ZKPopupScrollList::ShowRows(bool shown) const
{
    // Hides by alpha and leaves the rows active, so the grid keeps their cells and the scroll
    // position stays.
    if (engine::ui::Panel* clip = Clip.Get())
        clip->SetAlpha(shown ? 1.0f : 0.0f);
}

void ZKPopupRows::Register(engine::TemplateLibrary& library, const char* path, std::string name,
                           void (*build)(engine::Object&), bool active)
{
    // The first registration of a path wins; a repeated call changes nothing.
    if (library.Find(path))
        return;
    engine::TemplateNode node;
    node.name = std::move(name);
    node.active = active;
    library.Register(path, std::move(node), build);
}
