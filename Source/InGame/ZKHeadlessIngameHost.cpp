/*
 * Stands in for the game by noting calls in public fields and answering callbacks from public
 * settings. Popups answer before they return, so a callback can call back into this host while the
 * first call is still running.
 */
#include "ZKHeadlessIngameHost.h"

void ZKHeadlessIngameHost::SendRequest(const ZKIngameRequest& request, ResponseCallback onResponse)
{
    Requests.push_back(request);
    if (!onResponse)
        return;
    if (HoldResponses)
        m_held.push_back(std::move(onResponse));
    else
        onResponse(ZKIngameResponse{RequestsSucceed, RequestsSucceed ? 0 : 1});
}

void ZKHeadlessIngameHost::AnswerHeld()
{
    // An answer may send another request that is held in turn, so the size is read again on each
    // pass and the list is cleared only at the end.
    for (size_t i = 0; i < m_held.size(); ++i)
    {
        // Moved out before the call, because a request added during the answer can reallocate the
        // list and move the stored callback.
        const ResponseCallback answer = std::move(m_held[i]);
        // Success is read now, not when the request was sent, so one setting covers the requests
        // still held.
        answer(ZKIngameResponse{RequestsSucceed, RequestsSucceed ? 0 : 1});
    }
    m_held.clear();
}

void ZKHeadlessIngameHost::ShowPuzzleFailPopup(int32_t, Callback onRetry, Callback onLeave)
{
    ++PuzzleFailPopups;
    Callback& answer = PuzzleFailRetry ? onRetry : onLeave;
    if (answer)
        answer();
}

void ZKHeadlessIngameHost::ShowClearPopup(Callback onClose)
{
    ++ClearPopups;
    if (onClose)
        onClose();
}

void ZKHeadlessIngameHost::ShowFailPopup(int32_t, Callback onRevive, Callback onGiveUp)
{
    ++FailPopups;
    if (RevivalsToAccept > 0)
    {
        // Counted down before the callback, which may lead to another fail popup. With 2 to
        // accept, the first two revive and the third gives up.
        --RevivalsToAccept;
        if (onRevive)
            onRevive();
    }
    else if (onGiveUp)
        onGiveUp();
}

void ZKHeadlessIngameHost::ShowPvpResultPopup(bool, int64_t, Callback onClose)
{
    if (onClose)
        onClose();
}

void ZKHeadlessIngameHost::ShowConfirm(int32_t, int32_t, Callback onConfirm, Callback onCancel)
{
    Callback& answer = ConfirmAnswer ? onConfirm : onCancel;
    if (answer)
        answer();
}

engine::Status ZKHeadlessIngameHost::SaveLastStage(ZKIngameGameKind, int32_t,
                                                   const std::vector<uint8_t>& record)
{
    LastStage = record;
    HasLastStage = true;
    return engine::Status{};
}

void ZKHeadlessIngameHost::ClearLastStage()
{
    LastStage.clear();
    HasLastStage = false;
}

void ZKHeadlessIngameHost::Clear()
{
    // Settings, held responses and the stored last stage are left as they are.
    Requests.clear();
    EndStages.clear();
    Reentries = 0;
    FailPopups = 0;
    ClearPopups = 0;
    PuzzleFailPopups = 0;
    Events.clear();
    EventParameters.clear();
}

const ZKAnalytics::Parameters* ZKHeadlessIngameHost::FindEvent(std::string_view name) const
{
    for (size_t i = 0; i < Events.size(); ++i)
        if (Events[i] == name)
            return &EventParameters[i];
    return nullptr;
}
