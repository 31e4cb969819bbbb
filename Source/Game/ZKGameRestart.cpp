/*
 * Writes the account out, then leaves for the intro scene. RestartToIntro starts the restart and
 * Update, polled once a frame, completes it when no scene is loading; the waiting flag links the
 * two. With the intro already current, its login step is run again instead.
 */
#include "ZKGameRestart.h"

#include "ZKLocalDataManager.h"

#include "engine/Log.h"

void ZKGameRestart::RestartToIntro()
{
    if (ZKLocalDataManager* data = m_services.Data)
    {
        data->WriteNow();
        if (data->IsAccountDirty())
            engine::Log::Error("Restart: the account could not be written; the reload reads the last file");
    }
    if (m_services.IsIntro && m_services.IsIntro())
    {
        if (m_services.RestartLogin)
            m_services.RestartLogin();
        return;
    }
    if (m_waiting)
        return;
    m_waiting = true;
    if (m_services.HoldInput)
        m_services.HoldInput(true);
    // Tried at once: with no load running, the input hold is taken and released within this same
    // call.
    Update();
}

void ZKGameRestart::Update()
{
    if (!m_waiting || (m_services.IsLoading && m_services.IsLoading()))
        return;
    // Cleared before the callbacks run, so a restart asked from inside them starts its own wait
    // instead of being dropped.
    m_waiting = false;
    if (m_services.HoldInput)
        m_services.HoldInput(false);
    if (m_services.FreeAllInput)
        m_services.FreeAllInput();
    if (!m_services.GoToIntro || !m_services.GoToIntro())
        engine::Log::Error("Restart: the intro scene could not be asked for");
}
