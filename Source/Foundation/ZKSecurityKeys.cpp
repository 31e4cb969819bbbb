/*
 * Keeps one process-wide key record, built with its defaults on first use and replaced whole by
 * Install.
 */
#include "ZKSecurityKeys.h"

#include <utility>

namespace
{
ZKSecurityKeys& Slot()
{
    static ZKSecurityKeys keys;
    return keys;
}
} // namespace

const ZKSecurityKeys& ZKSecurityKeys::Current()
{
    return Slot();
}

void ZKSecurityKeys::Install(ZKSecurityKeys keys)
{
    Slot() = std::move(keys);
}
