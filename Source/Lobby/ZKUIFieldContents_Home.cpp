/*
 * Builds the lobby's home screen in code, keeps one of it and runs its timed effects.
 * RegisterTemplate stores Build under the template path, Create makes the home from it or returns
 * the kept one, and Initialize, Show, Hide and Release take it through a visit. Update counts down
 * the hiding slide and the clear reward's flight, while FieldUpdate counts towards the next music
 * notes. The flight holds an input lock that EndFlight opens, so its normal end and Release both
 * go through that method.
 */
#include "ZKUIFieldContents_Home.h"

#include "ZKAlbumSceneManager.h"
#include "ZKFieldMainUI_BalloonReward.h"
#include "ZKFieldMainUI_LeftBarMail.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKGamePropertyData.h"
#include "ZKHudBuild.h"
#include "ZKInputLocker.h"
#include "ZKLobbyServices.h"
#include "ZKLobbyTemplates.h"
#include "ZKSingleton.h"
#include "ZKTextLookup.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIFieldMain.h"
#include "ZKUIFieldMainUI_LeftBar.h"
#include "ZKUIFieldMusicNote.h"
#include "ZKUILevelRewardMover.h"
#include "ZKUIRoot.h"
#include "ZKUISound.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
using B = ZKHudBuild;
using Button = ZKLeftBarButton;

// The one home that Create hands out again. FreeInstance and OnDestroy empty it, after which the
// next Create makes a new one.
engine::Handle<ZKUIFieldContents_Home> s_instance;

// Six rows fit between the goods bar and the floor line.
constexpr engine::Vector2 kCell{124, 128};
// The left strip is given eleven buttons and the right one ten, so at six to a column neither
// needs more than two columns.
constexpr int kPerColumn = 6;

struct Caption
{
    uint32_t text;
    const char* fallback;
    const char* icon;
};

Caption CaptionOf(Button button)
{
    switch (button)
    {
// Turns each row of the shared button list into one case, so a button added to that list gets its
// caption and icon here with no further edit. The last three columns of a row are not used here.
#define ZK_LEFT_BAR_CAPTION(name, icon, text, caption, visibility, stateRepeat, badgeRepeat)                 \
    case Button::name:                                                                                       \
        return {text, caption, icon};
        ZK_LEFT_BAR_BUTTONS(ZK_LEFT_BAR_CAPTION)
#undef ZK_LEFT_BAR_CAPTION
    case Button::Count:
        break;
    }
    // For Count or a value outside the list: empty strings rather than null pointers, so that a
    // caller can pass them on as text.
    return {0, "", ""};
}

// The mail button's pop and glow, still until a picture lands on it.
void AddMailEffect(engine::Object& root, engine::ui::Sprite& icon)
{
    auto* mail = root.AddComponent<ZKFieldMainUI_LeftBarMail>();
    engine::ui::Sprite* glow =
        B::AddSprite(root, "Sparkle", B::CommonAtlas, "hud_hint_glow", {120, 120}, {0, 22, 0}, 21);
    // The alpha starts at 0, which is also where the flash ends, so the glow is unseen both before
    // its first run and after each one.
    glow->SetColor({1, 0.95f, 0.6f, 0});
    auto* flash = glow->GetObject().AddComponent<engine::ui::TweenAlpha>();
    flash->from = 1;
    flash->to = 0;
    flash->SetDuration(0.4f);
    flash->SetEnabled(false);
    mail->m_SparkleTween = flash;
    // The pop sits on the icon and not on the button's root, so the frame and the words keep their
    // size while the picture shrinks from 1.4 back to 1.
    auto* pop = icon.GetObject().AddComponent<engine::ui::TweenScale>();
    pop->from = {1.4f, 1.4f, 1};
    pop->to = {1, 1, 1};
    pop->SetDuration(0.3f);
    pop->SetEnabled(false);
    mail->m_AddedTween = pop;
    auto* sound = root.AddComponent<ZKUISound>();
    sound->SetSoundID(ZKFieldMainUI_LeftBarMail::IncSoundID);
    sound->SetTrigger(ZKUISoundTrigger::Custom);
    mail->m_IncSound = sound;
}

