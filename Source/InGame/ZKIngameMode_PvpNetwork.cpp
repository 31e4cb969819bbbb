#include "ZKIngameMode_PvpNetwork.h"

#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKBoardModel.h"
#include "ZKIIngameTurnScreen.h"
#include "ZKIngameContext.h"
#include "ZKIngameFrame.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameInputMode.h"
#include "ZKIngamePlayState.h"
#include "ZKPlayerInputController.h"

#include "engine/Log.h"

#include <string>

ZKIngameMode_PvpNetwork::ZKIngameMode_PvpNetwork(ZKIRoomClient& room, NoticeSink notices)
    : m_room(room), m_notices(std::move(notices))
{
}

ZKIngameMode_PvpNetwork::~ZKIngameMode_PvpNetwork()
{
    if (m_listener != 0)
        m_room.RemoveEventListener(m_listener);
}

bool ZKIngameMode_PvpNetwork::OnInitialize()
{
    ZKIngameElapsedTimeMode::OnInitialize();
    m_openedTurn = -1;
    m_sent.reset();
    m_disagreed = false;
    m_opponentLeft = false;
    m_noticeShown = false;
    if (m_listener != 0)
        m_room.RemoveEventListener(m_listener);
    m_listener = m_room.AddEventListener([this](const ZKRoomEvent& event) { OnNetworkEvent(event); });
    return true;
}

void ZKIngameMode_PvpNetwork::OnRelease()
{
    if (m_listener != 0)
        m_room.RemoveEventListener(m_listener);
    m_listener = 0;
}

void ZKIngameMode_PvpNetwork::OnNetworkEvent(const ZKRoomEvent& event)
{
    // Commands are fetched turn by turn through GetNetworkCommand.
    if (event.Kind != ZKRoomEventKind::Ev_UseEmotion)
        return;
    if (const auto* emotion = std::get_if<ZKPvpPacket_Emotion>(&event.Packet))
        ShowEmotion(emotion->ActorID, emotion->EmoID);
}

bool ZKIngameMode_PvpNetwork::IsMyTurn() const
{
    return m_parts.Actors->CurrentActorId == m_parts.Info->MyActorId;
}

bool ZKIngameMode_PvpNetwork::OpenCurrentTurn()
{
    const int32_t turn = m_room.GetCommandTurn();
    if (m_openedTurn == turn)
        return true;
    if (m_disagreed)
        return false;
    const engine::Status opened = m_room.OpenTurn(m_parts.Actors->CurrentActorId);
    if (!opened.ok())
    {
        // Unreachable rooms are the watch's business; a turn the other play
        // gave to someone else means the boards have split.
        if (m_room.IsMeNotInRoom() || m_room.IsRoomWithoutOther())
            return false;
        engine::Log::Error("pvp: " + opened.error().message);
        m_disagreed = true;
        return false;
    }
    m_openedTurn = turn;
    return true;
}

engine::Status ZKIngameMode_PvpNetwork::Send(ZKPvpCommandType type, ZKGridPoint a, ZKGridPoint b,
                                             uint32_t executeId)
{
    if (!IsMyTurn())
        return engine::MakeError("not my turn");
    if (!OpenCurrentTurn())
        return engine::MakeError("turn " + std::to_string(m_room.GetCommandTurn()) + " is not open");
    ZKPvpPacket_Command command;
    command.Type = type;
    command.ActorID = m_parts.Info->MyActorId;
    command.Timems = m_parts.InputMode->GetElapsedMilliseconds();
    const engine::Result<uint32_t> crc = m_parts.Board->ComputeChecksum();
    if (!crc.ok())
        return crc.error();
    command.BoardCrc = *crc;
    command.ExecuteID = executeId;
    command.X1 = a.x;
    command.Y1 = a.y;
    command.X2 = b.x;
    command.Y2 = b.y;
    const engine::Status sent = m_room.SendInputCommand(command);
    if (!sent.ok())
        engine::Log::Warning("pvp: the room refused the command: " + sent.error().message);
    else
    {
        m_sent = command;
        m_sent->Turn = m_room.GetCommandTurn();
    }
    return sent;
}

bool ZKIngameMode_PvpNetwork::IsAwaitingOwnCommand() const
{
    // Once played, the room's turn has moved past the one we sent for.
    return m_sent && m_sent->Turn == m_room.GetCommandTurn();
}

