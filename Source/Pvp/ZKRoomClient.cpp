/*
 * Runs one player's session with the room service: connecting, finding or making a room,
 * exchanging turns, commands and emotions, and coming back after a lost link. UpdateNetworkState
 * drives it by polling the link and passing each message to Handle, which moves the session from
 * state to state. Requests get a sequence number and stay in m_pending until their ack, so those
 * that still matter can be sent again after a rejoin. Commands are filed by turn in m_commands,
 * where the game reads them. When the two plays can no longer agree, Refuse marks the match as a
 * draw.
 */
#include "ZKRoomClient.h"

#include "ZKAnalyticsEvents.h"
#include "ZKBoundedJson.h"
#include "ZKCrc32Stream.h"
#include "ZKRoomProtocol.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace
{
using json = nlohmann::json;
using ZKRoomProtocol::IntField;

constexpr int32_t InactiveAllowanceSec = 30;
// Away this long, a command the room never answered counts as not taken: a
// device that cannot reach the room at all cannot wait on it for ever.
constexpr float UnansweredGiveUpSec = 2.0f * InactiveAllowanceSec;
constexpr int32_t PvpStartScore = 1000;
// One below the largest 32-bit value, so that adding 1 to a remainder of this number cannot
// overflow.
constexpr int32_t MaxSeed = 2147483646;

std::string CommandName(std::optional<ZKPvpCommandType> type)
{
    if (!type)
        return "unknown";
    switch (*type)
    {
    case ZKPvpCommandType::CommandTimeOut:
        return "CommandTimeOut";
    case ZKPvpCommandType::UseSkill:
        return "UseSkill";
    case ZKPvpCommandType::SwapSuccess:
        return "SwapSuccess";
    case ZKPvpCommandType::SwapFailed:
        return "SwapFailed";
    }
    // Reached by a value outside the named ones, which is then reported as its number.
    return std::to_string(static_cast<int32_t>(*type));
}

std::string EventCodeName(int64_t code)
{
    return code == ZKRoomProtocol::EventCommand   ? "Command"
           : code == ZKRoomProtocol::EventEmotion ? "Emotion"
                                                  : std::to_string(code);
}

// A room event this device cannot use: logged, sent to analytics, dropped.
void EventError(int64_t code, const std::string& message)
{
    engine::Log::Warning("pvp: " + message);
    ZKAnalyticsEvents::LogPvpNetworkEventError("code : " + EventCodeName(code) + " msg : " + message);
}

// A command refused, repeated or not sent goes to analytics with its turn.
engine::Error CommandError(std::string message, std::optional<ZKPvpCommandType> type, int32_t turn)
{
    // The message is reported before it is moved into the error, which callers return or hand on
    // to Refuse.
    ZKAnalyticsEvents::LogPvpCommandError(message, CommandName(type), turn);
    return engine::MakeError(std::move(message));
}

// The dumped text of this object is the event's content. OnCommand compares that text with the
// pending one to recognise this device's own command in a replay.
json CommandJson(const ZKPvpPacket_Command& c)
{
    // The wire record's own field order.
    json j = json::object();
    j["Type"] = static_cast<int32_t>(c.Type);
    j["Turn"] = c.Turn;
    j["Timems"] = c.Timems;
    j["ActorID"] = c.ActorID;
    j["BoardCrc"] = c.BoardCrc;
    j["ExecuteID"] = c.ExecuteID;
    j["X1"] = c.X1;
    j["Y1"] = c.Y1;
    j["X2"] = c.X2;
    j["Y2"] = c.Y2;
    return j;
}

// Reads all fields or none: one that is missing or out of range makes the whole command an error.
// The checks come before the casts, so no value is cut to fit its type.
engine::Result<ZKPvpPacket_Command> ParseCommand(const std::string& text)
{
    const json j = ZKParseBoundedJson(text, 2);
    const auto type = IntField(j, "Type", 1, 4);
    const auto turn = IntField(j, "Turn", 0, INT32_MAX);
    const auto timems = IntField(j, "Timems", INT32_MIN, INT32_MAX);
    const auto actor = IntField(j, "ActorID", INT32_MIN, INT32_MAX);
    const auto crc = IntField(j, "BoardCrc", 0, UINT32_MAX);
    const auto execute = IntField(j, "ExecuteID", 0, UINT32_MAX);
    std::optional<int64_t> xy[4] = {
        IntField(j, "X1", INT32_MIN, INT32_MAX), IntField(j, "Y1", INT32_MIN, INT32_MAX),
        IntField(j, "X2", INT32_MIN, INT32_MAX), IntField(j, "Y2", INT32_MIN, INT32_MAX)};
    if (!type || !turn || !timems || !actor || !crc || !execute || !xy[0] || !xy[1] || !xy[2] || !xy[3])
        return engine::MakeError("a malformed command: " + text.substr(0, 200));
    ZKPvpPacket_Command c;
    c.Type = static_cast<ZKPvpCommandType>(*type);
    c.Turn = static_cast<int32_t>(*turn);
    c.Timems = static_cast<int32_t>(*timems);
    c.ActorID = static_cast<int32_t>(*actor);
    c.BoardCrc = static_cast<uint32_t>(*crc);
    c.ExecuteID = static_cast<uint32_t>(*execute);
    c.X1 = static_cast<int32_t>(*xy[0]);
    c.Y1 = static_cast<int32_t>(*xy[1]);
    c.X2 = static_cast<int32_t>(*xy[2]);
    c.Y2 = static_cast<int32_t>(*xy[3]);
    return c;
}

std::string Describe(const ZKPvpPacket_Command& c)
{
    return "type " + std::to_string(static_cast<int32_t>(c.Type)) + ", actor " + std::to_string(c.ActorID) +
           ", " + std::to_string(c.Timems) + " ms, turn " + std::to_string(c.Turn);
}
} // namespace

