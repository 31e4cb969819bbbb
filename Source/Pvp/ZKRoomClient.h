#pragma once

#include "ZKIRoomClient.h"
#include "ZKRoomConnection.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class ZKPvpNetworkState : int32_t
{
    Disconnected = 0,
    ConnectUsingSettings = 1, // connection asked for
    ReadyToPlay = 2,          // on the service, looking for a room
    SettingIngame = 3,        // the opponent is in, the play is being made
    IsPlaying = 4,
};

// Who this device is to the room service, and what it shows the other player.
struct ZKRoomIdentity
{
    std::string Token;      // the backend's sign-in token; the service checks it
    std::string AppVersion; // only clients of the same build meet
    std::string NickName;
    std::string PlayerInfo; // JSON of the player's network info ("playerinfo")
};

struct ZKRoomClientOptions
{
    ZKRoomConnectionOptions Connection;
    // A created room keeps an absent player's place this long, and keeps
    // itself this long once empty (longer once the play is being made).
    std::chrono::milliseconds PlayerTimeToLive{30000};
    std::chrono::milliseconds EmptyRoomTimeToLive{0};
    std::chrono::milliseconds PreparedRoomTimeToLive{60000};
    std::chrono::milliseconds ReconnectInterval{500};
};

// The game's side of the PvP room service: connects with the sign-in token,
// finds or makes a room of two for the player's matching rule and its
// neighbours, and during the play carries the turn commands and emotions.
// Every notification is handled in UpdateNetworkState, on the main thread.
// A dropped connection is retried and the room rejoined by name; the time
// away counts against the player's allowance for the whole game.
class ZKRoomClient final : public ZKIRoomClient
{
public:
    ZKRoomClient(std::shared_ptr<ZKRoomNetwork> network, ZKRoomClientOptions options);
    ~ZKRoomClient() override;

    // The matching rules to try: the own rule's index first, then the nearer
    // neighbour, then the other. Start scores ascend; a score below 1 counts
    // as the start score.
    static std::deque<int32_t> BuildMatchingRuleQueue(const std::vector<int32_t>& startScores, int64_t score);
    static int32_t FindMatchingRuleIndex(const std::vector<int32_t>& startScores, int64_t score);

    // Connects and starts matchmaking on the queue; false when a session
    // already runs or the identity has no token.
    bool Connect(const ZKRoomIdentity& identity, std::deque<int32_t> ruleQueue, int32_t seed);
    ZKPvpNetworkState GetState() const { return m_state; }
    bool IsReadyForPlay() const { return m_inRoom && m_players.size() > 1; }
    // The opponent is in: the room is closed and hidden from matchmaking.
    void SettingPvp();
    void StartPvpIngame();
    // The winner leaves inactive, the loser for good.
    void LeaveRoomAndDisconnect(bool becomeInactive) override;
    void Disconnect();
    // The room's seed, never 0: a room that names none gets one made from its name.
    int32_t RandomSeed() const;
    int32_t RoomMatchingRuleIndex() const;
    const std::string& RoomName() const { return m_roomName; }
    // The command the turn table holds for a turn.
    std::optional<ZKPvpPacket_Command> CommandOf(int32_t turn) const;
    // The link breaks and stays down this long before the client reconnects.
    void DropConnectionFor(float seconds);
    // The application went to the background or came back, at this real time
    // since start-up (seconds). During a play the pause counts as time away,
    // less a 5 s grace when it began in the room; frameDelta stands in for a
    // pause whose start was not seen.
    void OnApplicationPause(bool paused, double realTimeSec, float frameDelta = 0.0f) override;
    // The seconds paused during the play since the turn logic last took them.
    float PauseDuringTimeSec() const override { return m_pauseDuringSec; }
    void ClearPauseDuringTimeSec() override { m_pauseDuringSec = 0.0f; }
    static constexpr float PauseGraceSeconds = 5.0f;
    // The last thing the service refused, for logs and tests.
    const std::string& LastRefusal() const { return m_lastRefusal; }

    // ZKIRoomClient
    void UpdateNetworkState(float scaledDelta) override;
    int32_t GetLocalActorNumber() const override { return m_actor; }
    std::vector<ZKIngamePlayerInfo> GetPlayerList() const override;
    int32_t GetCommandTurn() const override { return m_turn; }
    engine::Status OpenTurn(int32_t actorId) override;
    void IncCommandTurn() override { ++m_turn; }
    engine::Status SendInputCommand(const ZKPvpPacket_Command& command) override;
    std::optional<ZKPvpPacket_Command> GetCurrCommand() const override;
    ZKOwnCommandState GetOwnCommandState() const override;
    bool SendEmotion(int32_t actorId, uint32_t emotionId) override;
    int32_t AddEventListener(Listener listener) override;
    void RemoveEventListener(int32_t id) override { m_listeners.erase(id); }
    void SetIsDraw() override;
    bool GetIsDraw() const override;
    bool IsMeNotInRoom() const override { return !m_inRoom; }
    bool IsRoomWithoutOther() const override;
    bool IsOtherInactive() const override;
    int32_t GetMyRemainInactiveTimeSec() const override { return RemainOf(m_myInactiveSec); }
    int32_t GetOtherRemainInactiveTimeSec() const override { return RemainOf(m_otherInactiveSec); }

private:
    struct Player
    {
        int32_t Actor = 0;
        std::string Nick;
        nlohmann::json Props;
        bool Inactive = false;
    };

