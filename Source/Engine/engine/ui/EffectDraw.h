#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine
{
class Object;
}

namespace engine::ui
{

class SpriteSource;
class TextMetrics;
class UIRoot;

// Draws a UI tree with the effects inside it (particle systems, lines and
// meshes on active objects with enabled renderers) in one order: by sorting
// layer, sorting order, then render queue, the UI's draw calls by their
// numbers and effects by their own material's queue. On a tie the UI draws
// first, then effects in tree order.
void DrawScene(Object& root, const UIRoot& uiRoot, Vector3 cameraPosition, DrawList& list,
               SpriteSource& sprites, TextMetrics& metrics);

// Draws only the custom renderers of a tree (active objects, enabled
// renderers), in tree order: for a screen drawn by DrawUI that hosts one.
void DrawCustomRenderers(Object& root, const UIRoot& uiRoot, Vector3 cameraPosition, DrawList& list,
                         SpriteSource& sprites);

} // namespace engine::ui
