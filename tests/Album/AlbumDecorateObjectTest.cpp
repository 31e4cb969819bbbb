/*
 * Checks the decoration pieces of an album room, the sale panel that opens beside them, and the
 * backdrop that fills the screen below the room. Most tests open album 1 in the fixture's scene,
 * switch on decoration mode and then pan, tap or change alpha by hand. Others build a single piece
 * or panel under a bare holder, or call a static placing or sizing function with plain numbers.
 * Fades and layout need frames to pass, so the order of calls and frames matters: a check made
 * before a frame tests the immediate effect, one made after it tests what the update leaves
 * standing.
 */
#include "AlbumTestSupport.h"

#include "ZKAlbumUIBGBottomResizer.h"
#include "ZKAlbumUISaleInfoButton.h"
#include "ZKAtlasLibrary.h"
#include "ZKLogCapture.h"
#include "ZKPopupObject.h"
#include "ZKTutorialFocusObject.h"
#include "ZKTutorialMainUI.h"

#include "engine/HeadlessPlatform.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

TEST_F(AlbumSceneTest, AFadingSaleButtonOrIndicatorTakesNoTap)
{
    std::vector<uint32_t> sales, focus;
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    Frames(20);
    ZKAlbumUIDecorateObject* sofa = DecoObject(12);
    sofa->SetEventListener([&](uint32_t uid) { sales.push_back(uid); },
                           [&](uint32_t uid) { focus.push_back(uid); });
    engine::ui::Widget* widget = sofa->m_SaleButtonWidget.Get();
    // The two taps have different limits. Buying still works at 0.9 and no longer at 0.5, while
    // the indicator works at 0.96 and no longer at 0.9.
    const struct
    {
        float alpha;
        bool buy;
        bool indicator;
    } cases[] = {{1.0f, true, true}, {0.96f, true, true}, {0.9f, true, false}, {0.5f, false, false}};
    for (const auto& c : cases)
    {
        sales.clear();
        focus.clear();
        // No frame runs between this and the two clicks, so a fade can't move the alpha in
        // between.
        widget->SetAlpha(c.alpha);
        sofa->OnClickBuy();
        sofa->OnClickIndicator();
        EXPECT_EQ(!sales.empty(), c.buy) << c.alpha;
        EXPECT_EQ(!focus.empty(), c.indicator) << c.alpha;
    }
    // A piece already owned sells nothing.
    widget = DecoObject(11)->m_SaleButtonWidget.Get();
    // Full alpha, so that only ownership can be what stops the click.
    widget->SetAlpha(1);
    sales.clear();
    DecoObject(11)->SetEventListener([&](uint32_t uid) { sales.push_back(uid); }, nullptr);
    DecoObject(11)->OnClickBuy();
    EXPECT_TRUE(sales.empty());
}

TEST_F(AlbumSceneTest, ASaleButtonPannedOffScreenShowsTheIndicatorOfThatSide)
{
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    ZKAlbumUIDecorateObject* window = DecoObject(14); // at x 300
    // Far more than the room is wide, so the pan ends at the room's edge whatever the zoom.
    scene->OnBackdropDragged(+5000);                  // the room's left end: the window moves right
    EXPECT_TRUE(window->IsRightIndicatorShown());
    EXPECT_FALSE(window->IsLeftIndicatorShown());
    scene->OnBackdropDragged(-5000);
    // Fails only when the right marker shows without the left one. At the other end the window may
    // be off to the left or still in view.
    EXPECT_TRUE(window->IsLeftIndicatorShown() ||
                (!window->IsLeftIndicatorShown() && !window->IsRightIndicatorShown()));
    // Panned back to it: the button itself, no indicator.
    scene->FocusDeco(14);
    EXPECT_FALSE(window->IsLeftIndicatorShown());
    EXPECT_FALSE(window->IsRightIndicatorShown());
    // Focusing brings the piece to the middle of the screen, to within one unit.
    EXPECT_NEAR(window->GetWorldPos().x, 0, 1);
}

