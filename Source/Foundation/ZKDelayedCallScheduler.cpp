/*
 * Holds timer tasks and drives them frame by frame. Tasks added before Start wait in the list
 * until it starts them; later ones start on being added. Update does nothing until then.
 */
#include "ZKDelayedCallScheduler.h"

#include <algorithm>

std::shared_ptr<ZKTimerTask> ZKDelayedCallScheduler::AddTimer(ZKTimerRepeatMode mode, float duration,
                                                              ZKTimerCallback callback, ZKTimerArgs args)
{
    // The negated test refuses a NaN duration as well.
    if (!(duration > 0.0f))
        return nullptr;
    auto task = std::make_shared<ZKTimerTask>(mode, duration, std::move(callback), std::move(args));
    m_tasks.push_back(task);
    if (m_state == ZKTimerState::Start)
        task->Start();
    return task;
}

void ZKDelayedCallScheduler::Start()
{
    m_state = ZKTimerState::Start;
    for (size_t i = 0; i < m_tasks.size(); ++i)
        m_tasks[i]->Start();
}

void ZKDelayedCallScheduler::Update()
{
    if (m_state == ZKTimerState::Stop)
        return;
    // By index and by a held reference: a callback may add tasks meanwhile.
    for (size_t i = 0; i < m_tasks.size(); ++i)
    {
        const std::shared_ptr<ZKTimerTask> task = m_tasks[i];
        task->Update();
    }
    auto finished =
        std::find_if(m_tasks.begin(), m_tasks.end(), [](const auto& t) { return t->IsFinished(); });
    // Other finished tasks stay in the list, and still get Update, until a later frame drops them.
    if (finished != m_tasks.end())
        m_tasks.erase(finished);
}
