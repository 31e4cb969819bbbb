#pragma once

#include "engine/Math.h"

#include <optional>

namespace engine
{
class Object;
class Transform;
} // namespace engine

namespace engine::ui
{

// The box of every enabled widget of a tree (its root included) in a
// transform's space; none when the tree has no widget.
std::optional<Rect> WidgetBoundsIn(const Object& root, const Transform& space);

// An axis-aligned box between world space and a transform's space (null: world).
Rect RectToSpace(const Transform* space, const Rect& world);
Rect RectFromSpace(const Transform* space, const Rect& local);

} // namespace engine::ui