// An edge marker goes with its sale button: leaving decoration mode or opening
// another piece's sale panel hides it, a pan outside the mode brings it not
// back, and it comes back with the button.
TEST_F(AlbumSceneTest, AnEdgeMarkerHidesWithItsSaleButton)
{
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    ZKAlbumUIDecorateObject* window = DecoObject(14);
    // Which side the marker is on doesn't matter here, only whether there is one.
    const auto marked = [&] { return window->IsLeftIndicatorShown() || window->IsRightIndicatorShown(); };
    // Each row pairs a way to hide the sale button with the way to bring it back.
    const struct
    {
        const char* what;
        std::function<void()> hide, show;
        bool pan; // a pan closes the sale panel
    } cases[] = {
        {"decoration mode off", [&] { scene->HideEditMode(); }, [&] { scene->ShowEditMode(); }, true},
        {"another piece's sale panel", [&] { scene->OnDecoSaleButtonClick(12); },
         [&] { scene->HideSaleInfoButton(); }, false},
    };
    for (const auto& c : cases)
    {
        // Pans to the room's left end again, so each row starts with the window off screen and its
        // marker showing.
        scene->OnBackdropDragged(+5000);
        Frames(20);
        ASSERT_TRUE(marked()) << c.what;
        c.hide();
        // Checked before a frame runs: the marker must go with the call itself, not with a later
        // update.
        EXPECT_FALSE(marked()) << c.what;
        if (c.pan)
            scene->OnBackdropDragged(-10);
        // Twenty updates in which the marker could return if it followed the position alone and
        // not the sale button.
        Frames(20);
        EXPECT_FALSE(marked()) << c.what << ", a while later";
        c.show();
        Frames(20);
        EXPECT_TRUE(marked()) << c.what << ", shown again";
    }
}

// A piece whose picture the album atlas holds shows it at the picture's own
// size with no name; one without keeps the coloured panel with its name and
// says so once, however often it is shown; a pooled object follows its piece.
TEST_F(AlbumSceneTest, APieceShowsItsPictureAndOneWithoutKeepsItsNamedPanel)
{
    // The atlas holds a picture for piece 12 of album 1 and no other, under the name deco_, the
    // album, then the piece. It lives to the end of the test, so the later parts find it too.
    const SharedAlbumAtlas atlas(ZKAlbumUIDecorateObject::PieceAtlas, {{"deco_1_12", 280, 170}});
    ASSERT_TRUE(atlas.added);

    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    Frames(20);
    // The pictured piece takes the 280 by 170 of its atlas entry. The others keep panel sizes that
    // don't depend on the atlas.
    const struct
    {
        uint32_t uid;
        bool pictured;
        engine::Vector2 size;
    } cases[] = {
        {12, true, {280, 170}}, {11, false, {210, 130}}, {13, false, {130, 96}}, {14, false, {210, 130}}};
    for (const auto& c : cases)
    {
        const ZKAlbumUIDecorateObject* deco = DecoObject(c.uid);
        ASSERT_NE(deco, nullptr) << c.uid;
        const engine::ui::Sprite* sprite = deco->m_ItemSprite.Get();
        EXPECT_EQ(sprite->GetAtlas(), c.pictured ? "Atlas/Album" : "Atlas/CommonUIAtlas") << c.uid;
        EXPECT_EQ(sprite->GetSpriteName(), c.pictured ? "deco_1_" + std::to_string(c.uid) : "UI_Panel")
            << c.uid;
        EXPECT_EQ(deco->GetDecoSize(), c.size) << c.uid;
        const engine::Color tint = sprite->GetColor();
        // Works in both directions: a picture must be pure white in tint, and a bare panel must
        // differ from white in at least one channel.
        EXPECT_EQ(tint.r == 1 && tint.g == 1 && tint.b == 1, c.pictured)
            << c.uid << ": a picture is drawn untinted";
        EXPECT_EQ(deco->m_ItemLabel.Get()->GetObject().IsActiveSelf(), !c.pictured) << c.uid;
    }
    // The sofa keeps its picture through the buy and the opening pop.
    DecoObject(12)->OnClickBuy();
    // The buy takes three steps: the piece's button opens the sale panel, the panel's button
    // spends the stars, and the landing callback starts the opening.
    scene->m_SaleInfoButton.Get()->OnClickBuy();
    ASSERT_TRUE(starsLanded);
    starsLanded();
    // Few enough frames that the pop is still running, which the next line makes sure of.
    Frames(3);
    ASSERT_TRUE(DecoObject(12)->IsOpening());
    EXPECT_EQ(DecoObject(12)->m_ItemSprite.Get()->GetSpriteName(), "deco_1_12");
    EXPECT_FALSE(DecoObject(12)->m_ItemLabel.Get()->GetObject().IsActiveSelf());

    // One object shown for a pictured piece, then for one of an album without pictures.
    ZKLogCapture log;
    engine::Object* holder = world.CreateObject("Holder");
    ZKAlbumUIDecorateObject* pooled = ZKAlbumUIDecorateObject::CreateDecoObject(*holder);
    // Same slot as in the loop below, but with album 1, so its picture is found. Only the album
    // number changes afterwards, and with it the picture name.
    pooled->Set(1, Slot(1, 12), 0, false, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(pooled->m_ItemSprite.Get()->GetSpriteName(), "deco_1_12");
    for (int i = 0; i < 3; ++i)
    {
        // Goes through Clear each time, as an object does between two uses, so the single log line
        // must not depend on what the object itself remembers being shown.
        pooled->Clear();
        pooled->Set(9901, Slot(1, 12), 0, false, nullptr, nullptr, nullptr, false);
    }
    EXPECT_EQ(pooled->m_ItemSprite.Get()->GetSpriteName(), "UI_Panel");
    EXPECT_EQ(pooled->m_ItemLabel.Get()->GetText(), "Deco 12");
    EXPECT_TRUE(pooled->m_ItemLabel.Get()->GetObject().IsActiveSelf());
    const std::vector<std::string> lines = log.Lines();
    // Three shows without a picture, one line in the log that names deco_9901_12.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("deco_9901_12") != std::string::npos; }),
              1);
}