// The link is built from the two members before it, so m_network and m_options must be declared
// ahead of m_link.
ZKRoomClient::ZKRoomClient(std::shared_ptr<ZKRoomNetwork> network, ZKRoomClientOptions options)
    : m_network(std::move(network)), m_options(std::move(options)), m_link(m_network, m_options.Connection)
{
}

ZKRoomClient::~ZKRoomClient() = default;

// Searches from the end for the last rule that starts at or below the score, so the starts must
// ascend. With starts 0, 1000, 1500, a score of 1200 gives 1. A score below 1 is taken as
// PvpStartScore, and an empty list or a score below all starts gives 0.
int32_t ZKRoomClient::FindMatchingRuleIndex(const std::vector<int32_t>& startScores, int64_t score)
{
    if (score < 1)
        score = PvpStartScore;
    for (auto i = static_cast<int32_t>(startScores.size()) - 1; i >= 0; --i)
        if (startScores[static_cast<size_t>(i)] <= score)
            return i;
    return 0;
}

// Puts the player's own rule first and then its neighbours, the nearer one before the other. With
// starts 0, 1000, 1500, 2000, a score of 1300 has rule 1 and lies above the midpoint 1250, so the
// queue is 1, 2, 0. A score of 1200 gives 1, 0, 2. The first and the last rule have one neighbour
// to try.
std::deque<int32_t> ZKRoomClient::BuildMatchingRuleQueue(const std::vector<int32_t>& startScores,
                                                         int64_t score)
{
    const int32_t a = FindMatchingRuleIndex(startScores, score);
    const auto count = static_cast<int32_t>(startScores.size());
    std::deque<int32_t> queue{a};
    if (a == 0)
        queue.push_back(1);
    else if (a >= count - 1)
        queue.push_back(a - 1);
    else
    {
        // The midpoint in single precision, as the other devices compute it.
        const float m = (static_cast<float>(startScores[static_cast<size_t>(a)]) +
                         static_cast<float>(startScores[static_cast<size_t>(a + 1)])) *
                        0.5f;
        const auto own = static_cast<float>(score > 0 ? score : PvpStartScore);
        if (m <= own)
            queue.insert(queue.end(), {a + 1, a - 1});
        else
            queue.insert(queue.end(), {a - 1, a + 1});
    }
    return queue;
}

// The seconds are rounded before they are subtracted: 12.4 leaves 18, and anything that rounds to
// 30 or more leaves 0.
int32_t ZKRoomClient::RemainOf(float seconds)
{
    const auto r = static_cast<int32_t>(std::nearbyint(seconds));
    return r <= InactiveAllowanceSec ? InactiveAllowanceSec - r : 0;
}

// Starts a session and returns before the link is up; the rest follows in UpdateNetworkState. A
// call during a running session only ends that session and returns false, so the caller has to
// call again. An empty token also gives false.
bool ZKRoomClient::Connect(const ZKRoomIdentity& identity, std::deque<int32_t> ruleQueue, int32_t seed)
{
    if (m_state != ZKPvpNetworkState::Disconnected)
    {
        engine::Log::Warning("pvp: a room session was still running");
        ZKAnalyticsEvents::LogNetworkNotDisconnect();
        Disconnect();
        return false;
    }
    ClearSession();
    if (identity.Token.empty())
        return false;
    m_identity = identity;
    // Kept apart because JoinOrCreateRoom empties the queue, while a room made at the end is still
    // filed under this rule.
    m_ownRule = ruleQueue.empty() ? 0 : ruleQueue.front();
    m_ruleQueue = std::move(ruleQueue);
    m_seed = seed;
    // A seed outside 1 to MaxSeed is replaced by a random one. The remainder is 0 to MaxSeed - 1,
    // so adding 1 keeps it in range and never gives 0.
    if (m_seed < 1 || m_seed > MaxSeed)
    {
        std::random_device device;
        m_seed = static_cast<int32_t>(device() % static_cast<uint32_t>(MaxSeed)) + 1;
    }
    m_state = ZKPvpNetworkState::ConnectUsingSettings;
    // Must come after ClearSession, which switches recovery off. Without it a closed link would
    // end the session instead of being opened again.
    m_recovery = true;
    m_link.Open(Hello());
    return true;
}

// Built anew for each opening of the link, so a reconnect introduces the player just as the first
// connect did.
json ZKRoomClient::Hello() const
{
    return {{"op", "hello"},
            {"token", m_identity.Token},
            {"version", m_identity.AppVersion},
            {"nick", m_identity.NickName},
            {"props", {{"playerinfo", m_identity.PlayerInfo}}}};
}

