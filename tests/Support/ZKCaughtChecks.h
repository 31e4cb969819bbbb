#pragma once

// Collects the debug checks that fail while it lives. Only a debug build has
// them, so Expected(n) is n there and 0 in an optimised build: a test states
// what a debug build catches and still runs, and passes, in both.

#include "ZKAssert.h"

#include <string>
#include <string_view>
#include <vector>

class ZKCaughtChecks final
{
public:
    ZKCaughtChecks()
    {
#if ZK_DEBUG_BUILD
        m_Old = ZKAssert::SetFailureHandler([this](std::string_view condition, std::string_view, int)
                                            { m_Caught.emplace_back(condition); });
#endif
    }
    ~ZKCaughtChecks()
    {
#if ZK_DEBUG_BUILD
        ZKAssert::SetFailureHandler(std::move(m_Old));
#endif
    }
    ZKCaughtChecks(const ZKCaughtChecks&) = delete;
    ZKCaughtChecks& operator=(const ZKCaughtChecks&) = delete;

    static constexpr size_t Expected(size_t inDebug) { return ZK_DEBUG_BUILD ? inDebug : 0; }
    size_t Count() const { return m_Caught.size(); }
    const std::vector<std::string>& Conditions() const { return m_Caught; }

private:
    std::vector<std::string> m_Caught;
#if ZK_DEBUG_BUILD
    ZKAssert::FailureHandler m_Old;
#endif
};
