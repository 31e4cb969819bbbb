/*
 * Builds and runs the lobby's fixed layer. RegisterTemplate hands Build to the template library,
 * Create instantiates the screen and keeps it in a handle, and Initialize activates it and stores
 * the tab callback. Build fills the component's handles and lists, and the later methods work
 * through those, testing each handle before use. A press goes through OnClickTab to the callback
 * and changes nothing here by itself; the buttons' look follows when SetFieldContents is called.
 * Update only drives the repeat that refreshes the new-item marks.
 */
#include "ZKUIFieldMain.h"

#include "ZKHudBuild.h"
#include "ZKLobbyServices.h"
#include "ZKLobbyTemplates.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIFieldAlbumDecoShowButton.h"
#include "ZKUITextTranslation.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"

#include <string>

namespace
{
using B = ZKHudBuild;
using T = ZKFieldContentsType;

// The kept screen, shared by the static methods. FreeInstance clears just this handle and makes no
// call to destroy the object.
engine::Handle<ZKUIFieldMain> s_instance;

// One bottom button: the tab it reports, the id of its text and the words given as fallback.
struct Tab
{
    T kind;
    uint32_t text;
    const char* fallback;
};
// The order here is the order on the bar from left to right, and the first entry is the one built
// green, as the focused tab.
constexpr Tab kTabs[] = {{T::Home, 901010, "Home"},      {T::Deco, 901011, "Decorate"},
                         {T::Costume, 901012, "Outfit"}, {T::Guitar, 901013, "Guitar"},
                         {T::Album, 901014, "Album"},    {T::Accessory, 901015, "Charm"}};

// The slide runs between these two places. Away is 150 lower, at y -728, which is more than the
// bar's own height of 128.
constexpr engine::Vector3 kBarPlace{0, -578, 0};
// Where the bar slides in from and out to: below the screen's edge.
constexpr engine::Vector3 kBarAway{0, -578 - 150, 0};
// A focused tab's button grows a little and settles back.
constexpr float kFocusSeconds = 0.3f;
constexpr float kFocusScale = 1.15f;

// Returns the mark already inactive; whoever keeps the returned object decides when it shows.
engine::Object* AddBadge(engine::Object& parent, engine::Vector3 position, int depth)
{
    engine::ui::Sprite* badge =
        B::AddSprite(parent, "Badge", B::CommonAtlas, "UI_Button_Red", {30, 30}, position, depth);
    engine::ui::Label* mark = B::AddLabel(badge->GetObject(), "Label", 22, {26, 26}, {}, depth + 1);
    mark->SetColor({1, 1, 1, 1});
    mark->SetText("!");
    badge->GetObject().SetActive(false);
    return &badge->GetObject();
}

// Over the floor right of the heroine, clear of the strips and the bar.
void AddAlbumDecoShowButton(ZKUIFieldMain& main, engine::Object& root)
{
    engine::Object* holder = B::Child(root, "AlbumDecoShowButton", {290, -420, 0});
    auto* button = holder->AddComponent<ZKUIFieldAlbumDecoShowButton>();
    engine::ui::Sprite* frame =
        B::AddSprite(*holder, "Frame", B::CommonAtlas, "UI_Frame", {100, 100}, {}, 40);
    frame->SetColor({1, 0.97f, 0.88f, 1});
    frame->SetHitTarget(true);
    // The press captures a handle, not a pointer, so once the screen is gone it finds null and
    // does nothing.
    B::AddButton(*frame,
                 [handle = engine::Handle<ZKUIFieldMain>(&main)]
                 {
                     if (ZKUIFieldMain* m = handle.Get())
                         m->OnClickTab(T::Deco);
                 });
    B::AddSprite(*holder, "Icon", B::CommonAtlas, "Icon_Star", {60, 60}, {0, 8, 0}, 42);
    engine::ui::Label* name = B::AddLabel(*holder, "Label_Name", 20, {96, 26}, {0, -34, 0}, 43);
    name->SetColor(B::TextColor);
    ZKUITextTranslation::Attach(name, 901011, "Decorate");
    button->m_GuideGroup = AddBadge(*holder, {40, 40, 0}, 44);
    engine::ui::Sprite* balloon =
        B::AddSprite(*holder, "Balloon", B::CommonAtlas, "UI_Panel", {200, 56}, {-60, 84, 0}, 46);
    engine::ui::Label* words = B::AddLabel(balloon->GetObject(), "Label", 20, {188, 46}, {}, 47);
    words->SetColor(B::TextColor);
    ZKUITextTranslation::Attach(words, 902780, "A new piece to buy!");
    // The fade from 0 to 1 is only prepared here: the tween stays disabled and the balloon
    // inactive, and both are handed to the shortcut's component.
    auto* fade = balloon->GetObject().AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->SetDuration(0.4f);
    fade->SetEnabled(false);
    button->m_twBalloonAlpha = fade;
    balloon->GetObject().SetActive(false);
    button->m_Balloon = &balloon->GetObject();
    main.m_AlbumDecoShowButton = button;
}

void Build(engine::Object& root)
{
    auto* main = root.AddComponent<ZKUIFieldMain>();
    // One container for each value below MaxCount, added in value order, because
    // GetFieldContentsParent uses the enum's number as the index.
    for (int32_t i = 0; i < static_cast<int32_t>(T::MaxCount); ++i)
        main->m_ContentsUIParentContainer.emplace_back(B::Child(root, "Contents_" + std::to_string(i)));
    engine::Object* bar = B::Child(root, "BottomBar", kBarPlace);
    main->m_BottomBar = bar;
    auto* slide = bar->AddComponent<engine::ui::TweenPosition>();
    slide->from = kBarAway;
    slide->to = kBarPlace;
    slide->SetDuration(0.25f);
    // Left disabled so that building the bar does not start a slide; PlayBottomBar plays it.
    slide->SetEnabled(false);
    main->m_BottomBarTween = slide;
    engine::ui::Sprite* back = B::AddSprite(*bar, "BG", B::CommonAtlas, "UI_Panel", {720, 128}, {}, 40);
    back->SetColor({0.98f, 0.93f, 0.80f, 1});
    back->SetHitTarget(true);
    // Six tabs share the bar's 720 units, so a step is 120: the buttons' centres run from -300 to
    // 300, and each is 108 wide with a gap of 12 to the next.
    const float step = 720.0f / static_cast<float>(std::size(kTabs));
    for (size_t i = 0; i < std::size(kTabs); ++i)
    {
        const Tab tab = kTabs[i];
        const float x = -360 + step * (static_cast<float>(i) + 0.5f);
        engine::ui::Sprite* button =
            B::AddSprite(*bar, "Button_" + std::to_string(static_cast<int32_t>(tab.kind)), B::CommonAtlas,
                         i == 0 ? "UI_Button_Green" : "UI_Button_Blue", {step - 12, 96}, {x, 0, 0}, 42);
        button->SetHitTarget(true);
        B::AddButton(*button,
                     [handle = engine::Handle<ZKUIFieldMain>(main), kind = tab.kind]
                     {
                         if (ZKUIFieldMain* m = handle.Get())
                             m->OnClickTab(kind);
                     });
        engine::ui::Label* label = B::AddLabel(button->GetObject(), "Label", 24, {step - 22, 40}, {}, 44);
        label->SetColor({1, 1, 1, 1});
        ZKUITextTranslation::Attach(label, tab.text, tab.fallback);
        auto* pop = button->GetObject().AddComponent<engine::ui::TweenScale>();
        pop->from = {1, 1, 1};
        pop->to = {kFocusScale, kFocusScale, 1};
        pop->SetDuration(kFocusSeconds);
        // The curve rises from 0 to 1 at 0.4 of the run and falls back to 0. Over 0.3 s the button
        // is largest, at 1.15, after 0.12 s and ends at its own size, so nothing has to shrink it
        // afterwards.
        pop->SetCurve(engine::ui::AnimationCurve({{0, 0, 0, 4}, {0.4f, 1, 0, 0}, {1, 0, -1.5f, 0}}));
        pop->SetEnabled(false);
        main->m_FieldMainButtonList.push_back({tab.kind, &button->GetObject(), pop});
        // The tutorial shows the Home tab as the way out of decoration mode.
        if (tab.kind == T::Home)
            ZKTutorialFocusObject::Mark(button->GetObject(), ZKUIFieldMain::HomeTabTarget);
        // Picks the member that keeps this tab's mark. Home, Deco and Album get none on the bar;
        // decoration has its badge on the shortcut instead.
        engine::Handle<engine::Object>* mark = tab.kind == T::Costume     ? &main->m_CostumeGuideGroup
                                               : tab.kind == T::Guitar    ? &main->m_GuitarGuideGroup
                                               : tab.kind == T::Accessory ? &main->m_AccessoryGuideGroup
                                                                          : nullptr;
        // Near the button's upper right corner: half its width of 108, less 10, gives x 44.
        if (mark)
            *mark = AddBadge(button->GetObject(), {(step - 12) / 2 - 10, 40, 0}, 46);
    }
    AddAlbumDecoShowButton(*main, root);
}

// Does nothing for a null object or when the state already fits, so the repeated refresh of the
// marks does not switch objects needlessly.
void SetActiveIfChanged(engine::Object* object, bool active)
{
    if (object && object->IsActiveSelf() != active)
        object->SetActive(active);
}
} // namespace

