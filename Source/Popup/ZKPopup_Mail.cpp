/*
 * Lists the mails that hold rewards, counts down their time and lets the player take them. OnShow
 * requests the list, and the answer rebuilds the rows from the mailbox, soonest expiry first. Rows
 * are pooled in m_items: a removed row is only deactivated, and m_firstFree marks where the search
 * for a reusable one starts. A repeating sweep removes expired mails. Taking a mail runs from the
 * row's click through OnItemReceive, which checks the heart rules and sends the request, to
 * RemoveMail and the reward popups.
 */
#include "ZKPopup_Mail.h"

#include "ZKAccountRecords.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKRewardLogic.h"
#include "ZKSocialServices.h"
#include "ZKUINumberText.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_Mail;
using R = ZKUIMailItem;

// The row's background is drawn 8 units lower than this, 120 of 128, which leaves a gap between
// neighbouring rows.
constexpr engine::Vector2 RowSize{580, 128};
constexpr engine::Vector2 ListSize{600, 820};

void BuildRow(Object& root)
{
    auto* row = root.AddComponent<R>();
    engine::ui::Sprite* bg = B::AddSprite(root, "BG", B::CommonAtlas, "UI_Frame", {RowSize.x, RowSize.y - 8}, {}, 20);
    bg->SetColor({0.98f, 0.93f, 0.84f, 1});
    bg->SetHitTarget(true);
    // The click holds a handle to the row, not a pointer, so it does nothing once the row is gone.
    // Clicks are also dropped while input is locked.
    B::AddButton(*bg, [row = engine::Handle<R>(row)]
                 {
                     if (R* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                         r->OnClickItem();
                 });
    row->m_SenderSprite = B::AddSprite(root, "Sprite_Sender", B::CommonAtlas, "icon_cha_miso", {84, 84},
                                       {-228, 0, 0}, 22);
    engine::ui::Label* desc = PB::Caption(root, "LB_Desc", 26, {300, 40}, {-20, 22, 0}, {}, 24);
    row->LB_Desc = desc;
    engine::ui::Label* left = PB::Caption(root, "LB_TimeLeft", 24, {300, 36}, {-20, -24, 0}, {}, 24);
    left->SetColor({0.75f, 0.25f, 0.2f, 1});
    row->LB_TimeLeft = left;
    B::AddSprite(root, "Frame_Icon", B::CommonAtlas, "UI_Panel", {104, 104}, {214, 0, 0}, 22);
    row->m_IconSprite = B::AddSprite(root, "Sprite_Icon", B::CommonAtlas, "UI_Panel", {76, 76}, {214, 8, 0}, 23);
    row->m_IconCount = PB::Caption(root, "Label_Count", 24, {100, 30}, {214, -36, 0}, {}, 25);
}

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 1080});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {560, 60}, {0, 480, 0}), P::Texts::Title,
                                "Mailbox");
    popup->m_list = ZKPopupScrollList::Make(panel, ListSize, {0, 20, 0}, RowSize);
    Object* none = B::Child(panel, "Group_NoMail", {0, 20, 0}, false);
    ZKUITextTranslation::Attach(PB::Caption(*none, "Label_NoMail", 32, {540, 50}, {}), P::Texts::NoMail,
                                "No mail has arrived.");
    popup->m_noMail = none;
    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -470, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    // Relies on TextButton giving the button a child named "Label" that carries the label
    // component.
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), P::Texts::Close,
                                "Close");
}

// Pads to at least two digits: 7 becomes "07" and 123 stays "123". The buffer holds the longest
// 64-bit value, 20 characters with its sign, and the terminator.
std::string Two(int64_t v)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(v));
    return text;
}

// Returns null when the lookup service is unset or does not know the item; Initialize and
// OnItemReceive both handle that.
const ZKItemData* FindItem(const ZKUserMailItem& mail)
{
    const auto& find = ZKPopupServices::Get().FindItem;
    // A mail whose text names no item looks up item 0.
    return find ? find(mail.GetItemUID().value_or(0)) : nullptr;
}

// The opener's shared notices: offline, or the request failed.
void ToastOffline(bool offline)
{
    if (offline)
        ZKPopupOpener::ShowToastText1();
    else
        ZKPopupOpener::ShowToastText3();
}

// Returns nothing, so OnItemReceive can refuse and leave in a single return statement.
void Refuse(uint32_t text, const char* fallback)
{
    ZKPopupOpener::OpenCommonPopup(ZKPopupText::Get(P::Texts::RefusedTitle, "Notice"),
                                   ZKPopupText::Get(text, fallback), ZKCommonPopupButtonType::Confirm, nullptr,
                                   nullptr);
}
} // namespace

void ZKUIMailItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    ZKPopupRows::Register(library, TemplatePath, "UIMailItem", BuildRow);
}

ZKUIMailItem* ZKUIMailItem::Create(engine::Object& parent)
{
    return ZKPopupRows::Create<R>(TemplatePath, parent);
}

// Null for a type without a sender; Initialize uses that as its test for a mail it can describe. A
// new mail type needs a case here, one in DescriptionText and a fallback text in Initialize.
const char* ZKUIMailItem::SenderSprite(ZKMailType type)
{
    switch (type)
    {
    case ZKMailType::NormalRewardItem: return "icon_cha_miso";
    case ZKMailType::CollectRewardItem: return "icon_cha_elder";
    case ZKMailType::SummereventRewardItem: return "icon_cha_moa";
    case ZKMailType::PremiumContinueTicketRewardItem: return "icon_premium";
    case ZKMailType::MaxCount: break;
    }
    return nullptr;
}

uint32_t ZKUIMailItem::DescriptionText(ZKMailType type)
{
    switch (type)
    {
    case ZKMailType::NormalRewardItem: return P::Texts::NormalReward;
    case ZKMailType::CollectRewardItem: return P::Texts::CollectReward;
    case ZKMailType::SummereventRewardItem: return P::Texts::SummerEventReward;
    case ZKMailType::PremiumContinueTicketRewardItem: return P::Texts::PremiumTicketReward;
    case ZKMailType::MaxCount: break;
    }
    return 0;
}

// Days appear only from one full day on. With the fallback unit 93784 seconds give "1d 02:03:04",
// 59 give "00:00:59" and a negative value gives "00:00:00".
std::string ZKUIMailItem::FormatTimeLeft(int64_t seconds)
{
    // A mail past its time is swept within half a second; until then it reads 0.
    const int64_t s = std::max<int64_t>(seconds, 0);
    const int64_t days = s / 86400;
    const std::string clock = Two(s / 3600 % 24) + ":" + Two(s / 60 % 60) + ":" + Two(s % 60);
    if (days < 1)
        return clock;
    return std::to_string(days) + ZKPopupText::Get(P::Texts::DayUnit, "d") + " " + clock;
}

// Keeps the mail in the row itself, so the countdown and the click work without going back to the
// mailbox. A mail of unknown type leaves the sender, text and picture untouched; RefreshMailList
// filters such mails out beforehand.
void ZKUIMailItem::Initialize(const ZKUserMailItem& mail, ReceiveCallback callback)
{
    m_mail = mail;
    m_bound = true;
    m_id = mail.ID;
    m_callback = std::move(callback);
    if (const char* sprite = SenderSprite(mail.Type))
    {
        // Indexed by the numeric value of the mail type, so the order here must follow ZKMailType.
        static const char* const fallbacks[] = {"A gift for you", "A collection reward", "A summer event reward",
                                                "Premium ticket reward"};
        PB::SetText(LB_Desc, ZKPopupText::Get(DescriptionText(mail.Type), fallbacks[static_cast<int>(mail.Type)]));
        if (engine::ui::Sprite* sender = m_SenderSprite.Get())
            sender->SetSpriteName(sprite);
        // A reused row never keeps the picture of the mail it showed before.
        const ZKItemData* item = FindItem(mail);
        if (engine::ui::Sprite* icon = m_IconSprite.Get())
            B::ShowItemPicture(*icon, item, "UI_Panel");
        // The count is blanked when the item is unknown, as a reused row would otherwise keep the
        // earlier number.
        PB::SetText(m_IconCount, item ? "x" + ZKUINumberText::Grouped(mail.Count) : std::string());
    }
    UpdateTimeLeft();
}

// Returns the row to the pool: being inactive is what makes GetFreeItem take it again, and an ID
// of -1 stops ClearItemById from matching the old mail.
void ZKUIMailItem::ClearData()
{
    m_mail = {};
    m_bound = false;
    m_id = -1;
    GetObject().SetName("0");
    GetObject().SetActive(false);
}

// Passes on the icon's place and scale along with the mail; without an icon these are the origin
// and 1. The mail given to the callback is the row's own m_mail, which ClearData resets.
void ZKUIMailItem::OnClickItem()
{
    if (m_bound && m_callback)
    {
        const engine::Transform* at = m_IconSprite.Get() ? &m_IconSprite.Get()->GetTransform() : nullptr;
        m_callback(at ? at->GetPosition() : engine::Vector3{}, at ? at->GetLocalScale().x : 1.0f, m_mail);
    }
}

