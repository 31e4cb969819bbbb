/*
 * Drives one networked match from connecting to its result, a frame per Step call. The first Step
 * connects; later ones pump the client until the room is ready, and StartPlay then builds the play
 * from the room's data. From there each Step updates the play, adds a transcript line when a
 * command has settled, and looks for the end. m_outcome is the latch: once it leaves Playing, Step
 * does no more work. Errors from connecting, matchmaking and StartPlay all end in Fail.
 */
#include "ZKRoomMatchDriver.h"

#include "ZKAICategory.h"
#include "ZKBlockAI.h"
#include "ZKBoardModel.h"
#include "ZKContentsCommonData.h"
#include "ZKHeadlessIngameHost.h"
#include "ZKHeadlessPresentation.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameMode_PvpNetwork.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameStartInfoBuilder.h"

#include <algorithm>

// The play's parts, kept apart from the header's readers.
struct ZKIngameDriverPlay
{
    // Members are destroyed in reverse order, so Context goes first, while the Host and
    // Presentation it was wired to still exist.
    ZKHeadlessIngameHost Host;
    ZKHeadlessPresentation Presentation;
    ZKIngameContext Context;
};

// The client is held by reference and the tables as raw pointers, so they must outlive the driver.
// Nothing connects before the first Step.
ZKRoomMatchDriver::ZKRoomMatchDriver(Tables tables, ZKRoomClient& client, ZKRoomIdentity identity, int64_t score)
    : m_tables(tables), m_client(client), m_identity(std::move(identity)), m_score(score)
{
}

// Defaulted here because the header only forward-declares ZKIngameDriverPlay, and unique_ptr needs
// the complete type to delete it.
ZKRoomMatchDriver::~ZKRoomMatchDriver() = default;

const char* ZKRoomMatchDriver::OutcomeName(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::Playing: return "playing";
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Draw: return "draw";
    case Outcome::Failed: return "failed";
    }
    return "?";
}

// A play that StartPlay had already built stays in m_play, but Step no longer touches it once the
// outcome is Failed.
void ZKRoomMatchDriver::Fail(const std::string& why)
{
    m_error = why;
    m_outcome = Outcome::Failed;
    m_client.Disconnect();
}

engine::Status ZKRoomMatchDriver::StartPlay()
{
    if (m_tables.Stages == nullptr || m_tables.Common == nullptr || m_tables.Common->PvpMatchingRuleDataList.empty())
        return engine::MakeError("no PvP matching rules in the tables");
    const auto& rules = m_tables.Common->PvpMatchingRuleDataList;
    // The room's index is forced into the table: with three rules, 7 becomes 2 and -1 becomes 0.
    // The empty check above keeps the upper bound from falling below the lower one.
    const auto rule = static_cast<size_t>(std::clamp<int32_t>(m_client.RoomMatchingRuleIndex(), 0,
                                                              static_cast<int32_t>(rules.size()) - 1));
    const std::vector<uint32_t>& fields = rules[rule]->PvpFieldList;
    if (fields.empty())
        return engine::MakeError("matching rule " + std::to_string(rule) + " has no field");
    // Seed 10 with four fields takes index 2. The same seed also goes into the start info and
    // SetupGame.
    const int32_t seed = m_client.RandomSeed();
    // The room's seed picks the field, so both devices take the same one.
    const uint32_t field = fields[static_cast<size_t>(seed) % fields.size()];
    std::vector<ZKIngamePlayerInfo> players = m_client.GetPlayerList();
    // The bot that stands in for each person plays the rule's profile.
    if (rules[rule]->PlayerAIRefUID != 0)
        for (ZKIngamePlayerInfo& p : players)
            p.AIRefID = rules[rule]->PlayerAIRefUID;
    // Checked before players.front() below, which is undefined on an empty list.
    if (players.size() != 2)
        return engine::MakeError("the room holds " + std::to_string(players.size()) + " players");
    // Room order is ascending actor numbers on both devices; its first moves first.
    auto start = ZKIngameStartInfoBuilder::BuildForPvpNetwork(*m_tables.Stages, players.front().ActorId,
                                                              m_client.GetLocalActorNumber(), field, seed, players);
    if (!start)
        return start.error();
    // Allocated before wiring because the services take the addresses of its members, which stay
    // put for as long as m_play owns them.
    m_play = std::make_unique<ZKIngameDriverPlay>();
    ZKIngameContext::Services services;
    services.Host = &m_play->Host;
    services.Presentation = &m_play->Presentation;
    services.Stages = m_tables.Stages;
    services.AITable = m_tables.AI;
    m_play->Context.Wire(services);
    // Capturing this is sound because the driver cannot be copied or moved and owns the context
    // that holds the factory.
    m_play->Context.SetModeFactory([this](const ZKIngameStartInfo&)
                                   { return std::make_unique<ZKIngameMode_PvpNetwork>(m_client); });
    if (auto st = m_play->Context.SetupGame(*start, seed); !st)
        return st;
    // Where a person would play, the bot does.
    if (ZKBlockAI* ai = m_play->Context.GetBlockAI(m_client.GetLocalActorNumber()))
        ai->IsOn = true;
    if (!m_play->Context.Start())
        return engine::MakeError("the play did not start");
    // Reached only when the play has started, so a failed set-up never makes this call.
    m_client.StartPvpIngame();
    return {};
}

