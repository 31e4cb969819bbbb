/*
 * Forwards button clicks to the linked popup as an unforced close or a confirm, and ignores them
 * without one.
 */
#include "ZKPopupEvHandler.h"

#include "ZKPopupObject.h"

void ZKPopupEvHandler::OnClickClose()
{
    if (ZKPopupObject* popup = m_PopupObject.Get())
        popup->Close(false);
}

void ZKPopupEvHandler::OnClickCloseImmediate()
{
    OnClickClose();
}

void ZKPopupEvHandler::OnClickConfirm()
{
    if (ZKPopupObject* popup = m_PopupObject.Get())
        popup->Confirm();
}
