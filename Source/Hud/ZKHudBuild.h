#pragma once

#include "engine/Math.h"

#include <string>

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

// The few shapes the HUD's code-built templates are made of. Every widget
// names its object, so tests and the tutorial find it by name.
class ZKHudBuild final
{
public:
    static constexpr const char* CommonAtlas = "Atlas/CommonUIAtlas";
    // Text on the light panels; labels on coloured buttons are white.
    static constexpr engine::Color TextColor{0.30f, 0.20f, 0.13f, 1};

    ZKHudBuild() = delete;

    static engine::Object* Child(engine::Object& parent, std::string name, engine::Vector3 position = {},
                                 bool active = true);
    static engine::ui::Sprite* AddSprite(engine::Object& parent, std::string name, std::string atlas,
                                         std::string sprite, engine::Vector2 size,
                                         engine::Vector3 position = {}, int depth = 0);
    // A bar drawn as the filled part of its sprite.
    static engine::ui::Sprite* AddFill(engine::Object& parent, std::string name, std::string sprite,
                                       engine::Vector2 size, engine::Vector3 position, int depth);
    static engine::ui::Label* AddLabel(engine::Object& parent, std::string name, int fontSize,
                                       engine::Vector2 size, engine::Vector3 position = {}, int depth = 10);
    // A fill amount for value / maximum: empty for a maximum of 0 or below, so
    // no bar ever draws NaN; held within 0 .. 1.
    static float Ratio(double value, double maximum);
};
