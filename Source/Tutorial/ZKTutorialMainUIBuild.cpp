// The tutorial layer's template and the objects its steps place, built in
// code the way the HUD's and the popups' are.
#include "ZKHudBuild.h"
#include "ZKTutorialMainUI.h"
#include "ZKTutorialSeqPrefabObject.h"
#include "ZKTutorialStringAnimation.h"
#include "ZKTutorialTexts.h"
#include "ZKUITextTranslation.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace
{
using B = ZKHudBuild;
using engine::Object;
using engine::ui::Pivot;

// An alpha of 0.72 lets 28 percent of the screen behind show through, so the player still sees
// where the hole sits.
constexpr engine::Color kDim{0.02f, 0.03f, 0.08f, 0.72f};
constexpr engine::Color kHoleEdge{1.0f, 0.86f, 0.25f, 1.0f};
// Catches touches and draws nothing: a touch finds a widget whatever its
// alpha, and one of none is left out of the frame.
constexpr engine::Color kCatcher{0, 0, 0, 0};

// Sorting order is compared before depth: the lifted target at order 1, depth 90 stays under the
// placed objects at order 2, depth 64. Depth only ranks panels that share an order, such as 61, 62
// and 63 at order 0. Keep both numbers in mind when adding a layer.
engine::ui::Panel* AddPanel(Object& object, int sortingOrder, int depth)
{
    auto* panel = object.AddComponent<engine::ui::Panel>();
    panel->SetSortingOrder(sortingOrder);
    panel->SetDepth(depth);
    return panel;
}

// Makes a plain coloured rectangle by giving no atlas and no sprite name. The hit flag decides
// whether it takes touches, apart from its colour, so the same helper serves the visible dim, the
// invisible catchers and the untouchable edge.
engine::ui::Sprite* Flat(Object& parent, std::string name, engine::Vector2 size, engine::Color color, Pivot pivot,
                         int depth, bool hit)
{
    engine::ui::Sprite* s = B::AddSprite(parent, std::move(name), "", "", size, {}, depth);
    s->SetColor(color);
    s->SetPivot(pivot);
    s->SetHitTarget(hit);
    return s;
}

// The component is added first so that its handles can be filled while the children are made.
// Children hang from Root rather than from the object that carries the component, and m_RootObject
// keeps hold of Root.
void Build(Object& root)
{
    auto* ui = root.AddComponent<ZKTutorialMainUI>();
    Object* layer = B::Child(root, "Root");
    ui->m_RootObject = layer;

    // The dim with its hole: four pieces meet around the hole and take every
    // touch that misses it.
    Object* indicator = B::Child(*layer, "Indicator");
    AddPanel(*indicator, 0, 61);
    auto* fade = B::AddTween<engine::ui::TweenAlpha>(*indicator);
    ui->m_IndicatorObject = indicator;
    ui->m_twIndicatorLocker = fade;
    Object* indicatorParent = B::Child(*indicator, "IndicatorParent");
    ui->m_IndicatorParentTransform = indicatorParent;
    ui->m_IndicatorTransform = B::Child(*indicatorParent, "IndicatorCenter");
    // Each piece's pivot is the side that faces the hole, so placing it on the hole's edge makes
    // it reach outward. For a hole 300 wide and 300 high around zero, the left piece at x -150
    // covers -2150 to -150, and the top piece at y 150 covers 150 to 2150. The sides run the full
    // height while top and bottom are only as wide as the hole, so the translucent pieces do not
    // overlap and darken twice.
    ui->m_ColliderLeft = Flat(*indicatorParent, "TutorialLockerLeft", {2000, 4000}, kDim, Pivot::Right, 0, true);
    ui->m_ColliderTop = Flat(*indicatorParent, "TutorialLockerTop", {300, 2000}, kDim, Pivot::Bottom, 0, true);
    ui->m_ColliderRight = Flat(*indicatorParent, "TutorialLockerRight", {2000, 4000}, kDim, Pivot::Left, 0, true);
    ui->m_ColliderBottom = Flat(*indicatorParent, "TutorialLockerBottom", {300, 2000}, kDim, Pivot::Top, 0, true);
    Object* maskPanel = B::Child(*indicatorParent, "IndicatorPanel");
    // One depth above the dim, so the bright edge is drawn over the pieces it borders.
    ui->m_IndicatorPanel = AddPanel(*maskPanel, 0, 62);
    const char* edges[] = {"TutorialLockerEdgeLeft", "TutorialLockerEdgeTop", "TutorialLockerEdgeRight",
                           "TutorialLockerEdgeBottom"};
    // The index order is left, top, right, bottom, the same as the dim pieces. The edges are no
    // hit targets, so they do not take touches meant for what lies in the hole.
    for (size_t i = 0; i < 4; ++i)
        ui->m_HoleFrame[i] = Flat(*maskPanel, edges[i], {6, 300}, kHoleEdge, Pivot::Center, 1, false);

    Object* focus = B::Child(*layer, "FocusPanel");
    // Order 1 puts this panel over the dim and the full-screen catchers, all at order 0, yet under
    // the operator and the placed objects at order 2.
    ui->m_FocusPanel = AddPanel(*focus, ZKTutorialMainUI::LiftSortingOrder, ZKTutorialMainUI::LiftDepthAdd);

    // What a step places, over the lifted target.
    Object* placed = B::Child(*layer, "PrefabList");
    AddPanel(*placed, 2, 64);
    ui->m_PrefabListParent = B::Child(*placed, "PrefabListParent");
    ui->m_PrefabListParent_BottomAnchor = B::Child(*placed, "PrefabListParentBottom", {0, -520, 0});

    // The operator: her catcher of touches anywhere lies under what a step
    // lifts, her picture and words over it.
    Object* op = B::Child(*layer, "Operator");
    ui->m_OperatorObject = op;
    Object* opBG = B::Child(*op, "OperatorColliderBG");
    // Depth 63 lies over the dim's 61 and 62, so while this catcher is shown a touch on the dim
    // reaches the operator's button instead.
    AddPanel(*opBG, 0, 63);
    auto* opBGCatcher = Flat(*opBG, "OperatorColliderBGCatcher", {720, 2000}, kCatcher, Pivot::Center, 0, true);
    // The button captures a handle, not a bare pointer, so a click that comes after the component
    // is gone finds null and does nothing. The other buttons of this layer do the same.
    B::AddButton(*opBGCatcher, [ui = engine::Handle<ZKTutorialMainUI>(ui)] { if (ui.Get()) ui->OnClickEnter(); });
    ui->m_OperatorColliderBG = opBGCatcher;
    Object* opParent = B::Child(*op, "OperatorParent");
    AddPanel(*opParent, 2, 65);
    ui->m_OperatorParent = opParent;
    auto* opCollider = Flat(*opParent, "OperatorCollider", {700, 330}, kCatcher, Pivot::Center, 0, true);
    B::AddButton(*opCollider, [ui = engine::Handle<ZKTutorialMainUI>(ui)] { if (ui.Get()) ui->OnClickEnter(); });
    ui->m_OperatorCollider = opCollider;
    // The holder carries the offset, so the picture itself starts at zero and can be moved without
    // losing its place.
    Object* pictureHolder = B::Child(*opParent, "OperatorPicture", {-245, -10, 0});
    Object* picture = B::Child(*pictureHolder, "OperatorTexture");
    B::AddSprite(*picture, "Operator_Character", B::CommonAtlas, "hud_character_smile", {210, 280}, {}, 2);
    ui->m_OperatorTextureTransform = picture;
    Object* dialog = B::Child(*opParent, "DialogGroup", {85, 20, 0});
    ui->m_OperoatorDialogGroup = dialog;
    engine::ui::Sprite* balloon = B::AddSprite(*dialog, "DialogBG", B::CommonAtlas, "UI_Panel", {470, 170}, {}, 3);
    balloon->SetPivot(Pivot::Center);
    engine::ui::Label* words = B::AddLabel(*dialog, "DialogLabel", 30, {420, 140}, {0, 0, 0}, 4);
    words->SetColor(B::TextColor);
    words->SetAlignment(engine::TextAlign::Left);
    auto* typewriter = dialog->AddComponent<ZKTutorialOperatorDialogStringAnimation>();
    typewriter->m_Label = words;
    typewriter->m_BG = balloon;
    ui->m_DialogStringAnimation = typewriter;
    // The dialog stands at x 85 and its balloon is 470 wide, so it spans -150 to 320 in the
    // operator's space. The marker's 205 lands at 290, inside the lower right corner.
    Object* marker = B::Child(*dialog, "DialogEnd", {205, -62, 0});
    B::AddSprite(*marker, "DialogEndMark", "", "", {18, 18}, {}, 5)->SetColor({0.95f, 0.45f, 0.2f, 1});
    ui->m_DialogEndAlarmObject = marker;

    // The plain text box and the places it can stand.
    Object* anchors = B::Child(*layer, "TextBoxAnchors");
    AddPanel(*anchors, 2, 65);
    // The row order becomes the index in m_TextBoxGroupParent, so moving a row changes which place
    // an index means.
    const struct
    {
        const char* name;
        float y;
    } places[] = {{"TextBoxNone", 0}, {"TextBoxTop", 330}, {"TextBoxBottom", -470}, {"TextBoxMiddle", 0}};
    for (size_t i = 0; i < 4; ++i)
        ui->m_TextBoxGroupParent[i] = B::Child(*anchors, places[i].name, {0, places[i].y, 0});
    // The box has no offset of its own and stands wherever its parent does, for example at y 330
    // under TextBoxTop.
    Object* box = B::Child(*ui->m_TextBoxGroupParent[0].Get(), "TextBox");
    ui->m_TextBoxGroup = box;
    ui->m_TextBoxBG = B::AddSprite(*box, "TextBoxBG", B::CommonAtlas, "UI_Panel", {660, 160}, {}, 3);
    engine::ui::Label* boxWords = B::AddLabel(*box, "TextBoxLabel", 32, {600, 130}, {}, 4);
    boxWords->SetColor(B::TextColor);
    ui->m_TextBoxLabel = boxWords;
    auto* boxCollider = Flat(*box, "TextOperatorCollider", {660, 160}, kCatcher, Pivot::Center, 5, true);
    B::AddButton(*boxCollider, [ui = engine::Handle<ZKTutorialMainUI>(ui)] { if (ui.Get()) ui->OnClickEnter(); });
    ui->m_TextOperatorCollider = boxCollider;
    Object* boxBG = B::Child(*box, "TextOperatorColliderBG");
    // This catcher hangs from the box but has its own panel at order 0, which keeps it under a
    // lifted target although the box is drawn at order 2.
    AddPanel(*boxBG, 0, 63);
    auto* boxBGCatcher = Flat(*boxBG, "TextOperatorColliderBGCatcher", {720, 2000}, kCatcher, Pivot::Center, 0, true);
    B::AddButton(*boxBGCatcher, [ui = engine::Handle<ZKTutorialMainUI>(ui)] { if (ui.Get()) ui->OnClickEnter(); });
    ui->m_TextOperatorColliderBG = boxBGCatcher;

    Object* skipLayer = B::Child(*layer, "SkipLayer");
    // Above the lock: a locked step's skip is its only way out.
    AddPanel(*skipLayer, 4, 71);
    engine::ui::Sprite* skip = B::AddTextButton(
        *skipLayer, "SkipBtn", "UI_Button_Blue", {150, 60}, {275, -605, 0}, "Skip", 26,
        [ui = engine::Handle<ZKTutorialMainUI>(ui)]
        {
            if (ui.Get())
                ui->OnClickSkipTutorial();
        });
    // The button helper returns its sprite, so the caption has to be looked up among the children
    // before the translation can be attached.
    if (auto* caption = skip->GetObject().GetComponentInChildren<engine::ui::Label>())
        ZKUITextTranslation::Attach(caption, ZKTutorialTexts::Skip, "Skip");
    ui->m_TutorialSkipBtn = &skip->GetObject();

    // Over everything while a step is on its way.
    Object* locker = B::Child(*layer, "Locker");
    AddPanel(*locker, 3, 70);
    // The catcher is renamed after its creation, so holder and catcher share one name and a search
    // for it may meet either. The handle below keeps the holder.
    Flat(*locker, "LockerCatcher", {720, 2000}, kCatcher, Pivot::Center, 0, true)->GetObject().SetName("Locker");
    ui->m_LockObject = locker;
}

// An arrow that points down at what the step wants touched.
void BuildHand(Object& root)
{
    root.AddComponent<ZKTutorialSeqPrefabObject>();
    // The offset of 45 raises the arrow above the root's origin, so the root can be put on the
    // target itself.
    B::AddSprite(root, "HandArrow", B::CommonAtlas, "hud_hint_arrow_down", {70, 70}, {0, 45, 0}, 6);
}

// A talk balloon that types its words out.
void BuildTalkBalloon(Object& root)
{
    root.AddComponent<ZKTutorialSeqPrefabObject>();
    engine::ui::Sprite* bg = B::AddSprite(root, "BalloonBG", B::CommonAtlas, "UI_Panel", {320, 90}, {}, 6);
    engine::ui::Label* words = B::AddLabel(root, "BalloonLabel", 26, {290, 70}, {}, 7);
    words->SetColor(B::TextColor);
    auto* typewriter = root.AddComponent<ZKTutorialSeqTalkBalloonStringAnimation>();
    typewriter->m_Label = words;
    typewriter->m_BG = bg;
}
} // namespace

// Does nothing without a current world. The three templates are registered together, so finding
// the first stands for all of them and repeated calls add nothing.
void ZKTutorialMainUI::RegisterTemplate()
{
    engine::World* world = engine::World::Current();
    if (world == nullptr || world->GetTemplates().Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UITutorialMain";
    world->GetTemplates().Register(TemplatePath, node, Build);
    node.name = "TutorialHand";
    world->GetTemplates().Register(std::string(ZKTutorialTexts::HandPath), node, BuildHand);
    node.name = "TutorialTalkBalloon";
    world->GetTemplates().Register(std::string(ZKTutorialTexts::TalkBalloonPath), node, BuildTalkBalloon);
}
