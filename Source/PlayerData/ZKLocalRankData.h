#pragma once

#include "ZKSaveJson.h"

#include <cstdint>
#include <string>
#include <vector>

// The rank save files of the two ranked modes. Only the update time and the
// saved entries are written; the total list is rebuilt after a load.

struct ZKLocalPvpRankUserData
{
    std::string ID;
    std::string Name;
    int64_t Score = 0; // written as "_Score"
    std::string RC;
    uint32_t PID = 0;
    int32_t WC = 0;
    int32_t LC = 0;
    int32_t Rank = 0; // place after sorting; not saved
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Name", Name);
        v("_Score", Score);
        v("RC", RC);
        v("PID", PID);
        v("WC", WC);
        v("LC", LC);
    }
    bool operator==(const ZKLocalPvpRankUserData&) const = default;
};

struct ZKLocalMMRankUserData
{
    std::string ID;
    std::string Name;
    int64_t Score = 0;
    int32_t BestNumber = 0;
    int32_t Rank = 0; // place after sorting; not saved
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Name", Name);
        v("Score", Score);
        v("BestNumber", BestNumber);
    }
    bool operator==(const ZKLocalMMRankUserData&) const = default;
};

template <class User> struct ZKLocalRankInfo
{
    int64_t UpdatedTimeSec = 0;
    std::vector<User> UserList;
    std::vector<User> TotalList; // saved entries plus generated ones; not saved
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("UpdatedTimeSec", UpdatedTimeSec);
        v("UserList", UserList);
    }
    void Clear() { *this = {}; }
    void AddLoadedUsers() { TotalList.insert(TotalList.end(), UserList.begin(), UserList.end()); }
    bool operator==(const ZKLocalRankInfo&) const = default;
};
using ZKLocalPvpRankInfo = ZKLocalRankInfo<ZKLocalPvpRankUserData>;
using ZKLocalMMRankInfo = ZKLocalRankInfo<ZKLocalMMRankUserData>;

template <class Info> struct ZKLocalRankSave
{
    Info CurrRankInfo;
    Info PrevRankInfo;
    ZKSaveUnknownMembers Unknown;

    template <class V> void Fields(V& v)
    {
        v("CurrRankInfo", CurrRankInfo);
        v("PrevRankInfo", PrevRankInfo);
    }
    void Clear()
    {
        CurrRankInfo.Clear();
        PrevRankInfo.Clear();
        Unknown = {};
    }
    void SetDefault() { Clear(); }
    void AfterLoad()
    {
        CurrRankInfo.AddLoadedUsers();
        PrevRankInfo.AddLoadedUsers();
    }
    bool operator==(const ZKLocalRankSave&) const = default;
};
using ZKLocalData_PvpRank = ZKLocalRankSave<ZKLocalPvpRankInfo>;
using ZKLocalData_MMRank = ZKLocalRankSave<ZKLocalMMRankInfo>;
