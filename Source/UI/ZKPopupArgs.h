/*
 * Carries a popup's kind and two optional callbacks from the opener to the popup. Each callback
 * receives the record itself, so a derived record can bring results back.
 */
#pragma once

#include "ZKPopupType.h"

#include <functional>

class ZKPopupArgs;
using ZKPopupCallback = std::function<void(ZKPopupArgs&)>;

// What a popup is opened with; concrete popups derive their own records.
class ZKPopupArgs
{
public:
    explicit ZKPopupArgs(ZKPopupType type) : PopupType(type) {}
    // Also makes the type polymorphic, so a callback can dynamic_cast to the derived record.
    virtual ~ZKPopupArgs() = default;

    void SetCallbacks(ZKPopupCallback onConfirm, ZKPopupCallback onClose)
    {
        m_onConfirm = std::move(onConfirm);
        m_onClose = std::move(onClose);
    }
    void InvokeConfirm()
    {
        if (m_onConfirm)
            m_onConfirm(*this);
    }
    void InvokeClose()
    {
        if (m_onClose)
            m_onClose(*this);
    }
    // Frees what the functions captured and keeps a record its opener still holds from answering
    // twice.
    void ClearCallbacks()
    {
        m_onConfirm = nullptr;
        m_onClose = nullptr;
    }
    bool HasCloseCallback() const { return static_cast<bool>(m_onClose); }
    bool HasConfirmCallback() const { return static_cast<bool>(m_onConfirm); }

    ZKPopupType PopupType;

private:
    ZKPopupCallback m_onConfirm;
    ZKPopupCallback m_onClose;
};
