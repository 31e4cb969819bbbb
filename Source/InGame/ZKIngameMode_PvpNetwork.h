#pragma once

#include "ZKIRoomClient.h"
#include "ZKIngameElapsedTimeMode.h"

#include <cstdint>
#include <functional>
#include <optional>

// A PvP play against another device. A move is never applied where it is
// made: it goes to the room as the command of one turn, and both devices,
// the sender included, run it only when the room hands it back, so the two
// boards see one command stream. While InputIdle waits, the mode watches the
// room: a draw, a connection lost too long or an opponent gone ends the play.
class ZKIngameMode_PvpNetwork final : public ZKIngameElapsedTimeMode
{
public:
    // The disconnect notice of the main screen: none hides it. Without a
    // sink of its own the mode shows it on the play's turn screen.
    struct Notice
    {
        int32_t TitleTextId = 0;
        int32_t MessageTextId = 0;
        int32_t RemainSeconds = 0; // the message's first argument

        bool operator==(const Notice&) const = default;
    };
    using NoticeSink = std::function<void(const std::optional<Notice>&)>;

    // Text ids of the notice: my connection, the opponent's.
    static constexpr int32_t MyDisconnectTitle = 705538;
    static constexpr int32_t MyDisconnectMessage = 706050;
    static constexpr int32_t OtherDisconnectTitle = 705794;
    static constexpr int32_t OtherDisconnectMessage = 706306;

    // The room outlives the mode. Without a notice sink the notice goes to
    // the turn screen, and is skipped where none shows the play (headless).
    explicit ZKIngameMode_PvpNetwork(ZKIRoomClient& room, NoticeSink notices = {});
    ~ZKIngameMode_PvpNetwork() override;

    std::optional<ZKPvpPacket_Command> GetNetworkCommand() override;
    void OnNetworkCommandApplied(bool applied) override;
    bool SwapBlocks(ZKGridPoint a, ZKGridPoint b, bool success) override;
    bool UseSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b) override;
    bool OnInputTimeout() override;
    bool SendEmotion(int32_t actorId, uint32_t emotionId) override;
    bool HoldForNetwork() override;
    bool SettleEnding() override;
    bool IsAwaitingOwnCommand() const override;
    void OnFrame(const ZKIngameFrame& frame) override;
    void OnApplicationPause(bool paused, double realTimeSec) override;
    float TakePausedSeconds() override;
    bool IsApplicationPaused() const override { return m_applicationPaused; }

    // The play was won because the other player left the room.
    bool IsOpponentLeft() const { return m_opponentLeft; }

protected:
    bool OnInitialize() override;
    void OnRelease() override;

private:
    bool IsMyTurn() const;
    // Opens the room's current turn for the actor this play says is current,
    // once per turn; false when the two plays disagree on it.
    bool OpenCurrentTurn();
    engine::Status Send(ZKPvpCommandType type, ZKGridPoint a, ZKGridPoint b, uint32_t executeId = 0);
    // A command in my name that is not the one this device sent for the turn.
    bool IsForgedOwnCommand(const ZKPvpPacket_Command& command) const;
    // The plays cannot go on together: the room is told, so both end as a draw.
    void EndInDraw();
    // The room's state, not a move, ends the play: an own time-out, or the
    // other side gone or out of time.
    void EndOnRoomState(bool won);
    void OnNetworkEvent(const ZKRoomEvent& event);
    void ShowNotice(int32_t title, int32_t message, int32_t remainSeconds);
    void HideNotice();
    void Tell(const std::optional<Notice>& notice);

    ZKIRoomClient& m_room;
    NoticeSink m_notices;
    int32_t m_listener = 0;
    int32_t m_openedTurn = -1;
    std::optional<ZKPvpPacket_Command> m_sent; // the last command the room took from us, with its turn
    bool m_disagreed = false; // the plays split, or the room handed a command that cannot be played
    bool m_opponentLeft = false;
    bool m_endedOnRoomState = false;
    bool m_applicationPaused = false;
    float m_lastFrameDelta = 0.0f; // a resume without its pause counts one frame
    bool m_noticeShown = false;
};