TEST(AlbumSaleInfoButton, ThePanelOpensAwayFromTheScreensMiddleAndStaysInside)
{
    using P = ZKAlbumUISaleInfoButton;
    const engine::Vector2 panel{300, 200};
    // The distance is the gap of 10, half the button (50) and half the panel (100), 160 in all.
    // Height 0 counts as the lower half, so the panel goes up to 160. Sideways the centre stops at
    // 210, where the 300 wide panel's edge reaches 360.
    const struct
    {
        engine::Vector3 at;
        engine::Vector3 want;
    } cases[] = {
        {{0, 300, 0}, {0, 300 - (10 + 50 + 100), 0}},   // upper half: below
        {{0, -300, 0}, {0, -300 + (10 + 50 + 100), 0}}, // lower half: above
        {{-300, 0, 0}, {-210, 160, 0}},                 // pushed back inside the left edge
        {{350, 100, 0}, {210, -60, 0}},                 // and the right one
    };
    for (const auto& c : cases)
    {
        const engine::Vector3 got = P::PlaceFor(c.at, {}, {100, 100}, 10, panel);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << c.at.x << "," << c.at.y;
    }
}

TEST_F(AlbumSceneTest, TheBuyButtonDoesNothingAfterThePanelWasCleared)
{
    int bought = 0;
    engine::Object* holder = world.CreateObject("Holder");
    ZKAlbumUISaleInfoButton* panel = ZKAlbumUISaleInfoButton::Create(*holder);
    panel->SetEventListener([&](uint32_t, uint32_t) { ++bought; }, nullptr);
    // A price of 2 with 5 stars in hand, so the panel shows its buying side.
    panel->Show(1, 12, 2, "Sofa", {}, {}, {100, 100}, 5);
    panel->OnClickBuy();
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(panel->m_CanBuyGroup.Get()->IsActiveSelf());
    panel->HideAndClear();
    // The same click as before. With the piece cleared there is nothing to sell, so the count
    // stays at 1.
    panel->OnClickBuy();
    EXPECT_EQ(bought, 1);
    // A price of 3 with 2 stars swaps the groups, and showing the panel again after a clear has to
    // work.
    panel->Show(1, 13, 3, "Cushion", {}, {}, {100, 100}, 2);
    EXPECT_FALSE(panel->m_CanBuyGroup.Get()->IsActiveSelf());
    EXPECT_TRUE(panel->m_CanNotBuyGroup.Get()->IsActiveSelf());
}

