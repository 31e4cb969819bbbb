/*
 * Scales a backdrop texture over an anchor widget whenever Resize runs, from Start and from each
 * Update. Anchor goes first, stretching the widget across the UI root and setting it on the bottom
 * edge, because SizeFor and the texture's position are worked out from the widget's new size and
 * place.
 */
#include "ZKAlbumUIBGBottomResizer.h"

#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

engine::Vector2 ZKAlbumUIBGBottomResizer::SizeFor(int textureX, int textureY, int border, float w, float h)
{
    const float x = static_cast<float>(textureX);
    const float y = static_cast<float>(textureY);
    float width = x;
    float height = y;
    // The wider shape decides which side is filled. A 720 x 804 texture on a 1080 x 1000 widget:
    // 0.90 is below 1.08, so the width becomes 1080 and the height 1206, and a border of 2 gives
    // 1082 x 1208.
    if (x / y < w / h)
    {
        width = w;
        height = w / x * y;
    }
    else if (x / y > w / h)
    {
        width = h / y * x;
        height = h;
    }
    return {static_cast<float>(border + static_cast<int>(width)),
            static_cast<float>(border + static_cast<int>(height))};
}

engine::ui::UIRoot* ZKAlbumUIBGBottomResizer::FindRoot()
{
    if (engine::ui::UIRoot* root = m_root.Get())
        return root;
    const ZKUIRoot* ui = ZKUIRoot::Instance();
    engine::ui::UIRoot* root =
        ui && ui->UIRoot() ? ui->UIRoot() : GetObject().GetComponentInParent<engine::ui::UIRoot>();
    m_root = root;
    return root;
}

void ZKAlbumUIBGBottomResizer::Anchor()
{
    engine::ui::Widget* anchor = m_AnchorWidget.Get();
    const engine::ui::UIRoot* root = anchor ? FindRoot() : nullptr;
    if (!root)
        return;
    const float height = static_cast<float>(root->GetActiveHeight());
    anchor->SetDimensions(root->GetActiveWidth(), anchor->GetHeight());
    engine::Vector3 at = root->GetObject().GetTransform().GetPosition();
    // An anchor 100 high in a UI 1280 high goes 590 below the root's middle, which puts its lower
    // edge at 640 below.
    at.y += (anchor->GetHeight() - height) / 2;
    anchor->GetObject().GetTransform().SetPosition(at);
}

void ZKAlbumUIBGBottomResizer::Resize()
{
    Anchor();
    const engine::ui::Widget* anchor = m_AnchorWidget.Get();
    engine::ui::Widget* target = m_TargetTexture.Get();
    if (!anchor || !target)
        return;
    const engine::Vector2 size = SizeFor(m_InitTexrueSizeX, m_InitTexrueSizeY, m_BorderExtrePixel,
                                         anchor->GetWidth(), anchor->GetHeight());
    target->SetDimensions(size.x, size.y);
    // Its bottom on the anchor's, as the backdrop's floor meets the screen's edge.
    if (&target->GetObject() != &anchor->GetObject())
    {
        engine::Vector3 at = anchor->GetObject().GetTransform().GetPosition();
        at.y += (size.y - anchor->GetHeight()) / 2;
        target->GetObject().GetTransform().SetPosition(at);
    }
}
