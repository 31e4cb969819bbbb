#include "ZKAlbumChangeDirect.h"

#include "ZKInputLocker.h"
#include "ZKScreenScaler.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <algorithm>

int ZKAlbumChangeDirect::MainWidgetHeight(int screenWidth, int screenHeight)
{
    return ZKScreenScaler::GetScaledHeight(screenWidth, screenHeight);
}

void ZKAlbumChangeDirect::PlayAlbumChangeDirect(bool isNext, std::function<void()> change)
{
    if (!GetObject().IsActiveSelf())
        GetObject().SetActive(true);
    // A second change restarts the turn; the first one's change is dropped if it had not run.
    StopRoutine(m_running);
    m_running = StartRoutine(DirectRoutine(isNext, std::move(change)));
}

float ZKAlbumChangeDirect::GetTurnProgress() const
{
    if (m_turnStart < 0 || m_AnimationClipLength <= 0)
        return 0;
    return std::clamp((GetObject().GetWorld().GetClock().GetTime() - m_turnStart) / m_AnimationClipLength, 0.0f, 1.0f);
}

engine::Vector2 ZKAlbumChangeDirect::FrontCorner(float progress) const
{
    const ZKAlbumChangeDirectTextureMask& mask = m_active ? *m_active : m_TextureMaskRB;
    const engine::Vector2 start{mask.m_InitMoverPos.x, mask.m_InitMoverPos.y};
    // Across to the far side and up past the top: the page leaves the screen.
    const engine::Vector2 end{-start.x * 1.6f, -start.y * 1.4f};
    const float t = progress * progress * (3 - 2 * progress);
    return {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t + 420 * t * (1 - t)};
}

engine::Routine ZKAlbumChangeDirect::DirectRoutine(bool isNext, std::function<void()> change)
{
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectLock(LockName);
    m_active = nullptr;
    m_turnStart = -1;
    co_await engine::EndOfFrame{};
    m_active = isNext ? &m_TextureMaskRB : &m_TextureMaskLB;
    if (Capture)
        Capture();
    co_await engine::EndOfFrame{};
    if (change)
        change();
    co_await engine::EndOfFrame{};
    m_turnStart = GetObject().GetWorld().GetClock().GetTime();
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    co_await engine::Seconds(m_LockDelayTime);
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectUnLock(LockName);
    co_await engine::Seconds(std::max(0.0f, m_AnimationClipLength - m_LockDelayTime));
    co_await engine::EndOfFrame{};
    // The effect's object stays active: switching it off here would end
    // this very routine while it runs.
    m_running = {};
    m_active = nullptr;
    m_turnStart = -1;
}
