#pragma once

#include "ZKFieldContentsType.h"
#include "ZKRequestShared.h"
#include "ZKTutorialData.h"
#include "ZKUIMessageList.h"

#include "ZKUIMessage.h"

#include <cstdint>
#include <memory>
#include <string_view>

enum class ZKMessageKind : int32_t
{
#define ZK_MESSAGE_KIND_MEMBER(value, member) member = value,
    ZK_MESSAGE_KINDS(ZK_MESSAGE_KIND_MEMBER)
#undef ZK_MESSAGE_KIND_MEMBER
};

// The member name; empty for an id outside the list.
std::string_view ZKMessageKindName(int32_t id);

// A message record of one id; receivers tell records apart by the id alone.
template <ZKMessageKind Id> class ZKUIMessageOf : public ZKUIMessage
{
public:
    static constexpr ZKMessageKind Kind = Id;
    ZKUIMessageOf() : ZKUIMessage(static_cast<int32_t>(Id)) {}
};

// The in-game and TriPeaks scenes leave through this. (The in-game flow's
// own end record, which its host turns into this one, has the plain name.)
struct ZKEndStageUIMessage final : ZKUIMessageOf<ZKMessageKind::EndStage>
{
    bool WaitForLoading = false; // leave once the loading screen has gone
    bool IsWin = false;
    bool IsMergeMatch = false;
};

struct ZKTutorialSequenceMessage final : ZKUIMessageOf<ZKMessageKind::TutorialSequence>
{
    uint32_t ID = 0;
    int32_t Value = 0;
    bool Flag = false;
};

struct ZKGoldShopBuySuccessMessage final : ZKUIMessageOf<ZKMessageKind::GoldShopBuySuccess>
{
    ZKRewardResultPtr Reward; // its item list: what was bought; none: nothing
    bool Flag = false;
};

struct ZKSelectFieldContentsMessage final : ZKUIMessageOf<ZKMessageKind::SelectFieldContents>
{
    ZKFieldContentsType Contents = ZKFieldContentsType::Home;
};

struct ZKForceShowSNSUIMessage final : ZKUIMessageOf<ZKMessageKind::ForceShowSNSUI>
{
};

struct ZKUpdateUIAllByRewardMessage final : ZKUIMessageOf<ZKMessageKind::UpdateUIAllByReward>
{
};

struct ZKSkipTutorialMessage final : ZKUIMessageOf<ZKMessageKind::SkipTutorial>
{
    uint32_t TutorialUid = 0;
};

// A screen of the lobby opens a tutorial's moment (the album's edit mode
// left, a decoration bought); the lobby's tutorial hears it.
struct ZKStartUITutorialMessage final : ZKUIMessageOf<ZKMessageKind::StartUITutorial>
{
    ZKTutorialStartConditionType Trigger = ZKTutorialStartConditionType::OnlyExplain;
    uint32_t Values[4] = {0, 0, 0, 0};
};

struct ZKMoveGuideStartIngameMessage final : ZKUIMessageOf<ZKMessageKind::MoveGuideStartIngame>
{
};

struct ZKChangeAlbumMessage final : ZKUIMessageOf<ZKMessageKind::ChangeAlbum>
{
    // The new album lies after the old one.
    bool IsForward = false;
};

struct ZKCaptureAlbumMessage final : ZKUIMessageOf<ZKMessageKind::CaptureAlbum>
{
    int32_t CaptureValue = 0;
};

struct ZKChangeSNSImageMessage final : ZKUIMessageOf<ZKMessageKind::ChangeSNSImage>
{
    int64_t SNSUID = 0;
};

struct ZKBuyStarTicketByAvatarPreViewMessage final
    : ZKUIMessageOf<ZKMessageKind::BuyStarTicketByAvatarPreView>
{
};

struct ZKEnterPvpMessage final : ZKUIMessageOf<ZKMessageKind::EnterPvp>
{
};
