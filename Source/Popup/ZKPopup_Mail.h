#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupScrollList.h"
#include "ZKRequestRecord.h"
#include "ZKUIBase.h"
#include "ZKUserMailBox.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_MailArgs final : public ZKPopupArgs
{
public:
    ZKPopup_MailArgs() : ZKPopupArgs(ZKPopupType::Mail) {}
};

// One mail of the list: its sender, what it gives and how long it is kept.
class ZKUIMailItem final : public ZKUIBase
{
public:
    using ReceiveCallback = std::function<void(engine::Vector3 position, float scale, const ZKUserMailItem& mail)>;
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/Mail/UIMailItem";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUIMailItem* Create(engine::Object& parent);
    // The sender's picture and the description's text of a mail kind; none
    // past the known kinds.
    static const char* SenderSprite(ZKMailType type);
    static uint32_t DescriptionText(ZKMailType type);
    // What the row shows as the time left: hours, minutes and seconds below a
    // day, else the days, their unit, a blank and the rest. Nothing below 0.
    static std::string FormatTimeLeft(int64_t seconds);

    void Initialize(const ZKUserMailItem& mail, ReceiveCallback callback);
    void ClearData();
    void OnClickItem();
    bool IsTimeOver() const;
    int64_t LimitTimeSec() const;
    void UpdateTimeLeft();
    int32_t ID() const { return m_id; }
    const ZKUserMailItem* GetMail() const { return m_bound ? &m_mail : nullptr; }

    engine::Handle<engine::ui::Label> LB_Desc;
    engine::Handle<engine::ui::Label> LB_TimeLeft;
    engine::Handle<engine::ui::Sprite> m_IconSprite;
    engine::Handle<engine::ui::Label> m_IconCount;
    engine::Handle<engine::ui::Sprite> m_SenderSprite;

protected:
    bool OnInit() override { return true; }
    void OnEnable() override;

private:
    ZKUserMailItem m_mail;
    bool m_bound = false;
    int32_t m_id = -1;
    ReceiveCallback m_callback;
};

// The player's mails, earliest expiry first: tapping a row takes its reward,
// and a mail whose time is over leaves the list and the save by itself.
class ZKPopup_Mail final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Mail";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // At or below this many rows, a row that goes scrolls the list back to the top.
    static constexpr int ResetScrollRowCount = 5;
    static constexpr double SweepSeconds = 0.5;
    struct Texts
    {
        static constexpr uint32_t Title = 901700;
        static constexpr uint32_t NoMail = 901701;
        static constexpr uint32_t Close = 901702;
        static constexpr uint32_t NormalReward = 901703;
        static constexpr uint32_t CollectReward = 901704;
        static constexpr uint32_t SummerEventReward = 901705;
        static constexpr uint32_t PremiumTicketReward = 901706;
        static constexpr uint32_t DayUnit = 901707;
        static constexpr uint32_t RefusedTitle = 510722;
        static constexpr uint32_t HeartsOverMax = 901710;
        static constexpr uint32_t InfiniteHeartRunning = 901711;
    };
    // The lobby's and the settings' entry; false when nothing opened.
    static bool Open(std::function<void()> onClosed = nullptr);

    void OnClickClose() { Close(); }
    void OnItemReceive(const ZKUserMailItem& mail);
    int GetVisibleItemCount() const;
    const std::vector<engine::Handle<ZKUIMailItem>>& GetItems() const { return m_items; }
    const ZKPopupScrollList& GetList() const { return m_list; }
    void UpdateMail();
    void RefreshMailList();

    engine::Handle<engine::Object> m_noMail;
    ZKPopupScrollList m_list;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }
    void OnDisable() override;
    void Update() override;

private:
    void StartUpdateMailInvoke();
    void StopUpdateMailInvoke();
    void OnMailListResponse(const ZKRequestRecordPtr& answer);
    void RemoveExpiredMails(bool resetScroll);
    void UpdateNoMailMark();
    ZKUIMailItem* GetFreeItem();
    bool ClearItemById(int32_t id);
    void HideAllItems();
    void AfterRowsGone(bool resetScroll);
    void RemoveMail(int32_t id, std::function<void()> onSuccess);

    std::vector<engine::Handle<ZKUIMailItem>> m_items;
    std::vector<const ZKUserMailItem*> m_scratch;
    // Rows before this index are bound; the list fills from the front after
    // every hide, so the next free row is found without a walk.
    size_t m_firstFree = 0;
    engine::RoutineId m_sweep{};
};
