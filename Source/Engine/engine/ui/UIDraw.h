#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

#include <string_view>

namespace engine
{
class Object;
}

namespace engine::ui
{

class TextMetrics;
class UICamera;
class UIRoot;

// Where a sprite's pixels are: the atlas texture, the part of it, and the grey
// copy used for grey intensity (NoTexture when the atlas has none).
struct SpriteFrame
{
    TextureId texture = NoTexture;
    Rect uv{0, 0, 1, 1};
    TextureId grey = NoTexture;
    // The sprite's size and its nine-slice borders (left, bottom, right, top as
    // x, y, width, height), both in the atlas's pixels, which are UI units.
    Vector2 size{1, 1};
    Rect border;
};

// What drawing asks of the loaded atlases and textures.
class SpriteSource
{
public:
    virtual ~SpriteSource() = default;
    virtual bool FindSprite(std::string_view atlas, std::string_view sprite, SpriteFrame& out) = 0;
    virtual TextureId FindTexture(std::string_view path) = 0;
};

// Appends a UI tree to a draw list in the screen's space, panels in their
// order, each clipped to its region, widgets by depth. A widget without a
// picture draws nothing; a missing sprite draws its plain colour.
void DrawUI(Object& root, const UIRoot& uiRoot, Vector3 cameraPosition, DrawList& list, SpriteSource& sprites,
            TextMetrics& metrics);
// The same through an event camera: from its place, leaving out widgets
// outside the depth it sees (behind its plane unless in far mode).
void DrawUIThrough(Object& root, const UIRoot& uiRoot, const UICamera& camera, DrawList& list,
                   SpriteSource& sprites, TextMetrics& metrics);

} // namespace engine::ui
