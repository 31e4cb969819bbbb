#pragma once

#include <cstdint>

// Where an instant stands in the Merge Match weeks and the PvP months. Every
// time is UTC seconds since 0001-01-01 (the base of the season times in the
// save); 0 means "no season".
class ZKSeasonCalendar final
{
public:
    // The first second of the Merge Match season holding t; 0 for t < 1 or
    // t not after the epoch (the epoch's own second is in no season).
    static int64_t MergeMatchSeasonStart(int64_t t);
    // 1 for the first season; 0 when there is none.
    static int32_t MergeMatchSeasonNumber(int64_t t);

    // The first second of t's UTC month, and of the month after; 0 for t < 1.
    static int64_t PvpSeasonStart(int64_t t);
    static int64_t PvpSeasonEnd(int64_t t);
    // Months since the epoch month, plus 1; 0 before the epoch.
    static int32_t PvpSeasonNumber(int64_t t);
};
