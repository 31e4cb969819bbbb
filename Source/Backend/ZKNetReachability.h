#pragma once

#include <functional>

// Whether the internet looks reachable: the system's own estimate (an
// interface other than loopback is up and has an address); no request is
// sent, so true does not promise that a later request succeeds.
class ZKNetReachability final
{
public:
    static bool IsInternetReachable();
    // Tests and the debug console stand in for the system's answer; empty
    // restores it.
    static void SetOverride(std::function<bool()> answer);
    static bool SystemReachable();
};
