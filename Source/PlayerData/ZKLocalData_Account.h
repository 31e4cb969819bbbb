/*
 * Gathers the save sections into one value that can be visited, compared and reset as a whole.
 * Fields hands each section to a visitor under its saved name, and the user and device sections
 * list their own members the same way. Clear rebuilds everything, SetDefault lets the sections
 * fill in their defaults, and ResetAfterServerData restarts only the tutorial and part of the
 * device state.
 */
#pragma once

#include "ZKLocalCollectionData.h"
#include "ZKLocalContentsData.h"
#include "ZKLocalOnlyClientData.h"
#include "ZKLocalUserData.h"
#include "ZKSaveJson.h"

// The account save: the player's whole lasting state, eighteen sections in
// the member order of its text.
struct ZKLocalData_Account
{
    ZKLocalUserData UserData;
    ZKLocalSummerEventData SummerEventData;
    ZKLocalPuzzleContentsData PuzzleContentsData;
    ZKLocalTriPeaksData TriPeaksData;
    ZKLocalMergeMatchData MergeMatchData;
    ZKLocalMailData MailData;
    ZKLocalAlbumCollectionData AlbumCollectionData;
    ZKLocalAvatarData AvatarData;
    ZKLocalAvatarCollectionData AvatarCollectionData;
    ZKLocalMusicData MusicData;
    ZKLocalAchievementData AchievementData;
    ZKLocalSNSData SNSData;
    ZKLocalWeaponData WeaponData;
    ZKLocalPortraitData PortraitData;
    ZKLocalEmotionData EmotionData;
    ZKLocalPvpData PvpData;
    ZKLocalOnlyClientData OnlyClientData;
    ZKLocalTutorialData TutorialData;
    ZKSaveUnknownMembers Unknown;

    // Unknown is not visited here. A new section needs its own line, or a visitor never sees it.
    template <class V> void Fields(V& v)
    {
        v("UserData", UserData);
        v("SummerEventData", SummerEventData);
        v("PuzzleContentsData", PuzzleContentsData);
        v("TriPeaksData", TriPeaksData);
        v("MergeMatchData", MergeMatchData);
        v("MailData", MailData);
        v("AlbumCollectionData", AlbumCollectionData);
        v("AvatarData", AvatarData);
        v("AvatarCollectionData", AvatarCollectionData);
        v("MusicData", MusicData);
        v("AchievementData", AchievementData);
        v("SNSData", SNSData);
        v("WeaponData", WeaponData);
        v("PortraitData", PortraitData);
        v("EmotionData", EmotionData);
        v("PvpData", PvpData);
        v("OnlyClientData", OnlyClientData);
        v("TutorialData", TutorialData);
    }

    // A new or cleared account fails this, as UserID starts empty.
    bool IsValidUserData() const { return !UserData.UserID.empty(); }
    void SetDefault();
    // Back to a new account, members a newer build wrote included.
    void Clear() { *this = ZKLocalData_Account{}; }
    // Call it once the backend copy is in place: TutorialData is cleared, OnlyClientData only in
    // part, and no other section is touched.
    void ResetAfterServerData()
    {
        TutorialData.Clear();
        OnlyClientData.ResetAfterServerData();
    }
    bool operator==(const ZKLocalData_Account&) const = default;
};