// The expiry second itself already counts as over. A row without a mail is never over.
bool ZKUIMailItem::IsTimeOver() const
{
    return m_bound && ZKSocialServices::Get().Now() >= m_mail.GetExpireTime();
}

int64_t ZKUIMailItem::LimitTimeSec() const
{
    return m_bound ? m_mail.GetExpireTime() : 0;
}

void ZKUIMailItem::UpdateTimeLeft()
{
    if (m_bound)
        PB::SetText(LB_TimeLeft, FormatTimeLeft(m_mail.GetExpireTime() - ZKSocialServices::Get().Now()));
}

// Each activation starts the countdown afresh. Initialize has already written the first value, so
// the first tick can wait 0.2 seconds; ticking five times a second keeps the shown seconds close
// to the clock.
void ZKUIMailItem::OnEnable()
{
    // Stops by itself when the row is deactivated.
    InvokeRepeating(0.2, 0.2, [this] { UpdateTimeLeft(); });
}

// The row template is registered along with the popup's, because GetFreeItem creates rows from it.
void ZKPopup_Mail::RegisterTemplate(engine::TemplateLibrary& library)
{
    R::RegisterTemplate(library);
    ZKPopupRows::Register(library, TemplatePath, "UIPopup_Mail", Build, false);
}

bool ZKPopup_Mail::Open(std::function<void()> onClosed)
{
    auto args = std::make_shared<ZKPopup_MailArgs>();
    return ZKOpenSocialPopup(args, std::move(onClosed));
}

bool ZKPopup_Mail::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_MailArgs*>(&args) != nullptr;
}

bool ZKPopup_Mail::OnShow(ZKPopupArgs&)
{
    // Stopping first ensures that showing the popup again does not leave two sweeps running.
    StopUpdateMailInvoke();
    StartUpdateMailInvoke();
    PB::SetShown(m_noMail, false);
    // Rows of an earlier show would otherwise stay visible until the answer arrives.
    HideAllItems();
    // The answer may come after the popup is gone, so the callback holds a handle and checks it.
    ZKRequestSender::GetMailList(
        [popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            if (P* p = popup.Get())
                p->OnMailListResponse(answer);
        });
    return true;
}

// Mails are marked as read when the popup hides, not when it opens. The service is optional.
void ZKPopup_Mail::OnHide()
{
    if (const auto& mark = ZKSocialServices::Get().MarkAllMailRead)
        mark();
}

void ZKPopup_Mail::OnDisable()
{
    StopUpdateMailInvoke();
}

// The rows are asked to show only while the mailbox is the top popup, so a notice or reward popup
// opened over it turns them off.
void ZKPopup_Mail::Update()
{
    m_list.ShowRows(ZKPopupOpener::GetTopPopupType() == ZKPopupType::Mail);
}

void ZKPopup_Mail::StartUpdateMailInvoke()
{
    m_sweep = InvokeRepeating(0, SweepSeconds, [this] { UpdateMail(); });
}

void ZKPopup_Mail::StopUpdateMailInvoke()
{
    StopRoutine(m_sweep);
    m_sweep = {};
}

// A failed answer only raises a notice. An answer that is missing or of another type has no error
// code to read and gets the general failure notice, not the offline one.
void ZKPopup_Mail::OnMailListResponse(const ZKRequestRecordPtr& answer)
{
    if (!answer || !answer->IsSuccess)
    {
        const auto* failed = ZKRecordAs<ZKGetMailListResponse>(answer);
        ToastOffline(failed && failed->ErrorCode == ZKGetMailListResponse::Error::Offline);
    }
    // The list is built from the mailbox as it stands, answered or not.
    RefreshMailList();
    // RemoveExpiredMails returns early when nothing has expired, so the mark is updated separately
    // after it.
    RemoveExpiredMails(true);
    UpdateNoMailMark();
}

