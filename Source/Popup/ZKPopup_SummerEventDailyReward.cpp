/*
 * Runs a calendar of daily gifts in a summer and a Halloween form, which share this class and
 * differ by the period that Build stores on the popup. OnShow takes the day and whether it can
 * still be received from the arguments, fills the tiles and shows either the take buttons or the
 * close button. A press on today's tile or an attempt to close leads to ReceiveReward, which sends
 * one request per showing. Its answer reaches OnRewardResult, which ticks the day and hands the
 * granted rewards on.
 */
#include "ZKPopup_SummerEventDailyReward.h"

#include "ZKAccountRecords.h"
#include "ZKContentsTables.h"
#include "ZKDailyRewardData.h"
#include "ZKLocalDataQuery.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKSocialServices.h"
#include "ZKPopup_DailyReward.h"
#include "ZKRequestSender.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_SummerEventDailyReward;
using State = ZKDailyRewardDayState;
// Compared with in Build and FillTiles; any other period takes the summer colour, title and reward
// list.
constexpr int32_t HalloweenPeriod = 2;

void Build(engine::Object& root, int32_t period)
{
    auto* popup = root.AddComponent<P>();
    popup->_periodType = period;
    engine::Object& panel = PB::Panel(root, {680, 1140}, period == HalloweenPeriod ? engine::Color{1.0f, 0.88f, 0.75f, 1}
                                                                                  : engine::Color{0.86f, 1.0f, 0.86f, 1});
    PB::Caption(panel, "Label_Title", 44, {600, 60}, {0, 510, 0},
                period == HalloweenPeriod ? ZKPopupText::Get(P::Texts::HalloweenTitle, "Halloween gifts")
                                          : ZKPopupText::Get(P::Texts::SummerTitle, "Summer gifts"));
    popup->m_TimeLabel = PB::Caption(panel, "Label_Time", 28, {600, 40}, {0, 450, 0});
    for (size_t i = 0; i < P::TileCount; ++i)
    {
        // Four tiles to a row: tile 5 is row 1, column 1, at x = -225 + 150 = -75 and y = 320 -
        // 185 = 135. Tile 13 is row 3, column 1, at x = -75 + 150 = 75 and y = 320 - 555 = -235.
        const size_t row = i / 4, column = i % 4;
        // The last row of two stands in the middle.
        const float left = row == 3 ? -75.0f : -225.0f;
        engine::Object* slot = PB::B::Child(panel, "Tile_" + std::to_string(i),
                                            {left + 150.0f * static_cast<float>(column),
                                             320.0f - 185.0f * static_cast<float>(row), 0});
        // The position in this list is the day index that OnShow checks and FillTiles hands to the
        // tile, so tiles must be added in day order.
        popup->m_DailyRewardItemObjectList.emplace_back(ZKUISummerEventDailyRewardItemObject::Create(*slot));
    }
    engine::Object* confirm = PB::B::Child(panel, "Group_Confirm", {0, -460, 0});
    popup->m_ConfirmButton = confirm;
    PB::TextButton(*confirm, "Button_Take", "UI_Button_Green", {-140, 0, 0}, ZKPopupText::Get(P::Texts::Take, "Take"),
                   PB::On(popup, &P::OnClickNormalRewardBtn));
    PB::TextButton(*confirm, "Button_TakeToo", "UI_Button_Blue", {140, 0, 0},
                   ZKPopupText::Get(P::Texts::TakeToo, "Take it"), PB::On(popup, &P::OnClickAdsRewardBtn));
    engine::Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Grey", {0, -460, 0},
                                           ZKPopupText::Get(P::Texts::Close, "Close"), PB::On(popup, &P::OnClickClose));
    // The close button shares its place with the take buttons, so it starts hidden and OnShow
    // shows one of the two. Other methods read its visibility as the sign that nothing is left to
    // take.
    popup->m_CloseButton = close;
    close->SetActive(false);
}

void Register(engine::TemplateLibrary& library, const char* path, const char* name, int32_t period)
{
    if (library.Find(path))
        return;
    engine::TemplateNode node;
    node.name = name;
    node.active = false;
    // The period is captured by value because Build runs later, after this call's parameters are
    // gone.
    library.Register(path, std::move(node), [period](engine::Object& root) { Build(root, period); });
}

const ZKLocalDataQuery* Query()
{
    // Null both when the service is not set and when it returns no query, so callers have one
    // check to make.
    const auto& query = ZKPopupServices::Get().Query;
    return query ? query() : nullptr;
}
} // namespace

void ZKPopup_SummerEventDailyReward::RegisterTemplates(engine::TemplateLibrary& library)
{
    ZKUISummerEventDailyRewardItemObject::RegisterTemplate(library);
    Register(library, SummerTemplatePath, "UIPopup_SummerEventDailyReward", 1);
    Register(library, HalloweenTemplatePath, "UIPopup_HalloweenDailyReward", HalloweenPeriod);
}

bool ZKPopup_SummerEventDailyReward::OnShow(ZKPopupArgs& args)
{
    m_args = dynamic_cast<ZKPopup_SummerEventDailyRewardArgs*>(&args);
    // TodayIndex must name an existing tile. The negative test comes before the cast to an
    // unsigned type, and an index equal to the tile count is refused too.
    if (!m_args || m_args->TodayIndex < 0 ||
        static_cast<size_t>(m_args->TodayIndex) >= m_DailyRewardItemObjectList.size())
        return false;
    m_entries.reset();
    // Allows one request for this showing; ReceiveReward sets it and nothing there clears it
    // again.
    m_asked = false;
    FillTiles();
    PB::SetShown(m_CloseButton, !m_args->CanReceive);
    PB::SetShown(m_ConfirmButton, m_args->CanReceive);
    m_refresh.Reset();
    // Fills the label at once instead of leaving it to the first due refresh in Update.
    RefreshEventTime();
    return true;
}