// Makes one button: a frame that takes the press, an icon, a name and a count, then the extras of
// its kind. The fill bar, badge, balloon and star sound are set only for the kinds that own them,
// so code that reads those handles must allow for empty ones. The depths run from the frame at 20
// to the balloon's words at 31, and a new part needs a depth that fits between its neighbours.
ZKFieldMainUI_LeftBarObject* AddButton(engine::Object& strip, Button kind)
{
    const Caption caption = CaptionOf(kind);
    engine::Object* root = B::Child(strip, "Button_" + std::string(ZKLeftBarRules::Name(kind)));
    auto* button = root->AddComponent<ZKFieldMainUI_LeftBarObject>();
    button->Kind = kind;
    if (kind == Button::StarChest)
        ZKTutorialFocusObject::Mark(*root, "StarChestButton");
    engine::ui::Sprite* frame =
        B::AddSprite(*root, "Frame", B::CommonAtlas, "UI_Frame", {100, 100}, {0, 14, 0}, 20);
    frame->SetColor({1, 0.97f, 0.88f, 1});
    frame->SetHitTarget(true);
    // The press holds a handle to the button, not its pointer, so a late press on a destroyed
    // button does nothing.
    B::AddButton(*frame,
                 [handle = engine::Handle<ZKFieldMainUI_LeftBarObject>(button)]
                 {
                     if (ZKFieldMainUI_LeftBarObject* b = handle.Get())
                         b->OnClickEnter();
                 });
    button->m_Icon = B::AddSprite(*root, "Icon", B::CommonAtlas, caption.icon, {64, 64}, {0, 22, 0}, 22);
    if (kind == Button::Mail)
        AddMailEffect(*root, *button->m_Icon.Get());
    if (kind == Button::StarChest)
    {
        auto* sound = root->AddComponent<ZKUISound>();
        sound->SetSoundID(ZKFieldMainUI_LeftBarObject::StarIncSoundID);
        sound->SetTrigger(ZKUISoundTrigger::Custom);
        button->m_StarIncSound = sound;
    }
    // Dark words: the home's sky and floor behind the bars are light.
    engine::ui::Label* name = B::AddLabel(*root, "Label_Name", 21, {122, 24}, {0, -50, 0}, 24);
    name->SetColor(B::TextColor);
    ZKUITextTranslation::Attach(name, caption.text, caption.fallback);
    engine::ui::Label* count = B::AddLabel(*root, "Label_Count", 22, {92, 26}, {0, -20, 0}, 26);
    count->SetColor(B::TextColor);
    button->m_Label = count;
    if (kind == Button::MusicPlay)
    {
        // The bar's depths, 23 and 24, lie between the icon's 22 and the count's 26. The bar and
        // the count overlap in height, so the number must stay the upper one to be read.
        B::AddSprite(*root, "FillBG", B::CommonAtlas, "UI_Bar_BG", {90, 16}, {0, -28, 0}, 23);
        button->m_FillSprite = B::AddFill(*root, "Fill", "UI_Bar_Fill", {90, 16}, {0, -28, 0}, 24);
    }
    if (ZKLeftBarRules::HasBadgeGroup(kind))
    {
        engine::ui::Sprite* badge =
            B::AddSprite(*root, "Badge", B::CommonAtlas, "UI_Button_Red", {30, 30}, {40, 54, 0}, 28);
        engine::ui::Label* mark = B::AddLabel(badge->GetObject(), "Label", 22, {26, 26}, {}, 29);
        mark->SetColor({1, 1, 1, 1});
        mark->SetText("!");
        badge->GetObject().SetActive(false);
        button->m_GuideIcon = &badge->GetObject();
    }
    if (kind == Button::AuthLogin)
    {
        // The left strip's last button, so the cell under it is always free
        // for the hint, inwards of the heroine.
        engine::ui::Sprite* balloon =
            B::AddSprite(*root, "Balloon", B::CommonAtlas, "UI_Panel", {136, 50}, {-2, -100, 0}, 30);
        engine::ui::Label* words = B::AddLabel(balloon->GetObject(), "Label", 20, {126, 40}, {}, 31);
        words->SetColor(B::TextColor);
        ZKUITextTranslation::Attach(words, 901041, "Keep your save!");
        balloon->GetObject().SetActive(false);
        button->m_Balloon = &balloon->GetObject();
    }
    return button;
}

// Makes one side's strip, with its buttons added in the order of the list. The name is more than a
// label: AddSlideClips uses it as the path its curves move, so the two strips need different
// names. The pivot picks both the corner the grid hangs from and the way its second column goes.
ZKUIFieldMainUI_LeftBar* AddStrip(engine::Object& parent, std::string name, engine::Vector3 position,
                                  engine::ui::Pivot pivot, std::initializer_list<Button> buttons)
{
    engine::Object* root = B::Child(parent, std::move(name), position);
    auto* strip = root->AddComponent<ZKUIFieldMainUI_LeftBar>();
    auto* grid = root->AddComponent<engine::ui::Grid>();
    grid->SetArrangement(engine::ui::Grid::Arrangement::Vertical);
    grid->SetCellSize(kCell.x, kCell.y);
    grid->SetMaxPerLine(kPerColumn);
    grid->SetHideInactive(true);
    grid->SetPivot(pivot);
    // Both strips fill their outer column first: the inner ones stay short,
    // clear of the heroine's head and the balloon.
    grid->SetRightToLeft(pivot == engine::ui::Pivot::TopRight);
    strip->m_Grid_Left = grid;
    for (Button kind : buttons)
        strip->m_LeftBarObjectContainer.emplace_back(AddButton(*root, kind));
    return strip;
}

// The parts of one balloon, handed back for the caller to wire. AddBalloon has two made: the live
// one and the one that waves goodbye.
struct BalloonArt
{
    engine::Object* body;
    engine::Object* choco;
    engine::Object* gold;
    engine::Object* chocoBox;
    engine::Object* goldBox;
};

// The body with the reward's picture, its string and the reward's box
// hanging from it.
BalloonArt AddBalloonArt(engine::Object& root)
{
    engine::ui::Sprite* body =
        B::AddSprite(root, "Balloon", B::CommonAtlas, "UI_Button_Red", {116, 132}, {}, 20);
    B::AddSprite(root, "String", B::CommonAtlas, "UI_Bar_BG", {6, 70}, {0, -104, 0}, 19);
    const auto picture = [&](engine::Object& parent, const char* name, ZKCurrencyType kind,
                             engine::Vector2 size, engine::Vector3 at, int depth)
    {
        return &B::AddSprite(parent, name, B::CommonAtlas, ZKUIUtilText::GetCurrencySpriteName(kind), size,
                             at, depth)
                    ->GetObject();
    };
    const auto box = [&](const char* name, engine::Color tint, ZKCurrencyType kind)
    {
        engine::ui::Sprite* frame =
            B::AddSprite(root, name, B::CommonAtlas, "UI_Frame", {56, 50}, {0, -162, 0}, 21);
        frame->SetColor(tint);
        picture(frame->GetObject(), "Icon", kind, {34, 34}, {}, 22);
        return &frame->GetObject();
    };
    // Filled by position, so the order here must match the fields of BalloonArt. Both skins are
    // made on the same spot, chocolate and gold, and the caller keeps them apart by their handles.
    return {&body->GetObject(),
            picture(body->GetObject(), "ChocoGroup", ZKCurrencyType::Chocolate, {72, 72}, {0, 8, 0}, 22),
            picture(body->GetObject(), "GoldGroup", ZKCurrencyType::Gold, {72, 72}, {0, 8, 0}, 22),
            box("ChocoGroupBox", {0.72f, 0.5f, 0.36f, 1}, ZKCurrencyType::Chocolate),
            box("GoldGroupBox", {1, 0.84f, 0.35f, 1}, ZKCurrencyType::Gold)};
}

