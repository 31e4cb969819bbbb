#pragma once

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

// The parts the board's overlays are built of, in the in-game atlas; every
// part names its object so tests find it by name.
namespace ZKUIOverlayParts
{
inline engine::Object* Node(engine::Object& parent, std::string name, bool active = true)
{
    engine::Object* node = parent.GetWorld().CreateObject(std::move(name), &parent);
    node->SetActive(active);
    return node;
}

inline engine::ui::Sprite* Picture(engine::Object& parent, std::string name, std::string sprite,
                                   engine::Vector2 size, int depth)
{
    auto* picture = Node(parent, std::move(name))->AddComponent<engine::ui::Sprite>();
    picture->SetAtlas("Atlas/IngameAtlas");
    picture->SetSpriteName(std::move(sprite));
    picture->SetDimensions(size.x, size.y);
    picture->SetDepth(depth);
    return picture;
}
} // namespace ZKUIOverlayParts
