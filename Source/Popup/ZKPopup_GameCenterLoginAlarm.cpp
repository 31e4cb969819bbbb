#include "ZKPopup_GameCenterLoginAlarm.h"

#include "ZKAnalytics.h"
#include "ZKGameCenter.h"
#include "ZKNetReachability.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_AuthLogin.h"

#include "engine/TemplateLibrary.h"

namespace
{
namespace PB = ZKPopupBuild;
using engine::Object;
using P = ZKPopup_GameCenterLoginAlarm;

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    const ZKPopup_AuthLogin::Groups groups = ZKPopup_AuthLogin::BuildLook(
        root,
        {{P::Texts::Title, "Game service"},
         {P::Texts::BodyGoogle, "PvP and Merge Match rank you through Google Play Games. Sign in to play them."},
         {P::Texts::BodyApple, "PvP and Merge Match rank you through Game Center. Sign in to play them."},
         {P::Texts::Enter, "Sign in"},
         {P::Texts::Later, "Later"}},
        PB::On(popup, &P::OnClickEnter), PB::On(popup, &P::OnClickClose));
    popup->m_GoogleGroup = groups.google;
    popup->m_AppleGroup = groups.apple;
}
} // namespace

void ZKPopup_GameCenterLoginAlarm::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_GameCenterLoginAlarm";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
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
