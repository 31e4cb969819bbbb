/*
 * The panel kinds, which decide a panel's place and its reuse.
 */
#pragma once

#include <cstdint>

enum class ZKUIActorObjectType : int32_t
{
    Mission = 0,
    PvpMe = 1,
    PvpEnemy = 2,
};