// It pops up from under its place on arrival; on leaving it waves and floats
// away upwards, shrinking.
void AddBalloonClips(ZKFieldMainUI_BalloonReward& balloon, engine::Object& holder)
{
    using engine::ui::AnimatedProperty;
    using Curve = engine::ui::AnimationCurve;
    // Both clips find their targets by name below the holder, so "Root" and "ByeBye" must match
    // the children that AddBalloon makes. On arrival the balloon rises from 80 below its place in
    // 0.4 seconds, overshoots to 1.12 in size and settles at 1 after half a second.
    engine::ui::AnimationClip hi(balloon.m_HiClip);
    const Curve pop({{0, 0.2f}, {0.25f, 1.12f}, {0.4f, 0.95f}, {0.5f, 1}});
    hi.SetCurve("Root", AnimatedProperty::ScaleX, pop);
    hi.SetCurve("Root", AnimatedProperty::ScaleY, pop);
    hi.SetCurve("Root", AnimatedProperty::PositionY, Curve::EaseInOut(0, -80, 0.4f, 0));
    engine::ui::AnimationClip bye(balloon.m_ByeByeClip);
    bye.SetCurve("ByeBye", AnimatedProperty::RotationZ,
                 Curve({{0, 0}, {0.12f, 14}, {0.26f, -14}, {0.4f, 8}, {0.5f, 0}}));
    // The rise begins at 0.4 seconds while the last swing is still settling until 0.5, so the wave
    // runs into the departure. The shrinking covers the same 0.4 to 0.8 seconds and ends at
    // nothing, 320 up.
    bye.SetCurve("ByeBye", AnimatedProperty::PositionY, Curve::EaseInOut(0.4f, 0, 0.8f, 320));
    const Curve shrink({{0, 1}, {0.4f, 1}, {0.8f, 0}});
    bye.SetCurve("ByeBye", AnimatedProperty::ScaleX, shrink);
    bye.SetCurve("ByeBye", AnimatedProperty::ScaleY, shrink);
    auto* animation = holder.AddComponent<engine::ui::ClipAnimation>();
    animation->AddClip(std::move(hi));
    animation->AddClip(std::move(bye));
    balloon.m_ByeByeAnim = animation;
}

// Makes the live balloon under "Root" and its look-alike under "ByeBye" in one holder, then hands
// the parts to the reward component. The clips come last and go on the holder, the common parent
// of both, so that one animation can reach either.
void AddBalloon(ZKUIFieldContents_Home& home, engine::Object& parent)
{
    // Above the heroine, between the strips' second columns, under the
    // settings and shop buttons.
    engine::Object* holder = B::Child(parent, "BalloonReward", {0, 180, 0});
    auto* balloon = holder->AddComponent<ZKFieldMainUI_BalloonReward>();
    engine::Object* root = B::Child(*holder, "Root");
    const BalloonArt art = AddBalloonArt(*root);
    auto* body = art.body->GetComponent<engine::ui::Widget>();
    body->SetHitTarget(true);
    B::AddButton(*body,
                 [handle = engine::Handle<ZKFieldMainUI_BalloonReward>(balloon)]
                 {
                     if (ZKFieldMainUI_BalloonReward* b = handle.Get())
                         b->OnClickEnter();
                 });
    balloon->m_ChocoGroup = art.choco;
    balloon->m_GoldGroup = art.gold;
    balloon->m_ChocoGroupBox = art.chocoBox;
    balloon->m_GoldGroupBox = art.goldBox;
    balloon->m_Balloon = art.body;
    ZKFieldMainUI_BalloonReward::ListenForPresses(*art.body, *balloon);
    balloon->m_RootObject = root;
    // The art starts hidden, so no balloon is seen between the building and the component's first
    // update.
    root->SetActive(false);

    // The look-alike that waves goodbye takes no taps; each skin's box goes
    // with its picture.
    engine::Object* look = B::Child(*holder, "ByeBye", {}, false);
    const BalloonArt leaving = AddBalloonArt(*look);
    // Only the look-alike is regrouped in this way. The live balloon keeps its boxes beside the
    // body, and the component gets them as handles of their own.
    leaving.chocoBox->GetTransform().SetParent(&leaving.choco->GetTransform(), true);
    leaving.goldBox->GetTransform().SetParent(&leaving.gold->GetTransform(), true);
    balloon->m_ByeByeObject = look;
    balloon->m_ByeByeChocoGroup = leaving.choco;
    balloon->m_ByeByeGoldGroup = leaving.gold;
    AddBalloonClips(*balloon, *holder);
    home.m_BalloonReward = balloon;
}

// The strips come in from beyond the screen's sides and go back out.
void AddSlideClips(ZKUIFieldContents_Home& home, engine::Object& root)
{
    // Each curve is made from where its strip stands now, so both strips must exist and be in
    // place before this runs; their handles are used without a test. The sign of x picks the side
    // to leave by: -292 goes to -532 and 292 goes to 532. Hiding is the same move run backwards.
    constexpr float kSeconds = 0.25f, kAway = 240;
    engine::ui::AnimationClip show(home.m_ShowAnimName);
    engine::ui::AnimationClip hide(home.m_HideAnimName);
    for (const auto& strip : {home.m_LeftBar, home.m_RightBar})
    {
        const engine::Object& o = strip.Get()->GetObject();
        const float shown = o.GetTransform().GetLocalPosition().x;
        const float away = shown + (shown < 0 ? -kAway : kAway);
        show.SetCurve(o.GetName(), engine::ui::AnimatedProperty::PositionX,
                      engine::ui::AnimationCurve::EaseInOut(0, away, kSeconds, shown));
        hide.SetCurve(o.GetName(), engine::ui::AnimatedProperty::PositionX,
                      engine::ui::AnimationCurve::EaseInOut(0, shown, kSeconds, away));
    }
    auto* animation = root.AddComponent<engine::ui::ClipAnimation>();
    animation->AddClip(std::move(show));
    animation->AddClip(std::move(hide));
    home.m_Animation = animation;
}

