#include "ZKAlbumUIBGBottomResizer.h"

#include "engine/ui/Widget.h"

engine::Vector2 ZKAlbumUIBGBottomResizer::SizeFor(int textureX, int textureY, int border, float w, float h)
{
    const float x = static_cast<float>(textureX);
    const float y = static_cast<float>(textureY);
    float width = x;
    float height = y;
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
    return {static_cast<float>(border + static_cast<int>(width)), static_cast<float>(border + static_cast<int>(height))};
}

void ZKAlbumUIBGBottomResizer::Resize()
{
    const engine::ui::Widget* anchor = m_AnchorWidget.Get();
    engine::ui::Widget* target = m_TargetTexture.Get();
    if (!anchor || !target)
        return;
    const engine::Vector2 size =
        SizeFor(m_InitTexrueSizeX, m_InitTexrueSizeY, m_BorderExtrePixel, anchor->GetWidth(), anchor->GetHeight());
    target->SetDimensions(size.x, size.y);
}
