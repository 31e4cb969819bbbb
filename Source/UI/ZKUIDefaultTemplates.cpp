/*
 * Builds the UI's objects piece by piece in code. Register pairs each template path with a bare
 * root node and a Build function; that function receives the root object, adds children and
 * components to it, and stores them in the fields of the main component. The small Add helpers
 * make the recurring parts, such as labels, buttons, pills and slides, and return the piece the
 * caller has to wire up. Depths are chosen across the builders, so the input locker, the error box
 * and the goods bar stack correctly against the layers of the UI root.
 */
#include "ZKUIDefaultTemplates.h"

#include "UIPlayTweenEx.h"
#include "ZKInputLocker.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGlobalTextureLight.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIGoodsInfoItemObject.h"
#include "ZKUILetterBox.h"
#include "ZKUIRoot.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"

#include <string>

namespace
{
using engine::Object;

// Creates the object in the parent's own world and directly under it. With `active` false it
// starts switched off, as the UI root's cache parent does.
Object* Child(Object& parent, std::string name, bool active = true)
{
    Object* o = parent.GetWorld().CreateObject(std::move(name), &parent);
    o->SetActive(active);
    return o;
}

// A full-screen blocker that takes every touch.
engine::ui::Sprite* Blocker(Object& object, engine::Color color)
{
    auto* sprite = object.AddComponent<engine::ui::Sprite>();
    // The viewport corners set in BuildUIRoot span 720 by 1280, so a centred blocker of this
    // height reaches 360 units past the top and the bottom and still covers a taller screen.
    sprite->SetDimensions(720, 2000);
    sprite->SetColor(color);
    sprite->SetHitTarget(true);
    return sprite;
}

engine::ui::Label* AddLabel(Object& parent, std::string name, int size, engine::Vector3 position)
{
    Object* o = Child(parent, std::move(name));
    o->GetTransform().SetLocalPosition(position);
    auto* label = o->AddComponent<engine::ui::Label>();
    label->SetFontSize(size);
    // The box is three times the font size high, so size 32 gives 96 and leaves room for wrapped
    // text. Callers that need a tighter box set the dimensions again afterwards.
    label->SetDimensions(560, static_cast<float>(size) * 3);
    label->SetAlignment(engine::TextAlign::Center);
    return label;
}

Object* AddButton(Object& parent, std::string name, engine::Vector3 position, std::function<void()> onClick)
{
    Object* o = Child(parent, std::move(name));
    o->GetTransform().SetLocalPosition(position);
    auto* sprite = o->AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas("Atlas/CommonUIAtlas");
    sprite->SetSpriteName("btn_common");
    sprite->SetDimensions(220, 80);
    // The sprite is the touch area of the button that goes on the same object.
    sprite->SetHitTarget(true);
    o->AddComponent<engine::ui::Button>()->AddOnClick(std::move(onClick));
    return o;
}

// A button that says what it does.
Object* AddButton(Object& parent, std::string name, engine::Vector3 position, std::string text,
                  std::function<void()> onClick)
{
    Object* o = AddButton(parent, std::move(name), position, std::move(onClick));
    // AddBoxButton finds this label by its name, so the two names must stay the same.
    engine::ui::Label* label = AddLabel(*o, "Label_Text", 30, {0, 0, 0});
    label->SetDimensions(200, 60);
    label->SetText(std::move(text));
    return o;
}

void BuildInputLocker(Object& root)
{
    // Above the UI root's layers, which end at 70, and below the error box at 2000, so an error
    // can still be answered while input is locked.
    root.AddComponent<engine::ui::Panel>()->SetDepth(1000);
    auto* camera = root.AddComponent<engine::ui::UICamera>();
    auto* locker = root.AddComponent<ZKInputLocker>();
    locker->m_Camera = camera;
    locker->m_UIRoot = &root;
    Object* bg = Child(root, "BG");
    locker->m_BGGroup = bg;
    Object* net = Child(root, "NetLocker");
    // Half-transparent black: the screen is dimmed while a net request is waited for.
    Blocker(*net, {0, 0, 0, 0.5f});
    locker->m_NetLockerUIRoot = net;
    engine::ui::Label* waiting = AddLabel(*net, "Label_Wait", 32, {0, -120, 0});
    locker->m_TextTranslationList.emplace_back(waiting->GetObject().AddComponent<ZKUITextTranslation>());
    Object* direct = Child(root, "DirectLocker");
    // Alpha 0 makes this blocker invisible, but it is still a hit target and so takes touches
    // without any change on screen.
    Blocker(*direct, {0, 0, 0, 0});
    locker->m_DirectLockerUIRoot = direct;
    Object* ads = Child(root, "AdsBG");
    // Opaque, so nothing of the game shows behind it.
    Blocker(*ads, {0, 0, 0, 1});
    locker->m_AdsBGGroup = ads;
    // The click callback holds a handle instead of the raw pointer, so it does nothing if the
    // locker is gone by the time it runs.
    engine::Handle<ZKInputLocker> handle(locker);
    // The button hangs on the root and not under NetLocker, so it can be shown or hidden apart
    // from the net blocker.
    locker->m_CancelInputGroup = AddButton(root, "Button_Cancel", {0, -400, 0}, "Cancel",
                                           [handle]
                                           {
                                               if (ZKInputLocker* l = handle.Get())
                                                   l->OnClickCancelNet();
                                           });
}

// The box's own words: dark, as they stand on the light panel.
engine::ui::Label* AddBoxLabel(Object& parent, std::string name, int size, engine::Vector3 position)
{
    engine::ui::Label* label = AddLabel(parent, std::move(name), size, position);
    label->SetColor({0.30f, 0.20f, 0.13f, 1});
    // One above the box's panel, which is at depth 1; at the same depth the words could end up
    // behind it.
    label->SetDepth(2);
    return label;
}

Object* AddBoxButton(Object& parent, std::string name, engine::Vector3 position, std::string text,
                     std::function<void()> onClick)
{
    // Takes the common button and lifts its parts over the panel: the sprite to 2 and its text to
    // 3, so the text stays in front of its own button. The lookups are not checked for null and
    // rely on AddButton having made both the sprite and Label_Text.
    Object* o = AddButton(parent, std::move(name), position, std::move(text), std::move(onClick));
    o->GetComponent<engine::ui::Sprite>()->SetDepth(2);
    o->FindChild("Label_Text")->GetComponent<engine::ui::Label>()->SetDepth(3);
    return o;
}

void BuildGlobalError(Object& root)
{
    // The highest panel depth in these templates, so the box covers the input locker as well.
    root.AddComponent<engine::ui::Panel>()->SetDepth(2000);
    Blocker(root, {0, 0, 0, 0.6f});
    // The words and buttons stand on a panel, not straight on the dimmed screen.
    Object* back = Child(root, "Panel");
    back->GetTransform().SetLocalPosition({0, 20, 0});
    auto* panel = back->AddComponent<engine::ui::Sprite>();
    panel->SetAtlas("Atlas/CommonUIAtlas");
    panel->SetSpriteName("UI_Panel");
    panel->SetType(engine::ui::Sprite::Type::Sliced);
    panel->SetDimensions(620, 480);
    panel->SetDepth(1);
    auto* box = root.AddComponent<ZKUIGlobalError>();
    box->m_Title = AddBoxLabel(root, "Label_Title", 36, {0, 160, 0});
    box->m_Context = AddBoxLabel(root, "Label_Context", 28, {0, 40, 0});
    const engine::Handle<ZKUIGlobalError> handle(box);
    // Shared by the single OK button and by Yes, so both answers take the same path; only No goes
    // to `close`. As in the input locker, a handle guards against a box that is already gone.
    auto confirm = [handle]
    {
        if (ZKUIGlobalError* b = handle.Get())
            b->OnClickConfirm();
    };
    auto close = [handle]
    {
        if (ZKUIGlobalError* b = handle.Get())
            b->OnClickClose();
    };
    Object* one = Child(root, "Group_Confirm");
    AddBoxButton(*one, "Button_Confirm", {0, -140, 0}, "OK", confirm);
    Object* two = Child(root, "Group_YesNo");
    // At 220 wide, Yes spans -240 to -20 and No 20 to 240, which leaves a gap of 40 and stays
    // inside the 620 wide panel.
    AddBoxButton(*two, "Button_Yes", {-130, -140, 0}, "Yes", confirm);
    AddBoxButton(*two, "Button_No", {130, -140, 0}, "No", close);
    // Index 0 is the single-button group, index 1 the Yes/No pair. Both are created active, and
    // this builder does not choose between them.
    box->m_ButtonGroup = {one, two};
}

// One pill of the goods bar: its back, the currency's icon and the count.
engine::ui::Label* AddGoodsPill(Object& parent, std::string name, float x, const char* icon, Object** pill)
{
    Object* o = Child(parent, std::move(name));
    o->GetTransform().SetLocalPosition({x, 0, 0});
    auto* back = o->AddComponent<engine::ui::Sprite>();
    back->SetAtlas("Atlas/CommonUIAtlas");
    back->SetSpriteName("UI_Bar_BG");
    back->SetDimensions(200, 56);
    Object* picture = Child(*o, "Icon");
    // The picture overhangs the back on the left: it spans -122 to -58 while the back starts at
    // -100. The count's box starts at -55, just clear of it.
    picture->GetTransform().SetLocalPosition({-90, 0, 0});
    auto* sprite = picture->AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas("Atlas/CommonUIAtlas");
    sprite->SetSpriteName(icon);
    sprite->SetDimensions(64, 64);
    sprite->SetDepth(2);
    engine::ui::Label* count = AddLabel(*o, "Label_Count", 30, {20, 0, 0});
    count->SetDimensions(150, 50);
    count->SetColor(engine::Color::White());
    count->SetDepth(3);
    if (pill)
        *pill = o;
    return count;
}

// A widget of an event counter: clear until the counter fades it in.
void FadeWithCounter(engine::ui::Widget& widget)
{
    // Only the alpha is cleared, so the widget's own colour must be set before this call; setting
    // an opaque colour afterwards would make the counter visible at once.
    engine::Color color = widget.GetColor();
    color.a = 0;
    widget.SetColor(color);
    auto* fade = widget.GetObject().AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->SetDuration(0.25f);
    // Off until something plays it, otherwise the fade would run as soon as the object is active.
    fade->SetEnabled(false);
}

// One small event counter under the bar's row: it fades in where it stands,
// so a picture flying to it lands on its icon.
ZKUIGoodsInfoItemObject* AddEventCounter(Object& parent, std::string name, float x, const char* icon)
{
    // The outer object carries the counter component, while everything visible sits under Pill.
    // That gives the fade one trigger object whose children it can play together.
    Object* o = Child(parent, std::move(name));
    o->GetTransform().SetLocalPosition({x, 0, 0});
    auto* counter = o->AddComponent<ZKUIGoodsInfoItemObject>();
    Object* pill = Child(*o, "Pill");
    auto* back = Child(*pill, "BG")->AddComponent<engine::ui::Sprite>();
    back->SetAtlas("Atlas/CommonUIAtlas");
    back->SetSpriteName("UI_Bar_BG");
    back->SetDimensions(140, 46);
    FadeWithCounter(*back);
    Object* picture = Child(*pill, "Icon");
    picture->GetTransform().SetLocalPosition({-52, 0, 0});
    auto* sprite = picture->AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas("Atlas/CommonUIAtlas");
    sprite->SetSpriteName(icon);
    sprite->SetDimensions(48, 48);
    sprite->SetDepth(2);
    FadeWithCounter(*sprite);
    counter->m_MainSprite = sprite;
    engine::ui::Label* count = AddLabel(*pill, "Label_Count", 26, {16, 0, 0});
    count->SetDimensions(100, 40);
    count->SetColor(engine::Color::White());
    count->SetDepth(3);
    FadeWithCounter(*count);
    counter->m_ValueLabel = count;
    // A short pop from 1.3 times the size back to normal, handed to the counter as its own field.
    // It starts disabled like the fades.
    auto* pop = count->GetObject().AddComponent<engine::ui::TweenScale>();
    pop->from = {1.3f, 1.3f, 1};
    pop->to = {1, 1, 1};
    pop->SetDuration(0.2f);
    pop->SetEnabled(false);
    counter->m_AddedTween = pop;
    auto* trigger = pill->AddComponent<engine::ui::PlayTween>();
    // Needed because the fades sit on the back, the icon and the label, not on the pill that holds
    // the trigger.
    trigger->SetIncludeChildren(true);
    auto* play = o->AddComponent<UIPlayTweenEx>();
    play->m_PlayTween = trigger;
    counter->m_PlayTween = play;
    // Comes last, once the sprite, label and tween fields are all filled, so the counter starts
    // from 0 with its parts in place.
    counter->Init(0);
    return counter;
}

// The "+" at the right end of a pill, readable over the bar.
engine::ui::Button* AddPlusButton(Object& pill, std::function<void()> onClick)
{
    // Inside the pill's right end, clear of the next pill's picture.
    Object* o = Child(pill, "Button_Add");
    // At 40 wide the button spans 58 to 98, and the pill's back ends at 100.
    o->GetTransform().SetLocalPosition({78, 0, 0});
    auto* back = o->AddComponent<engine::ui::Sprite>();
    back->SetAtlas("Atlas/CommonUIAtlas");
    back->SetSpriteName("UI_Button_Green");
    back->SetType(engine::ui::Sprite::Type::Sliced);
    back->SetDimensions(40, 40);
    // Above the count at depth 3, with the plus sign at 5 in front of its button.
    back->SetDepth(4);
    back->SetHitTarget(true);
    engine::ui::Label* plus = AddLabel(*o, "Label_Plus", 36, {0, 2, 0});
    plus->SetDimensions(40, 40);
    plus->SetColor(engine::Color::White());
    plus->SetText("+");
    plus->SetDepth(5);
    auto* button = o->AddComponent<engine::ui::Button>();
    button->AddOnClick(std::move(onClick));
    return button;
}

// A group of the bar slides up off the screen's top edge to hide and back
// down to show; `group` names the bar's clips ("ShowGoodsUI" + group).
engine::ui::ClipAnimation* AddSlide(Object& o, const char* group, float hiddenRise)
{
    constexpr float kSeconds = 0.2f;
    // The curves hold absolute local heights, so the object must already stand in its shown place
    // when this is called. For the event row at 530 with a rise of 180, the hide clip runs from
    // 530 to 710 and the show clip runs back.
    const float shown = o.GetTransform().GetLocalPosition().y;
    const float hidden = shown + hiddenRise;
    engine::ui::AnimationClip show(std::string("ShowGoodsUI") + group);
    show.SetCurve("", engine::ui::AnimatedProperty::PositionY,
                  engine::ui::AnimationCurve::EaseInOut(0, hidden, kSeconds, shown));
    engine::ui::AnimationClip hide(std::string("HideGoodsUI") + group);
    hide.SetCurve("", engine::ui::AnimatedProperty::PositionY,
                  engine::ui::AnimationCurve::EaseInOut(0, shown, kSeconds, hidden));
    auto* animation = o.AddComponent<engine::ui::ClipAnimation>();
    animation->AddClip(std::move(show));
    animation->AddClip(std::move(hide));
    return animation;
}

void BuildGoodsInfo(Object& root)
{
    // Between the UI root's goods layer at 20 and the in-game layer at 30.
    root.AddComponent<engine::ui::Panel>()->SetDepth(25);
    auto* bar = root.AddComponent<ZKUIGoodsInfo>();
    Object* shown = Child(root, "Root");
    bar->m_RootObject = shown;
    Object* visible = Child(*shown, "Visible");
    bar->m_VisibleObject = visible;
    // Along the top of the screen, clear of the notch.
    Object* row = Child(*visible, "Row");
    row->GetTransform().SetLocalPosition({0, 590, 0});
    // When the sprite name is returned as a temporary string, the c_str() pointer lasts only to
    // the end of this statement, so the pill must not keep it.
    bar->m_GoldLabel = AddGoodsPill(
        *row, "Gold", -225, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Gold).c_str(), nullptr);
    // The stamina pill is needed as an object, since the time labels, the slide and the plus
    // button are all attached to it.
    Object* hearts = nullptr;
    bar->m_StaminaLabel = AddGoodsPill(*row, "Stamina", 0, "Icon_Heart", &hearts);
    // The hearts count is moved left and narrowed to 50, which makes room for the time beside it.
    bar->m_StaminaLabel->GetTransform().SetLocalPosition({-32, 0, 0});
    bar->m_StaminaLabel->SetDimensions(50, 50);
    engine::ui::Label* time = AddLabel(*hearts, "Label_Time", 24, {22, 0, 0});
    time->SetDimensions(90, 50);
    time->SetColor(engine::Color::White());
    time->SetDepth(3);
    bar->m_StaminaTimeLabel = time;
    // Stands in exactly the same place as the time label, so the two would overlap if both were
    // visible.
    engine::ui::Label* full = AddLabel(*hearts, "Label_Full", 24, {22, 0, 0});
    full->SetDimensions(90, 50);
    full->SetColor(engine::Color::White());
    full->SetDepth(3);
    ZKUITextTranslation::Attach(full, 900507, "Full");
    bar->m_StaminaTimeFullLabel = full;
    bar->m_ChocoLabel = AddGoodsPill(
        *row, "Choco", 225, ZKUIUtilText::GetCurrencySpriteName(ZKCurrencyType::Chocolate).c_str(), nullptr);
    // Decoration mode's free stars, where the chocolate stands: the two are
    // never shown together.
    bar->m_DecoStarLabel = AddGoodsPill(*row, "DecoStar", 225, "Icon_Star", nullptr);
    // Up far enough that a hidden pill is wholly above the screen.
    constexpr float kRowRise = 120;
    // The slide goes on the pill, the label's parent, so the back, icon and count move as one. A
    // hidden pill stands at 590 + 120 = 710, and its 64 high icon then ends at 678, above the top
    // edge at 640.
    bar->m_GoldAnimation = AddSlide(*bar->m_GoldLabel->GetObject().GetParent(), "Gold", kRowRise);
    bar->m_StaminaAnimation = AddSlide(*hearts, "Stamina", kRowRise);
    bar->m_ChocoAnimation = AddSlide(*bar->m_ChocoLabel->GetObject().GetParent(), "Choco", kRowRise);
    bar->m_DecoStarAnimation = AddSlide(*bar->m_DecoStarLabel->GetObject().GetParent(), "Star", kRowRise);
    // The counters' pictures are where their fly-ins land.
    for (auto [label, sprite] : {std::pair{&bar->m_GoldLabel, &bar->m_GoldSprite},
                                 std::pair{&bar->m_StaminaLabel, &bar->m_StaminaSprite},
                                 std::pair{&bar->m_ChocoLabel, &bar->m_ChocoSprite}})
        if (Object* pillOf = label->Get()->GetObject().GetParent())
            if (Object* picture = pillOf->FindChild("Icon"))
                *sprite = picture->GetComponent<engine::ui::Sprite>();
    // The event counters, in a row under the middle, clear of the home's side
    // buttons; over the popups (below the flying pictures), as a popup's
    // reward flies to them.
    Object* events = Child(*visible, "Events");
    // Set before AddSlide is called on this object, which reads its height as the shown position.
    events->GetTransform().SetLocalPosition({0, 530, 0});
    // Over the popup layer at 40 and under the icon layer at 50, where the flying pictures belong.
    events->AddComponent<engine::ui::Panel>()->SetDepth(48);
    // The counters stand 160 apart and their backs are 140 wide. Each icon sticks out 6 to the
    // left of its back, which still leaves 14 to its neighbour.
    bar->m_WatermeloneItem = AddEventCounter(*events, "Watermelone", -160, "t_Watermelone");
    bar->m_AdsSkipItem = AddEventCounter(*events, "AdsSkip", 0, "Icon_Ticket");
    bar->m_ContinueTicketItem = AddEventCounter(*events, "ContinueTicket", 160, "Icon_Ticket");
    bar->m_GoodsAnimation = AddSlide(*events, "Goods", 180);
    // Only gold and stamina get a plus button. Their click handlers are static functions, so no
    // handle to the bar has to be captured.
    if (Object* gold = bar->m_GoldLabel->GetObject().GetParent())
        bar->m_GoldAddButton = AddPlusButton(*gold, &ZKUIGoodsInfo::OnClickAddGold);
    bar->m_StaminaAddButton = AddPlusButton(*hearts, &ZKUIGoodsInfo::OnClickAddStamina);
}

