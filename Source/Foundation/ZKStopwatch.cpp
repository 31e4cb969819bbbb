/*
 * Measures from one start time shared by the process, so a nested Begin restarts the outer
 * measurement.
 */
#include "ZKStopwatch.h"

#include "ZKTimeUtil.h"

namespace
{
float g_begin = 0.0f;
} // namespace

void ZKStopwatch::Begin(std::string_view)
{
    g_begin = ZKTimeUtil::GetRealtimeSinceStartup();
}

float ZKStopwatch::Elapsed()
{
    return ZKTimeUtil::GetRealtimeSinceStartup() - g_begin;
}