// Each word of the panel (the Buy button's, the prices, the stars missing)
// is drawn over every picture it stands on: the background and the buttons.
TEST_F(AlbumSceneTest, TheSalePanelsWordsDrawOverThePicturesUnderThem)
{
    engine::Object* holder = world.CreateObject("Holder");
    ZKAlbumUISaleInfoButton* panel = ZKAlbumUISaleInfoButton::Create(*holder);
    // With the price at 2, 5 stars show the buying words and 0 stars the words for missing stars,
    // so both sides of the panel are checked.
    for (const int32_t stars : {5, 0})
    {
        panel->Show(1, 12, 2, "Sofa", {}, {}, {100, 100}, stars);
        std::vector<engine::ui::Label*> labels;
        std::vector<engine::ui::Sprite*> sprites;
        panel->GetObject().GetComponentsInChildren<engine::ui::Label>(labels);
        panel->GetObject().GetComponentsInChildren<engine::ui::Sprite>(sprites);
        size_t checked = 0;
        for (const engine::ui::Label* label : labels)
        {
            // The side not in use is still among the children but isn't drawn, so its depths say
            // nothing.
            if (!label->GetObject().IsActiveInHierarchy())
                continue;
            const engine::Vector3 at = label->GetObject().GetTransform().GetPosition();
            for (const engine::ui::Sprite* sprite : sprites)
            {
                const engine::Vector3 c = sprite->GetObject().GetTransform().GetPosition();
                // A picture counts as under a word when the word's centre lies inside the
                // picture's rectangle. Pictures elsewhere may have whatever depth they like.
                if (!sprite->GetObject().IsActiveInHierarchy() ||
                    std::abs(at.x - c.x) > sprite->GetWidth() / 2 ||
                    std::abs(at.y - c.y) > sprite->GetHeight() / 2)
                    continue;
                ++checked;
                // Strictly greater, since equal depths would leave the drawing order undecided.
                EXPECT_GT(label->GetDepth(), sprite->GetDepth())
                    << label->GetObject().GetName() << " under " << sprite->GetObject().GetName()
                    << ", stars " << stars;
            }
        }
        // Keeps the test from passing with nothing compared, should the words move off their
        // pictures.
        EXPECT_GE(checked, 3u) << "the words stand on the background and the buttons";
    }
}

// A cleared object goes back to the pool: the next piece it shows must not be
// found by the tutorial under the last one's name.
TEST_F(AlbumSceneTest, AClearedPieceAnswersToNoTutorialName)
{
    // Covers a focus name together with the target flag, a name alone, and the flag alone.
    const struct
    {
        const char* focusName; // given by the album for its piece, or none
        bool target;           // the piece the album's tutorial points at
    } cases[] = {{"AlbumDecoSaleBtn", true}, {"AlbumDecoSaleBtn2", false}, {nullptr, true}};
    for (const auto& c : cases)
    {
        engine::Object* holder = world.CreateObject("Holder");
        ZKAlbumUIDecorateObject* deco = ZKAlbumUIDecorateObject::CreateDecoObject(*holder);
        engine::Object* group = deco->m_SaleButtonGroup.Get();
        ASSERT_NE(group, nullptr);
        if (c.focusName)
            deco->CreateTutorialFocusObject(c.focusName);
        deco->SetTutorialTarget(c.target);
        // Fetched before Clear and read after it: clearing has to rename the component, not leave
        // the old name on it.
        const auto* focus = group->GetComponent<ZKTutorialFocusObject>();
        ASSERT_NE(focus, nullptr);
        deco->Clear();
        EXPECT_EQ(focus->m_FocusObjectName, "donotuse") << (c.focusName ? c.focusName : "none");
        // The object's own name must be back as well, or a lookup by object name would still find
        // the last piece.
        EXPECT_EQ(group->GetName(), "SaleButtonGroup");
        if (c.focusName)
        {
            EXPECT_EQ(deco->GetTutorialFocusName(), "donotuse");
        }
        // The search is by name and not limited to this holder, so a single leftover target name
        // anywhere in the world would show here.
        EXPECT_EQ(
            ZKTutorialFocusObject::FindTutorialFocusObjectByName(ZKAlbumUIDecorateObject::TutorialTargetName),
            nullptr);
        // The piece is removed and a frame passes before the next row, so that the name search
        // there doesn't meet this one.
        holder->Destroy();
        world.RunFrame(1.0f / 60);
    }
}

