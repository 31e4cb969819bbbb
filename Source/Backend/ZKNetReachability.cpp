#include "ZKNetReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace
{
std::function<bool()>& Override()
{
    static std::function<bool()> answer;
    return answer;
}
} // namespace

bool ZKNetReachability::IsInternetReachable()
{
    return Override() ? Override()() : SystemReachable();
}

void ZKNetReachability::SetOverride(std::function<bool()> answer)
{
    Override() = std::move(answer);
}

bool ZKNetReachability::SystemReachable()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* it = list; it && !reachable; it = it->ifa_next)
    {
        // An entry may carry no address, so the pointer is tested before the family is read.
        if (!it->ifa_addr || (it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_RUNNING) == 0 ||
            (it->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        const int family = it->ifa_addr->sa_family;
        reachable = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return reachable;
}
