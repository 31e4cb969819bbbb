/*
 * Builds HUD widgets in code from a few nested steps. Child makes the bare object, AddSprite and
 * AddLabel put a widget on it, and AddFill and AddTextButton refine what those return. Callers get
 * plain pointers back for further set-up. Ratio, Curve and ShowItemPicture turn game data into
 * what the widgets take.
 */
#include "ZKHudBuild.h"

#include "ZKCurve.h"
#include "ZKItemData.h"
#include "ZKValueAnimation.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

engine::Object* ZKHudBuild::Child(engine::Object& parent, std::string name, engine::Vector3 position,
                                  bool active)
{
    engine::Object* object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object->GetTransform().SetLocalPosition(position);
    object->SetActive(active);
    return object;
}

engine::ui::Button* ZKHudBuild::AddButton(engine::ui::Widget& widget, std::function<void()> onClick)
{
    auto* button = widget.GetObject().AddComponent<engine::ui::Button>();
    button->SetTarget(&widget);
    button->AddOnClick(std::move(onClick));
    return button;
}

engine::ui::Sprite* ZKHudBuild::AddTextButton(engine::Object& parent, std::string name, std::string sprite,
                                              engine::Vector2 size, engine::Vector3 position, std::string text,
                                              int fontSize, std::function<void()> onClick)
{
    engine::ui::Sprite* bg = AddSprite(parent, std::move(name), CommonAtlas, std::move(sprite), size, position, 20);
    bg->SetHitTarget(true);
    AddButton(*bg, std::move(onClick));
    // The label is 30 narrower and 20 lower than the sprite: a 200 by 60 button leaves 170 by 40
    // for its words, and longer words shrink to fit.
    engine::ui::Label* label = AddLabel(bg->GetObject(), "Label", fontSize, {size.x - 30, size.y - 20}, {}, 30);
    // AddLabel has already set TextColor, so the white has to come after it.
    label->SetColor({1, 1, 1, 1});
    label->SetText(std::move(text));
    return bg;
}

ZKValueAnimation* ZKHudBuild::AddCounter(engine::ui::Label& label)
{
    auto* counter = label.GetObject().AddComponent<ZKValueAnimation>();
    counter->m_Label = &label;
    return counter;
}

engine::ui::Sprite* ZKHudBuild::AddSprite(engine::Object& parent, std::string name, std::string atlas,
                                          std::string sprite, engine::Vector2 size, engine::Vector3 position,
                                          int depth)
{
    auto* widget = Child(parent, std::move(name), position)->AddComponent<engine::ui::Sprite>();
    widget->SetAtlas(std::move(atlas));
    widget->SetSpriteName(std::move(sprite));
    widget->SetType(engine::ui::Sprite::Type::Sliced);
    widget->SetDimensions(size.x, size.y);
    widget->SetDepth(depth);
    return widget;
}

engine::ui::Sprite* ZKHudBuild::AddFill(engine::Object& parent, std::string name, std::string sprite,
                                        engine::Vector2 size, engine::Vector3 position, int depth)
{
    engine::ui::Sprite* fill =
        AddSprite(parent, std::move(name), CommonAtlas, std::move(sprite), size, position, depth);
    // AddSprite leaves the type at Sliced, so it is changed here, after the call. The bar then
    // starts empty until a caller sets an amount, such as one from Ratio.
    fill->SetType(engine::ui::Sprite::Type::Filled);
    fill->SetFillAmount(0);
    return fill;
}

engine::ui::Label* ZKHudBuild::AddLabel(engine::Object& parent, std::string name, int fontSize,
                                        engine::Vector2 size, engine::Vector3 position, int depth)
{
    auto* label = Child(parent, std::move(name), position)->AddComponent<engine::ui::Label>();
    label->SetFontSize(fontSize);
    label->SetDimensions(size.x, size.y);
    label->SetAlignment(engine::TextAlign::Center);
    label->SetOverflow(engine::ui::Label::Overflow::ShrinkContent);
    label->SetDepth(depth);
    label->SetColor(TextColor);
    return label;
}

float ZKHudBuild::Ratio(double value, double maximum)
{
    // Both numbers must be finite as well: infinity divided by infinity is NaN, and the clamp
    // below would not take a NaN out.
    if (!(maximum > 0) || !std::isfinite(value) || !std::isfinite(maximum))
        return 0.0f;
    // 30 of 120 gives 0.25, 150 of 120 is held at 1 and -5 of 120 at 0. The division stays in
    // double and is narrowed only after the clamp.
    return static_cast<float>(std::clamp(value / maximum, 0.0, 1.0));
}

engine::ui::AnimationCurve ZKHudBuild::Curve(const ZKCurve& curve)
{
    engine::ui::AnimationCurve shape;
    // Both tangents go along with each key, so the shape between the keys carries over and not
    // just the values at them.
    for (const ZKCurve::Key& k : curve.GetKeys())
        shape.AddKey({k.at, k.value, k.inTangent, k.outTangent});
    return shape;
}

void ZKHudBuild::ShowItemPicture(engine::ui::Sprite& sprite, const ZKItemData* item, const std::string& fallback)
{
    // One test picks both the atlas and the name, so an item's atlas is never paired with the
    // fallback name. An item that has an atlas but no sprite name takes the fallback for both.
    const bool pictured = item && !item->IconSprite.empty();
    sprite.SetAtlas(pictured ? item->IconAtlas : CommonAtlas);
    sprite.SetSpriteName(pictured ? item->IconSprite : fallback);
}
