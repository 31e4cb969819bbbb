/*
 * Builds three overlay windows on demand and runs them: a timed advert, a buy-or-cancel sheet and
 * a toast. Each Get goes through FindOrMake, which reuses the named child of the host or builds it
 * and leaves it hidden. The root's active flag is the only record of a window being open. The
 * advert and the toast count down in Update, while the sheet waits for a button. Callbacks are
 * moved out and the window is hidden before they run, so a callback may open the same window
 * again.
 */
#include "ZKPlatformWindows.h"

#include "ZKHudBuild.h"
#include "ZKInputLocker.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIRoot.h"
#include "ZKUITextTranslation.h"
#include "ZKTextFormat.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <cmath>

namespace
{
using B = ZKHudBuild;
using engine::Object;

// The phone's windows stand over the input lock, as the phone's own do over
// a game: on the locker's layer, or on the UI root where there is no locker.
Object* Host()
{
    ZKUIRoot* ui = ZKUIRoot::Instance();
    if (!ui)
        return nullptr;
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        return &locker->GetObject();
    return &ui->GetObject();
}

// A layer of its own, hidden until used.
Object* MakeLayer(const char* name, int depth)
{
    // The layer becomes a child of the host and is created in the host's world; without a UI root
    // there is no host and the result is null.
    Object* host = Host();
    if (!host)
        return nullptr;
    Object* root = host->GetWorld().CreateObject(name, host);
    root->AddComponent<engine::ui::Panel>()->SetDepth(depth);
    return root;
}

// The dim takes every touch, so nothing under the window hears one.
void AddDim(Object& parent, float alpha)
{
    engine::ui::Sprite* dim = B::AddSprite(parent, "Dim", "", "", {720, 2000}, {}, 0);
    dim->SetColor({0, 0, 0, alpha});
    dim->SetHitTarget(true);
}

// The name under the current host is the key, so the names must differ between window types. A
// child of that name without a T does not count, and a new layer is made. Null means there is no
// UI root yet; a later call tries again.
template <class T> T* FindOrMake(const char* name, int depth, void (*build)(Object&, T&))
{
    Object* host = Host();
    if (!host)
        return nullptr;
    if (Object* found = host->FindChild(name))
        if (T* existing = found->GetComponent<T>())
            return existing;
    Object* root = MakeLayer(name, depth);
    if (!root)
        return nullptr;
    T* window = root->AddComponent<T>();
    window->m_Root = root;
    build(*root, *window);
    // Hidden only after the build, and before anyone gets the pointer: IsOpen and IsShown read
    // this flag, so a window left active would refuse its first Open.
    root->SetActive(false);
    return window;
}

// Captures a handle instead of a pointer, so a press that arrives after the window is gone does
// nothing.
std::function<void()> Call(engine::Handle<ZKHouseAdvertWindow> window, void (ZKHouseAdvertWindow::*f)())
{
    return [window, f]
    {
        if (ZKHouseAdvertWindow* w = window.Get())
            (w->*f)();
    };
}

void BuildAdvert(Object& root, ZKHouseAdvertWindow& window)
{
    AddDim(root, 0.92f);
    Object* card = B::Child(root, "Card", {0, 20, 0});
    B::AddSprite(*card, "BG", B::CommonAtlas, "new_popup_BG_01", {640, 1000}, {}, 10)->SetHitTarget(true);
    engine::ui::Label* sponsor = B::AddLabel(*card, "Label_Sponsor", 26, {560, 40}, {0, 450, 0}, 20);
    ZKUITextTranslation::Attach(sponsor, 900731, "Advert");
    B::AddLabel(*card, "Label_Title", 60, {560, 80}, {0, 370, 0}, 20)->SetText("ZK Match");
    B::AddSprite(*card, "Picture", B::CommonAtlas, "hud_character_smile", {380, 380}, {0, 110, 0}, 20)
        ->SetType(engine::ui::Sprite::Type::Simple);
    engine::ui::Label* line = B::AddLabel(*card, "Label_Line", 38, {560, 130}, {0, -170, 0}, 20);
    line->SetText(ZKPlatformText(900732, "New stages every week.") + "\n" +
                  ZKPlatformText(900738, "Play with a friend in PvP!"));
    engine::ui::Label* countdown = B::AddLabel(*card, "Label_Countdown", 34, {560, 60}, {0, -330, 0}, 20);
    // Update rewrites this label through the handle; no text is set here because Open runs Update
    // before it returns.
    window.m_CountdownLabel = countdown;
    engine::ui::Sprite* close =
        B::AddSprite(*card, "Button_Close", B::CommonAtlas, "Icon_Close", {88, 88}, {260, 440, 0}, 30);
    close->SetType(engine::ui::Sprite::Type::Simple);
    close->SetHitTarget(true);
    B::AddButton(*close, Call(&window, &ZKHouseAdvertWindow::OnClickClose));
}

void BuildConfirm(Object& root, ZKPurchaseConfirmWindow& window)
{
    AddDim(root, 0.6f);
    Object* sheet = B::Child(root, "Sheet", {0, -330, 0});
    B::AddSprite(*sheet, "BG", B::CommonAtlas, "UI_Panel", {680, 520}, {}, 10)->SetHitTarget(true);
    ZKUITextTranslation::Attach(B::AddLabel(*sheet, "Label_Store", 30, {600, 44}, {0, 210, 0}, 20), 900734,
                                "Test store");
    engine::ui::Label* title = B::AddLabel(*sheet, "Label_Title", 44, {600, 70}, {0, 130, 0}, 20);
    window.m_TitleLabel = title;
    engine::ui::Label* price = B::AddLabel(*sheet, "Label_Price", 40, {600, 60}, {0, 50, 0}, 20);
    window.m_PriceLabel = price;
    ZKUITextTranslation::Attach(B::AddLabel(*sheet, "Label_Note", 26, {600, 44}, {0, -20, 0}, 20), 900735,
                                "No money is charged.");
    // Both button callbacks share this handle and look the window up again at the press.
    const engine::Handle<ZKPurchaseConfirmWindow> h(&window);
    // Ties the caption inside a button to a text id, with the English word as the fallback. A
    // missing button or a missing "Label" child is skipped.
    const auto words = [](engine::ui::Sprite* button, uint32_t textId, std::string fallback)
    {
        if (Object* label = button ? button->GetObject().FindChild("Label") : nullptr)
            ZKUITextTranslation::Attach(label->GetComponent<engine::ui::Label>(), textId, std::move(fallback));
    };
    words(B::AddTextButton(*sheet, "Button_Buy", "UI_Button_Green", {240, 96}, {-150, -150, 0}, "Buy", 36,
                           [h]
                           {
                               if (ZKPurchaseConfirmWindow* w = h.Get())
                                   w->OnClickBuy();
                           }),
          900736, "Buy");
    words(B::AddTextButton(*sheet, "Button_Cancel", "UI_Button_Red", {240, 96}, {150, -150, 0}, "Cancel", 36,
                           [h]
                           {
                               if (ZKPurchaseConfirmWindow* w = h.Get())
                                   w->OnClickCancel();
                           }),
          900737, "Cancel");
}

void BuildToast(Object& root, ZKPlatformToast& toast)
{
    Object* box = B::Child(root, "Box", {0, -420, 0});
    B::AddSprite(*box, "BG", "", "", {660, 120}, {}, 10)->SetColor({0, 0, 0, 0.9f});
    engine::ui::Label* label = B::AddLabel(*box, "Label", 30, {630, 110}, {}, 20);
    label->SetColor({1, 1, 1, 1});
    toast.m_Label = label;
}

float FrameSeconds(const engine::Component& c)
{
    // Unscaled: a paused game still lets the advert run out.
    const float dt = c.GetObject().GetWorld().GetClock().GetUnscaledDeltaTime();
    // A negative or non-finite step counts as zero. A NaN would otherwise stick in the remaining
    // time, where "<= 0" is never true, and the advert or toast would never end.
    return std::isfinite(dt) && dt > 0 ? dt : 0.0f;
}
} // namespace

