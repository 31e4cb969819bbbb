#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/ui/Widget.h"

#include <string_view>
#include <vector>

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

// The commands [first, end) of one draw call of a pass.
struct DrawCallSpan
{
    size_t first = 0;
    size_t end = 0;
    DrawCall call;
};

// Appends a UI tree to a draw list in the screen's space, panels in their
// order, each draw call clipped to its panel's region, widgets by depth. A
// widget without a picture draws nothing; a missing sprite draws its plain
// colour. Each drawn widget learns its draw call; `spans`, when given, gets
// where each draw call's commands are.
void DrawUI(Object& root, const UIRoot& uiRoot, Vector3 cameraPosition, DrawList& list, SpriteSource& sprites,
            TextMetrics& metrics, std::vector<DrawCallSpan>* spans = nullptr);
// The same through an event camera: from its place, leaving out widgets
// outside the depth it sees (behind its plane unless in far mode).
void DrawUIThrough(Object& root, const UIRoot& uiRoot, const UICamera& camera, DrawList& list,
                   SpriteSource& sprites, TextMetrics& metrics);

} // namespace engine::ui
