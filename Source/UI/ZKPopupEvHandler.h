#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class ZKPopupObject;

// Sits on a popup's buttons and closes or confirms the popup.
class ZKPopupEvHandler final : public engine::Component
{
public:
    void OnClickClose();
    void OnClickCloseImmediate();
    void OnClickConfirm();

    // Editor field.
    engine::Handle<ZKPopupObject> m_PopupObject;
};