// Numbers the message, sends it if it can go now, and keeps it until OnAck finds its number. A
// join or rejoin needs only the link, as it is what leads into a room; other requests need the
// room. One that cannot go yet is still kept, and CatchUpOnceReplayed sends it later.
int64_t ZKRoomClient::Request(json message, std::string what)
{
    const int64_t seq = ++m_seq;
    message["seq"] = seq;
    const bool toService = what == "join" || what == "rejoin";
    if (toService ? m_linked : IsRoomReachable())
        m_link.Send(message);
    m_pending.emplace(seq, Pending{std::move(what), std::move(message), std::nullopt});
    return seq;
}

// A command made while the room was out of reach is missing from m_commands, so this search keeps
// the turn from getting a second one.
bool ZKRoomClient::HoldsUnfiledCommand(int32_t turn) const
{
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [&](const auto& entry)
                       { return entry.second.Unfiled && entry.second.Unfiled->Turn == turn; });
}

// Turns, commands, options and draws stay in m_pending and go out again after the rejoin. A join
// or rejoin is made anew on the next welcome, and a late emotion has no use.
void ZKRoomClient::OnLinkLost()
{
    m_catchingUp = false;
    m_joinedBack = false;
    m_rejoinSeq = 0;
    // No answer comes on a broken link; what only mattered to it is dropped.
    std::erase_if(m_pending,
                  [](const auto& entry) {
                      return entry.second.What == "join" || entry.second.What == "rejoin" ||
                             entry.second.What == "emotion";
                  });
}

// Sends the kept requests once both the joined message and the rejoin's ack are in. Each of the
// two calls this, so their order does not matter and the later one does the sending. The messages
// keep their first sequence numbers, so the acks still find their entries.
void ZKRoomClient::CatchUpOnceReplayed()
{
    if (!m_catchingUp || !m_joinedBack || m_rejoinSeq != 0)
        return;
    m_catchingUp = false;
    for (const auto& [seq, pending] : m_pending)
        if (pending.What != "join" && pending.What != "rejoin")
            m_link.Send(pending.Message);
}

void ZKRoomClient::DropConnectionFor(float seconds)
{
    // Set before the drop, because the closed message takes its reconnect delay from here and then
    // resets it to -1.
    m_offlineFor = seconds;
    m_link.Drop();
}

// Runs the reconnect timer first, then the received messages, then the inactivity clocks, so the
// clocks already see a room that was lost or regained in this frame.
void ZKRoomClient::UpdateNetworkState(float scaledDelta)
{
    // A negative value means that no reconnect is planned. The timer stands still during a pause.
    if (m_reconnectIn >= 0.0f && !m_paused)
    {
        m_reconnectIn -= scaledDelta;
        if (m_reconnectIn < 0.0f)
        {
            m_reconnectIn = -1.0f;
            if (m_recovery)
                m_link.Open(Hello());
        }
    }
    // One bad message is dropped by itself, and the loop goes on with the next.
    for (const json& message : m_link.Poll())
    {
        // The service is outside input too: a member of the wrong type
        // throws in the reading, and the message is dropped.
        try
        {
            Handle(message);
        }
        catch (const json::exception& e)
        {
            engine::Log::Error(std::string("pvp: a malformed message from the room service: ") + e.what());
        }
    }
    // Time away counts only in a running game, not while matching or preparing.
    if (m_state != ZKPvpNetworkState::IsPlaying)
        return;
    // Frames may go on running during a pause. After PauseGraceSeconds of them the link is dropped
    // on purpose, and the flag makes that happen once per pause.
    if (m_paused && !m_droppedForPause)
    {
        m_pausedForSec += scaledDelta;
        if (m_pausedForSec >= PauseGraceSeconds)
        {
            m_droppedForPause = true;
            if (m_linked)
                m_link.Drop();
        }
    }
    // The allowance is for the whole game: nothing lowers these.
    if (!m_inRoom)
        m_myInactiveSec += scaledDelta;
    else if (IsOtherInactive())
        m_otherInactiveSec += scaledDelta;
}