void ZKUIFieldMain::RegisterTemplate(engine::TemplateLibrary& library)
{
    // A second registration ends here and leaves the first template in place.
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIFieldMain";
    // The root starts inactive, so the screen stays off until Initialize.
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

ZKUIFieldMain* ZKUIFieldMain::Create(engine::Object* parent)
{
    // A living screen is returned as it is, and the parent passed in is then ignored.
    if (ZKUIFieldMain* kept = s_instance.Get())
        return kept;
    ZKUIFieldMain* main = ZKLobbyInstantiate<ZKUIFieldMain>(TemplatePath, parent);
    // A failed instantiation is not kept, so the next call tries again.
    if (main)
        s_instance = main;
    return main;
}

ZKUIFieldMain* ZKUIFieldMain::Get()
{
    return s_instance.Get();
}

void ZKUIFieldMain::FreeInstance()
{
    s_instance.Reset();
}

void ZKUIFieldMain::OnDestroy()
{
    // Only the kept screen may clear the handle; another instance being destroyed must not make
    // Get lose the living one.
    if (s_instance.Get() == this)
        s_instance.Reset();
}

bool ZKUIFieldMain::Initialize(TabCallback onTab)
{
    GetObject().SetActive(true);
    m_onTab = std::move(onTab);
    if (ZKUIFieldAlbumDecoShowButton* deco = m_AlbumDecoShowButton.Get())
        deco->Initialize();
    // Sets the marks at once instead of leaving them to the first turn of the repeat.
    UpdateGuideIcon();
    return true;
}

void ZKUIFieldMain::Release()
{
    // Without the callback a press is dropped. The object itself is kept, and another Initialize
    // brings it back.
    m_onTab = nullptr;
    GetObject().SetActive(false);
}

engine::Object* ZKUIFieldMain::GetFieldContentsParent(ZKFieldContentsType kind) const
{
    const auto i = static_cast<int32_t>(kind);
    // A kind outside the list, MaxCount included, gives null instead of reading past the end.
    if (i < 0 || i >= static_cast<int32_t>(m_ContentsUIParentContainer.size()))
        return nullptr;
    return m_ContentsUIParentContainer[static_cast<size_t>(i)].Get();
}

void ZKUIFieldMain::MainButton::PlayFocusTween(bool animate) const
{
    engine::ui::TweenScale* pop = Focus.Get();
    if (!pop)
        return;
    // The reset after Play makes a pop that is already under way start over from its beginning.
    pop->Play(true);
    pop->ResetToBeginning();
    // A hundred times its speed: the first step ends it.
    if (!animate)
        pop->Step(pop->GetDuration());
}

void ZKUIFieldMain::MainButton::ResetAnimTransform() const
{
    if (engine::ui::TweenScale* pop = Focus.Get())
    {
        pop->SetEnabled(false);
        // Stopping alone would leave the button at whatever size the pop had reached; sampling the
        // start puts its scale back to 1.
        pop->Sample(0);
    }
}

// Works from the new tab alone. Every button gets its colour again, so the previous one turns blue
// without being named, and a call with the same tab just pops its button once more.
void ZKUIFieldMain::SetFieldContents(ZKFieldContentsType, ZKFieldContentsType next)
{
    for (MainButton& button : m_FieldMainButtonList)
    {
        const bool focused = button.FieldContentsType == next;
        if (focused)
            button.PlayFocusTween(true);
        if (engine::Object* object = button.Object.Get())
            if (auto* sprite = object->GetComponent<engine::ui::Sprite>())
                sprite->SetSpriteName(focused ? "UI_Button_Green" : "UI_Button_Blue");
    }
    // The shortcut stands on the home's floor; the other tabs have their own screens there.
    if (ZKUIFieldAlbumDecoShowButton* deco = m_AlbumDecoShowButton.Get())
        deco->SetActive(next == T::Home);
}

void ZKUIFieldMain::InitShow(ZKFieldContentsType)
{
    // The screen outlives the visit: one that ended in a photo or a room's
    // sequence must not leave the next without its way home.
    SetActiveHomeExitBtn(true);
    m_settingShown = true;
    PlayBottomBar(true, true);
    if (ZKUIFieldAlbumDecoShowButton* deco = m_AlbumDecoShowButton.Get())
    {
        deco->SetActive(true);
        deco->UpdateUIState();
    }
}

void ZKUIFieldMain::PlayBottomButtonAnimation(bool show)
{
    PlayBottomBar(show, false);
}

void ZKUIFieldMain::PlayBottomBar(bool show, bool immediate)
{
    engine::ui::TweenPosition* slide = m_BottomBarTween.Get();
    if (!slide)
        return;
    // On the way in, pops cut short earlier are cleared first, so the bar returns with its buttons
    // at their own size.
    if (show)
        for (const MainButton& button : m_FieldMainButtonList)
            button.ResetAnimTransform();
    // One tween serves both ways: forward ends at kBarPlace, backward at kBarAway.
    slide->Play(show);
    // At once: the whole run in one step, so a later slide starts from here.
    if (immediate)
        slide->Step(1000.0f);
}

void ZKUIFieldMain::UpdateAlbumDecoGuideIcon()
{
    if (ZKUIFieldAlbumDecoShowButton* deco = m_AlbumDecoShowButton.Get())
        deco->UpdateGuideIcon();
}

void ZKUIFieldMain::UpdateGuideIcon()
{
    // With no lobby state all three marks are switched off.
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    SetActiveIfChanged(m_CostumeGuideGroup.Get(), state && state->HasNewCostume());
    SetActiveIfChanged(m_GuitarGuideGroup.Get(), state && state->HasNewGuitar());
    SetActiveIfChanged(m_AccessoryGuideGroup.Get(), state && state->HasNewAccessory());
}

void ZKUIFieldMain::OnEnable()
{
    // Every enable restarts the repeat, which runs at once.
    m_guideTimer = 0;
}

void ZKUIFieldMain::StepGuideRepeat(float deltaSeconds)
{
    // Frame times summed in floats land a hair short of the period.
    constexpr float kDue = 1e-4f;
    // The timer counts down and is due at about 0. After an enable it is 0, so a first step of
    // 0.02 gives -0.02 and refreshes at once; adding the period then leaves 0.48 to wait, which
    // keeps the rhythm from drifting.
    if ((m_guideTimer -= deltaSeconds) > kDue)
        return;
    m_guideTimer += GuideRepeatSeconds;
    // A step longer than the period would still be due: from 0, a step of 0.7 gives -0.7, and
    // adding 0.5 leaves -0.2. The wait then begins afresh, so missed refreshes are dropped, not
    // made up on the following frames.
    if (m_guideTimer <= 0)
        m_guideTimer = GuideRepeatSeconds;
    UpdateGuideIcon();
}

void ZKUIFieldMain::Update()
{
    StepGuideRepeat(static_cast<float>(GetWorld().GetClock().GetDeltaTime()));
}

void ZKUIFieldMain::OnClickTab(ZKFieldContentsType kind)
{
    if (m_onTab)
        m_onTab(kind);
}

bool ZKUIFieldMain::IsHomeExitBtnActive() const
{
    const engine::Object* bar = m_BottomBar.Get();
    // Tells only whether the bar is active. A bar that has slid out by PlayBottomBar still counts
    // as active.
    return bar && bar->IsActiveSelf();
}

void ZKUIFieldMain::SetActiveHomeExitBtn(bool shown)
{
    // A repeated call must end here. A second hide would find the shortcut already inactive and
    // store false, and the next show would then not bring it back.
    if (IsHomeExitBtnActive() == shown)
        return;
    SetActiveIfChanged(m_BottomBar.Get(), shown);
    // The decoration shortcut stands inside the album photo's frame: it
    // leaves with the bar and comes back only where it stood.
    if (ZKUIFieldAlbumDecoShowButton* deco = m_AlbumDecoShowButton.Get())
    {
        if (!shown)
        {
            m_decoShownBeforeHide = deco->GetObject().IsActiveSelf();
            deco->SetActive(false);
        }
        else if (m_decoShownBeforeHide)
        {
            m_decoShownBeforeHide = false;
            deco->SetActive(true);
        }
    }
}

void ZKUIFieldMain::HideFieldHomeExitBtn()
{
    PlayBottomBar(false, false);
    HideFieldHomeSettingBtn();
}

void ZKUIFieldMain::ShowFieldHomeExitBtn()
{
    PlayBottomBar(true, false);
    ShowFieldHomeSettingBtn();
}

void ZKUIFieldMain::OnClickSetting()
{
    // The settings open through the popup service; without one the press does nothing.
    ZKLobbyPopupCall call;
    call.Popup = ZKLobbyPopup::Setting;
    if (ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups)
        popups->Open(call);
}
