/*
 * Builds a soft-clipped panel with a vertical scroll view and hangs the scroller on a child object
 * inside it. The scroller is returned without a size or a row callback; the popup supplies both
 * later through Initialize and SetTotalSize.
 */
#include "ZKPopupRankLists.h"

#include "InfiniteScroller.h"
#include "ZKHudBuild.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpringPanel.h"

InfiniteScroller* ZKPopupRankLists::MakeScroller(engine::Object& parent, engine::Vector2 size,
                                                 engine::Vector3 position, engine::Vector2 item,
                                                 std::function<ScrollerItem*()> make)
{
    engine::Object* clip = ZKHudBuild::Child(parent, "List", position);
    auto* panel = clip->AddComponent<engine::ui::Panel>();
    panel->SetDepth(30);
    panel->SetClipping(engine::ui::Clipping::SoftClip);
    panel->SetClipSize(size);
    panel->SetClipSoftness({0, 0});
    auto* view = clip->AddComponent<engine::ui::ScrollView>();
    view->SetMovement(engine::ui::ScrollView::Movement::Vertical);
    view->SetDragEffect(engine::ui::ScrollView::DragEffect::None);
    auto* spring = clip->AddComponent<engine::ui::SpringPanel>();
    // Starts switched off, so it does not pull at the view before something enables it.
    spring->SetEnabled(false);
    // Puts the first row's top edge on the window's top edge: a height of 600 and rows of 80 give
    // 300 - 40 = 260.
    engine::Object* items = ZKHudBuild::Child(*clip, "Items", {0, size.y / 2 - item.y / 2, 0});
    auto* scroller = items->AddComponent<InfiniteScroller>();
    scroller->ScrollView = view;
    scroller->Springer = spring;
    scroller->ItemSize = item;
    scroller->Instantiator = std::move(make);
    return scroller;
}