// Rebuilds every row. Without a mailbox or grid the list simply stays hidden, as the old rows are
// put away first.
void ZKPopup_Mail::RefreshMailList()
{
    HideAllItems();
    const auto& source = ZKSocialServices::Get().MailBox;
    const ZKUserMailBox* box = source ? source() : nullptr;
    engine::ui::Grid* grid = m_list.Grid.Get();
    if (!box || !grid)
        return;
    m_scratch.clear();
    for (int32_t i = 0; i < box->GetCount(); ++i)
        if (const ZKUserMailItem* mail = box->GetMailAt(i); mail && mail->IsKnownType())
            m_scratch.push_back(mail);
    // Mails with the same expiry time keep their mailbox order, as the sort is stable.
    std::stable_sort(m_scratch.begin(), m_scratch.end(), [](const ZKUserMailItem* a, const ZKUserMailItem* b)
                     { return a->GetExpireTime() < b->GetExpireTime(); });
    const auto receive = [popup = engine::Handle<P>(this)](engine::Vector3, float, const ZKUserMailItem& mail)
    {
        if (P* p = popup.Get())
            p->OnItemReceive(mail);
    };
    for (size_t i = 0; i < m_scratch.size(); ++i)
    {
        // Null means that no row could be created; the remaining mails are then left out.
        R* row = GetFreeItem();
        if (!row)
            break;
        row->Initialize(*m_scratch[i], receive);
        Object& object = row->GetObject();
        // Activated after Initialize, so the countdown started by OnEnable already has its mail.
        object.SetActive(true);
        object.GetTransform().SetParent(&grid->GetTransform(), false);
        engine::Transform& t = object.GetTransform();
        // A row may come from the pool with old values; these are set to neutral and Reposition
        // then lays the list out.
        t.SetLocalScale({1, 1, 1});
        t.SetLocalRotation({});
        t.SetLocalPosition({});
        char name[40];
        // Numbering starts at 1 with three digits, "MailItem_001", so names sort in list order up
        // to 999.
        std::snprintf(name, sizeof name, "MailItem_%03zu", i + 1);
        object.SetName(name);
    }
    // The pointers lead into the mailbox, so they are dropped as soon as the rows have taken their
    // mails.
    m_scratch.clear();
    m_list.Reposition(true);
}

void ZKPopup_Mail::RemoveExpiredMails(bool resetScroll)
{
    std::vector<int32_t> expired;
    // Tests before it decrements, so the unsigned index runs from size - 1 down to 0 and an empty
    // list is skipped.
    for (size_t i = m_items.size(); i-- > 0;)
    {
        R* row = m_items[i].Get();
        if (row && row->GetObject().IsActiveSelf() && row->IsTimeOver())
        {
            // The ID has to be saved before ClearData, which sets it to -1.
            expired.push_back(row->ID());
            row->ClearData();
            // A freed row may lie before the search start, so the start moves back to it.
            m_firstFree = std::min(m_firstFree, i);
        }
    }
    if (expired.empty())
        return;
    // The rows are gone already; the answer changes nothing.
    ZKRequestSender::RemoveMail(true, expired, [](const ZKRequestRecordPtr&) {});
    UpdateNoMailMark();
    AfterRowsGone(resetScroll);
}

void ZKPopup_Mail::UpdateMail()
{
    RemoveExpiredMails(false);
    UpdateNoMailMark();
}

void ZKPopup_Mail::UpdateNoMailMark()
{
    PB::SetShown(m_noMail, GetVisibleItemCount() == 0);
}

int ZKPopup_Mail::GetVisibleItemCount() const
{
    int n = 0;
    for (const auto& item : m_items)
        if (const R* row = item.Get(); row && row->GetObject().IsActiveSelf())
            ++n;
    return n;
}

// No reusable row lies before m_firstFree. If five rows are active and row 2 is cleared, the next
// call returns row 2; the one after skips 3 and 4 and creates a sixth. The caller must activate
// the returned row, because the search start has already moved past it.
ZKUIMailItem* ZKPopup_Mail::GetFreeItem()
{
    for (; m_firstFree < m_items.size(); ++m_firstFree)
        if (R* row = m_items[m_firstFree].Get(); row && !row->GetObject().IsActiveSelf())
            return m_items[m_firstFree++].Get();
    engine::ui::Grid* grid = m_list.Grid.Get();
    R* row = grid ? R::Create(grid->GetObject()) : nullptr;
    if (!row)
        return nullptr;
    m_items.emplace_back(row);
    m_firstFree = m_items.size();
    return row;
}

// Clears the first row with that ID and returns false if there is none, so clearing a mail twice
// does no harm.
bool ZKPopup_Mail::ClearItemById(int32_t id)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (R* row = m_items[i].Get(); row && row->ID() == id)
        {
            row->ClearData();
            m_firstFree = std::min(m_firstFree, i);
            return true;
        }
    return false;
}