void ZKRoomClient::Handle(const json& m)
{
    const std::string op = m["op"].get<std::string>();
    if (op == "welcome")
        OnWelcome();
    else if (op == "refused")
    {
        // With recovery off, the closed message that follows ends in Disconnected instead of
        // planning another try.
        m_lastRefusal = m.value("error", std::string("refused"));
        engine::Log::Error("pvp: the room service refused this device: " + m_lastRefusal);
        m_recovery = false;
    }
    else if (op == "closed")
    {
        // Cleared before OnLinkLost and the rest, so that nothing counts on the broken link from
        // here on.
        m_linked = false;
        OnLinkLost();
        // If the link breaks again before the rejoin has succeeded, m_inRoom is already false and
        // the room remembered earlier stays in place.
        if (m_inRoom)
            m_previousRoom = m_roomName;
        m_inRoom = false;
        if (m_recovery)
            m_reconnectIn = m_offlineFor >= 0.0f
                                ? m_offlineFor
                                : std::chrono::duration<float>(m_options.ReconnectInterval).count();
        else
            m_state = ZKPvpNetworkState::Disconnected;
        // The chosen offline time holds for one closing only; the next one uses ReconnectInterval
        // again.
        m_offlineFor = -1.0f;
    }
    else if (op == "joined")
    {
        // Serves a first join as well as a rejoin. Clearing m_previousRoom tells the two apart
        // later: a join that fails with it set means the room did not take the player back.
        m_inRoom = true;
        m_roomName = m.value("room", std::string());
        m_actor = static_cast<int32_t>(IntField(m, "actor", 1, INT32_MAX).value_or(0));
        m_previousRoom.clear();
        // What has no answer yet (sent into the broken link, or made while
        // away, a draw included) goes once the replay is in.
        m_joinedBack = true;
        CatchUpOnceReplayed();
    }
    else if (op == "join_failed")
    {
        // Covers a refused rejoin and a failed join that is not marked random. From SettingIngame
        // on, the match cannot be continued, so recovery ends; before that, matching goes on with
        // the next rule. The comparison relies on the in-game states following the matching states
        // in the enum.
        if (!m_previousRoom.empty() || m.value("random", false) == false)
        {
            // The room let this player go: the match is over for it.
            if (!m_previousRoom.empty())
                OnLetGo(m);
            m_previousRoom.clear();
            // OnLetGo reads the pending commands, so they may be cleared only after it.
            m_pending.clear();
            m_catchingUp = false;
            m_players.clear();
            if (m_state >= ZKPvpNetworkState::SettingIngame)
                m_recovery = false;
            else
                JoinOrCreateRoom();
        }
        else
            JoinOrCreateRoom();
    }
    else if (op == "room")
        OnRoom(m);
    else if (op == "event")
        OnEvent(m);
    else if (op == "ack")
        OnAck(m);
}

// Decides whether a command that already ran here is missing from the room. With a lastTurn of 4,
// a pending command of turn 4 was taken and only its ack was lost, while one of turn 5 sets
// m_ownCommandLost. An unfiled command has not taken effect here, so it only gets a warning.
void ZKRoomClient::OnLetGo(const json& refusal)
{
    if (std::any_of(m_pending.begin(), m_pending.end(), [](const auto& e) { return e.second.Unfiled; }))
        engine::Log::Warning("pvp: the room let this player go before it took the move made while away");
    // A room service that does not say counts as one that took nothing.
    const int64_t lastTaken = IntField(refusal, "lastTurn", -1, INT32_MAX).value_or(-1);
    for (const auto& [seq, pending] : m_pending)
        if (pending.What == "command" && !pending.Unfiled && pending.Turn > lastTaken)
        {
            engine::Log::Error("pvp: the room let this player go without the command of turn " +
                               std::to_string(pending.Turn) + ", which ran here");
            m_ownCommandLost = true;
        }
}

// A loss the room confirmed outranks everything else. Otherwise a filed command without an ack is
// pending, and it turns to lost once this device has been away for UnansweredGiveUpSec, which is
// 60 seconds. Unfiled commands are left out because they have not been played.
ZKOwnCommandState ZKRoomClient::GetOwnCommandState() const
{
    if (m_ownCommandLost)
        return ZKOwnCommandState::Lost;
    const bool unanswered =
        std::any_of(m_pending.begin(), m_pending.end(),
                    [](const auto& e) { return e.second.What == "command" && !e.second.Unfiled; });
    if (!unanswered)
        return ZKOwnCommandState::Taken;
    return m_myInactiveSec >= UnansweredGiveUpSec ? ZKOwnCommandState::Lost : ZKOwnCommandState::Pending;
}

// Comes after each opening of the link, the first as well as a reconnect. A remembered room goes
// before new matching; without one, a join is sent only in ReadyToPlay, so a prepared or running
// game does not look for a new room.
void ZKRoomClient::OnWelcome()
{
    // Must be set before the requests below, since Request sends a join or rejoin only on a live
    // link.
    m_linked = true;
    m_reconnectIn = -1.0f;
    if (m_state == ZKPvpNetworkState::ConnectUsingSettings)
        m_state = ZKPvpNetworkState::ReadyToPlay;
    if (!m_previousRoom.empty())
    {
        // Not held with the rest: it is what lets them go.
        m_catchingUp = true;
        m_joinedBack = false;
        m_rejoinSeq = Request({{"op", "rejoin"}, {"room", m_previousRoom}}, "rejoin");
        return;
    }
    if (m_state == ZKPvpNetworkState::ReadyToPlay)
        JoinOrCreateRoom();
}

// Makes one matching attempt, and each failure calls it again. With the queue 1, 2, 0 it filters
// by rule 1, then 2, then 0, and the attempt with 0 also carries the create part because the queue
// is empty by then.
void ZKRoomClient::JoinOrCreateRoom()
{
    json message = {{"op", "join"}};
    // Once the queue is used up, further attempts filter by the player's own rule and can also
    // make a room.
    const int32_t head = m_ruleQueue.empty() ? m_ownRule : m_ruleQueue.front();
    if (!m_ruleQueue.empty())
        m_ruleQueue.pop_front();
    message["filter"] = {{"mr", head}};
    // The last try makes a room, filed under the player's own rule.
    if (m_ruleQueue.empty())
        message["create"] = {{"maxPlayers", 2},
                             {"playerTtlMs", m_options.PlayerTimeToLive.count()},
                             {"emptyTtlMs", m_options.EmptyRoomTimeToLive.count()},
                             {"props", {{"sd", m_seed}, {"mr", m_ownRule}}},
                             {"lobby", {"mr"}}};
    Request(std::move(message), "join");
}

