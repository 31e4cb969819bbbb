/*
 * Fills an account with mails, feed posts and albums whose values come from the loop counters
 * alone, so every run measures the same data.
 */
#pragma once

#include "ZKLocalData_Account.h"

#include <string>
#include <utility>

// A long-played account for the benchmarks: 600 mails, 400 feed posts and
// 150 albums of four decorations each.
inline void ZKFillBenchAccount(ZKLocalData_Account& account)
{
    account.UserData.UserID = "bench-user";
    for (int32_t i = 0; i < 600; ++i)
        account.MailData.AddItem({i + 1, 1, 1767139200 + i, 604800, 30, std::to_string(1100 + i), true, {}});
    for (int64_t i = 0; i < 400; ++i)
        account.SNSData.AddItem({i + 1, 1, i, -i, 1767000000 + i, 1767000001 + i, false, {}});
    for (uint32_t i = 0; i < 150; ++i)
    {
        // Albums are numbered 3000 to 3149, and each holds decorations 7000 to 7003.
        ZKLocalAlbumData album{3000 + i, 1001, 2001, 0, 1.25f, -0.5f, {}, {}};
        for (uint32_t d = 0; d < 4; ++d)
            album.AddDeco({7000 + d, 1, {}});
        account.AlbumCollectionData.AddAlbum(std::move(album));
    }
}
