/*
 * Wraps callbacks bound for the host so that each runs only while the play token it was made under
 * still exists. Renewing or closing the guard frees that token, which cuts off all earlier answers
 * at once without tracking them.
 */
#include "ZKIngameHostGuard.h"

#include "engine/Log.h"

#include <utility>

template <class F> F ZKIngameHostGuard::Guard(F answer) const
{
    // An empty callback stays empty, so the host can still test for it; wrapped, it would look set
    // and throw when called.
    if (!answer)
        return answer;
    // The capture must be weak: a shared one would keep the token alive and no answer would
    // expire. With no token held, the answer counts as expired from the start.
    return [play = std::weak_ptr<int>(m_play), answer = std::move(answer)](auto&&... args)
    {
        if (play.expired())
        {
            engine::Log::Warning("in-game: a host answer for a play that is gone was dropped");
            return;
        }
        answer(std::forward<decltype(args)>(args)...);
    };
}

void ZKIngameHostGuard::SendRequest(const ZKIngameRequest& request, ResponseCallback onResponse)
{
    m_host->SendRequest(request, Guard(std::move(onResponse)));
}

void ZKIngameHostGuard::ShowClearPopup(Callback onClose)
{
    m_host->ShowClearPopup(Guard(std::move(onClose)));
}

void ZKIngameHostGuard::ShowFailPopup(int32_t revivalTurns, Callback onRevive, Callback onGiveUp)
{
    m_host->ShowFailPopup(revivalTurns, Guard(std::move(onRevive)), Guard(std::move(onGiveUp)));
}

void ZKIngameHostGuard::ShowPuzzleFailPopup(int32_t remainBlockCount, Callback onRetry, Callback onLeave)
{
    m_host->ShowPuzzleFailPopup(remainBlockCount, Guard(std::move(onRetry)), Guard(std::move(onLeave)));
}

void ZKIngameHostGuard::ShowPvpResultPopup(bool isClear, int64_t scoreChange, Callback onClose)
{
    m_host->ShowPvpResultPopup(isClear, scoreChange, Guard(std::move(onClose)));
}

void ZKIngameHostGuard::ShowConfirm(int32_t titleTextId, int32_t messageTextId, Callback onConfirm,
                                    Callback onCancel)
{
    m_host->ShowConfirm(titleTextId, messageTextId, Guard(std::move(onConfirm)), Guard(std::move(onCancel)));
}