// Where the clear sparks twinkle, around the level button's edge.
constexpr std::array<engine::Vector3, 6> kSparks{
    {{-150, 60, 0}, {-40, 82, 0}, {130, 66, 0}, {160, -40, 0}, {20, -80, 0}, {-140, -58, 0}}};

// The level button pops as its rewards leave it, a pale burst turns slowly
// behind it and the sparks twinkle one after another, all within the
// flight's length.
void AddClearRewardClip(ZKUIFieldContents_Home& home, engine::Object& group, const std::string& button)
{
    using engine::ui::AnimatedProperty;
    using Curve = engine::ui::AnimationCurve;
    // The glow's curves are stretched to the flight's length, with half a second as the least,
    // while the button's pop always ends at 0.42 seconds. The burst turns 72 degrees over the
    // whole clip and has faded out at its end.
    const float length = std::max(0.5f, home.m_ClearRewardParticleHideTime);
    engine::ui::AnimationClip clip(home.m_ClearRewardAnimName);
    const Curve pop({{0, 1}, {0.12f, 1.14f}, {0.28f, 0.96f}, {0.42f, 1}});
    clip.SetCurve(button, AnimatedProperty::ScaleX, pop);
    clip.SetCurve(button, AnimatedProperty::ScaleY, pop);
    // Paths start from the group that carries the animation, so these names must match the
    // children made in AddLevelStart.
    const std::string burst = "ClearParticle/Burst";
    clip.SetCurve(burst, AnimatedProperty::Alpha,
                  Curve({{0, 0}, {0.15f, 0.7f}, {length * 0.6f, 0.45f}, {length, 0}}));
    clip.SetCurve(burst, AnimatedProperty::RotationZ, Curve::Linear(0, 0, length, 72));
    const Curve grow = Curve::EaseInOut(0, 0.6f, 0.3f, 1);
    clip.SetCurve(burst, AnimatedProperty::ScaleX, grow);
    clip.SetCurve(burst, AnimatedProperty::ScaleY, grow);
    for (size_t i = 0; i < kSparks.size(); ++i)
    {
        // Spreads the starts evenly and leaves room for the last twinkle, which takes half a
        // second. For a length of 2 the six start at 0.1, 0.33, 0.57, 0.8, 1.03 and 1.27 seconds,
        // and the last is out by 1.77.
        const float at = 0.1f + (length - 0.6f) * static_cast<float>(i) / kSparks.size();
        const Curve twinkle({{0, 0}, {at, 0}, {at + 0.2f, 1.2f}, {at + 0.5f, 0}, {length, 0}});
        const std::string path = "ClearParticle/Spark" + std::to_string(i);
        clip.SetCurve(path, AnimatedProperty::ScaleX, twinkle);
        clip.SetCurve(path, AnimatedProperty::ScaleY, twinkle);
    }
    auto* animation = group.AddComponent<engine::ui::ClipAnimation>();
    animation->AddClip(std::move(clip));
    home.m_ClearRewardAnimation = animation;
}

// The level button and its clear glow in a panel of their own, so that the
// clear flight can lift them over the whole screen while its rewards leave.
engine::Object& AddLevelStart(ZKUIFieldContents_Home& home, engine::Object& root)
{
    // Left of the heroine, who stands right of the middle on the floor.
    engine::Object* group = B::Child(root, "LevelStartPanel", {-190, -318, 0});
    home.m_LevelStartButtonPanel = group->AddComponent<engine::ui::Panel>();
    engine::Object* particle = B::Child(*group, "ClearParticle", {}, false);
    home.m_ClearRewardParticle = particle;
    engine::ui::Sprite* burst =
        B::AddSprite(*particle, "Burst", "Atlas/IngameEffectAtlas", "fx_burst", {240, 240}, {}, 18);
    // The burst starts clear and the sparks below start at no size, just as the clip's first keys
    // have them, so nothing flashes when the particle group is turned on before the clip's first
    // frame.
    burst->SetColor({1, 0.9f, 0.45f, 0});
    for (size_t i = 0; i < kSparks.size(); ++i)
    {
        engine::ui::Sprite* spark = B::AddSprite(*particle, "Spark" + std::to_string(i), B::CommonAtlas,
                                                 "tps_combo_spark", {44, 44}, kSparks[i], 26);
        spark->SetColor({1, 0.95f, 0.6f, 1});
        spark->GetObject().GetTransform().SetLocalScale({0, 0, 1});
    }
    engine::ui::Sprite* start =
        B::AddSprite(*group, "LevelStart", B::CommonAtlas, "UI_Button_Green", {300, 132}, {}, 20);
    start->SetHitTarget(true);
    B::AddButton(*start,
                 [handle = engine::Handle<ZKUIFieldContents_Home>(&home)]
                 {
                     if (ZKUIFieldContents_Home* h = handle.Get())
                         h->OnClickLevelStart();
                 });
    home.m_LevelStartButton = &start->GetObject();
    // The button's own name is passed as the curve's path, so the two cannot drift apart if it is
    // renamed.
    AddClearRewardClip(home, *group, start->GetObject().GetName());
    return start->GetObject();
}