// Closes and hides the room, so nobody else joins while the game is prepared. The state changes
// even when this device is not in the room.
void ZKRoomClient::SettingPvp()
{
    m_state = ZKPvpNetworkState::SettingIngame;
    if (m_inRoom)
        Request({{"op", "options"},
                 {"open", false},
                 {"visible", false},
                 {"emptyTtlMs", m_options.PreparedRoomTimeToLive.count()}},
                "options");
}

void ZKRoomClient::StartPvpIngame()
{
    // Ignored in other states, so a late call cannot bring an ended session back to playing.
    if (m_state == ZKPvpNetworkState::SettingIngame)
        m_state = ZKPvpNetworkState::IsPlaying;
}

void ZKRoomClient::LeaveRoomAndDisconnect(bool becomeInactive)
{
    m_recovery = false;
    // Sent straight over the link rather than through Request, as Disconnect drops the pending
    // entries and no ack is awaited. It has to go before the link is closed.
    if (m_state != ZKPvpNetworkState::Disconnected && m_inRoom)
        m_link.Send({{"op", "leave"}, {"inactive", becomeInactive}});
    Disconnect();
}

// Closes the link in either case, but clears the session only if one is running.
void ZKRoomClient::Disconnect()
{
    m_recovery = false;
    if (m_state != ZKPvpNetworkState::Disconnected)
        ClearSession();
    m_link.Close();
}

// Resets the session without closing the link. The listeners and the sequence counter are kept:
// listeners outlive a match, and numbers that are not used twice keep an ack of an earlier session
// from matching a new request.
void ZKRoomClient::ClearSession()
{
    m_state = ZKPvpNetworkState::Disconnected;
    m_linked = false;
    m_recovery = false;
    m_reconnectIn = -1.0f;
    m_previousRoom.clear();
    m_ruleQueue.clear();
    m_inRoom = false;
    m_roomName.clear();
    m_actor = 0;
    m_players.clear();
    m_roomProps = json::object();
    m_turn = 0;
    m_commands.clear();
    m_openedTurns.clear();
    m_refused = false;
    m_ownCommandLost = false;
    m_pending.clear();
    m_catchingUp = false;
    m_joinedBack = false;
    m_rejoinSeq = 0;
    m_myInactiveSec = 0.0f;
    m_otherInactiveSec = 0.0f;
    m_pauseStart = 0.0;
    m_wasInRoomAtPause = false;
    m_pauseDuringSec = 0.0f;
    m_paused = false;
    m_pausedForSec = 0.0f;
    m_droppedForPause = false;
    m_inactiveAtPause = 0.0f;
}

// On a pause it only notes the starting point. On the return it charges the time away to this
// player's allowance, from which PauseGraceSeconds are taken off if the device was in the room
// when the pause began.
void ZKRoomClient::OnApplicationPause(bool paused, double realTimeSec, float frameDelta)
{
    if (paused)
    {
        // A repeated pause call must not move the start, or the time before it would be lost from
        // the charge.
        if (m_paused)
            return;
        m_paused = true;
        m_pausedForSec = 0.0f;
        m_droppedForPause = false;
        m_inactiveAtPause = m_myInactiveSec;
        m_wasInRoomAtPause = m_inRoom;
        m_pauseStart = realTimeSec;
        return;
    }
    // A return without a pause before it takes the present count as its base.
    if (!m_paused)
        m_inactiveAtPause = m_myInactiveSec;
    m_paused = false;
    // The link let go for the pause comes back at once.
    if (m_reconnectIn >= 0.0f)
        m_reconnectIn = 0.0f;
    // Outside a running game nothing is charged, and the notes are cleared so a later return does
    // not use them.
    if (m_state != ZKPvpNetworkState::IsPlaying)
    {
        m_wasInRoomAtPause = false;
        m_pauseDuringSec = 0.0f;
        m_pauseStart = 0.0;
        return;
    }
    // Used when no start of the pause was noted.
    float away = frameDelta;
    if (m_pauseStart != 0.0)
    {
        // A clock that went back gives no time, never a refund.
        away = static_cast<float>(std::max(0.0, realTimeSec - m_pauseStart));
        m_pauseStart = 0.0;
        m_pauseDuringSec += away;
    }
    // Frames that ran while paused have already counted the seconds the link
    // was away; they are not charged twice.
    const float charged = std::max(0.0f, m_wasInRoomAtPause ? away - PauseGraceSeconds : away);
    // The charge is added to the count from before the pause, not to the present one. With 5
    // seconds before, 20 charged and 12 already counted by frames, the larger of 17 and 25 is
    // taken, not 37.
    m_myInactiveSec = std::max(m_myInactiveSec, m_inactiveAtPause + charged);
    m_inactiveAtPause = m_myInactiveSec;
}