// Only deactivates: the rows keep their mails, but the sweep tests for active rows and so passes
// them over.
void ZKPopup_Mail::HideAllItems()
{
    for (const auto& item : m_items)
        if (R* row = item.Get())
            row->GetObject().SetActive(false);
    m_firstFree = 0;
}

// With few rows left the scroll is reset even if not asked for, as the old offset could lie beyond
// the shortened list.
void ZKPopup_Mail::AfterRowsGone(bool resetScroll)
{
    m_list.Reposition(resetScroll || GetVisibleItemCount() <= ResetScrollRowCount);
}

// All checks come before the request, so a refused mail stays in the list and can be taken later.
void ZKPopup_Mail::OnItemReceive(const ZKUserMailItem& mail)
{
    if (!mail.IsKnownType())
        return;
    const ZKItemData* item = FindItem(mail);
    if (!item)
    {
        ZKPopupOpener::ShowConfirmError();
        return;
    }
    const ZKSocialServices& s = ZKSocialServices::Get();
    // A service that is not set counts as no unlimited hearts running; the cap check below treats
    // its own service the same way.
    const bool infinite = s.IsInfiniteHeartActive && s.IsInfiniteHeartActive();
    if (const auto* money = dynamic_cast<const ZKItemData_Money*>(item);
        money && item->itemType() == ZKItemType::Money && money->MoneyType == ZKMoneyType::Stamina)
    {
        if (infinite)
            return Refuse(Texts::InfiniteHeartRunning, "Unlimited hearts are running: take them later.");
        // Reaching the cap exactly is allowed.
        if (s.WouldExceedHeartMax && s.WouldExceedHeartMax(mail.Count))
            return Refuse(Texts::HeartsOverMax, "You have too many hearts to take these.");
    }
    // A second unlimited-heart item is refused while one is active; at other times it goes
    // through.
    if (const auto* timed = dynamic_cast<const ZKItemData_Event*>(item);
        timed && item->itemType() == ZKItemType::Event && timed->EventItemType == ZKEventItemType::Infinite_Heart &&
        infinite)
        return Refuse(Texts::InfiniteHeartRunning, "Unlimited hearts are running: take them later.");
    // Copied because mail refers to the row's own data, which may be cleared or reused before the
    // answer arrives.
    const int32_t id = mail.ID;
    ZKRequestSender::RewardNormalItemByMail(
        id, mail.GetItemUID().value_or(0), mail.Count,
        ZKPopupRequest::Locked(
            [popup = engine::Handle<P>(this), id](const ZKRequestRecordPtr& answer)
            {
                if (!answer || !answer->IsSuccess)
                    return;
                // The mail goes only after the reward was granted; on failure the return above
                // leaves its row in place.
                if (P* p = popup.Get())
                    p->RemoveMail(id, [] {});
                const auto* granted = ZKRecordAs<ZKRewardNormalItemByMailResponse>(answer);
                auto entries = std::make_shared<std::vector<ZKRewardEntry>>(ZKRewardLogic::GetRewardEntryList(
                    granted ? granted->Reward.get() : nullptr, false, ZKGameConstants::Table));
                // The chain gets a raw pointer to the entries, so its callback holds the shared
                // pointer to keep the vector alive until the chain has finished with it.
                ZKPopupOpener::OpenRewardChain(entries.get(), [entries] {});
            }));
}

// The row goes at once, before the server answers, and a failed answer does not bring it back but
// only raises a notice. On success the IDs in the answer are cleared as well, which does nothing
// for rows already gone.
void ZKPopup_Mail::RemoveMail(int32_t id, std::function<void()> onSuccess)
{
    ClearItemById(id);
    AfterRowsGone(false);
    ZKRequestSender::RemoveMail(
        false, {id},
        [popup = engine::Handle<P>(this), onSuccess = std::move(onSuccess)](const ZKRequestRecordPtr& answer)
        {
            P* p = popup.Get();
            if (!p)
                return;
            const auto* removed = ZKRecordAs<ZKRemoveMailResponse>(answer);
            if (answer && answer->IsSuccess)
            {
                if (removed && removed->MailIDList)
                {
                    for (int32_t gone : *removed->MailIDList)
                        p->ClearItemById(gone);
                    p->AfterRowsGone(false);
                }
                p->UpdateNoMailMark();
                if (onSuccess)
                    onSuccess();
                return;
            }
            if (removed && removed->ErrorCode == ZKRemoveMailResponse::Error::Offline)
                ToastOffline(true);
            else
                ZKPopupOpener::ShowConfirmError();
        });
}