// An empty result, or one that starts with the table's own empty marker, counts as missing and
// gives the fallback.
std::string ZKPlatformText(uint32_t id, const std::string& fallback)
{
    std::string text = ZKTextLookup::GetText(id);
    if (text.empty() || text.starts_with(ZKTextTableStore::EmptyText()))
        return fallback;
    return text;
}

// ---- The house advert ----

ZKHouseAdvertWindow* ZKHouseAdvertWindow::Get()
{
    return FindOrMake<ZKHouseAdvertWindow>("HouseAdvert", PanelDepth, &BuildAdvert);
}

// Returns false without touching the callbacks when an advert is already running, so the first
// caller still gets its answer. On true the window owns both callbacks until Finish or Close.
bool ZKHouseAdvertWindow::Open(float seconds, std::function<void()> onRewarded, std::function<void()> onClosed)
{
    Object* root = m_Root.Get();
    if (!root || IsOpen())
        return false;
    m_remaining = seconds;
    m_onRewarded = std::move(onRewarded);
    m_onClosed = std::move(onClosed);
    root->SetActive(true);
    // Fills the countdown at once, so the label does not show the previous run's text. It also
    // takes off the current frame's time; if nothing remains after that, both callbacks run before
    // Open returns.
    Update();
    return true;
}