int32_t ZKRoomClient::RandomSeed() const
{
    // The room's seed wins over m_seed, which only its maker put in, so both devices build the
    // same board.
    if (const auto seed = IntField(m_roomProps, "sd", INT32_MIN, INT32_MAX); seed && *seed != 0)
        return static_cast<int32_t>(*seed);
    // A room whose maker set no seed: 0 would have each device seed from its
    // own clock and the two boards part. Both see the room's name.
    const uint32_t crc =
        ZKCrc32::Of(std::span(reinterpret_cast<const uint8_t*>(m_roomName.data()), m_roomName.size()));
    return static_cast<int32_t>(crc % static_cast<uint32_t>(MaxSeed)) + 1;
}

int32_t ZKRoomClient::RoomMatchingRuleIndex() const
{
    return static_cast<int32_t>(IntField(m_roomProps, "mr", INT32_MIN, INT32_MAX).value_or(0));
}

// Replaces the players and the room's properties as a whole, so nothing of the older state
// remains. A message for a room other than the one named by the last joined message is ignored.
void ZKRoomClient::OnRoom(const json& m)
{
    const json players = m.value("players", json::array());
    if (!players.is_array() || m.value("name", std::string()) != m_roomName)
        return;
    m_roomProps = m.value("props", json::object());
    m_players.clear();
    for (const json& p : players)
    {
        Player player;
        player.Actor = static_cast<int32_t>(IntField(p, "actor", 1, INT32_MAX).value_or(0));
        player.Nick = ZKRoomProtocol::TextField(p, "nick", ZKRoomProtocol::MaxNameBytes).value_or("");
        player.Props = p.value("props", json::object());
        player.Inactive = p.value("inactive", false) == true;
        // A player without a readable actor number could not be matched to commands and is left
        // out.
        if (player.Actor > 0)
            m_players.push_back(std::move(player));
    }
}

// Builds the list anew at each call. The playerinfo property is text written by each player's
// device, so it is read with limits; a part that does not read keeps its default, and the player
// stays in the list.
std::vector<ZKIngamePlayerInfo> ZKRoomClient::GetPlayerList() const
{
    std::vector<ZKIngamePlayerInfo> list;
    for (const Player& p : m_players)
    {
        ZKIngamePlayerInfo info;
        info.ActorId = p.Actor;
        info.NickName = p.Nick;
        const auto text = ZKRoomProtocol::TextField(p.Props, "playerinfo", ZKRoomProtocol::MaxContentBytes);
        const json record = text ? ZKParseBoundedJson(*text, 3) : json();
        if (record.is_object())
        {
            info.Score = IntField(record, "Score", 0, INT64_MAX).value_or(0);
            info.Rank = static_cast<int32_t>(IntField(record, "Rank", 0, INT32_MAX).value_or(0));
            info.Win = static_cast<int32_t>(IntField(record, "Win", 0, INT32_MAX).value_or(0));
            info.Lose = static_cast<int32_t>(IntField(record, "Lose", 0, INT32_MAX).value_or(0));
            info.PortraitID = static_cast<uint32_t>(
                IntField(record, "PortraitID", 0, UINT32_MAX).value_or(info.PortraitID));
            info.Country = ZKRoomProtocol::TextField(record, "Country", 8).value_or(info.Country);
            if (const auto weapon = IntField(record, "WeaponID", 1, UINT32_MAX))
                info.Weapons = {{static_cast<uint32_t>(*weapon), 0}};
            if (const auto it = record.find("EmotionList"); it != record.end() && it->is_array())
                for (const json& e : *it)
                    if (e.is_number_unsigned() && e.get<uint64_t>() <= UINT32_MAX &&
                        info.EmotionList.size() < 16)
                        info.EmotionList.push_back(e.get<uint32_t>());
        }
        list.push_back(std::move(info));
    }
    return list;
}

// Registers whose turn m_turn is, here and with the room. A repeated call for the same actor
// succeeds without a second request; another actor is an error.
engine::Status ZKRoomClient::OpenTurn(int32_t actorId)
{
    if (!m_inRoom && !IsRejoining())
        return engine::MakeError("not in the room");
    auto [slot, added] = m_openedTurns.try_emplace(m_turn, actorId);
    if (!added && slot->second != actorId)
        return engine::MakeError("turn " + std::to_string(m_turn) + " was opened for actor " +
                                 std::to_string(slot->second));
    // The other device's command may come before the turn is opened here, so its actor is checked
    // now as well.
    if (const auto it = m_commands.find(m_turn); it != m_commands.end() && it->second.ActorID != actorId)
        return engine::MakeError("turn " + std::to_string(m_turn) + " is actor " +
                                 std::to_string(it->second.ActorID) + "'s, not actor " +
                                 std::to_string(actorId) + "'s: the plays disagree");
    if (added)
        Request({{"op", "turn"}, {"turn", m_turn}, {"actor", actorId}}, "turn");
    return {};
}

