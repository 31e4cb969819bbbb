/*
 * Asks a Korean player to accept two documents before play goes on. OpenIfNeeded decides from the
 * language and the stored agreement whether to open the popup, and hands it callbacks that save
 * the answer and continue the caller's flow. Each tick box toggles its own flag, and both handlers
 * end in TryAgree, which does nothing until both flags are set. It then locks the popup, shows the
 * thanks and starts a delayed Confirm. The lock has no flag of its own: it is the visibility of
 * the transparent cover built here.
 */
#include "ZKPopup_Terms.h"

#include "ZKAppEnvironment.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupScrollList.h"
#include "ZKResourceCache.h"
#include "ZKStoredPrefs.h"
#include "ZKUITextTranslation.h"

#include "engine/Preferences.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_Terms;

// Clear of the tick box below it.
constexpr engine::Vector2 TextWindow{560, 230};
// Room between wrapped lines, so a line's low strokes keep off the next one's.
constexpr float LineSpacing = 8;

// One document: its heading, its text scrolling on a light sheet, and its
// tick box.
void AddDocument(Object& panel, const char* name, float y, uint32_t headingId, const char* heading,
                 void (P::*onTick)(), P* popup, engine::Handle<engine::ui::Label>& text,
                 engine::Handle<engine::ui::Sprite>& tick)
{
    Object* group = B::Child(panel, name, {0, y, 0});
    B::AddSprite(*group, "BG", B::CommonAtlas, "UI_Panel", {600, 330}, {0, -20, 0}, 12)
        ->SetColor({0.97f, 0.94f, 0.88f, 1});
    engine::ui::ScrollView* view = ZKPopupScrollList::MakeWindow(*group, TextWindow, {0, 0, 0});
    Object* window = &view->GetObject();
    popup->m_PanelList.emplace_back(view);
    // The whole document at its own size, from the window's top down.
    engine::ui::Label* body = PB::Caption(*window, "Label_Text", 22, TextWindow, {0, TextWindow.y / 2, 0});
    // The pivot is the label's top edge, placed at y 115, half of the window's 230. As the text
    // makes the label higher it grows downwards, and the first line stays at the window's top.
    body->SetPivot(engine::ui::Pivot::Top);
    body->SetAlignment(engine::TextAlign::Left);
    body->SetOverflow(engine::ui::Label::Overflow::ResizeHeight);
    body->SetSpacing(0, LineSpacing);
    // The text covers the window, so it has to take the touches itself and pass drags on to the
    // scroll view.
    body->SetHitTarget(true);
    body->GetObject().AddComponent<engine::ui::DragScrollView>()->SetScrollView(view);
    text = body;
    // With a height of 64 around y -160 the box reaches up to -128, while the text window ends at
    // -115, so the two do not overlap.
    engine::ui::Sprite* box = B::AddSprite(*group, "Button_Tick", B::CommonAtlas, "UI_Button_Grey", {500, 64},
                                           {0, -160, 0}, 20);
    box->SetHitTarget(true);
    B::AddButton(*box, PB::On(popup, onTick));
    B::AddSprite(box->GetObject(), "Sprite_Box", B::CommonAtlas, "UI_Panel", {50, 50}, {-210, 0, 0}, 24);
    // The check lies one depth above the empty box at the same spot. Switching it off uncovers the
    // box, which is how UpdateCheckMarks shows an unticked state.
    tick = B::AddSprite(box->GetObject(), "Sprite_Check", B::CommonAtlas, "UI_Button_Green", {46, 46},
                        {-210, 0, 0}, 25);
    engine::ui::Label* caption = B::AddLabel(box->GetObject(), "Label", 28, {400, 50}, {25, 0, 0}, 30);
    caption->SetColor({1, 1, 1, 1});
    ZKUITextTranslation::Attach(caption, headingId, heading);
}

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {660, 940});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 42, {560, 60}, {0, 420, 0}), P::Texts::Title,
                                "Terms");
    AddDocument(panel, "Group_Terms", 230, P::Texts::Terms, "I agree to the terms of service",
                &P::OnClickTerms, popup, popup->m_TermsLabel, popup->m_TermsCheckSprite);
    AddDocument(panel, "Group_InfoCollect", -170, P::Texts::InfoCollect, "I agree to the collection of my data",
                &P::OnClickPersonalInfoCollect, popup, popup->m_InfoCollectLabel, popup->m_InfoCollectCheckSprite);
    Object* notice = B::Child(panel, "Group_AutoHide", {0, -420, 0}, false);
    ZKUITextTranslation::Attach(PB::Caption(*notice, "Label_Agreed", 30, {560, 50}, {}), P::Texts::Agreed,
                                "Thank you! The game starts in a moment.");
    popup->m_TermsAutoHideGroup = notice;
    // Over everything once both are ticked: nothing changes any more.
    Object* locker = B::Child(root, "Group_Locker", {}, false);
    // Invisible through its alpha of 0, yet still a hit target. At depth 60 it lies above the tick
    // boxes and takes the taps meant for them.
    engine::ui::Sprite* cover = B::AddSprite(*locker, "Cover", "", "", {720, 2000}, {}, 60);
    cover->SetColor({0, 0, 0, 0});
    cover->SetHitTarget(true);
    popup->m_LockerGroup = locker;
}
} // namespace