bool ZKHouseAdvertWindow::IsOpen() const
{
    const Object* root = m_Root.Get();
    return root && root->IsActiveSelf();
}

// Drops both callbacks without calling them: whoever closes the advert this way hears nothing
// back. The player's close button goes through Finish instead.
void ZKHouseAdvertWindow::Close()
{
    m_onRewarded = nullptr;
    m_onClosed = nullptr;
    if (Object* root = m_Root.Get())
        root->SetActive(false);
}

void ZKHouseAdvertWindow::OnClickClose()
{
    if (IsOpen())
        Finish(false);
}

// The single end of an advert that reports back. The reward callback runs only when the time ran
// out, the closed callback in both cases, and the reward comes first so that it is already granted
// when the closing is reported.
void ZKHouseAdvertWindow::Finish(bool rewarded)
{
    // The callbacks must leave the members before Close, which clears them. As locals they also
    // survive a callback that opens the next advert and fills the members anew.
    std::function<void()> reward = std::move(m_onRewarded);
    std::function<void()> closed = std::move(m_onClosed);
    Close();
    if (rewarded && reward)
        reward();
    if (closed)
        closed();
}

void ZKHouseAdvertWindow::Update()
{
    if (!IsOpen())
        return;
    m_remaining -= FrameSeconds(*this);
    // Returns straight after Finish, because its callbacks may have reopened the window and the
    // label would then belong to the new run.
    if (m_remaining <= 0)
        return Finish(true);
    // Rounded up, so the last second reads 1 and never 0: 4.2 seconds left shows 5, and 0.3 shows
    // 1.
    if (engine::ui::Label* label = m_CountdownLabel.Get())
        label->SetText(ZKTextFormat::Format(ZKPlatformText(900733, "Reward in {0} s"),
                                            static_cast<int>(std::ceil(m_remaining))));
}

// ---- The purchase sheet ----

ZKPurchaseConfirmWindow* ZKPurchaseConfirmWindow::Get()
{
    return FindOrMake<ZKPurchaseConfirmWindow>("PurchaseConfirm", PanelDepth, &BuildConfirm);
}

// Only one question can be open. A second call returns false and leaves the title, the price and
// the waiting answer of the first as they are.
bool ZKPurchaseConfirmWindow::Open(const std::string& title, const std::string& price,
                                   std::function<void(bool buy)> answer)
{
    Object* root = m_Root.Get();
    if (!root || IsOpen())
        return false;
    if (engine::ui::Label* l = m_TitleLabel.Get())
        l->SetText(title);
    if (engine::ui::Label* l = m_PriceLabel.Get())
        l->SetText(price);
    m_answer = std::move(answer);
    root->SetActive(true);
    return true;
}

bool ZKPurchaseConfirmWindow::IsOpen() const
{
    const Object* root = m_Root.Get();
    return root && root->IsActiveSelf();
}

// Both buttons end here. The open check makes a second press do nothing, so an answer is given at
// most once for each Open.
void ZKPurchaseConfirmWindow::Answer(bool buy)
{
    if (!IsOpen())
        return;
    // Taken out and cleared before the sheet hides and the call is made, so an answer that opens
    // the sheet again does not lose its new callback.
    std::function<void(bool)> answer = std::move(m_answer);
    m_answer = nullptr;
    if (Object* root = m_Root.Get())
        root->SetActive(false);
    if (answer)
        answer(buy);
}

// ---- Toasts ----

ZKPlatformToast* ZKPlatformToast::Get()
{
    // At 100 above the purchase sheet, 1700, a toast stays readable while the sheet or the advert
    // is open.
    return FindOrMake<ZKPlatformToast>("PlatformToast", ZKPurchaseConfirmWindow::PanelDepth + 100, &BuildToast);
}

// There is one toast and no queue: a new text replaces the one on screen and restarts the full two
// seconds. Without a UI root the text is dropped.
void ZKPlatformToast::Show(const std::string& text)
{
    ZKPlatformToast* toast = Get();
    if (!toast)
        return;
    toast->m_text = text;
    toast->m_remaining = Seconds;
    if (engine::ui::Label* l = toast->m_Label.Get())
        l->SetText(text);
    if (Object* root = toast->m_Root.Get())
        root->SetActive(true);
}

bool ZKPlatformToast::IsShown() const
{
    const Object* root = m_Root.Get();
    return root && root->IsActiveSelf();
}

void ZKPlatformToast::Update()
{
    if (!IsShown())
        return;
    m_remaining -= FrameSeconds(*this);
    if (m_remaining <= 0)
        if (Object* root = m_Root.Get())
            root->SetActive(false);
}
