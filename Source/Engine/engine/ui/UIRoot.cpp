/*
 * Converts between screen pixels and UI units, and keeps one UIOrder for each live tree it is
 * asked about. The active width, the units per pixel and both point conversions all follow from
 * the height ScaledHeight gives.
 */
#include "engine/ui/UIRoot.h"

#include <cmath>

namespace engine::ui
{

int ScaledHeight(int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0)
        return UIRoot::ManualHeight;
    // Compared as integers so 9:16 itself lands on the wide side exactly.
    const long long w = screenWidth, h = screenHeight;
    // Cross-multiplied aspect test: 1080 by 1920 gives 1382400 on both sides and so keeps 1280.
    if (w * UIRoot::ManualHeight >= h * UIRoot::ManualWidth)
        return UIRoot::ManualHeight;
    const double tall =
        static_cast<double>(UIRoot::ManualWidth) * static_cast<double>(h) / static_cast<double>(w);
    const double down = std::floor(tall);
    const double frac = tall - down;
    if (frac > 0.5)
        return static_cast<int>(down) + 1;
    if (frac < 0.5)
        return static_cast<int>(down);
    // An exact half goes to the even neighbour: 1440 by 2561 gives 1280.5 and so 1280, while 1440
    // by 2563 gives 1281.5 and so 1282.
    return static_cast<int>(std::fmod(down, 2.0) == 0.0 ? down : down + 1);
}

const UIOrder& UIRoot::GetOrder(Object& root) const
{
    UIOrder* unused = nullptr;
    for (const std::unique_ptr<UIOrder>& order : m_orders)
    {
        if (order->GetRoot() == &root)
        {
            order->Refresh(root);
            return *order;
        }
        // A tree destroyed since leaves its lists to the next one.
        if (!unused && !order->GetRoot())
            unused = order.get();
    }
    // Held by pointer, so growing the vector doesn't move orders already handed out by reference.
    if (!unused)
        unused = m_orders.emplace_back(std::make_unique<UIOrder>()).get();
    unused->Refresh(root);
    return *unused;
}

void UIRoot::SetScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}

float UIRoot::GetActiveWidth() const
{
    if (m_screenWidth <= 0 || m_screenHeight <= 0)
        return static_cast<float>(ManualWidth);
    return static_cast<float>(GetActiveHeight()) * static_cast<float>(m_screenWidth) /
           static_cast<float>(m_screenHeight);
}

float UIRoot::GetPixelSizeAdjustment() const
{
    if (m_screenHeight <= 0)
        return 1.0f;
    return static_cast<float>(GetActiveHeight()) / static_cast<float>(m_screenHeight);
}

Vector3 UIRoot::ScreenToWorld(Vector2 screen, Vector3 cameraPosition) const
{
    const float k = GetPixelSizeAdjustment();
    const float cx = static_cast<float>(m_screenWidth) * 0.5f, cy = static_cast<float>(m_screenHeight) * 0.5f;
    // The screen's centre lands on the camera's x and y. At 720 by 1280 with the camera at the
    // origin, pixel (0, 0) becomes (-360, 640, 0).
    return {cameraPosition.x + (screen.x - cx) * k, cameraPosition.y + (cy - screen.y) * k, 0.0f};
}

Vector2 UIRoot::WorldToScreen(Vector3 world, Vector3 cameraPosition) const
{
    const float k = GetPixelSizeAdjustment();
    const float cx = static_cast<float>(m_screenWidth) * 0.5f, cy = static_cast<float>(m_screenHeight) * 0.5f;
    return {cx + (world.x - cameraPosition.x) / k, cy - (world.y - cameraPosition.y) / k};
}

} // namespace engine::ui