void ZKPopup_Terms::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_Terms";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// The prefs are captured by reference and used again when the popup is confirmed, so they must
// outlive it.
bool ZKPopup_Terms::OpenIfNeeded(engine::Preferences& prefs, std::function<void()> answered)
{
    if (ZKAppEnvironment::GetLanguage() != ZKLanguage::KOR)
        return false;
    ZKStoredPrefs stored(prefs);
    ZKTermsLocalData terms;
    terms.Load(stored);
    if (terms.IsAgreed)
        return false;
    auto args = std::make_shared<ZKPopup_TermsArgs>();
    // Shared because both callbacks need the one function that was moved in. An empty function is
    // allowed, as each callback tests it before the call.
    auto done = std::make_shared<std::function<void()>>(std::move(answered));
    // The first callback saves the agreement before it runs the caller's function, which can
    // therefore rely on it being stored. The second saves nothing, so the next OpenIfNeeded finds
    // no agreement and asks again.
    args->SetCallbacks(
        [&prefs, done](ZKPopupArgs&)
        {
            ZKStoredPrefs keep(prefs);
            ZKTermsLocalData agreed;
            agreed.IsAgreed = true;
            agreed.Save(keep);
            if (*done)
                (*done)();
        },
        [done](ZKPopupArgs&)
        {
            if (*done)
                (*done)();
        });
    return ZKPopupOpener::OpenPopup(args);
}

std::string ZKPopup_Terms::LoadText(std::string_view resource)
{
    const std::shared_ptr<ZKTextAsset> text =
        ZKResourceLoaderRegistry::Load<ZKTextAsset>("Terms/KOR/" + std::string(resource));
    return text ? text->text : std::string("empty");
}

bool ZKPopup_Terms::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopup_TermsArgs*>(&args) != nullptr;
}

bool ZKPopup_Terms::OnShow(ZKPopupArgs&)
{
    // Hiding the cover is also what unlocks the handlers, since IsLocked reads its visibility.
    PB::SetShown(m_LockerGroup, false);
    PB::SetText(m_TermsLabel, LoadText(TermsResource));
    PB::SetText(m_InfoCollectLabel, LoadText(InfoCollectResource));
    // Comes after both texts are set, so the views return to their start with the new content in
    // place.
    UpdateUIState();
    PB::SetShown(m_TermsAutoHideGroup, false);
    return true;
}

bool ZKPopup_Terms::IsLocked() const
{
    return PB::IsShown(m_LockerGroup);
}

void ZKPopup_Terms::OnClickTerms()
{
    if (IsLocked())
        return;
    // A second tap takes the tick back, which is possible until the other box is ticked as well.
    m_termsAgreed = !m_termsAgreed;
    UpdateCheckMarks();
    TryAgree();
}

void ZKPopup_Terms::OnClickPersonalInfoCollect()
{
    if (IsLocked())
        return;
    m_infoCollectAgreed = !m_infoCollectAgreed;
    UpdateCheckMarks();
    TryAgree();
}

void ZKPopup_Terms::UpdateUIState()
{
    UpdateCheckMarks();
    for (const auto& handle : m_PanelList)
        if (engine::ui::ScrollView* view = handle.Get())
            view->ResetPosition();
}

void ZKPopup_Terms::UpdateCheckMarks()
{
    if (engine::ui::Sprite* tick = m_TermsCheckSprite.Get())
        tick->GetObject().SetActive(m_termsAgreed);
    if (engine::ui::Sprite* tick = m_InfoCollectCheckSprite.Get())
        tick->GetObject().SetActive(m_infoCollectAgreed);
}

void ZKPopup_Terms::TryAgree()
{
    if (!m_termsAgreed || !m_infoCollectAgreed)
        return;
    // Locked before the wait begins, so neither tick can be withdrawn while the thanks are on
    // screen.
    PB::SetShown(m_LockerGroup, true);
    // Switched off first so that the next line activates the group afresh even if it was already
    // showing.
    PB::SetShown(m_TermsAutoHideGroup, false);
    PB::SetShown(m_TermsAutoHideGroup, true);
    StartRoutine(CloseAfterDelay(CloseDelaySeconds));
}

engine::Routine ZKPopup_Terms::CloseAfterDelay(float seconds)
{
    // With CloseDelaySeconds at 3.0 the wait is 3.1 seconds, followed by the rest of that frame.
    // Confirm then triggers the saving set up in OpenIfNeeded.
    co_await engine::Seconds{static_cast<double>(seconds) + 0.1};
    co_await engine::EndOfFrame{};
    Confirm();
}
