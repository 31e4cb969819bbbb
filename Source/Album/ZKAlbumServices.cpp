/*
 * Holds the one shared service table, which Reset empties entirely.
 */
#include "ZKAlbumServices.h"

namespace
{
ZKAlbumServices s_services;
}

ZKAlbumServices& ZKAlbumServices::Get()
{
    return s_services;
}

void ZKAlbumServices::Reset()
{
    s_services = ZKAlbumServices{};
}
