#pragma once

#include "ZKStageEnums.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Every popup the lobby opens, with the popup kind it stands for.
#define ZK_LOBBY_POPUPS(X)                                                                                          \
    X(QuitConfirm, 0)                                                                                                \
    X(IngameEnter, 0)                                                                                                \
    X(DecoMovePrompt, 0)                                                                                             \
    X(SnsGetDirect, 0)                                                                                               \
    X(BugFixReward, 6)                                                                                               \
    X(BeginUserReward, 7)                                                                                            \
    X(ReturningUserReward, 7)                                                                                        \
    X(HalloweenOpen, 27)                                                                                             \
    X(SummerEventOpen, 64)                                                                                           \
    X(HalloweenDailyReward, 26)                                                                                      \
    X(SummerEventDailyReward, 65)                                                                                    \
    X(DailyReward, 20)                                                                                               \
    X(Mission, 43)                                                                                                   \
    X(SaleShop, 53)                                                                                                  \
    X(AdsBuyInduce, 1)                                                                                               \
    X(StarChestSeasonNewOpen, 62)                                                                                    \
    X(StarChest, 63)                                                                                                 \
    X(MergeMatchOpen, 42)                                                                                            \
    X(PvpOpen, 42)                                                                                                   \
    X(PuzzleContentsOpen, 42)                                                                                        \
    X(TriPeaksOpen, 42)                                                                                              \
    X(PiggyBank, 48)                                                                                                 \
    X(AppEvaluateRequest, 0)                                                                                         \
    X(Mail, 0)                                                                                                       \
    X(MusicPlayReward, 0)                                                                                            \
    X(MusicList, 0)                                                                                                  \
    X(WatermeloneShop, 69)                                                                                           \
    X(HalloweenCandyShop, 25)                                                                                        \
    X(PremiumTicket, 0)                                                                                              \
    X(SNS, 0)                                                                                                        \
    X(Collection, 0)                                                                                                 \
    X(AuthLogin, 0)                                                                                                  \
    X(GameCenterLoginAlarm, 23)                                                                                      \
    X(LadderGame, 0)                                                                                                 \
    X(GoldShop, 0)                                                                                                   \
    X(MoreGameToast, 0)                                                                                              \
    X(Setting, 0)                                                                                                    \
    X(ItemGetResult, 0)

enum class ZKLobbyPopup : int32_t
{
#define ZK_LOBBY_POPUP_ENUM(name, kind) name,
    ZK_LOBBY_POPUPS(ZK_LOBBY_POPUP_ENUM)
#undef ZK_LOBBY_POPUP_ENUM
        Count
};

std::string_view ZKLobbyPopupName(ZKLobbyPopup popup);

// One opening: the popup, its values, and what runs when it has closed
// (confirm or close alike; none: nothing).
struct ZKLobbyPopupCall
{
    ZKLobbyPopup Popup = ZKLobbyPopup::QuitConfirm;
    // The stage enter popup's level and kind; a reward's day or item; a
    // mission page.
    int32_t Value = 0;
    int32_t Count = 0;
    ZKStageType StageType = ZKStageType::Normal;
    // A popup's switch: the stage enter popup's endless stage, an item sent
    // to the mail, the feed on the current album's post.
    bool Flag = false;
    std::function<void()> OnClosed;
    // The stage enter popup's Play (boosters chosen, the free booster).
    std::function<void(const std::vector<uint32_t>&, uint32_t)> OnPlay;
};

// Where the lobby's popups open. The game's opener opens those it has and
// answers false for the others, which the lobby then skips with a log line.
class ZKILobbyPopups
{
public:
    virtual ~ZKILobbyPopups() = default;
    virtual bool Open(const ZKLobbyPopupCall& call) = 0;
};