// Any touch the UI delivers outside the panel closes it, but not one on the
// panel, a popup, the tutorial's screen or a faded widget, nor while locked.
TEST_F(AlbumSceneTest, ATouchOutsideTheSalePanelClosesIt)
{
    engine::Object* holder = world.CreateObject("Holder");
    ZKAlbumUISaleInfoButton* panel = ZKAlbumUISaleInfoButton::Create(*holder);
    int closed = 0;
    panel->SetEventListener(nullptr, [&] { ++closed; });
    engine::Object* elsewhere = world.CreateObject("Elsewhere");
    engine::Object* popup = world.CreateObject("Popup");
    // The touched child carries no popup component itself. The panel has to look up through its
    // parents to see that it belongs to a popup, and the same goes for the tutorial's child below.
    popup->AddComponent<ZKPopupObject>();
    engine::Object* onPopup = world.CreateObject("OnPopup", popup);
    engine::Object* tutorial = world.CreateObject("Tutorial");
    tutorial->AddComponent<ZKTutorialMainUI>();
    engine::Object* onTutorial = world.CreateObject("OnTutorial", tutorial);
    engine::Object* faded = world.CreateObject("Faded");
    // Alpha 0.5 counts as faded and 0.6 as shown, so the limit lies between the two.
    faded->AddComponent<engine::ui::Sprite>()->SetAlpha(0.5f);
    engine::Object* shown = world.CreateObject("Shown");
    shown->AddComponent<engine::ui::Sprite>()->SetAlpha(0.6f);
    // The null row stands for a touch that hit no widget. It leaves the panel open, as does a
    // touch on the panel itself or one of its parts.
    const struct
    {
        const engine::Object* target;
        bool locked;
        bool closes;
    } cases[] = {
        {elsewhere, false, true},
        {elsewhere, true, false},
        {shown, false, true},
        {&panel->GetObject(), false, false},
        {&panel->m_BGSprite.Get()->GetObject(), false, false},
        {panel->m_BuyButton.Get(), false, false},
        {onPopup, false, false},
        {onTutorial, false, false},
        {faded, false, false},
        {nullptr, false, false},
    };
    for (const auto& c : cases)
    {
        // Shown anew for each row, so a close in the row before can't make this one pass by
        // silence.
        panel->Show(1, 12, 2, "Sofa", {}, {}, {100, 100}, 5);
        closed = 0;
        panel->OnOutsideTouch(c.target, c.locked);
        EXPECT_EQ(closed, c.closes ? 1 : 0)
            << (c.target ? c.target->GetName() : "none") << " locked " << c.locked;
    }
    // A hidden panel hears nothing.
    panel->Hide();
    closed = 0;
    panel->OnOutsideTouch(elsewhere, false);
    EXPECT_EQ(closed, 0);

    // What the UI delivers reaches it: a click, and the start of a drag,
    // on a widget elsewhere.
    engine::Object* ui = world.CreateObject("UI");
    // A small UI with a root, a camera and one panel, so that real pointer events find the strip
    // through hit testing and not by a direct call.
    auto* uiRoot = ui->AddComponent<engine::ui::UIRoot>();
    world.CreateObject("Camera", ui)->AddComponent<engine::ui::UICamera>();
    engine::Object* strip = world.CreateObject(
        "Strip", &world.CreateObject("Panel", ui)->AddComponent<engine::ui::Panel>()->GetObject());
    auto* target = strip->AddComponent<engine::ui::Widget>();
    target->SetDimensions(200, 200);
    // Without this the strip takes no touches, and the events below would have no target to
    // report.
    target->SetHitTarget(true);
    engine::ui::UIInput input(*ui, *uiRoot);
    // x shifts the pointer sideways from 360. The strip is 200 wide, so a shift of 60 stays within
    // half its width.
    const auto send = [&](engine::InputEvent::Kind kind, float x)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = {360 + x, 640};
        e.pointer = 1;
        input.Process(e, 0);
    };
    using K = engine::InputEvent::Kind;
    // A release where the press was makes a click, and one 60 further on makes a drag.
    const struct
    {
        const char* what;
        float releaseX;
    } touches[] = {{"a click", 0}, {"a drag", 60}};
    for (const auto& t : touches)
    {
        panel->Show(1, 12, 2, "Sofa", {}, {}, {100, 100}, 5);
        closed = 0;
        send(K::PointerDown, 0);
        send(K::PointerMove, t.releaseX);
        if (t.releaseX != 0)
        {
            // The drag must close the panel on the move, without waiting for the finger to lift.
            EXPECT_EQ(closed, 1) << t.what << ": closed as the drag starts";
        }
        send(K::PointerUp, t.releaseX);
        // For a drag the count was 1 before the release, so this also checks that letting go
        // doesn't report the same touch twice.
        EXPECT_EQ(closed, 1) << t.what;
    }
}