// The template's builder: it adds the view to the root and fills its handles. The order matters in
// two places: the level button comes first because its words and circle hang from it, and the
// slide clips come last because they read the strips' positions.
void Build(engine::Object& root)
{
    auto* home = root.AddComponent<ZKUIFieldContents_Home>();
    engine::Object& start = AddLevelStart(*home, root);
    ZKTutorialFocusObject::Mark(start, "HomeLevelStart");
    home->m_PlayBtnCircleSprite =
        B::AddSprite(start, "PlayCircle", B::CommonAtlas, "", {96, 96}, {-88, 0, 0}, 22);
    engine::ui::Label* word = B::AddLabel(start, "Label_Start", 32, {170, 40}, {50, 30, 0}, 24);
    word->SetColor({1, 1, 1, 1});
    ZKUITextTranslation::Attach(word, ZKUIFieldContents_Home::LevelText, "Level");
    engine::ui::Label* level = B::AddLabel(start, "Label_Level", 52, {170, 64}, {50, -18, 0}, 24);
    level->SetColor({1, 1, 1, 1});
    home->m_StageLevelLabelList.emplace_back(level);

    // Down both sides under the goods bar, a second column inwards.
    home->m_LeftBar = AddStrip(root, "LeftBar", {-292, 492, 0}, engine::ui::Pivot::TopLeft,
                               {Button::Mail, Button::Mission, Button::StarChest, Button::MusicPlay,
                                Button::Collection, Button::SNS, Button::SaleShop, Button::PiggyBank,
                                Button::PremiumTicket, Button::InappShop, Button::AuthLogin});
    home->m_RightBar = AddStrip(root, "RightBar", {292, 492, 0}, engine::ui::Pivot::TopRight,
                                {Button::PVP, Button::MergeMatch, Button::TriPeaks, Button::PuzzleContents,
                                 Button::MusicList, Button::WatermeloneShop, Button::SummerEventDailyReward,
                                 Button::LadderGame, Button::MoreGame, Button::StartBundleBuy});
    AddBalloon(*home, root);
    AddSlideClips(*home, root);
}
} // namespace

// A second call finds the path taken and changes nothing, so it can be made before each Create.
// The node is registered inactive; Initialize and Show are what turn the home on.
void ZKUIFieldContents_Home::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIFieldContents_Home";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

// The parent counts only when a home is made; a kept one is returned where it hangs. If the making
// fails, null is returned and nothing is kept, so a later call tries again.
ZKUIFieldContents_Home* ZKUIFieldContents_Home::Create(engine::Object* parent)
{
    if (ZKUIFieldContents_Home* kept = s_instance.Get())
        return kept;
    ZKUIFieldContents_Home* home = ZKLobbyInstantiate<ZKUIFieldContents_Home>(TemplatePath, parent);
    if (home)
        s_instance = home;
    return home;
}

ZKUIFieldContents_Home* ZKUIFieldContents_Home::Get()
{
    return s_instance.Get();
}

void ZKUIFieldContents_Home::FreeInstance()
{
    s_instance.Reset();
}

void ZKUIFieldContents_Home::OnDestroy()
{
    // Only the kept home may clear the handle. After FreeInstance and a new Create, the old home's
    // end must not make the lobby forget the new one.
    if (s_instance.Get() == this)
        s_instance.Reset();
}

// Readies a new or kept home for a visit: the notes are topped up, both bars set up, and the level
// button put back at rest with its glow off. It always reports success.
bool ZKUIFieldContents_Home::Initialize()
{
    GetObject().SetActive(true);
    MakeMusicNotes();
    if (ZKUIFieldMainUI_LeftBar* left = m_LeftBar.Get())
        left->Initialize();
    if (ZKUIFieldMainUI_LeftBar* right = m_RightBar.Get())
        right->Initialize();
    if (engine::Object* particle = m_ClearRewardParticle.Get())
        particle->SetActive(false);
    LiftLevelStart(false);
    return true;
}

void ZKUIFieldContents_Home::Release()
{
    // Dropped first, so that from here a press on the level button starts nothing. A flight still
    // under way is then ended rather than forgotten, which opens its input lock and runs its
    // waiting callback. The bars are released only afterwards, because EndFlight still looks up
    // the star chest in them.
    m_startLevel = nullptr;
    if (m_flightLeft > 0)
        EndFlight();
    if (ZKUIFieldMainUI_LeftBar* left = m_LeftBar.Get())
        left->Release();
    if (ZKUIFieldMainUI_LeftBar* right = m_RightBar.Get())
        right->Release();
    GetObject().SetActive(false);
}

// The text for the level button: "1" before there is a lobby state, the endless mode's word when
// that comes next, otherwise the next level's number. It is never empty, as a missing endless text
// falls back to "Endless".
std::string ZKUIFieldContents_Home::LevelCaption()
{
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    if (!state)
        return "1";
    if (state->IsInfiniteNext())
    {
        std::string text = ZKTextLookup::GetText(InfiniteLevelText);
        return text.empty() ? std::string("Endless") : text;
    }
    return std::to_string(state->NextStageLevel());
}

// An empty name means that no picture could be chosen, because there is no lobby state or the next
// level has no stage type. In the endless mode the level is not looked up at all.
std::string ZKUIFieldContents_Home::CircleSpriteName()
{
    const ZKLobbyState* state = ZKLobbyServices::Get().State;
    if (!state)
        return {};
    if (state->IsInfiniteNext())
        return ZKUIUtilText::GetPlayButtonCircleSpriteName(true, ZKStageType::Normal);
    ZKStageType type = ZKStageType::Normal;
    if (!state->StageTypeOfLevel(state->NextStageLevel(), type))
        return {};
    return ZKUIUtilText::GetPlayButtonCircleSpriteName(false, type);
}

void ZKUIFieldContents_Home::Show()
{
    // A zero timer does not send notes at once: the next FieldUpdate takes it as unset and draws a
    // fresh interval.
    m_musicNoteTimer = 0;
    // Cancels a hide still sliding out; otherwise Update would turn the home off in the middle of
    // its return.
    m_hideLeft = 0;
    GetObject().SetActive(true);
    const std::string caption = LevelCaption();
    for (const auto& handle : m_StageLevelLabelList)
        if (engine::ui::Label* label = handle.Get())
        {
            // Emptied first, so the second call is a real change of text even when the level is
            // the same as last time.
            label->SetText("");
            label->SetText(caption);
        }
    // A level without a stage keeps the circle it had.
    if (const std::string circle = CircleSpriteName(); !circle.empty())
        if (engine::ui::Sprite* sprite = m_PlayBtnCircleSprite.Get())
            sprite->SetSpriteName(circle);
    if (ZKFieldMainUI_BalloonReward* balloon = m_BalloonReward.Get())
        balloon->UpdateUIState();
    UpdateUI();
    if (ZKUIFieldMain* main = ZKUIFieldMain::Get())
        main->PlayBottomButtonAnimation(true);
    PlayAnimation(false, m_ShowAnimName);
}

