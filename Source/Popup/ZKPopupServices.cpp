/*
 * Keeps the one shared service table; Reset empties it in place, so references from Get stay
 * valid.
 */
#include "ZKPopupServices.h"

namespace
{
ZKPopupServices s_services;
}

ZKPopupServices& ZKPopupServices::Get()
{
    return s_services;
}

void ZKPopupServices::Reset()
{
    s_services = {};
}
