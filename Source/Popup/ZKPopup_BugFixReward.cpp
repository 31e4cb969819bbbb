/*
 * Shows the compensation's two amounts and claims it through the button or the back key. OnShow
 * takes the amounts from ZKPopupServices, while the rewards listed after the claim come from the
 * answer itself. RequestReward holds the whole second half: it sends the request, tells the UI to
 * refresh, opens the reward list and closes the popup once that list is done.
 */
#include "ZKPopup_BugFixReward.h"

#include "ZKAccountRecords.h"
#include "ZKGameConstants.h"
#include "ZKMessageSender.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardLogic.h"
#include "ZKUIMessages.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"

#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_BugFixReward;

// Puts an icon with its count label below it and returns the label for Build to store. The two
// columns differ in x alone, -120 and 120. The "0" stands until OnShow has an amount to write.
engine::ui::Label* Amount(engine::Object& panel, const char* name, const char* sprite, float x)
{
    PB::B::AddSprite(panel, std::string(name) + "_Icon", PB::B::CommonAtlas, sprite, {110, 110}, {x, 20, 0}, 20);
    return PB::Caption(panel, name, 38, {200, 50}, {x, -65, 0}, "0");
}

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 600});
    PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 235, 0}, ZKPopupText::Get(P::Texts::Title, "A gift for you"));
    PB::Caption(panel, "Label_Body", 30, {520, 90}, {0, 150, 0},
                ZKPopupText::Get(P::Texts::Body, "Sorry for the trouble. Please take this."));
    popup->m_CountLabelGold = Amount(panel, "Label_CountGold", "t_Coin", -120);
    popup->m_CountLabelAdsSkip = Amount(panel, "Label_CountAdsSkip", "Icon_Ticket", 120);
    PB::TextButton(panel, "Button_Reward", "UI_Button_Green", {0, -210, 0},
                   ZKPopupText::Get(P::Texts::Claim, "Take it"), PB::On(popup, &P::OnClickNormalRewardBtn));
}
} // namespace

void ZKPopup_BugFixReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The first registration of the path wins; later calls leave it alone.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_BugFixReward";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_BugFixReward::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_BugFixReward*>(&args) != nullptr;
}

bool ZKPopup_BugFixReward::OnShow(ZKPopupArgs&)
{
    const ZKPopupServices& s = ZKPopupServices::Get();
    // A count the drop does not name keeps what the label showed.
    if (const auto gold = s.CompensationGold ? s.CompensationGold() : std::nullopt)
        PB::SetText(m_CountLabelGold, std::to_string(*gold));
    // An unset service yields nullopt just as one without a count does, so one test covers both.
    if (const auto skips = s.CompensationAdsSkip ? s.CompensationAdsSkip() : std::nullopt)
        PB::SetText(m_CountLabelAdsSkip, std::to_string(*skips));
    return true;
}

bool ZKPopup_BugFixReward::TryClose()
{
    // Claims instead of calling Close; the answer's callback closes the popup. Nothing is sent
    // while input is locked.
    if (!ZKPopupRequest::IsInputLocked())
        RequestReward();
    return true;
}

void ZKPopup_BugFixReward::RequestReward()
{
    // The callback holds a handle and not this, because the popup may be gone when the answer
    // comes.
    ZKRequestSender::GetBugFixReward(ZKPopupRequest::Locked(
        [popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            // Sent before the answer is looked at, so it goes out after a failed claim too.
            ZKMessageSender::Send(std::make_shared<ZKUpdateUIAllByRewardMessage>());
            const auto* response = dynamic_cast<const ZKGetBugFixRewardResponse*>(answer.get());
            // Shared, because the list must outlive this callback. OpenRewardList gets a bare
            // pointer, and the closure passed along with it holds the second reference.
            auto entries = std::make_shared<std::vector<ZKRewardEntry>>(ZKRewardLogic::GetRewardEntryList(
                response ? response->GiftReward.get() : nullptr, false, ZKGameConstants::Table));
            const auto close = [popup]
            {
                if (P* p = popup.Get(); p && p->IsShow())
                    p->Close();
            };
            // With no rewards there is no list whose closing could close the popup, so it is
            // closed here.
            if (entries->empty())
                return close();
            ZKPopupOpener::OpenRewardList(entries.get(), [close, entries] { close(); });
        }));
}
