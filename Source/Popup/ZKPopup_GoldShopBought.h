#pragma once

#include "ZKMessageReceiver.h"

#include <functional>

struct ZKGoldShopBuySuccessMessage;

// Hears a finished in-app purchase (the bought message) for a popup, from
// Start until Stop or its own end.
class ZKPopupBoughtReceiver final : public ZKMessageReceiver
{
public:
    using Handler = std::function<void(const ZKGoldShopBuySuccessMessage* bought)>;
    ~ZKPopupBoughtReceiver() override { Stop(); }
    void Start(Handler handler);
    void Stop();
    void OnMessageProc(const ZKUIMessage& message) override;

private:
    Handler m_handler;
};
