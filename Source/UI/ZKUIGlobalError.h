#pragma once

#include "ZKInputEventHandler.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Label;
}
class ZKUITextTranslation;

// The one scene-independent error box: title, message, and a confirm button or
// a yes/no pair. Opening it frees every input lock and restores the game
// speed; while open it takes the back key and pause before every earlier handler.
class ZKUIGlobalError final : public engine::Component, public ZKInputEventHandler
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIGlobalError";
    enum class ButtonType : int32_t
    {
        Confirm = 0,
        YesNo = 1,
    };
    // True for confirm or yes, false for no.
    using Callback = std::function<void(bool)>;

    static void Show(const std::string& title, const std::string& message, ButtonType type, bool keepOpen,
                     Callback callback);
    static void ShowError(const std::string& title, const std::string& message, bool keepOpen,
                          Callback callback);
    static bool IsActive();
    static ZKUIGlobalError* Instance();

    void OnClickConfirm();
    void OnClickClose();
    bool OnInputEvent(ZKInputEventType) override { return true; }
    ButtonType GetButtonType() const { return m_type; }

    // Editor fields.
    engine::Handle<engine::ui::Label> m_Title;
    engine::Handle<engine::ui::Label> m_Context;
    std::vector<engine::Handle<ZKUITextTranslation>> m_LocalLabels;
    std::vector<engine::Handle<engine::Object>> m_ButtonGroup;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Deactivate();

    bool m_keepOpen = false;
    ButtonType m_type = ButtonType::Confirm;
    Callback m_callback;
};