bool ZKIngameMode_PvpNetwork::IsForgedOwnCommand(const ZKPvpPacket_Command& command) const
{
    // The room is trusted to stamp senders, but this device knows what it sent.
    return command.ActorID == m_parts.Info->MyActorId && (!m_sent || *m_sent != command);
}

void ZKIngameMode_PvpNetwork::EndInDraw()
{
    m_room.SetIsDraw();
    m_parts.State->IsDraw = true;
}

bool ZKIngameMode_PvpNetwork::SwapBlocks(ZKGridPoint a, ZKGridPoint b, bool success)
{
    if (!IsMyTurn())
        return false;
    if (!success)
    {
        (void)Send(ZKPvpCommandType::SwapFailed, a, b);
        return false;
    }
    m_parts.Input->ClearPress();
    // The swap runs when the room hands it back; a refused send runs nowhere.
    return Send(ZKPvpCommandType::SwapSuccess, a, b).ok();
}

bool ZKIngameMode_PvpNetwork::UseSkillAt(uint32_t skillUid, ZKGridPoint a, ZKGridPoint b)
{
    if (!IsMyTurn())
        return false;
    // The skill travels as its place in my skill list, which both plays built
    // alike; the other device refuses one that is missing or not charged, so
    // it is not sent either.
    const ZKActor* actor = m_parts.Actors->GetCurrentActor();
    const int index = actor != nullptr ? actor->GetSkillSet().FindSkillIndex(skillUid) : -1;
    const ZKSkillInstance* skill = index >= 0 ? actor->GetSkillSet().GetSkillAt(index) : nullptr;
    if (skill == nullptr || !skill->IsCharged())
        return false;
    return Send(ZKPvpCommandType::UseSkill, a, b, static_cast<uint32_t>(index)).ok();
}

bool ZKIngameMode_PvpNetwork::OnInputTimeout()
{
    return IsMyTurn() && Send(ZKPvpCommandType::CommandTimeOut, {0, 0}, {0, 0}).ok();
}

bool ZKIngameMode_PvpNetwork::SendEmotion(int32_t actorId, uint32_t emotionId)
{
    // Shown when the room echoes it, on both devices alike.
    (void)m_room.SendEmotion(actorId, emotionId);
    return true;
}

std::optional<ZKPvpPacket_Command> ZKIngameMode_PvpNetwork::GetNetworkCommand()
{
    if (!OpenCurrentTurn())
        return std::nullopt;
    std::optional<ZKPvpPacket_Command> command = m_room.GetCurrCommand();
    if (!command)
        return std::nullopt;
    if (command->Turn != m_room.GetCommandTurn())
    {
        engine::Log::Error("pvp: the room handed turn " + std::to_string(command->Turn) +
                           "'s command for turn " + std::to_string(m_room.GetCommandTurn()));
        m_disagreed = true;
        return std::nullopt;
    }
    if (IsForgedOwnCommand(*command))
    {
        engine::Log::Error("pvp: the room handed turn " + std::to_string(command->Turn) +
                           " a command in my name that this device did not send");
        m_disagreed = true;
        return std::nullopt;
    }
    HideNotice();
    return command;
}

void ZKIngameMode_PvpNetwork::OnNetworkCommandApplied(bool applied)
{
    // Played: the next command belongs to the next turn number. A refused
    // one ends the match as a draw on both devices, so the turn stays where
    // it is.
    if (applied)
        m_room.IncCommandTurn();
    else
        EndInDraw();
}

