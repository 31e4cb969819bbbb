/*
 * Passes the default step to each of the eighteen sections in member order. It clears nothing
 * first and leaves Unknown as it was, so wiping an old account is the job of Clear.
 */
#include "ZKLocalData_Account.h"

void ZKLocalData_Account::SetDefault()
{
    UserData.SetDefault();
    SummerEventData.SetDefault();
    PuzzleContentsData.SetDefault();
    TriPeaksData.SetDefault();
    MergeMatchData.SetDefault();
    MailData.SetDefault();
    AlbumCollectionData.SetDefault();
    AvatarData.SetDefault();
    AvatarCollectionData.SetDefault();
    MusicData.SetDefault();
    AchievementData.SetDefault();
    SNSData.SetDefault();
    WeaponData.SetDefault();
    PortraitData.SetDefault();
    EmotionData.SetDefault();
    PvpData.SetDefault();
    OnlyClientData.SetDefault();
    TutorialData.SetDefault();
}