// Accepts one command for the current turn, and only after OpenTurn gave that turn to this device.
// A refusal here returns an error and sends nothing.
engine::Status ZKRoomClient::SendInputCommand(const ZKPvpPacket_Command& command)
{
    if (m_commands.contains(m_turn) || HoldsUnfiledCommand(m_turn))
        return CommandError("existCommand: turn " + std::to_string(m_turn) + " has its command", command.Type,
                            m_turn);
    if (!m_inRoom && !IsRejoining())
        return CommandError("raiseEvent err: not in the room", command.Type, m_turn);
    const auto opened = m_openedTurns.find(m_turn);
    if (command.ActorID != m_actor || opened == m_openedTurns.end() || opened->second != m_actor)
        return CommandError("turn " + std::to_string(m_turn) + " is not this device's", command.Type, m_turn);
    ZKPvpPacket_Command stamped = command;
    // The turn is set here, so the caller's value has no effect.
    stamped.Turn = m_turn;
    // Read before the request, so that filing follows the same condition as sending.
    const bool reachable = IsRoomReachable();
    const int64_t seq = Request(
        {{"op", "raise"}, {"code", ZKRoomProtocol::EventCommand}, {"content", CommandJson(stamped).dump()}},
        "command");
    // OnLetGo compares this turn with the last one the room took.
    m_pending[seq].Turn = m_turn;
    // Filed at once, as one from the other device would be when it arrives.
    if (reachable)
        m_commands.emplace(m_turn, stamped);
    else
        m_pending[seq].Unfiled = stamped;
    return {};
}

std::optional<ZKPvpPacket_Command> ZKRoomClient::GetCurrCommand() const
{
    return CommandOf(m_turn);
}

// Returns a copy, so a later replacement in m_commands does not change what the caller holds.
std::optional<ZKPvpPacket_Command> ZKRoomClient::CommandOf(int32_t turn) const
{
    const auto it = m_commands.find(turn);
    if (it == m_commands.end())
        return std::nullopt;
    return it->second;
}

// Shows the emotion here at once instead of waiting for the room. It needs a live link and a
// joined room, and it is not kept for later.
bool ZKRoomClient::SendEmotion(int32_t actorId, uint32_t emotionId)
{
    if (actorId != m_actor || !m_inRoom || !m_linked)
        return false;
    const ZKPvpPacket_Emotion emotion{emotionId, m_actor};
    Request({{"op", "raise"},
             {"code", ZKRoomProtocol::EventEmotion},
             {"content", json{{"EmoID", emotion.EmoID}, {"ActorID", emotion.ActorID}}.dump()}},
            "emotion");
    const ZKRoomEvent event{ZKRoomEventKind::Ev_UseEmotion, 0, emotion};
    // The loop runs over a copy, so a listener may add or remove listeners while it is called.
    for (const auto& [id, listener] : std::map<int32_t, Listener>(m_listeners))
        listener(event);
    return true;
}

