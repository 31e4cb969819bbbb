/*
 * Keeps the lobby's single hook table; Reset empties it in place.
 */
#include "ZKLobbyServices.h"

namespace
{
ZKLobbyServices s_services;
} // namespace

ZKLobbyServices& ZKLobbyServices::Get()
{
    return s_services;
}

void ZKLobbyServices::Reset()
{
    s_services = ZKLobbyServices{};
}
