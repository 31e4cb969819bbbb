#include "ZKPopup_StaminaShort.h"

#include "ZKGameConstants.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupText.h"
#include "ZKRequestSender.h"
#include "ZKShopRecords.h"
#include "ZKUINumberText.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using P = ZKPopup_StaminaShort;

void Build(engine::Object& root)
{
    auto* popup = root.AddComponent<P>();
    engine::Object& panel = PB::Panel(root, {600, 700});
    PB::B::AddSprite(panel, "Sprite_Heart", PB::B::CommonAtlas, "Icon_Heart", {120, 120}, {0, 250, 0}, 21);
    PB::Caption(panel, "Label_Title", 48, {540, 64}, {0, 150, 0}, ZKPopupText::Get(P::Texts::Title, "Out of hearts"));
    PB::Caption(panel, "Label_Body", 30, {540, 60}, {0, 85, 0},
                ZKPopupText::Get(P::Texts::Body, "Get hearts to play on."));
    engine::Object* buy = PB::TextButton(panel, "Button_Refill", "UI_Button_Green", {0, -10, 0},
                                         ZKPopupText::Get(P::Texts::Refill, "Refill hearts"),
                                         PB::On(popup, &P::OnClickSteminaBuyBtn), {420, 90});
    // The caption moves left to make room for the price.
    if (engine::Object* caption = buy->FindChild("Label"))
    {
        caption->GetTransform().SetLocalPosition({-60, 0, 0});
        if (auto* label = caption->GetComponent<engine::ui::Label>())
            label->SetWidth(280);
    }
    PB::B::AddSprite(*buy, "Sprite_Gold", PB::B::CommonAtlas, "t_Coin", {44, 44}, {110, 0, 0}, 32);
    engine::ui::Label* price = PB::B::AddLabel(*buy, "Label_Price", 30, {90, 44}, {170, 0, 0}, 33);
    price->SetColor({1, 1, 1, 1});
    popup->m_SteminaBuyGoldLabel = price;
    engine::Object* off = PB::B::Child(*buy, "Group_Disabled", {}, false);
    PB::B::AddSprite(*off, "Sprite_Dim", "", "", {420, 90}, {}, 34)->SetColor({0.3f, 0.3f, 0.3f, 0.6f});
    popup->m_SteminaBuyBtnDisabled = off;
    PB::TextButton(panel, "Button_Ads", "UI_Button_Blue", {0, -115, 0}, ZKPopupText::Get(P::Texts::Advert, "Watch an ad"),
                   PB::On(popup, &P::OnClickStaminaAdsBtn), {420, 90});
    PB::TextButton(panel, "Button_Infinite00", "UI_Button_Blue", {0, -220, 0},
                   ZKPopupText::Get(P::Texts::Unlimited, "Unlimited hearts"), PB::On(popup, &P::OnClickInfiniteHeart00),
                   {420, 90});
    PB::TextButton(panel, "Button_Close", "UI_Button_Red", {250, 310, 0}, "X", PB::On(popup, &P::OnClick_Close),
                   {80, 80});
}
} // namespace

void ZKPopup_StaminaShort::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_StaminaShort";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_StaminaShort::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_StaminaShortArgs*>(&args) != nullptr;
}

bool ZKPopup_StaminaShort::OnInitialize()
{
    const auto& cost = ZKPopupServices::Get().HeartRefillCost;
    PB::SetText(m_SteminaBuyGoldLabel, ZKUINumberText::Grouped(cost ? cost() : 0));
    return true;
}

bool ZKPopup_StaminaShort::OnShow(ZKPopupArgs&)
{
    const auto& hearts = ZKPopupServices::Get().Hearts;
    // Read once: the button keeps its state for the whole visit.
    m_refillEnabled = (hearts ? hearts() : 0) < 1;
    PB::SetShown(m_SteminaBuyBtnDisabled, !m_refillEnabled);
    return true;
}

void ZKPopup_StaminaShort::OnClickSteminaBuyBtn()
{
    if (!m_refillEnabled)
        return;
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(Texts::RefillQuestionTitle, "Refill hearts"),
        ZKPopupText::Get(Texts::BuyQuestion, "Buy it?"), ZKCommonPopupButtonType::YesNo,
        [popup = engine::Handle<P>(this)](ZKPopupArgs&)
        {
            if (P* p = popup.Get())
                p->BuyHeartNow();
        },
        nullptr);
}

void ZKPopup_StaminaShort::BuyHeartNow()
{
    const auto& cost = ZKPopupServices::Get().HeartRefillCost;
    if (!ZKPopupOpener::HasGoldOrOpenShop(cost ? cost() : 0))
        return;
    ZKRequestSender::BuyHeart(
        [popup = engine::Handle<P>(this)](const ZKRequestRecordPtr& answer)
        {
            P* p = popup.Get();
            if (!p)
                return;
            const auto* response = dynamic_cast<const ZKBuyHeartResponse*>(answer.get());
            if (!answer || !answer->IsSuccess || !response)
            {
                ZKPopupOpener::ShowConfirmError();
                return;
            }
            ZKRewardEntry entry;
            entry.ItemUID = ZKGameConstants::Table.StaminaItemUID;
            entry.Count = response->HeartAdded;
            entry.IsBuy = true;
            ZKPopupOpener::OpenRewardResult(&entry,
                                            [popup]
                                            {
                                                if (P* q = popup.Get(); q && q->IsShow())
                                                    q->Close();
                                            });
        });
}

void ZKPopup_StaminaShort::OnClickStaminaAdsBtn()
{
    ShowHeartAdvertNotBuilt();
}

void ZKPopup_StaminaShort::OnClickInfiniteHeart00()
{
    BuyUnlimitedHeartsNotBuilt();
}

void ZKPopup_StaminaShort::ShowHeartAdvertNotBuilt()
{
    engine::Log::Info("the heart advert is not built yet");
}

void ZKPopup_StaminaShort::BuyUnlimitedHeartsNotBuilt()
{
    engine::Log::Info("the unlimited-heart offer is not built yet");
}
