/*
 * Polls the data manager for failed writes and shows a notice whose confirm tries the write again.
 * A save error takes two CheckSaveError calls: the first consumes the error flag and marks the
 * notice due, the next one shows it. The open flags are cleared in the confirm callbacks, so a
 * notice is not stacked on itself.
 */
#include "ZKSaveNotices.h"

#include "ZKLocalDataManager.h"

#include "engine/Log.h"

void ZKSaveNotices::ShowDiskFullError()
{
    ZKLocalDataManager* data = m_services.Data;
    // An unset IsUIIdle counts as idle.
    if (!data || !data->IsDiskFull() || m_diskFullOpen || (m_services.IsUIIdle && !m_services.IsUIIdle()))
        return;
    ZKAnalytics::LogEvent("dev_DiskFullRequest",
                          m_services.Report ? m_services.Report() : ZKAnalytics::Parameters{});
    // Set before Show, because a confirm that ran inside the call would clear the flag first and a
    // later set would leave it stuck.
    m_diskFullOpen = true;
    Show(DiskFullText,
         [this]
         {
             m_diskFullOpen = false;
             ZKLocalDataManager* d = m_services.Data;
             d->ClearDiskFull();
             d->MarkAccountDirty();
             d->Update();
         });
}

void ZKSaveNotices::CheckSaveError()
{
    ZKLocalDataManager* data = m_services.Data;
    if (!data)
        return;
    // Shown a frame after the failure, so the frame that failed ends first.
    if (m_saveErrorDue)
    {
        m_saveErrorDue = false;
        ZKAnalytics::LogEvent("dev_RequestPermission",
                              m_services.Report ? m_services.Report() : ZKAnalytics::Parameters{});
        m_saveErrorOpen = true;
        Show(SaveErrorText, [this] { RetryThenQuit(); });
        return;
    }
    if (!data->HasSaveError() || m_saveErrorOpen)
        return;
    data->ClearSaveError();
    m_saveErrorDue = true;
}

void ZKSaveNotices::Update()
{
    CheckSaveError();
    ShowDiskFullError();
}

void ZKSaveNotices::Show(uint32_t message, std::function<void()> onConfirm)
{
    const auto text = [this](uint32_t id)
    { return m_services.Text ? m_services.Text(id) : std::to_string(id); };
    if (m_services.ShowError)
        m_services.ShowError(text(TitleText), text(message), std::move(onConfirm));
    else
        engine::Log::Error("Save notice " + std::to_string(message) + ": no error box to show it in");
}

void ZKSaveNotices::RetryThenQuit()
{
    m_saveErrorOpen = false;
    ZKLocalDataManager* data = m_services.Data;
    data->ClearSaveError();
    data->MarkAccountDirty();
    data->Update();
    // Both are checked: without an error flag, an account that is still dirty has not been written
    // either, and quitting would lose it.
    if (data->HasSaveError() || data->IsAccountDirty())
    {
        engine::Log::Error("Save notice: the account still cannot be written; the game stays open");
        return;
    }
    if (m_services.Quit)
        m_services.Quit();
}
