/*
 * Passes finished gold shop purchases to one popup's handler. Start stores the handler and
 * registers; Stop undoes both, and a set handler marks that there is something to undo.
 */
#include "ZKPopup_GoldShopBought.h"

#include "ZKUIMessages.h"

namespace
{
constexpr int32_t BoughtMessage = static_cast<int32_t>(ZKMessageKind::GoldShopBuySuccess);
}

void ZKPopupBoughtReceiver::Start(Handler handler)
{
    m_handler = std::move(handler);
    RegistReceiver(BoughtMessage);
}

void ZKPopupBoughtReceiver::Stop()
{
    if (!m_handler)
        return;
    UnregistReceiver(BoughtMessage);
    m_handler = nullptr;
}

void ZKPopupBoughtReceiver::OnMessageProc(const ZKUIMessage& message)
{
    // The cast gives null for a message of another class, so handlers must accept null.
    if (message.GetId() == BoughtMessage && m_handler)
        m_handler(dynamic_cast<const ZKGoldShopBuySuccessMessage*>(&message));
}
