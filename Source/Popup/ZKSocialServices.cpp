#include "ZKSocialServices.h"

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
