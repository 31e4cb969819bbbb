/*
 * Holds the one shared service table; Reset empties its entries.
 */
#include "ZKAvatarServices.h"

namespace
{
ZKAvatarServices s_services;
}

ZKAvatarServices& ZKAvatarServices::Get()
{
    return s_services;
}

void ZKAvatarServices::Reset()
{
    s_services = ZKAvatarServices{};
}