bool ZKIngameMode_PvpNetwork::HoldForNetwork()
{
    if (m_room.GetIsDraw() || m_disagreed)
    {
        EndInDraw();
        ChangeState(ZKIngameProcessKind::ResultGame);
        return true;
    }
    if (m_room.IsForceMyLose())
    {
        ShowNotice(MyDisconnectTitle, MyDisconnectMessage, m_room.GetMyRemainInactiveTimeSec());
        EndOnRoomState(false);
        m_parts.Host->LogEvent("pv_PvpTimeOut_Lose", {});
        return true;
    }
    if (m_room.IsMeNotInRoom())
    {
        ShowNotice(MyDisconnectTitle, MyDisconnectMessage, m_room.GetMyRemainInactiveTimeSec());
        return true;
    }
    if (m_room.IsRoomWithoutOther())
    {
        m_opponentLeft = true;
        EndOnRoomState(true);
        m_parts.Host->LogEvent("pv_PvpGiveup_Win", {});
        return true;
    }
    const ZKActor* current = m_parts.Actors->GetCurrentActor();
    if (current == nullptr || current->GetSide() != ZKActorSide::Enemy)
    {
        HideNotice();
        return false;
    }
    if (m_room.IsForceOtherLose())
    {
        ShowNotice(OtherDisconnectTitle, OtherDisconnectMessage, m_room.GetOtherRemainInactiveTimeSec());
        EndOnRoomState(true);
        m_parts.Host->LogEvent("pv_PvpTimeOut_Win", {});
        return true;
    }
    if (m_room.IsOtherInactive())
    {
        ShowNotice(OtherDisconnectTitle, OtherDisconnectMessage, m_room.GetOtherRemainInactiveTimeSec());
        return true;
    }
    HideNotice();
    return false;
}

void ZKIngameMode_PvpNetwork::EndOnRoomState(bool won)
{
    if (GoToEndGame(won))
        m_endedOnRoomState = true;
}

bool ZKIngameMode_PvpNetwork::SettleEnding()
{
    // The other device may have refused the very move that ended this play,
    // after this device ran it: both must record the draw.
    if (m_room.GetIsDraw() || m_disagreed)
    {
        EndInDraw();
        m_parts.State->IsClear = false;
        return true;
    }
    switch (m_room.GetOwnCommandState())
    {
    case ZKOwnCommandState::Pending:
        // A play the room's state ended does not hang on the last move.
        if (m_endedOnRoomState)
            return true;
        // The move that ended the play went into a link that went quiet: the
        // other device may never get it, so the end waits for the room, and
        // the player is told why.
        if (m_room.IsMeNotInRoom())
            ShowNotice(MyDisconnectTitle, MyDisconnectMessage, m_room.GetMyRemainInactiveTimeSec());
        return false;
    case ZKOwnCommandState::Lost:
        // Lost on the time-out already, and told so.
        if (m_endedOnRoomState && !m_parts.State->IsClear)
            return true;
        // The room let this player go without the move: the other device
        // wins on the absence, and this one loses on it.
        engine::Log::Warning("pvp: the move that ended the play never reached the room; the play is lost");
        m_parts.State->IsClear = false;
        m_parts.Host->LogEvent("pv_PvpTimeOut_Lose", {});
        return true;
    case ZKOwnCommandState::Taken:
        break;
    }
    return true;
}

void ZKIngameMode_PvpNetwork::OnFrame(const ZKIngameFrame& frame)
{
    ZKIngameElapsedTimeMode::OnFrame(frame);
    m_lastFrameDelta = frame.Delta;
    // A play ended by the away time keeps its notice up to the result.
    if (m_noticeShown && CurrentKind() == ZKIngameProcessKind::ResultGame)
        HideNotice();
}

void ZKIngameMode_PvpNetwork::OnApplicationPause(bool paused, double realTimeSec)
{
    m_applicationPaused = paused;
    m_room.OnApplicationPause(paused, realTimeSec, m_lastFrameDelta);
}

float ZKIngameMode_PvpNetwork::TakePausedSeconds()
{
    const float paused = m_room.PauseDuringTimeSec();
    m_room.ClearPauseDuringTimeSec();
    return paused;
}

void ZKIngameMode_PvpNetwork::ShowNotice(int32_t title, int32_t message, int32_t remainSeconds)
{
    m_noticeShown = true;
    Tell(Notice{title, message, remainSeconds});
}

void ZKIngameMode_PvpNetwork::HideNotice()
{
    if (!m_noticeShown)
        return;
    m_noticeShown = false;
    Tell(std::nullopt);
}

void ZKIngameMode_PvpNetwork::Tell(const std::optional<Notice>& notice)
{
    if (m_notices)
        return m_notices(notice);
    const ZKIngameContext* context = m_parts.Context;
    ZKIIngameTurnScreen* screen = context ? context->GetServices().Screen : nullptr;
    if (!screen || context->IsFastForwarding())
        return;
    if (notice)
        screen->ShowPvpDisconnect(static_cast<uint32_t>(notice->TitleTextId),
                                  static_cast<uint32_t>(notice->MessageTextId), notice->RemainSeconds);
    else
        screen->HidePvpDisconnect();
}