void ZKPopup_SummerEventDailyReward::Update()
{
    if (!IsShow())
        return;
    if (m_refresh.Due())
        RefreshEventTime();
}

void ZKPopup_SummerEventDailyReward::RefreshEventTime()
{
    const auto& remain = ZKPopupServices::Get().SummerEventRemainSec;
    // A missing service counts as zero seconds, and a negative remainder is raised to zero before
    // it is formatted.
    const int64_t seconds = std::max<int64_t>(remain ? remain() : 0, 0);
    PB::SetText(m_TimeLabel, ZKPopupText::Get(TimeText, "Time left") + " : " + ZKUIUtilText::FormatDayHourTime(seconds));
}

// While the take buttons are up, an attempt to close asks for today's reward instead of closing.
// With input locked it does not even ask, but still returns true.
bool ZKPopup_SummerEventDailyReward::TryClose()
{
    if (PB::IsShown(m_CloseButton))
        return ZKPopupObject::TryClose();
    if (!ZKPopupRequest::IsInputLocked())
        ReceiveReward();
    return true;
}

void ZKPopup_SummerEventDailyReward::FillTiles()
{
    const auto& tablesOf = ZKPopupServices::Get().DailyRewards;
    const ZKDailyRewardCategory* table = tablesOf ? tablesOf() : nullptr;
    const ZKLocalDataQuery* query = Query();
    // Without a table the count is zero, which hides every tile in the loop below.
    const size_t rows = !table ? 0
                        : _periodType == HalloweenPeriod ? table->HalloweenEventRewardList.size()
                                                          : table->SummerEventRewardList.size();
    for (size_t i = 0; i < m_DailyRewardItemObjectList.size(); ++i)
    {
        ZKUISummerEventDailyRewardItemObject* tile = m_DailyRewardItemObjectList[i].Get();
        if (!tile)
            continue;
        // Days past the calendar's rows are not shown.
        if (tile->GetObject().IsActiveSelf() != (i < rows))
            tile->GetObject().SetActive(i < rows);
        if (i >= rows)
            continue;
        tile->SetClickListener([popup = engine::Handle<P>(this)](ZKUISummerEventDailyRewardItemObject& clicked)
                               {
                                   if (P* p = popup.Get())
                                       p->OnClickRewardItem(clicked);
                               });
        const auto day = static_cast<int32_t>(i);
        const uint32_t dropID = query ? query->GetEventDailyRewardID(day) : 0;
        const ZKRewardDropAssign* drop = ZKContentsTables::AssignDrop(dropID);
        if (!drop || drop->Datas.empty() || !drop->Datas.front() || drop->Datas.front()->Datas.empty())
            continue;
        // With TodayIndex 3 and the reward still open, days 0 to 2 are taken and day 3 carries the
        // effect. Once it has been received, days 0 to 3 are taken and no tile has the effect.
        // State::Tomorrow therefore covers an untaken today as well as later days.
        const bool taken = m_args->CanReceive ? day < m_args->TodayIndex : day <= m_args->TodayIndex;
        tile->Set(taken ? State::AlreadyGetReward : State::Tomorrow, dropID, day);
        tile->SetActiveEffect(m_args->CanReceive && day == m_args->TodayIndex);
    }
}

void ZKPopup_SummerEventDailyReward::OnClickRewardItem(ZKUISummerEventDailyRewardItemObject& tile)
{
    if (!m_args)
        return;
    if (m_args->CanReceive)
    {
        // While the reward is open, today's tile works as a take button and the other days ignore
        // the press.
        if (tile.DayIndex() == m_args->TodayIndex && !PB::IsShown(m_CloseButton))
            ReceiveReward();
        return;
    }
    // Once today is taken, an avatar's tile tries it on.
    const ZKItemData* item = ZKContentsTables::Item(tile.RewardItemLinkID());
    const auto& preview = ZKSocialServices::Get().OpenAvatarPreview;
    if (item && item->IsAvatar() && preview)
        preview(item->UID, nullptr);
}

void ZKPopup_SummerEventDailyReward::ReceiveReward()
{
    // Today is asked for once: a second press before the answer, or after it,
    // asks nothing.
    if (!m_args || m_asked || PB::IsShown(m_CloseButton))
        return;
    // Set before the request is sent, so that another press cannot pass the check above while the
    // answer is awaited.
    m_asked = true;
    ZKRequestSender::GetSummerEventDailyReward(
        ZKPopupRequest::LockedFor(this, &P::OnRewardResult));
}

void ZKPopup_SummerEventDailyReward::OnRewardResult(const ZKRequestRecordPtr& answer)
{
    // The cast gives null for an empty answer or a different response type. In either case, or on
    // a failed request, no entries are read and the title stays empty.
    const auto* response = dynamic_cast<const ZKGetSummerEventDailyRewardResponse*>(answer.get());
    std::string title;
    if (answer && answer->IsSuccess && response)
    {
        m_entries = ZKCalendarReward::Granted(response->DailyReward.get());
        title = ZKCalendarReward::DropTitle(response->RewardID);
    }
    if (m_args)
        ZKCalendarReward::TickToday(m_DailyRewardItemObjectList, m_args->TodayIndex);
    ZKCalendarReward::AfterTake(*this, m_CloseButton, m_ConfirmButton, m_entries, std::move(title));
}