int32_t ZKRoomClient::AddEventListener(Listener listener)
{
    const int32_t id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

// Sorts room events by their code. One without a readable code, sender or content could have been
// a command, so it makes the match a draw, while a bad emotion is only dropped. Other codes are
// ignored.
void ZKRoomClient::OnEvent(const json& m)
{
    const auto code = IntField(m, "code", 0, 255);
    const auto sender = IntField(m, "sender", 1, INT32_MAX);
    const auto content = ZKRoomProtocol::TextField(m, "content", ZKRoomProtocol::MaxContentBytes);
    if (!code || !sender || !content)
    {
        // Reports -1 when the code itself could not be read.
        EventError(code.value_or(-1), "a malformed event");
        return Refuse("a malformed event");
    }
    if (*code == ZKRoomProtocol::EventCommand)
        return OnCommand(static_cast<int32_t>(*sender), *content);
    if (*code != ZKRoomProtocol::EventEmotion)
        return;
    const json j = ZKParseBoundedJson(*content, 2);
    const auto emo = IntField(j, "EmoID", 0, UINT32_MAX);
    const auto actor = IntField(j, "ActorID", INT32_MIN, INT32_MAX);
    if (!emo || !actor || *actor != *sender)
        return EventError(*code, "an emotion that does not read, or not of its sender, was dropped");
    if (m_listeners.empty())
        return EventError(*code, "an emotion came before anyone listened");
    const ZKRoomEvent event{ZKRoomEventKind::Ev_UseEmotion, 0,
                            ZKPvpPacket_Emotion{static_cast<uint32_t>(*emo), static_cast<int32_t>(*actor)}};
    for (const auto& [id, listener] : std::map<int32_t, Listener>(m_listeners))
        listener(event);
}

// Checks a command from the room and files it under its own turn, which may be ahead of m_turn.
// Content that does not read, a wrong sender or a turn opened for the other actor ends in Refuse,
// since the boards could differ from there on.
void ZKRoomClient::OnCommand(int32_t sender, const std::string& content)
{
    engine::Result<ZKPvpPacket_Command> parsed = ParseCommand(content);
    if (!parsed.ok())
    {
        EventError(ZKRoomProtocol::EventCommand, parsed.error().message);
        return Refuse(parsed.error().message);
    }
    const ZKPvpPacket_Command& c = *parsed;
    // The room holds this device's own command: it needs no sending again.
    if (sender == m_actor)
        std::erase_if(m_pending,
                      [&](const auto& entry) {
                          return entry.second.What == "command" &&
                                 entry.second.Message.value("content", "") == content;
                      });
    // The service names the sender; a packet may not speak for another.
    if (c.ActorID != sender)
        return Refuse(CommandError("notsameactor: actor " + std::to_string(sender) +
                                       " sent a command in the name of actor " + std::to_string(c.ActorID),
                                   c.Type, m_turn)
                          .message);
    if (const auto opened = m_openedTurns.find(c.Turn);
        opened != m_openedTurns.end() && opened->second != sender)
        return Refuse(CommandError("actor " + std::to_string(sender) + " sent turn " +
                                       std::to_string(c.Turn) + ", which is actor " +
                                       std::to_string(opened->second) + "'s",
                                   c.Type, m_turn)
                          .message);
    // Leaves a command that is already filed in place, so the checks below can compare the two.
    auto [slot, added] = m_commands.try_emplace(c.Turn, c);
    if (added)
        return;
    ZKPvpPacket_Command& held = slot->second;
    // The same command again, as a rejoin's replay brings it.
    if (held.Type == c.Type && held.ActorID == c.ActorID && held.BoardCrc == c.BoardCrc)
        return;
    // A second, different command replaces the first only if it has the same actor and its turn
    // has not passed. With m_turn at 7, one for turn 6 is refused, while one for turn 7 or 8 takes
    // the place of the first.
    if (held.ActorID != c.ActorID || c.Turn < m_turn)
        return Refuse(
            CommandError("turn " + std::to_string(c.Turn) + " got a second command after it was played",
                         c.Type, m_turn)
                .message);
    const std::string replaced = "turn " + std::to_string(c.Turn) + " had a command and got another: was " +
                                 Describe(held) + ", now " + Describe(c);
    engine::Log::Warning("pvp: " + replaced);
    ZKAnalyticsEvents::LogPvpCommandError(replaced, CommandName(c.Type), m_turn);
    held = c;
}

// Ends the request with this number. An ack without a readable number, or for an entry already
// removed, is ignored.
void ZKRoomClient::OnAck(const json& m)
{
    const auto seq = IntField(m, "seq", 0, INT64_MAX);
    if (!seq)
        return;
    const auto it = m_pending.find(*seq);
    if (it == m_pending.end())
        return;
    // Copied first, because erasing the entry makes the iterator invalid.
    const std::string what = it->second.What;
    const std::optional<ZKPvpPacket_Command> unfiled = it->second.Unfiled;
    const std::string content = it->second.Message.value("content", std::string());
    m_pending.erase(it);
    // If the rejoin was refused, no joined message has set m_joinedBack, so the call sends
    // nothing.
    if (*seq == m_rejoinSeq)
    {
        m_rejoinSeq = 0;
        CatchUpOnceReplayed();
    }
    if (m.value("ok", false) == true)
    {
        // A command made while away takes effect only now that the room has it. If the replay has
        // already filed one for this turn, that one stays.
        if (unfiled)
            m_commands.try_emplace(unfiled->Turn, *unfiled);
        return;
    }
    const std::string error = m.value("error", std::string("refused"));
    m_lastRefusal = error;
    if (what == "command")
    {
        // The type is read back from the sent text for the report; without readable text it is
        // reported as unknown.
        const engine::Result<ZKPvpPacket_Command> sent = ParseCommand(content);
        ZKAnalyticsEvents::LogPvpCommandError(
            "raiseEvent err: " + error, CommandName(sent.ok() ? std::optional(sent->Type) : std::nullopt),
            m_turn);
    }
    // A refused turn or command means the plays cannot agree any more.
    if (what == "turn" || what == "command")
        Refuse("the room refused the " + what + ": " + error);
    else
        engine::Log::Warning("pvp: the room refused the " + what + ": " + error);
}

// Ends agreement for good: m_refused makes GetIsDraw true on this device even when the room cannot
// be told.
void ZKRoomClient::Refuse(const std::string& why)
{
    engine::Log::Error("pvp: " + why);
    m_lastRefusal = why;
    m_refused = true;
    SetIsDraw();
}

// Marks the draw here at once and asks the room to tell the other device. During a rejoin the
// request waits in m_pending; outside the room and without a rejoin, nothing is set or sent.
void ZKRoomClient::SetIsDraw()
{
    if (!m_inRoom && !IsRejoining())
        return;
    m_roomProps["draw"] = true;
    Request({{"op", "props"}, {"room", {{"draw", true}}}}, "draw");
}

bool ZKRoomClient::GetIsDraw() const
{
    // OnRoom may replace the properties with ones that lack the draw, so a refusal is checked by
    // itself.
    if (m_refused)
        return true;
    const auto it = m_roomProps.find("draw");
    return it != m_roomProps.end() && *it == true;
}

// Outside the room the answer is false, because the player list may be out of date. An inactive
// player who is still listed counts as present.
bool ZKRoomClient::IsRoomWithoutOther() const
{
    if (!m_inRoom)
        return false;
    for (const Player& p : m_players)
        if (p.Actor != m_actor)
            return false;
    return true;
}

// Tells from the last room message whether another player is away. UpdateNetworkState charges that
// time to the other side only while this device is in the room.
bool ZKRoomClient::IsOtherInactive() const
{
    for (const Player& p : m_players)
        if (p.Actor != m_actor && p.Inactive)
            return true;
    return false;
}