bool ZKRoomMatchDriver::Step(float dt)
{
    if (m_outcome != Outcome::Playing)
        return false;
    if (!m_connected)
    {
        std::vector<int32_t> starts;
        if (m_tables.Common != nullptr)
            for (const auto& r : m_tables.Common->PvpMatchingRuleDataList)
                starts.push_back(r->StartScore);
        // Without rules a single start score of 0 still gives the queue something to build from;
        // StartPlay later rejects the empty table.
        if (starts.empty())
            starts.push_back(0);
        if (!m_client.Connect(m_identity, ZKRoomClient::BuildMatchingRuleQueue(starts, m_score), 0))
        {
            Fail("the room client did not connect");
            return false;
        }
        m_connected = true;
    }
    // dt goes to the client alone; the play below is updated with a default frame.
    m_client.UpdateNetworkState(dt);
    if (!m_play)
    {
        // A refusal ends the match only once the client is also Disconnected.
        if (!m_client.LastRefusal().empty() && m_client.GetState() == ZKPvpNetworkState::Disconnected)
        {
            Fail("the room service refused: " + m_client.LastRefusal());
            return false;
        }
        if (!m_client.IsReadyForPlay())
            return true;
        m_client.SettingPvp();
        if (auto st = StartPlay(); !st)
        {
            Fail(st.error().message);
            return false;
        }
    }
    // A play built in this Step falls through to here and gets its first update in the same frame.
    ZKIngameContext& context = m_play->Context;
    context.Update(ZKIngameFrame{});
    const ZKIngameGameMode* mode = context.GetGameMode();
    const int32_t played = m_client.GetCommandTurn();
    // Waits for an idle or finished board so the checksum covers the settled position. When the
    // command turn goes from 4 to 5, turn 4 is logged and m_logged becomes 5, which stops a repeat
    // next frame.
    if ((mode->IsInputIdle() || mode->IsGameOver()) && played > m_logged)
    {
        // The command just played and the board it left.
        const auto board = context.GetBoard().ComputeChecksum();
        const ZKPvpPacket_Command c = m_client.CommandOf(played - 1).value_or(ZKPvpPacket_Command{});
        // "sent-on" is the checksum carried by the command, "board" the one computed here
        // afterwards; a failed checksum prints as 0.
        std::string line = "turn " + std::to_string(played - 1) + " actor " + std::to_string(c.ActorID) + " type " +
                           std::to_string(static_cast<int32_t>(c.Type)) + " (" + std::to_string(c.X1) + "," +
                           std::to_string(c.Y1) + ")-(" + std::to_string(c.X2) + "," + std::to_string(c.Y2) +
                           ") sent-on " + std::to_string(c.BoardCrc) + " board " +
                           std::to_string(board.ok() ? *board : 0u);
        m_transcript.push_back(std::move(line));
        m_logged = played;
    }
    // Tested after the logging, so the final command can still get its line in the frame that ends
    // the match.
    if (mode->CurrentKind() != ZKIngameProcessKind::ResultGame && !m_play->Host.HasLeft())
        return true;
    const ZKIngamePlayState& state = context.GetState();
    // A draw takes precedence over a clear, and leaving with neither flag set counts as a loss.
    m_outcome = state.IsDraw ? Outcome::Draw : state.IsClear ? Outcome::Won : Outcome::Lost;
    // The winner keeps its place for its time-to-live; the loser leaves for good.
    m_client.LeaveRoomAndDisconnect(m_outcome == Outcome::Won);
    return false;
}
