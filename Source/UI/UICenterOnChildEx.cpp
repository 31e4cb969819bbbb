/*
 * Finds, while a drag lasts, the active child whose cell covers the middle of the view, and
 * centres on it when it changes. Start collects the neighbouring components and hooks the
 * listeners that set isDragging, which Update tests first. Both Update and the centring listener
 * write lastCentered. Update needs a panel and a cell size, taken from the grid or else from the
 * wrap content.
 */
#include "UICenterOnChildEx.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WrapContent.h"

#include <array>
#include <cmath>

void UICenterOnChildEx::Start()
{
    // The listeners outlive nothing: they reach this component through a handle.
    const engine::Handle<UICenterOnChildEx> self(this);
    centerOnChild = GetObject().GetComponent<engine::ui::CenterOnChild>();
    if (centerOnChild)
        centerOnChild->AddOnCenter(
            [self](engine::Object* centred)
            {
                if (UICenterOnChildEx* me = self.Get())
                    me->lastCentered = centred;
            });
    grid = GetObject().GetComponent<engine::ui::Grid>();
    if (!grid)
        wrapContent = GetObject().GetComponent<engine::ui::WrapContent>();
    scrollView = GetObject().GetComponentInParent<engine::ui::ScrollView>();
    if (scrollView)
    {
        scrollView->OnDragStarted().Add(
            [self]
            {
                if (UICenterOnChildEx* me = self.Get())
                    me->isDragging = true;
            });
        scrollView->OnDragFinished().Add(
            [self]
            {
                if (UICenterOnChildEx* me = self.Get())
                    me->isDragging = false;
            });
    }
}

void UICenterOnChildEx::Update()
{
    engine::ui::CenterOnChild* centre = centerOnChild.Get();
    const engine::ui::ScrollView* view = scrollView.Get();
    const engine::ui::Panel* panel = view ? view->GetPanel() : nullptr;
    if (!isDragging || !centre || !panel || (!grid && !wrapContent))
        return;
    const float w = grid ? grid->GetCellWidth() : wrapContent->GetItemSize();
    const float h = grid ? grid->GetCellHeight() : wrapContent->GetItemSize();
    std::array<engine::Vector3, 4> corners;
    if (!panel->GetWorldCorners(corners))
        return;
    const engine::Transform& space = panel->GetTransform();
    // Opposite corners average to the middle. Both it and the children are taken into the panel's
    // space, so a scaled screen does not upset the comparison with the cell size.
    const engine::Vector3 middle = space.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    const engine::Object& content = GetObject();
    for (size_t i = 0; i < content.GetChildCount(); ++i)
    {
        engine::Object* child = content.GetChild(i);
        if (!child->IsActiveInHierarchy())
            continue;
        const engine::Vector3 at = space.InverseTransformPoint(child->GetTransform().GetPosition());
        // With cells 200 wide and the middle at x 50, children from -50 to 150 match; on a tie the
        // first in child order wins.
        if (std::fabs(at.x - middle.x) > w * 0.5f || std::fabs(at.y - middle.y) > h * 0.5f)
            continue;
        // Without this test the same child would be centred again on each frame of the drag.
        if (child != lastCentered.Get())
        {
            centre->SetCenterObject(child);
            lastCentered = child;
        }
        return;
    }
}
