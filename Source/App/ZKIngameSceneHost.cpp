#include "ZKIngameSceneHost.h"

#include "ZKAppEnvironment.h"
#include "ZKIngameSceneMessages.h"
#include "ZKMessageSender.h"

void ZKIngameSceneHost::SendEndStage(const ZKEndStageMessage& message)
{
    auto end = std::make_shared<ZKEndStageUIMessage>();
    end->IsWin = message.IsWin;
    ZKMessageSender::Send(end);
}

void ZKIngameSceneHost::ReenterStage(bool retry)
{
    auto again = std::make_shared<ZKStartStageImmediateMessage>();
    again->IsRetry = retry;
    again->StartInfo = m_current;
    ZKMessageSender::Send(again);
}

ZKIngameAppIdentity ZKIngameSceneHost::GetAppIdentity() const
{
    // No install mode is recorded on a desktop.
    return {ZKAppEnvironment::GetAppVersion(), ZKAppEnvironment::GetInstallerName(), ""};
}

void ZKIngameSceneHost::LogEvent(std::string_view name, const ZKAnalytics::Parameters& parameters)
{
    ZKAnalytics::LogEvent(name, parameters);
}
