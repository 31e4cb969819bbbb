#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>
#include <string_view>

namespace engine
{
struct InputEvent;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

// A field of the console that takes typed text: a press selects it, typed
// characters go to the selected field, Backspace takes the last one back and
// Enter lets go. The text lives on the label, as the console reads it.
class ZKCheatInputField final : public engine::Component
{
public:
    static constexpr size_t MaxLength = 200;

    engine::Handle<engine::ui::Label> m_Label;
    engine::Handle<engine::ui::Sprite> m_Background;

    void Select();
    bool IsSelected() const;
    std::string GetText() const;
    void SetText(std::string text);

    // A key or text event for the selected field; false when none took it.
    static bool Route(const engine::InputEvent& event);
    static ZKCheatInputField* Selected();
    static void Deselect();

protected:
    void OnDestroy() override;

private:
    void Highlight(bool on);
    static inline engine::Handle<ZKCheatInputField> s_selected;
};
