#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui
{
class Panel;
class Sprite;
class Widget;
} // namespace engine::ui

// Marks a UI object as a tutorial target under a name, so that a step's
// indicator finds it and lifts it above the tutorial's dim. An object with
// no button of its own (a plain one) takes touches only while the tutorial
// looks for what lies under its hole.
class ZKTutorialFocusObject final : public engine::Component
{
public:
    // Empty: the object's own name once enabled.
    std::string m_FocusObjectName;

    // The object enabled last under that name; none when none is enabled.
    static ZKTutorialFocusObject* FindTutorialFocusObjectByName(std::string_view name);
    // Switches the touch catchers of every plain target on or off.
    static void SetEnableLockerAll(bool on);
    // Every enabled target, oldest first.
    static std::vector<ZKTutorialFocusObject*> EnabledTargets();

    // The panel that draws the target's sprite; none without a sprite.
    engine::ui::Panel* WidgetPanel() const;
    bool IsPlain() const { return m_plain; }
    engine::ui::Widget* GetCollider() const { return m_collider.Get(); }

    // Puts a focus object on the object (or takes the one it has) under the name.
    static ZKTutorialFocusObject* Mark(engine::Object& object, std::string name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsPlainTarget() const;

    bool m_plain = false;
    engine::Handle<engine::ui::Widget> m_collider;
    engine::Handle<engine::ui::Sprite> m_sprite;
};
