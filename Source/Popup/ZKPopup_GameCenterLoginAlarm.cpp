/*
 * Asks the player to sign in to the game service before a ranked mode and carries the caller's
 * next step across the sign-in. Open stores the callback in the popup's args, OnShow takes those
 * args back into m_args, and OnClickEnter hands the callback to the login. The callback runs only
 * when the login reports success; either answer is logged through ReportLogin.
 */
#include "ZKPopup_GameCenterLoginAlarm.h"

#include "ZKAnalytics.h"
#include "ZKGameCenter.h"
#include "ZKNetReachability.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_AuthLogin.h"

void ZKPopup_GameCenterLoginAlarm::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopup_AuthLogin::RegisterLook<ZKPopup_GameCenterLoginAlarm>(
        library, "UIPopup_GameCenterLoginAlarm",
        {"Game service", "PvP and Merge Match rank you through Google Play Games. Sign in to play them.",
         "PvP and Merge Match rank you through Game Center. Sign in to play them.", "Sign in", "Later"});
}

bool ZKPopup_GameCenterLoginAlarm::Open(std::function<void()> onSignedIn)
{
    auto args = std::make_shared<ZKPopupArgs_GameCenterLoginAlarm>();
    args->OnSignedIn = std::move(onSignedIn);
    return ZKPopupOpener::OpenPopup(args);
}

void ZKPopup_GameCenterLoginAlarm::ReportLogin(bool ok, const std::string& message)
{
    if (ok)
    {
        ZKAnalytics::LogEvent("chk_PlayGameLoginSuccess",
                              {{"ID", ZKGameCenter::GetUserID()}, {"Name", ZKGameCenter::GetUserDisplayName()}});
        return;
    }
    // The check answers only yes or no, so a connection of any kind is logged as
    // ReachableViaLocalAreaNetwork.
    ZKAnalytics::LogEvent(
        "chk_PlayGameLoginFailed",
        {{"IR", ZKNetReachability::IsInternetReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable"},
         {"ERR", message.empty() ? "unknown" : message}});
}

bool ZKPopup_GameCenterLoginAlarm::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_GameCenterLoginAlarm*>(&args) != nullptr;
}

bool ZKPopup_GameCenterLoginAlarm::OnShow(ZKPopupArgs&)
{
    m_args = std::dynamic_pointer_cast<ZKPopupArgs_GameCenterLoginAlarm>(GetData());
    UpdateUIState();
    return true;
}

void ZKPopup_GameCenterLoginAlarm::UpdateUIState()
{
    ZKPopup_AuthLogin::ShowGroupOfSignInKind(m_GoogleGroup, m_AppleGroup);
}

void ZKPopup_GameCenterLoginAlarm::OnClickEnter()
{
    // Taken out before Close, because OnHide resets m_args. The login callback owns this function
    // and holds no pointer to the popup, so it can still run after the popup has gone.
    std::function<void()> onSignedIn = m_args ? m_args->OnSignedIn : nullptr;
    Close();
    ZKPlayGamesLogin::Login(
        [onSignedIn = std::move(onSignedIn)](bool ok, const std::string& message)
        {
            ReportLogin(ok, message);
            if (ok && onSignedIn)
                onSignedIn();
        });
}