void BuildUIRoot(Object& root)
{
    auto* game = root.AddComponent<ZKUIRoot>();
    game->m_UIRoot = root.AddComponent<engine::ui::UIRoot>();
    game->m_UICamera = Child(root, "Camera")->AddComponent<engine::ui::UICamera>();
    // Bottom to top: the field, the lobby, the goods, the in-game screen,
    // popups, icons, the tutorial; the cache and album stay hidden.
    struct Layer
    {
        // A pointer to member lets each row of the table name the ZKUIRoot field that its layer
        // fills, so a new layer needs only a new row.
        engine::Handle<Object> ZKUIRoot::*field;
        const char* name;
        int depth;
    };
    // The steps of 10 leave room for panels in between, which the goods bar at 25 and its event
    // counters at 48 make use of.
    const Layer layers[] = {
        {&ZKUIRoot::m_FieldParent, "FieldParent", 0},
        {&ZKUIRoot::m_UIParent, "UIParent", 10},
        {&ZKUIRoot::m_GoodsParent, "GoodsParent", 20},
        {&ZKUIRoot::m_IngameParent, "IngameParent", 30},
        {&ZKUIRoot::m_PopupParent, "PopupParent", 40},
        {&ZKUIRoot::m_IconPropParent, "IconPropParent", 50},
        {&ZKUIRoot::m_TutorialParent, "TutorialParent", 60},
        {&ZKUIRoot::m_AlbumParent, "AlbumParent", 70},
    };
    for (const Layer& layer : layers)
    {
        Object* o = Child(root, layer.name);
        o->AddComponent<engine::ui::Panel>()->SetDepth(layer.depth);
        game->*layer.field = o;
    }
    // Inactive, so whatever is parented here is hidden with it; it needs no panel depth for that
    // reason.
    game->m_CacheParent = Child(root, "CacheParent", false);
    Object* topLeft = Child(root, "ViewPortTopLeft");
    // Half of 720 by 1280 to each side of the centre. This marker and the bottom right one
    // describe the design area that the other positions here are laid out in.
    topLeft->GetTransform().SetLocalPosition({-360, 640, 0});
    game->m_ViewPortTopLeft = topLeft;
    Object* bottomRight = Child(root, "ViewPortBottomRight");
    bottomRight->GetTransform().SetLocalPosition({360, -640, 0});
    game->m_ViewPortBottomRight = bottomRight;
}

