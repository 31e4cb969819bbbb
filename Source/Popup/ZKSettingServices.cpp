/*
 * Holds the single hook table; a reset restores its defaults in place.
 */
#include "ZKSettingServices.h"

ZKSettingServices& ZKSettingServices::Get()
{
    static ZKSettingServices services;
    return services;
}

void ZKSettingServices::Reset()
{
    Get() = {};
}