// A home that slides out stays on until Update has counted down m_hideLeft. It goes off within
// this call when the hide is immediate, when the home is already out of sight, or when there is no
// clip to play. The bottom buttons get their leaving animation in each case.
void ZKUIFieldContents_Home::Hide(bool immediate)
{
    const float playing = GetObject().IsActiveInHierarchy() ? PlayAnimation(immediate, m_HideAnimName) : 0;
    m_hideLeft = immediate ? 0 : playing;
    if (m_hideLeft <= 0)
        GetObject().SetActive(false);
    if (ZKUIFieldMain* main = ZKUIFieldMain::Get())
        main->PlayBottomButtonAnimation(false);
}

// Starts a clip and returns the seconds it will really take, or 0 without the clip. An immediate
// run goes at a hundred times the speed, so a clip of 0.25 seconds returns 0.0025.
float ZKUIFieldContents_Home::PlayAnimation(bool immediate, std::string_view clip)
{
    engine::ui::ClipAnimation* animation = m_Animation.Get();
    if (!animation || !animation->FindClip(clip))
        return 0;
    const float speed = immediate ? 100.0f : 1.0f;
    // Set at each play, as the speed belongs to the clip and an immediate run would otherwise
    // leave its 100 behind for the next normal one.
    animation->SetSpeed(clip, speed);
    const float length = animation->GetLength(clip);
    // Held for the whole clip even when it runs at once.
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectAutoUnLock(GetObject().GetName(), length);
    animation->Play(clip);
    return length / speed;
}

void ZKUIFieldContents_Home::UpdateUI()
{
    if (ZKUIFieldMainUI_LeftBar* left = m_LeftBar.Get())
        left->ShowUI();
    if (ZKUIFieldMainUI_LeftBar* right = m_RightBar.Get())
        right->ShowUI();
}

namespace
{
// Can be null, so each user brings numbers of its own: notes fly one to five at a time, one to
// five seconds apart.
const ZKGamePropertyData* Tuning()
{
    return ZKSingleton<ZKGamePropertyData>::Instance();
}

// The swoop's sideways bend per unit of the tuning, in screen pixels.
constexpr float kNoteBendPixels = 160;
// Each note drifts up out of the guitar to a point of its own first.
constexpr float kNoteDriftWidth = 120, kNoteDriftLow = 40, kNoteDriftHigh = 120;
} // namespace

float ZKUIFieldContents_Home::Draw(float low, float high)
{
    // An empty or reversed range gives its lower end, since the distribution needs low not above
    // high. Written with the negation, the test also catches a bound that is not a number.
    if (!(high > low))
        return low;
    return std::uniform_real_distribution<float>(low, high)(m_musicNoteRandom);
}

void ZKUIFieldContents_Home::RestartMusicNoteTimer()
{
    const ZKGamePropertyData* t = Tuning();
    m_musicNoteTimer =
        t ? Draw(t->m_MusicPlayMakeIntervalSecMin, t->m_MusicPlayMakeIntervalSecMax) : Draw(1, 5);
}

engine::Vector3 ZKUIFieldContents_Home::GuitarPosition()
{
    const ZKAlbumSceneManager* album = ZKAlbumSceneManager::Get();
    return album ? album->GetCharacterGuitarTransform() : engine::Vector3{};
}

void ZKUIFieldContents_Home::MakeMusicNotes()
{
    // One flight's most notes, made here so that no flight makes any: a
    // flight ends before the next can start.
    const ZKGamePropertyData* t = Tuning();
    // As many notes as the largest flight can ask for, and at least one: counts of 3 and 8 give 8,
    // and without the data it is 5. FlyMusicNotes takes its upper bound from the same two values,
    // so the two must change together.
    const size_t pool = static_cast<size_t>(
        std::max({1, t ? t->m_MusicPlayMakeCount : 1, t ? t->m_MusicPlayMakeCountMax : 5}));
    // In the goods layer: over the home, under every popup.
    ZKUIRoot* root = ZKUIRoot::Instance();
    engine::Object* layer = root && root->GoodsParent() ? root->GoodsParent() : &GetObject();
    // Dead handles go first. The loop below uses each note without a test, and the count that
    // decides how many to add must be of living notes.
    std::erase_if(m_musicNotes, [](const engine::Handle<ZKUIFieldMusicNote>& note) { return !note.Get(); });
    // A kept home's notes move to the layer of this visit's UI root.
    for (const auto& note : m_musicNotes)
        if (engine::Transform& at = note.Get()->GetObject().GetTransform();
            at.GetParent() != &layer->GetTransform())
            at.SetParent(&layer->GetTransform(), false);
    const engine::Handle<ZKUIFieldContents_Home> self(this);
    // Only the shortfall is made, so a kept home reuses its notes, and a pool larger than needed
    // is left as it is. Each note draws from the home's generator through a handle, and gets an
    // even 0.5 once the home is gone.
    while (m_musicNotes.size() < pool)
        m_musicNotes.emplace_back(ZKUIFieldMusicNote::Create(*layer,
                                                             [self]
                                                             {
                                                                 ZKUIFieldContents_Home* home = self.Get();
                                                                 return home ? home->Draw(0, 1) : 0.5f;
                                                             }));
}

// Counts down to the next flight while the music button is on screen and no screen capture is
// under way. During a pause the interval is drawn anew at each call, so a full wait follows the
// pause. After a flight the timer stands at 0 or below, and the next call draws the next interval
// in the same way.
void ZKUIFieldContents_Home::FieldUpdate(float deltaSeconds)
{
    const ZKFieldMainUI_LeftBarObject* music = FindButton(static_cast<int32_t>(Button::MusicPlay));
    const ZKAlbumSceneManager* album = ZKAlbumSceneManager::Get();
    const bool paused =
        !music || !music->GetObject().IsActiveInHierarchy() || (album && album->IsScreenCaptureMode());
    if (!paused && m_musicNoteTimer > 0)
    {
        m_musicNoteTimer -= deltaSeconds;
        if (m_musicNoteTimer <= 0)
            FlyMusicNotes();
        return;
    }
    RestartMusicNoteTimer();
}