    static int32_t RemainOf(float seconds);
    // Sent by the link itself as it connects, so a stalled frame cannot let
    // a heartbeat go first.
    nlohmann::json Hello() const;
    void Handle(const nlohmann::json& message);
    void OnWelcome();
    void JoinOrCreateRoom();
    void OnRoom(const nlohmann::json& message);
    void OnEvent(const nlohmann::json& message);
    void OnCommand(int32_t sender, const std::string& content);
    void OnAck(const nlohmann::json& message);
    // Something the match cannot go on with: both devices end it as a draw.
    void Refuse(const std::string& why);
    // Sends a request the service answers (or keeps it for later); its seq.
    int64_t Request(nlohmann::json message, std::string what);
    // Away from a room it will rejoin: what the play sends waits for the rejoin.
    bool IsRejoining() const { return !m_inRoom && m_recovery && !m_previousRoom.empty(); }
    // Requests to the room go out now, or wait for the rejoin and its replay.
    bool IsRoomReachable() const { return m_linked && m_inRoom && !m_catchingUp; }
    void OnLinkLost();
    // The room let this player go: its refusal names the last turn whose
    // command of this device it took.
    void OnLetGo(const nlohmann::json& refusal);
    bool HoldsUnfiledCommand(int32_t turn) const;
    void CatchUpOnceReplayed();
    void ClearSession();

    std::shared_ptr<ZKRoomNetwork> m_network;
    ZKRoomClientOptions m_options;
    ZKRoomConnection m_link;
    ZKRoomIdentity m_identity;

    ZKPvpNetworkState m_state = ZKPvpNetworkState::Disconnected;
    bool m_linked = false; // the service welcomed this link
    bool m_recovery = false;
    float m_reconnectIn = -1.0f;
    float m_offlineFor = -1.0f; // the next reconnect waits this long instead
    std::string m_previousRoom;
    std::deque<int32_t> m_ruleQueue;
    int32_t m_ownRule = 0;
    int32_t m_seed = 0;

    bool m_inRoom = false;
    std::string m_roomName;
    int32_t m_actor = 0;
    std::vector<Player> m_players;
    nlohmann::json m_roomProps = nlohmann::json::object();

    int32_t m_turn = 0;
    std::map<int32_t, ZKPvpPacket_Command> m_commands;
    std::map<int32_t, int32_t> m_openedTurns; // turn -> actor, as this device opened them
    bool m_refused = false;
    // The room let this player go without taking a command that ran here.
    bool m_ownCommandLost = false;
    std::string m_lastRefusal;
    int64_t m_seq = 0;
    struct Pending
    {
        std::string What;
        nlohmann::json Message;
        // A command of this device made away from the room: it is filed, and
        // so run, only once the room has taken it. A place the room lets go
        // meanwhile takes it along, and neither device ever runs it.
        std::optional<ZKPvpPacket_Command> Unfiled;
        // A command's turn; -1 for other requests.
        int32_t Turn = -1;
    };
    // Every request the service has not answered, in the order made. The
    // room's own (turns, commands, properties, options) outlive a lost link:
    // after the rejoin they go again, but a command the replayed cache brings
    // back is answered by it and does not.
    std::map<int64_t, Pending> m_pending;
    // From the rejoin until both "joined" and its answer (which follows the
    // replay) are in.
    bool m_catchingUp = false;
    bool m_joinedBack = false;
    int64_t m_rejoinSeq = 0;

    float m_myInactiveSec = 0.0f;
    float m_otherInactiveSec = 0.0f;
    double m_pauseStart = 0.0; // 0: no pause seen
    bool m_wasInRoomAtPause = false;
    float m_pauseDuringSec = 0.0f;
    // The desktop loop keeps running frames while minimised: the link stays
    // up for the grace, then lets go so the room sees the absence, and comes
    // back on resume.
    bool m_paused = false;
    float m_pausedForSec = 0.0f;
    bool m_droppedForPause = false;
    float m_inactiveAtPause = 0.0f;

    std::map<int32_t, Listener> m_listeners;
    int32_t m_nextListener = 1;
};
