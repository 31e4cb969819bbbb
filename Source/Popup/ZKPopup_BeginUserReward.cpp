/*
 * Builds the gift popup, fills it from the reward tables and requests the gift at most once per
 * showing. Build creates the widgets and stores them in the component's handles, and OnShow looks
 * up the drop's first reward to set the texts and the picture. The take button and the back key
 * both lead to RequestReward, whose answer arrives in OnRewardResponse. That shows the first
 * granted reward and closes the popup afterwards, or closes it at once when nothing is left to
 * show.
 */
#include "ZKPopup_BeginUserReward.h"

#include "ZKAccountRecords.h"
#include "ZKContentsTables.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKPopup_DailyReward.h"
#include "ZKRequestSender.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_BeginUserReward;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 640});
    PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 250, 0}, ZKPopupText::Get(P::Texts::Title, "A gift for you"));
    popup->m_GiftSprite = PB::B::AddSprite(panel, "Sprite_Heart", PB::B::CommonAtlas, "Icon_Heart", {160, 160}, {0, 110, 0}, 20);
    popup->m_InfiniteTimeLabel = PB::Caption(panel, "Label_InfiniteTime", 40, {400, 50}, {0, 0, 0});
    popup->m_DescLabel = PB::Caption(panel, "Label_Desc", 28, {520, 90}, {0, -90, 0});
    PB::TextButton(panel, "Button_Take", "UI_Button_Green", {0, -230, 0}, ZKPopupText::Get(P::Texts::Take, "Take it"),
                   PB::On(popup, &P::OnClickNormalRewardBtn));
}
} // namespace

void ZKPopup_BeginUserReward::RegisterTemplate(engine::TemplateLibrary& library)
{
    // The path keeps the template it got first; a repeated call changes nothing.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_BeginUserReward";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_BeginUserReward::OnShow(ZKPopupArgs& args)
{
    // Borrowed, not owned: OnHide sets it back to null, and RequestReward asks nothing while it is
    // null.
    m_args = dynamic_cast<ZKPopup_BeginUserRewardArgs*>(&args);
    // Cleared on each show, or a popup shown a second time would never send its request.
    m_asked = false;
    const ZKContentsCommonCategory* common = ZKContentsTables::Common();
    const ZKRewardDropAssign* drop = common ? ZKContentsTables::AssignDrop(common->BeginUserRewardID) : nullptr;
    // Any link from the table to the first item may be missing, so each is tested before the next
    // is read. A gap leaves first null, and the label then keeps its text.
    const ZKRewardDropAssignItem* first =
        drop && !drop->Datas.empty() && drop->Datas.front() && !drop->Datas.front()->Datas.empty()
            ? drop->Datas.front()->Datas.front().get()
            : nullptr;
    const ZKItemData* item = first ? ZKContentsTables::Item(first->ItemRefUID) : nullptr;
    // An event item shows its Value01 as a time; another item with a MinCount of 3 shows "x3".
    if (const auto* hearts = dynamic_cast<const ZKItemData_Event*>(item))
        PB::SetText(m_InfiniteTimeLabel, ZKUIUtilText::FormatHourOrMinute(hearts->Value01));
    else if (item)
        // A gift that leads with another reward shows that one and its count.
        PB::SetText(m_InfiniteTimeLabel, "x" + std::to_string(first->MinCount));
    if (engine::ui::Sprite* picture = m_GiftSprite.Get())
        PB::B::ShowItemPicture(*picture, dynamic_cast<const ZKItemData_Event*>(item) ? nullptr : item, "Icon_Heart");
    const bool back = m_args && m_args->IsReturnUser;
    PB::SetText(m_DescLabel, back ? ZKPopupText::Get(Texts::ReturnDesc, "Welcome back! Here are gold and items for your stages.")
                                  : ZKPopupText::Get(Texts::BeginnerDesc, "A gift to start with: gold and items for your stages."));
    return true;
}

bool ZKPopup_BeginUserReward::TryClose()
{
    // The back key sends the request and leaves closing to its answer. While input is locked it
    // asks nothing.
    if (!ZKPopupRequest::IsInputLocked())
        RequestReward();
    return true;
}

void ZKPopup_BeginUserReward::RequestReward()
{
    // The gift is asked for once; a second press before it was shown asks nothing.
    if (!m_args || m_asked)
        return;
    m_asked = true;
    ZKRequestSender::GetBeginUserReward(m_args->IsReturnUser,
                                        ZKPopupRequest::LockedFor(this, &P::OnRewardResponse));
}

void ZKPopup_BeginUserReward::OnRewardResponse(const ZKRequestRecordPtr& answer)
{
    // A null answer, one of another type and an unsuccessful one all hand null to Granted.
    const auto* response = dynamic_cast<const ZKGetBeginUserRewardResponse*>(answer.get());
    auto entries = ZKCalendarReward::Granted(response && response->IsSuccess ? response->GiftReward.get() : nullptr);
    // Runs later, when the popup may be gone or already hidden, so it holds a handle and checks
    // both before closing.
    const auto close = [popup = engine::Handle<P>(this)]
    {
        if (P* p = popup.Get(); p && p->IsShow())
            p->Close();
    };
    // Done before the empty test and front(): UIDs {0, 7} leave 7 as the reward shown, and {0}
    // alone just closes the popup.
    std::erase_if(*entries, [](const ZKRewardEntry& e) { return e.ItemUID == 0; });
    if (entries->empty())
        return close();
    // Only the first of the gift's rewards is shown; all were granted.
    ZKPopupOpener::OpenRewardResult(&entries->front(), close);
}