void BuildLetterBox(Object& root)
{
    // The boot step for the letter box parents the texture light under this child.
    root.AddComponent<ZKUILetterBox>()->m_GlobalLightParent = Child(root, "GlobalLightParent");
}

void BuildTextureLight(Object& root)
{
    auto* animation = root.AddComponent<ZKUIClipAnimator>();
    auto* widget = root.AddComponent<engine::ui::TextureWidget>();
    widget->SetTexturePath("Texture/UI/Light_Shine");
    auto* light = root.AddComponent<ZKUIGlobalTextureLight>();
    light->m_Animation = animation;
    light->m_Widget = widget;
    // The clip's name and length come from the light component, so it has to be added before the
    // clip can be registered. No entry state is set, so enabling the object does not start the
    // shine.
    animation->AddClip(light->m_ShineClip.name, light->m_ShineClip.length);
}

// Only the name and the active flag are set on the node; the builder registered with it supplies
// the rest.
engine::TemplateNode Root(std::string name, bool active)
{
    engine::TemplateNode node;
    node.name = std::move(name);
    node.active = active;
    return node;
}
} // namespace

// The path is the key by which each template is looked up, and the input locker's doubles as the
// sign that the set is present: ZKUIBootSteps.cpp checks that one path before calling this.
void ZKUIDefaultTemplates::Register(engine::TemplateLibrary& library)
{
    library.Register(ZKInputLocker::TemplatePath, Root("InputLocker", true), BuildInputLocker);
    // Hidden until the first error shows it.
    library.Register(ZKUIGlobalError::TemplatePath, Root("UIGlobalError", false), BuildGlobalError);
    library.Register(ZKUIRoot::TemplatePath, Root("UI Root", true), BuildUIRoot);
    library.Register(ZKUIGoodsInfo::TemplatePath, Root("UIGoodsInfo", true), BuildGoodsInfo);
    library.Register(ZKUILetterBox::TemplatePath, Root("UI Letterbox", true), BuildLetterBox);
    library.Register(ZKUIGlobalTextureLight::TemplatePath, Root("UIGlobalTextureLight", true),
                     BuildTextureLight);
}