// Sends one flight from the guitar to the music button's icon, or does nothing without that
// button. The shared tuning is filled again from the property data each time; without the data it
// keeps what it last held, at first the defaults.
void ZKUIFieldContents_Home::FlyMusicNotes()
{
    const ZKFieldMainUI_LeftBarObject* music = FindButton(static_cast<int32_t>(Button::MusicPlay));
    const engine::ui::Sprite* target = music ? music->m_Icon.Get() : nullptr;
    if (!target)
        return;
    // Made once (its curves), so that a flight allocates nothing.
    static ZKMusicPlayIncDirect::Tuning tuning;
    const ZKGamePropertyData* t = Tuning();
    int32_t low = 1, high = 5;
    if (t)
    {
        low = t->m_MusicPlayMakeCount;
        // The upper bound is never below the lower, which the integer draw requires: counts of 4
        // and 2 give 4 notes each time.
        high = std::max(low, t->m_MusicPlayMakeCountMax);
        tuning.FirstLegDuration = t->m_MusicPlayIncDirectMiddleDuration;
        tuning.SwoopDuration = t->m_MusicPlayIncDirectDuration;
        tuning.WaitBeforeStartClip = t->m_MusicPlayIncDirectMoveToEndWaitDelay;
        tuning.CurveFactor = t->m_MusicPlayIncDirectCurveFactor * kNoteBendPixels;
        tuning.IconMinScale = t->m_MusicPlayIconMinScale;
        tuning.IconMaxScale = t->m_MusicPlayIconMaxScale;
    }
    const int32_t count = std::uniform_int_distribution<int32_t>(low, high)(m_musicNoteRandom);
    const engine::Vector3 start = GuitarPosition();
    const engine::Vector3 end = target->GetObject().GetTransform().GetPosition();
    int32_t flown = 0;
    for (const auto& handle : m_musicNotes)
    {
        ZKUIFieldMusicNote* note = handle.Get();
        if (flown >= count)
            break;
        // A note still in the air is passed over and not restarted, so a flight may send fewer
        // notes than were drawn but never cuts one short.
        if (!note || note->IsFlying())
            continue;
        // The middle point lies up to 60 to either side of the guitar and 40 to 120 above it. From
        // a start at (100, -50) that is x from 40 to 160 and y from -10 to 70.
        const engine::Vector3 middle{start.x + Draw(-kNoteDriftWidth / 2, kNoteDriftWidth / 2),
                                     start.y + Draw(kNoteDriftLow, kNoteDriftHigh), start.z};
        note->Fly(start, middle, end, tuning);
        ++flown;
    }
    ++m_musicNoteFlights;
}

void ZKUIFieldContents_Home::OnClickLevelStart()
{
    if (m_startLevel)
        m_startLevel();
}

void ZKUIFieldContents_Home::PlayBalloon()
{
    if (ZKFieldMainUI_BalloonReward* balloon = m_BalloonReward.Get())
        balloon->PlayShow();
}

// Looks in the left bar, then the right. The result is null when neither bar has the kind, and
// callers have to test for it.
ZKFieldMainUI_LeftBarObject* ZKUIFieldContents_Home::FindButton(int32_t kind) const
{
    for (const auto& strip : {m_LeftBar, m_RightBar})
        if (const ZKUIFieldMainUI_LeftBar* bar = strip.Get())
            if (ZKFieldMainUI_LeftBarObject* button = bar->Find(static_cast<ZKLeftBarButton>(kind)))
                return button;
    return nullptr;
}

// Starts the flight of a cleared level's rewards and returns at once. The star chest is told the
// number in flight before any can land, and the input lock taken here is held until EndFlight. The
// done callback is kept until then too, so it waits for the set time and not for the landings.
void ZKUIFieldContents_Home::PlayStageClearRewardDirect(int32_t gold, int32_t chocolate, int32_t watermelons,
                                                        int32_t stars, std::function<void()> done)
{
    // The star chest counts up as the stars land.
    if (ZKFieldMainUI_LeftBarObject* chest = FindButton(static_cast<int32_t>(ZKLeftBarButton::StarChest)))
        chest->SetStarsFlying(stars);
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectLock(FlightLockKey);
    LiftLevelStart(true);
    if (engine::Object* particle = m_ClearRewardParticle.Get())
        particle->SetActive(true);
    if (engine::ui::ClipAnimation* clip = m_ClearRewardAnimation.Get())
        clip->Play(m_ClearRewardAnimName);
    m_flightDone = std::move(done);
    // Never 0, because Update and Release both read 0 as no flight. With a hide time of 0 the
    // input lock would otherwise stay shut and the callback would never run.
    m_flightLeft = std::max(0.01f, m_ClearRewardParticleHideTime);
    ZKLobbyServices& s = ZKLobbyServices::Get();
    // Stars alone do not start the goods flight; they take their own way to the chest below. No
    // callback is passed, as the countdown alone decides the end.
    if (s.FlyGoods && (gold > 0 || chocolate > 0 || watermelons > 0))
        s.FlyGoods(ClearRewardStart(), gold, chocolate, watermelons, nullptr);
    FlyStarsToChest(stars);
}

// The level button's place, or the home's own if the button is gone, so the goods always have
// somewhere to start from.
engine::Vector3 ZKUIFieldContents_Home::ClearRewardStart() const
{
    const engine::Object* from = m_LevelStartButton.Get();
    return from ? from->GetTransform().GetPosition() : GetObject().GetTransform().GetPosition();
}