TEST(AlbumBGBottomResizer, TheBackdropKeepsItsProportionsAndCoversItsWidget)
{
    // A widget of 720 by 900 is taller in shape than the 720 by 804 picture, so height leads: 900
    // * 720 / 804 is 805.97, cut to 805, and the margin of 2 gives 807 by 902. At 1080 by 1000
    // width leads: 1080 * 804 / 720 is 1206, giving 1082 by 1208.
    const struct
    {
        float w, h;
        float wantW, wantH;
    } cases[] = {
        {720, 900, 807, 902}, {1080, 1000, 1082, 1208}, {720, 804, 722, 806}, {1440, 1608, 722, 806}};
    for (const auto& c : cases)
    {
        const engine::Vector2 got = ZKAlbumUIBGBottomResizer::SizeFor(720, 804, 2, c.w, c.h);
        EXPECT_FLOAT_EQ(got.x, c.wantW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(got.y, c.wantH) << c.w << "x" << c.h;
    }
}

// On any screen the room's bottom reaches the screen's bottom edge across its
// width, even on a tall one at the least zoom, where the room itself stops short.
TEST_F(AlbumSceneTest, TheRoomsBottomCoversTheScreensBottomOnATallScreen)
{
    engine::Object* ui = world.CreateObject("UI");
    auto* uiRoot = ui->AddComponent<engine::ui::UIRoot>();
    engine::Object* holder = world.CreateObject("Holder", ui);
    // Moves the room off the screen's middle, so the check on x below can tell centring on the
    // screen from centring on the room.
    holder->GetTransform().SetLocalPosition({40, 0, 0});
    ZKAlbumSceneManager* room = ZKAlbumSceneManager::Create(*holder);
    room->Initialize();
    // Set before the room opens its album, so the room starts at the least zoom, where it covers
    // the least of the screen.
    savedZoom = ZKAlbumSceneManager::MinZoom;
    room->SettingForField(nullptr, 1);
    const auto* resizer = room->GetObject().GetComponent<ZKAlbumUIBGBottomResizer>();
    ASSERT_NE(resizer, nullptr);
    const engine::ui::Widget* bottom = resizer->m_TargetTexture.Get();
    ASSERT_NE(bottom, nullptr);
    const engine::Object* wall = room->m_BGDragObjectTransform.Get()->FindChild("BG_Wall");
    ASSERT_NE(wall, nullptr);
    // Only the tall 1080 by 2340 screen leaves a gap under the room. The other two show that the
    // bottom piece also fits where there is none.
    const struct
    {
        int w, h;  // screen pixels
        bool bare; // the room alone stops above the screen's bottom
    } cases[] = {{720, 1280, false}, {1080, 2340, true}, {1440, 1600, false}};
    for (const auto& c : cases)
    {
        uiRoot->SetScreenSize(c.w, c.h);
        // The resizer follows the new screen size in an update, so positions are read only after a
        // frame.
        world.RunFrame(1.0f / 60);
        // Height and width come from the root in UI units, not in the pixels of the table, to
        // match the positions they are compared with.
        const float height = static_cast<float>(uiRoot->GetActiveHeight());
        const float width = uiRoot->GetActiveWidth();
        const engine::Vector3 at = bottom->GetObject().GetTransform().GetPosition();
        // The root sits at the middle of the screen, so its bottom edge is half the active height
        // below it.
        const float screenBottom = ui->GetTransform().GetPosition().y - height / 2;
        // Together with the next check this puts the screen's bottom edge inside the bottom piece:
        // its lower edge at or below the line, give or take half a unit, and its upper edge at or
        // above it.
        EXPECT_LE(at.y - bottom->GetHeight() / 2, screenBottom + 0.5f) << c.w << "x" << c.h;
        EXPECT_GE(at.y + bottom->GetHeight() / 2, screenBottom) << c.w << "x" << c.h;
        EXPECT_GE(bottom->GetWidth(), width) << c.w << "x" << c.h;
        // Centred on the screen in spite of the holder's shift of 40. Otherwise one side could lie
        // bare even with enough width.
        EXPECT_NEAR(at.x, ui->GetTransform().GetPosition().x, 0.5f);
        // The wall's lower edge: its centre less half the backdrop's height, scaled by the zoom.
        const float wallBottom =
            wall->GetTransform().GetPosition().y - ZKAlbumSceneManager::BackdropSize.y / 2 * room->GetZoom();
        // Proves that each row is what it claims to be. If the wall reached the bottom on the tall
        // screen too, the checks above would pass without the bottom piece being needed.
        EXPECT_EQ(wallBottom > screenBottom, c.bare) << c.w << "x" << c.h;
    }
}
