/*
 * Keeps the shared hook table and opens popups with one closing handler.
 */
#include "ZKSocialServices.h"

#include "ZKPopupOpener.h"

namespace
{
ZKSocialServices s_services;
}

ZKSocialServices& ZKSocialServices::Get()
{
    return s_services;
}

void ZKSocialServices::Reset()
{
    s_services = {};
}

bool ZKOpenSocialPopup(const std::shared_ptr<ZKPopupArgs>& args, std::function<void()> onClosed)
{
    const auto done = [onClosed = std::move(onClosed)](ZKPopupArgs&)
    {
        if (onClosed)
            onClosed();
    };
    // Confirm and close share one handler, set before opening so neither outcome is missed.
    args->SetCallbacks(done, done);
    return ZKPopupOpener::OpenPopup(args) && ZKPopupOpener::IsPopupShown(args->PopupType);
}