// Needs at least one star, the chest's icon and the level button; without them no star flies, and
// EndFlight still clears the chest's count of flying stars.
void ZKUIFieldContents_Home::FlyStarsToChest(int32_t stars)
{
    ZKFieldMainUI_LeftBarObject* chest = FindButton(static_cast<int32_t>(ZKLeftBarButton::StarChest));
    const engine::ui::Sprite* icon = chest ? chest->m_Icon.Get() : nullptr;
    if (stars <= 0 || !icon || !m_LevelStartButton.Get())
        return;
    ZKUIRoot* root = ZKUIRoot::Instance();
    engine::Object* layer = root && root->IconPropParent() ? root->IconPropParent() : &GetObject();
    const engine::Handle<ZKFieldMainUI_LeftBarObject> target(chest);
    const engine::Handle<ZKUIFieldContents_Home> self(this);
    ZKUILevelRewardMover::LaunchPortions(
        *layer, B::CommonAtlas, "Icon_Star", {56, 56}, ClearRewardStart(),
        icon->GetObject().GetTransform().GetPosition(), stars, 0.8f,
        [target, self](int32_t landed)
        {
            // The stars may hang in the UI root's layer and so outlast the home. A landing counts
            // only while both the chest and the home are there and the home is on screen.
            const ZKUIFieldContents_Home* home = self.Get();
            if (ZKFieldMainUI_LeftBarObject* c = target.Get();
                c && home && home->GetObject().IsActiveInHierarchy())
                c->LandStars(landed);
        },
        nullptr);
}

// Flies an item's picture into the mail button of the kept home. The done callback is looked after
// on both ways out: run at once when there is nothing to show, otherwise passed on to the mover.
void ZKUIFieldContents_Home::PlayMailIconDirect(uint32_t itemUID, float iconWidth, float iconHeight,
                                                engine::Vector3 start, int32_t count,
                                                std::function<void()> done)
{
    ZKUIFieldContents_Home* home = Get();
    ZKFieldMainUI_LeftBarObject* button = home && home->GetObject().IsActiveInHierarchy()
                                              ? home->FindButton(static_cast<int32_t>(Button::Mail))
                                              : nullptr;
    // The button shows once the box holds the mail just sent.
    if (button)
        button->UpdateUI();
    const engine::ui::Sprite* target = button ? button->m_Icon.Get() : nullptr;
    // Tested after the button's own update, which may just have turned it on; tested earlier, a
    // first mail would get no flight. A picture without width or height is not flown either.
    if (!target || !target->GetObject().IsActiveInHierarchy() || iconWidth <= 0 || iconHeight <= 0)
    {
        if (done)
            done();
        return;
    }
    // Over every popup where the UI root has its icon layer, else over the home itself.
    ZKUIRoot* root = ZKUIRoot::Instance();
    engine::Object* layer = root && root->IconPropParent() ? root->IconPropParent() : &home->GetObject();
    // AddMailEffect puts this component on the mail button's root, the same object as the button.
    // The handle lets a picture land quietly after the button is gone.
    engine::Handle<ZKFieldMainUI_LeftBarMail> mail(
        button->GetObject().GetComponent<ZKFieldMainUI_LeftBarMail>());
    ZKUILevelRewardMover::LaunchItemPortions(
        *layer, itemUID, {iconWidth, iconHeight}, start, target->GetObject().GetTransform().GetPosition(),
        count,
        [mail](int32_t)
        {
            if (ZKFieldMainUI_LeftBarMail* m = mail.Get())
                m->PlayIncEffect();
        },
        std::move(done));
}

// The sorting order does the lifting; the depth is set again on both ways, to one above the parent
// panel, so a parent at 10 gives 11. Without a panel nothing happens.
void ZKUIFieldContents_Home::LiftLevelStart(bool lifted)
{
    engine::ui::Panel* panel = m_LevelStartButtonPanel.Get();
    if (!panel)
        return;
    panel->SetSortingOrder(lifted ? LiftedSortingOrder : 0);
    // At rest just over the layer the home stands in, whenever either was made.
    if (const engine::ui::Panel* layer = panel->GetParentPanel())
        panel->SetDepth(layer->GetDepth() + 1);
}

void ZKUIFieldContents_Home::EndFlight()
{
    // Cleared before anything else, so that a callback which releases the home does not end the
    // same flight again.
    m_flightLeft = 0;
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->DirectUnLock(FlightLockKey);
    if (engine::Object* particle = m_ClearRewardParticle.Get())
        particle->SetActive(false);
    LiftLevelStart(false);
    // A flight cut short leaves the button at its size.
    if (engine::ui::ClipAnimation* clip = m_ClearRewardAnimation.Get(); clip && clip->IsPlaying())
    {
        // Jumps to the clip's last frame before stopping, where the pop's curve rests at 1 and the
        // glow is out. Stopped without this, the button would keep whatever size it had at that
        // moment.
        clip->Sample(clip->GetLength(m_ClearRewardAnimName));
        clip->Stop();
    }
    if (ZKLobbyServices::Get().SyncHud)
        ZKLobbyServices::Get().SyncHud();
    // Zero also covers stars that have not landed, so the chest does not go on waiting for them.
    if (ZKFieldMainUI_LeftBarObject* chest = FindButton(static_cast<int32_t>(ZKLeftBarButton::StarChest)))
        chest->SetStarsFlying(0);
    // Run last, when the lock is open and the screen is back at rest. Moving it into a local first
    // lets the callback start another flight and store that one's callback without replacing the
    // function that is running.
    if (auto done = std::move(m_flightDone))
        done();
}

// Runs two countdowns, each idle at 0 or below. The hide comes first, and on the frame it runs out
// the home is turned off and the rest is skipped.
void ZKUIFieldContents_Home::Update()
{
    const auto delta = static_cast<float>(GetWorld().GetClock().GetDeltaTime());
    if (m_hideLeft > 0)
    {
        m_hideLeft -= delta;
        if (m_hideLeft <= 0)
        {
            GetObject().SetActive(false);
            return;
        }
    }
    if (m_flightLeft <= 0)
        return;
    m_flightLeft -= delta;
    if (m_flightLeft <= 0)
        EndFlight();
}
