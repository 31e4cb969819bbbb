/*
 * Turns a popup value into its name by expanding the shared popup list into one case per entry, so
 * names follow the enum.
 */
#include "ZKLobbyPopups.h"

std::string_view ZKLobbyPopupName(ZKLobbyPopup popup)
{
    switch (popup)
    {
#define ZK_LOBBY_POPUP_NAME(name, kind)                                                                             \
    case ZKLobbyPopup::name:                                                                                         \
        return #name;
        ZK_LOBBY_POPUPS(ZK_LOBBY_POPUP_NAME)
#undef ZK_LOBBY_POPUP_NAME
    case ZKLobbyPopup::Count:
        break;
    }
    // Count and values outside the enum end here.
    return "None";
}
