/*
 * Drives the album room through the scene manager of the shared fixture and checks what a player
 * would see, hear and pay. A test typically sets the room up for the field or for a play, acts on
 * it with taps, drags or fingers, runs frames, and then reads the scene, the fixture's state or
 * the `calls` log. Callbacks for landed stars and closed popups are kept by the fixture, so a test
 * runs them itself and can look at the state in between. Set-up comes before other actions, since
 * it builds the pieces that DecoObject finds. A derived fixture adds a UI root for layouts that
 * follow the screen's height.
 */
#include "AlbumTestSupport.h"

#include "ZKAlbumUICharacterBalloon.h"
#include "ZKAlbumUISaleInfoButton.h"
#include "ZKGamePropertyData.h"
#include "ZKInputHelper.h"
#include "ZKSingleton.h"
#include "ZKTouchFingers.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIRoot.h"

#include "engine/Object.h"
#include "engine/Texture2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace
{
// Matches whole entries: "complete popup" alone would not find "complete popup 0".
bool Has(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
} // namespace

TEST_F(AlbumSceneTest, TheFieldBuildsOneObjectPerSlotWithChildrenUnderTheirParents)
{
    scene->SettingForField(nullptr, 1);
    // Album 1 has four rows, and a piece gets its object even when it cannot be bought yet.
    ASSERT_EQ(scene->GetDecoObjects().size(), 4u);
    ZKAlbumUIDecorateObject* floor = DecoObject(11);
    ZKAlbumUIDecorateObject* sofa = DecoObject(12);
    ASSERT_TRUE(floor && sofa);
    // The sofa's row names 11 as its parent, so it hangs under the floor's child node. The floor's
    // parent is 0, which puts it directly under the room's node.
    EXPECT_EQ(sofa->GetObject().GetParent(), floor->m_ChildParent.Get());
    EXPECT_EQ(floor->GetObject().GetParent(), scene->m_DecoParent.Get());
    // Owned shows; for sale waits hidden outside decoration mode; not yet available is off.
    EXPECT_TRUE(floor->GetObject().IsActiveSelf());
    EXPECT_FALSE(sofa->GetObject().IsActiveSelf());
    EXPECT_FALSE(DecoObject(13)->GetObject().IsActiveSelf());

    // A rebuild reuses the pooled objects rather than making new ones.
    scene->SetAlbumUI(2);
    // Album 2 needs one of the four objects, so 4 - 1 = 3 wait in the pool. Going back to album 1
    // takes those three again, which empties it.
    EXPECT_EQ(scene->GetDecoObjects().size(), 1u);
    EXPECT_EQ(scene->GetPoolSize(), 3u);
    scene->SetAlbumUI(1);
    EXPECT_EQ(scene->GetPoolSize(), 0u);
}

TEST_F(AlbumSceneTest, DecorationModeShowsTheSaleButtonsGreyWhenTheStarsAreShort)
{
    // Two stars are exactly the sofa's price, the edge at which its button must not be grey yet.
    stars = 2;
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    ZKAlbumUIDecorateObject* sofa = DecoObject(12);
    ZKAlbumUIDecorateObject* window = DecoObject(14);
    EXPECT_TRUE(sofa->GetObject().IsActiveSelf());
    EXPECT_TRUE(sofa->IsSaleButtonShown());
    EXPECT_FALSE(sofa->IsSaleButtonGrey());
    stars = 1;
    // Writing `stars` tells the scene nothing, so the buttons need this refresh. One star is short
    // of the sofa's 2 but still covers the window's 1.
    scene->UpdateDecoUIByDecoID();
    EXPECT_TRUE(sofa->IsSaleButtonGrey());
    EXPECT_FALSE(window->IsSaleButtonGrey());
    scene->HideEditMode();
    // The button fades out over frames, so it is looked at after 30 / 60 = half a second, not
    // straight after leaving the mode.
    Frames(30);
    EXPECT_FALSE(sofa->IsSaleButtonShown());
}

TEST_F(AlbumSceneTest, ABuyFliesTheStarsThenOpensThePieceAndPutsItsChildrenOnSale)
{
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    Frames(20);
    // A tap on the piece's price only opens the info button; the request goes out on that button's
    // own tap.
    DecoObject(12)->OnClickBuy();
    ASSERT_TRUE(scene->m_SaleInfoButton.Get()->IsShown());
    EXPECT_EQ(scene->m_SaleInfoButton.Get()->DecoID(), 12u);
    scene->m_SaleInfoButton.Get()->OnClickBuy();
    // The fixture answers the request inside the call, so both entries are there before a frame
    // has run, and 10 - 2 = 8 stars are left.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 12", "stars fly"}));
    EXPECT_EQ(stars, 8);
    Frames(3);
    // Nothing opens before the stars have landed.
    EXPECT_FALSE(DecoObject(12)->IsOpening());
    // The scene has taken a lock and not given it back while the stars are in flight. The zero at
    // the end of the test shows that the count is paid back.
    EXPECT_GT(locks, 0);
    starsLanded();
    Frames(3);
    EXPECT_TRUE(DecoObject(12)->IsOpening());
    EXPECT_EQ(DecoObject(12)->DecoState(), ZKAlbumDecoState::Open);
    // The cushion waits for the sofa, so owning 12 moves 13 from None to ReadyForSale. Decoration
    // mode is on, so its object shows at once as well.
    EXPECT_EQ(DecoObject(13)->DecoState(), ZKAlbumDecoState::ReadyForSale);
    EXPECT_TRUE(DecoObject(13)->GetObject().IsActiveSelf());
    EXPECT_EQ(scene->m_CharacterBalloon.Get()->GetText(), "placed 12");
    // Her line opens from the anchor beside her head, clear of her face.
    const engine::Object* body = scene->m_CharacterBalloon.Get()->m_BalloonObject.Get()->FindChild("Body");
    ASSERT_NE(body, nullptr);
    const engine::Vector3 anchor = scene->GetCharacterBalloonTransform();
    // The position is the body's centre, so half the width is taken off to get its left edge.
    const float left = body->GetTransform().GetPosition().x - ZKAlbumUICharacterBalloon::BodySize.x / 2;
    EXPECT_NEAR(left, anchor.x, 0.01f);
    EXPECT_GT(anchor.x, scene->_trCharacterPosition.Get()->GetTransform().GetPosition().x)
        << "the anchor stands right of her";
    EXPECT_EQ(locks, 0);
}

TEST_F(AlbumSceneTest, ABuyWithoutStarsIsRefusedOpensTheNoticeAndChangesNothing)
{
    bool played = false;
    // One star is below the sofa's price of 2, so the request is answered with IsSuccess false,
    // and neither the stars nor the slots are touched.
    stars = 1;
    scene->SettingForField([&] { played = true; }, 1);
    scene->ShowEditMode();
    Frames(20);
    DecoObject(12)->OnClickBuy();
    scene->m_SaleInfoButton.Get()->OnClickBuy();
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 12", "no stars"}));
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(Slot(1, 12)->State, ZKAlbumDecoState::ReadyForSale);
    EXPECT_EQ(Slot(1, 13)->State, ZKAlbumDecoState::None);
    EXPECT_FALSE(scene->m_SaleInfoButton.Get()->IsShown());
    // Play in the notice starts the next stage.
    noStarPlay();
    EXPECT_TRUE(played);
}

TEST_F(AlbumSceneTest, TheLastPieceRunsThePopupThePhotoTheAlbumChangeAndEndsInDecorationMode)
{
    // The fixture already owns 11, so these two leave only the window, and buying it completes the
    // album. They are granted before the set-up, which builds the room from the slots.
    Own(1, 12);
    Own(1, 13);
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    Frames(20);
    DecoObject(14)->OnClickBuy();
    scene->m_SaleInfoButton.Get()->OnClickBuy();
    starsLanded();
    Frames(10);
    // The room zooms out and the popup waits for it.
    EXPECT_FALSE(Has(calls, "complete popup 0"));
    EXPECT_FALSE(scene->IsEditMode());
    Frames(120);
    ASSERT_TRUE(Has(calls, "complete popup 0"));
    EXPECT_NEAR(scene->GetZoom(), ZKAlbumSceneManager::MinZoom, 1e-4);
    // The chain stands still at the popup until this action runs. After it, the photo, the album
    // change and the return to decoration mode need nothing but frames.
    completeDone();
    Frames(400);
    // Skips "buy 14" and "stars fly". In the rest, the 0 of the popup is the number of rewards,
    // the 0 of the photo is the index of album 1, and 2 is the UID of the next album.
    const std::vector<std::string> after(calls.begin() + 2, calls.end());
    EXPECT_EQ(after, (std::vector<std::string>{"complete popup 0", "capture", "photo 0", "change 2"}));
    EXPECT_EQ(scene->GetAlbumUID(), 2u);
    EXPECT_TRUE(scene->IsEditMode());
    EXPECT_EQ(locks, 0);
}

TEST_F(AlbumSceneTest, ThePinchHoldsTheZoomBetweenItsLimits)
{
    scene->SettingForField(nullptr, 1);
    // The fingers start 200 pixels apart. The lambdas refer to this variable, so moving a finger
    // below reaches the scene without setting the source again.
    ZKAlbumSceneManager::Touches touches{2, {100, 600}, {300, 600}, false};
    scene->TouchSource = [&] { return touches; };
    // Fingers first lifted: the pinch after the set-up starts fresh.
    scene->TouchSource = [&] { return ZKAlbumSceneManager::Touches{}; };
    scene->UpdateScale();
    scene->TouchSource = [&] { return touches; };
    const struct
    {
        float spread;
        int frames;
    } pinches[] = {{+400, 10}, {-400, 20}, {+5, 3}, {-3000, 2}, {+3000, 2}, {0, 4}};
    // A spread is shared out over its frames: -400 over 20 moves the second finger 20 pixels a
    // frame. The -3000 pinch carries that finger from 305 to -2695, past the first one at 100, so
    // the fingers cross on the way.
    for (const auto& pinch : pinches)
        for (int i = 0; i < pinch.frames; ++i)
        {
            touches.second.x += pinch.spread / static_cast<float>(pinch.frames);
            scene->UpdateScale();
            // Checked after each update and not just at the end, so a zoom that overshoots for a
            // single frame fails too.
            EXPECT_GE(scene->GetZoom(), ZKAlbumSceneManager::MinZoom);
            EXPECT_LE(scene->GetZoom(), ZKAlbumSceneManager::MaxZoom);
        }
    // The view on record must be the one reached after clamping, not a value from earlier in the
    // pinches.
    EXPECT_FLOAT_EQ(savedZoom, scene->GetZoom());
}

// A pinch zooms by the game property's factor: 0.05 x factor a pixel of the
// fingers' spread.
TEST_F(AlbumSceneTest, ThePinchZoomsByTheGamePropertysFactor)
{
    ZKGamePropertyData tuning;
    tuning.m_FieldKitchenZoomInOutFactor = 0.02f;
    // The instance points at a local and is cleared again before the pinch, so the scene has to
    // take the factor over during Initialize. That is why Initialize runs a second time here,
    // after the fixture's own call.
    ZKSingleton<ZKGamePropertyData>::SetInstance(&tuning);
    scene->Initialize();
    ZKSingleton<ZKGamePropertyData>::ClearInstance();
    scene->SettingForField(nullptr, 1);
    const float start = scene->GetZoom();
    PinchInByAHundredPixels();
    // 100 pixels x 0.05 x 0.02 = 0.1, so the album row's zoom of 0.9 goes down to 0.8.
    EXPECT_NEAR(scene->GetZoom(), start - 100 * 0.05f * 0.02f, 1e-4);
}

// The room reads the fingers the game's screen hears: the mouse is none, two
// fingers moving together zoom out, and a pause lifts every finger (an up
// while the game was away is never heard).
TEST_F(AlbumSceneTest, TheScreensFingersPinchTheRoomAndAPauseLiftsThem)
{
    using Kind = engine::InputEvent::Kind;
    // Feeds one event straight to ZKTouchFingers. The height is the same for all of them, so the
    // distance between two fingers is just the difference in x.
    const auto finger = [](Kind kind, int pointer, float x)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.pointer = pointer;
        e.position = {x, 600};
        ZKTouchFingers::Note(e);
    };
    scene->SettingForField(nullptr, 1);
    // An update without fingers ends the NotUse state a set-up leaves behind; otherwise the pinch
    // below would be ignored.
    scene->UpdateScale();
    const float start = scene->GetZoom();
    finger(Kind::PointerDown, 0, 100);
    finger(Kind::PointerDown, 1, 200);
    EXPECT_EQ(ZKAlbumSceneManager::ScreenTouches().count, 1) << "the mouse is no finger";
    finger(Kind::PointerDown, 2, 500);
    // Records the distance between fingers 1 and 2, 500 - 200 = 300 pixels. The move to 400 cuts
    // it to 200, which zooms out.
    scene->UpdateScale();
    finger(Kind::PointerMove, 2, 400);
    scene->UpdateScale();
    EXPECT_LT(scene->GetZoom(), start);
    // Neither finger has had a PointerUp, so only the pause can bring the count to 0.
    world.SendApplicationPause(true);
    EXPECT_EQ(ZKAlbumSceneManager::ScreenTouches().count, 0);
    world.SendApplicationPause(false);
    // A fresh finger goes down and up after the return. The empty set then shows both that an up
    // removes its finger and that the earlier two have not come back.
    finger(Kind::PointerDown, 3, 300);
    finger(Kind::PointerUp, 3, 300);
    EXPECT_TRUE(ZKTouchFingers::Down().empty());
}

TEST_F(AlbumSceneTest, APinchStartingOnAButtonOrTheFirstFrameDoNotZoom)
{
    scene->SettingForField(nullptr, 1);
    const float start = scene->GetZoom();
    // The last field says that the fingers stand on a button.
    ZKAlbumSceneManager::Touches touches{2, {100, 600}, {300, 600}, true};
    scene->TouchSource = [&] { return touches; };
    scene->UpdateScale(); // still NotUse from the set-up
    touches = {};
    scene->UpdateScale();
    // Lifting the fingers is what ends NotUse, so the next pinch is judged by where it starts.
    EXPECT_EQ(scene->GetPinchState(), ZKAlbumPinchState::None);
    touches = {2, {100, 600}, {300, 600}, true};
    scene->UpdateScale();
    // The spread grows from 200 to 400 pixels, yet a pinch begun on a button stays unused for as
    // long as the fingers are down.
    touches.second.x += 200;
    scene->UpdateScale();
    EXPECT_EQ(scene->GetPinchState(), ZKAlbumPinchState::NotUse);
    EXPECT_FLOAT_EQ(scene->GetZoom(), start);
    // Over the room: the first frame only records the distance.
    touches = {};
    scene->UpdateScale();
    touches = {2, {100, 600}, {200, 600}, false};
    scene->UpdateScale();
    EXPECT_FLOAT_EQ(scene->GetZoom(), start);
    // The fingers are now 50 pixels apart against the recorded 100, so the zoom falls.
    touches.second.x = 150;
    scene->UpdateScale();
    EXPECT_LT(scene->GetZoom(), start);
}

TEST_F(AlbumSceneTest, DragAndZoomAreOffBeforeTheFirstClearAndInEveryPlayMode)
{
    // A best level of 0 means nothing cleared yet. The play modes are given 5, so there only the
    // mode can be what turns dragging and zooming off.
    const struct
    {
        int32_t best;
        bool ingame;
        ZKAlbumSceneMode mode;
        bool enabled;
    } cases[] = {{0, false, ZKAlbumSceneMode::Field, false},
                 {1, false, ZKAlbumSceneMode::Field, true},
                 {5, true, ZKAlbumSceneMode::IngameMatch3, false},
                 {5, true, ZKAlbumSceneMode::IngamePvp, false},
                 {5, true, ZKAlbumSceneMode::IngameTripeaks, false}};
    for (const auto& c : cases)
    {
        // The scene asks for this through BestClearLevel, so it has to be in place before the
        // set-up.
        bestLevel = c.best;
        if (c.ingame)
            scene->SettingForIngame(1, c.mode);
        else
            scene->SettingForField(nullptr, 1);
        EXPECT_EQ(scene->IsDragEnabled(), c.enabled) << c.best << " " << static_cast<int>(c.mode);
        EXPECT_EQ(scene->IsCanMakeAlbum(), c.enabled);
        const float x = scene->GetBackdropX();
        scene->OnBackdropDragged(-150);
        // Works both ways: the room must move where dragging is on and keep exactly its place
        // where it is off.
        EXPECT_EQ(scene->GetBackdropX() != x, c.enabled);
        const float zoom = scene->GetZoom();
        ZKAlbumSceneManager::Touches touches{2, {100, 600}, {300, 600}, false};
        scene->TouchSource = [&] { return touches; };
        scene->UpdateScale();
        // The fingers lift, come down 200 pixels apart and close to 100. Without the lift, the
        // set-up's NotUse would hold the zoom still even in the case where it is enabled.
        touches = {};
        scene->UpdateScale();
        touches = {2, {100, 600}, {300, 600}, false};
        scene->UpdateScale();
        touches.second.x = 200;
        scene->UpdateScale();
        EXPECT_EQ(scene->GetZoom() != zoom, c.enabled);
        // `touches` belongs to this turn of the loop and the lambda only refers to it, so the
        // source is dropped before the variable goes.
        scene->TouchSource = nullptr;
    }
}

// The mouse wheel is a desktop's pinch: it zooms only where a pinch would.
TEST_F(AlbumSceneTest, ThePinchAndTheWheelZoomOnlyOutsideATutorialStepAndWhileInputIsFree)
{
    bool tutorial = false, locked = false;
    ZKAlbumServices::Get().IsTutorialRunning = [&] { return tutorial; };
    ZKAlbumServices::Get().IsInputLocked = [&] { return locked; };
    const struct
    {
        bool tutorial, locked;
        int32_t best;
        bool zooms;
    } cases[] = {
        {false, false, 1, true}, {true, false, 1, false}, {false, true, 1, false}, {false, false, 0, false}};
    // The wall carries the handler that hears the wheel. It is fetched once, so the set-ups in the
    // loop have to keep this same object.
    engine::Object* wall = scene->m_BGDragObjectTransform.Get()->FindChild("BG_Wall");
    ASSERT_NE(wall, nullptr);
    auto* wheel = wall->GetComponent<engine::ui::PointerHandler>();
    ASSERT_NE(wheel, nullptr);
    for (const auto& c : cases)
    {
        bestLevel = c.best;
        // Puts the starting view back, since the case that zooms saves a changed one, which the
        // next set-up would load.
        savedZoom = 0.9f;
        scene->SettingForField(nullptr, 1);
        // The flags change after the set-up, so the scene has to ask for them when the wheel or
        // the pinch arrives and cannot rely on what it saw earlier.
        tutorial = c.tutorial;
        locked = c.locked;
        float zoom = scene->GetZoom();
        wheel->OnScroll(-1);
        EXPECT_EQ(scene->GetZoom() != zoom, c.zooms) << "wheel " << c.tutorial << c.locked << c.best;
        // Read again because the wheel has already moved the zoom in the first case; the pinch
        // must be measured by itself.
        zoom = scene->GetZoom();
        PinchInByAHundredPixels();
        EXPECT_EQ(scene->GetZoom() != zoom, c.zooms) << "pinch " << c.tutorial << c.locked << c.best;
    }
}

TEST_F(AlbumSceneTest, TheZoomAndThePanOfTheAlbumAreKeptInItsSavedView)
{
    // No view yet: the album row's.
    scene->SettingForField(nullptr, 1);
    // savedZoom is still 0, which counts as no view, so the row's AlbumScaleField and
    // AlbumPosXField apply.
    EXPECT_FLOAT_EQ(scene->GetZoom(), 0.9f);
    EXPECT_FLOAT_EQ(scene->GetBackdropX(), 20);
    scene->OnBackdropDragged(-90);
    // False zooms out. The pan is read only after this, because a smaller room also has less way
    // to pan, which can shift x.
    scene->ChangeSize(false, 2, {});
    const float zoom = scene->GetZoom();
    const float x = scene->GetBackdropX();
    EXPECT_FLOAT_EQ(savedZoom, zoom);
    EXPECT_FLOAT_EQ(savedX, x);
    // A new scene (a restart) over the same save shows the same view.
    engine::Object* again = world.CreateObject("Again");
    ZKAlbumSceneManager* restarted = ZKAlbumSceneManager::Create(*again);
    restarted->Initialize();
    restarted->SettingForField(nullptr, 1);
    EXPECT_FLOAT_EQ(restarted->GetZoom(), zoom);
    EXPECT_FLOAT_EQ(restarted->GetBackdropX(), x);
}

TEST_F(AlbumSceneTest, TheBackdropNeverShowsItsEdge)
{
    scene->SettingForField(nullptr, 1);
    // The drag is far longer than the room is wide, so the limit decides where it ends and not the
    // length of the drag.
    scene->OnBackdropDragged(-5000);
    // The screen shows its width divided by the zoom: 720 / 0.9 = 800 units of the room, 400 to
    // each side. The room's middle may therefore stray by half the backdrop less 400 before an
    // edge comes into view.
    const float room =
        ZKAlbumSceneManager::BackdropSize.x / 2 - ZKAlbumSceneManager::ReferenceWidth / 2 / scene->GetZoom();
    EXPECT_FLOAT_EQ(scene->GetBackdropX(), -room);
    scene->OnBackdropDragged(+10000);
    EXPECT_FLOAT_EQ(scene->GetBackdropX(), room);
}

// Panned to either end, at the most and the least zoom, the room's pictures
// reach past the screen's edge by their border and rounded corner.
TEST_F(AlbumSceneTest, TheRoomsOutlineStaysOutsideTheScreenAtThePansLimits)
{
    scene->SettingForField(nullptr, 1);
    const float half = ZKAlbumSceneManager::ReferenceWidth / 2;
    const float border = ZKAlbumSceneManager::EdgeBorder;
    // Distances are taken from the scene's own place, so the check does not depend on where the
    // root stands.
    const engine::Vector3 middle = scene->GetObject().GetTransform().GetPosition();
    // The first pass checks the zoom left by the set-up and then shrinks the room, so the second
    // pass repeats the check at MinZoom.
    for (int step = 0; step < 2; ++step)
    {
        // Multiplying by `side` folds both ends into one comparison: a point 400 left of the
        // middle gives -1 x -400 = 400, which is held against half the screen like one on the
        // right.
        for (const float side : {+1.0f, -1.0f})
        {
            // The room's right end to the screen's right, then its left end to its left.
            scene->OnBackdropDragged(-side * 10000);
            for (const char* name : {"BG_Wall", "BG_Floor", "BG_Skirting"})
            {
                const engine::Object* o = scene->m_BGDragObjectTransform.Get()->FindChild(name);
                ASSERT_NE(o, nullptr) << name;
                const float w = o->GetComponent<engine::ui::Widget>()->GetWidth() / 2;
                // Its border's inner side, on the screen, from the middle outwards.
                const float inner =
                    side * (o->GetTransform().TransformPoint({side * (w - border), 0, 0}).x - middle.x);
                EXPECT_GE(inner, half - 0.01f) << name << " zoom " << scene->GetZoom() << " side " << side;
            }
        }
        // Once more at the least zoom, where the room is smallest.
        for (int i = 0; i < 200 && scene->GetZoom() > ZKAlbumSceneManager::MinZoom; ++i)
            scene->ChangeSize(false, 100, middle);
        // The loop above gives up after 200 steps, so a zoom that sticks above the minimum fails
        // here instead of hanging the test.
        EXPECT_FLOAT_EQ(scene->GetZoom(), ZKAlbumSceneManager::MinZoom);
    }
}

// The floor reaches the room's bottom: nothing of the wall below it.
TEST_F(AlbumSceneTest, TheFloorRunsDownToTheRoomsBottom)
{
    scene->SettingForField(nullptr, 1);
    const engine::Object* backdrop = scene->m_BGDragObjectTransform.Get();
    const engine::Object* floor = backdrop->FindChild("BG_Floor");
    const engine::Object* wall = backdrop->FindChild("BG_Wall");
    ASSERT_TRUE(floor && wall);
    // Takes the position as the widget's centre, so half the height leads to its bottom. Local
    // heights can be compared because both pictures are found under the same backdrop.
    const auto bottom = [](const engine::Object* o) {
        return o->GetTransform().GetLocalPosition().y -
               o->GetComponent<engine::ui::Widget>()->GetHeight() / 2;
    };
    EXPECT_FLOAT_EQ(bottom(floor), bottom(wall));
}

TEST_F(AlbumSceneTest, ABuyClicksItsSaleButtonAndSoundsThePieceBeingMade)
{
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    Frames(20);
    ZKAlbumUIDecorateObject* sofa = DecoObject(12);
    sofa->OnClickBuy();
    // One tap gives one sound. This count is kept by the piece, while the sound of the making
    // further down is counted by the scene.
    EXPECT_EQ(sofa->SaleSoundsPlayed(), 1);
    // A faded button takes no click and makes no sound.
    scene->HideEditMode();
    Frames(30);
    sofa->OnClickBuy();
    EXPECT_EQ(sofa->SaleSoundsPlayed(), 1);
    scene->ShowEditMode();
    Frames(20);
    sofa->OnClickBuy();
    scene->m_SaleInfoButton.Get()->OnClickBuy();
    // The request has been granted by now, so this tells the purchase itself apart from the moment
    // the piece is made.
    EXPECT_EQ(scene->DecoMakeSoundsPlayed(), 0) << "not before the stars have landed";
    starsLanded();
    Frames(3);
    EXPECT_EQ(scene->DecoMakeSoundsPlayed(), 1);
}

TEST_F(AlbumSceneTest, ATapOnAMadePieceChimesNoSoonerThanHalfASecondAfterTheLast)
{
    scene->SettingForField(nullptr, 1);
    Frames(2);
    const engine::Vector3 floor = DecoObject(11)->GetWorldPos();
    const engine::Vector3 window = DecoObject(14)->GetWorldPos();
    // `chimes` is the running total after the tap, not what the tap adds, so a silent tap repeats
    // the number before it.
    struct Tap
    {
        engine::Vector3 at;
        int framesBefore;
        int chimes;
    };
    // 1/60 s frames: 25 frames is under the gap, 31 over it.
    const Tap taps[] = {
        {floor, 0, 1},        // a made piece
        {floor, 0, 1},        // at once again: within the gap
        {floor, 25, 1},       // still within it
        {floor, 6, 2},        // past it
        {window, 31, 2},      // a piece not made yet
        {{5000, 0, 0}, 0, 2}, // nothing there
    };
    // The fourth tap comes 25 + 6 = 31 frames, about 0.52 s, after the first chime but only 6
    // frames after the third tap. It sounds, so a silent tap must not restart the gap. The window
    // is tapped 31 frames after the last chime, so its silence cannot come from the gap.
    for (const Tap& t : taps)
    {
        Frames(t.framesBefore);
        scene->OnClickDragObject(t.at);
        EXPECT_EQ(scene->DecoTouchSoundsPlayed(), t.chimes) << t.at.x << " after " << t.framesBefore;
    }
}

TEST_F(AlbumSceneTest, TheBackKeyLeavesTheCaptureWithoutAPictureAndLeavesTheChain)
{
    engine::Object* helper = world.CreateObject("InputHelper");
    auto* input = helper->AddComponent<ZKInputHelper>();
    ASSERT_EQ(ZKInputHelper::Instance(), input);
    scene->SettingForField(nullptr, 1);
    // `picture` is null from the start, so only this flag can prove that the callback ran.
    bool done = false;
    std::shared_ptr<engine::Texture> picture;
    scene->PlayScreenShot(
        [&](std::shared_ptr<engine::Texture> t)
        {
            done = true;
            picture = std::move(t);
        });
    Frames(2);
    ASSERT_TRUE(scene->IsScreenCaptureMode());
    EXPECT_TRUE(input->Contains(scene)) << "the capture hears the back key first";
    // Dispatch returns true when a member of the chain took the key. Once the capture has ended
    // and the scene has left the chain, the same call returns false.
    EXPECT_TRUE(input->Dispatch(ZKInputEventType::Escape));
    Frames(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(picture, nullptr);
    EXPECT_FALSE(scene->IsScreenCaptureMode());
    EXPECT_FALSE(input->Contains(scene));
    // Out of the capture the back key is the lobby's again.
    EXPECT_FALSE(input->Dispatch(ZKInputEventType::Escape));
}

// The photo is the room between the frame's corners, taken from a frame drawn
// without the frame's border and shutter, which come back after it.
TEST_F(AlbumSceneTest, ThePhotoTakesTheRoomBetweenTheCornersWithoutTheFrame)
{
    root->AddComponent<engine::ui::UIRoot>();
    scene->SettingForField(nullptr, 1);
    std::vector<engine::Rect> frames;
    std::vector<bool> borderShown;
    const engine::Object* border = scene->m_CaptureFrame.Get()->FindChild("Frame");
    const engine::Object* shutter = scene->m_CaptureFrame.Get()->FindChild("Button_Capture");
    // Takes the place of the fixture's own callback. What is visible has to be noted in here,
    // because the border is back by the time the test looks.
    ZKAlbumServices::Get().CaptureScreen = [&](const engine::Rect& frame)
    {
        frames.push_back(frame);
        borderShown.push_back(border->IsActiveSelf() || shutter->IsActiveSelf());
        return std::make_shared<engine::Texture2D>(2, 2);
    };
    std::shared_ptr<engine::Texture> picture;
    scene->PlayScreenShot([&](std::shared_ptr<engine::Texture> t) { picture = std::move(t); });
    Frames(2);
    scene->OnClickCapture();
    // This tap falls in the same frame as the first, while that one is still waiting for the
    // picture without the border.
    scene->OnClickCapture();
    EXPECT_TRUE(frames.empty()) << "the frame without its border is drawn first";
    EXPECT_FALSE(border->IsActiveSelf());
    Frames(3);
    ASSERT_EQ(frames.size(), 1u) << "a second tap takes no second photo";
    EXPECT_FALSE(borderShown[0]) << "neither the border nor the shutter is in the photo";
    // The border's corners on the 720 x 1280 screen.
    EXPECT_FLOAT_EQ(frames[0].x, 10);
    EXPECT_FLOAT_EQ(frames[0].y, 130);
    EXPECT_FLOAT_EQ(frames[0].width, 700);
    EXPECT_FLOAT_EQ(frames[0].height, 900);
    EXPECT_NE(picture, nullptr);
    EXPECT_TRUE(border->IsActiveSelf()) << "the border is back for the next capture";
    EXPECT_TRUE(shutter->IsActiveSelf());
    // The shutter's words draw over the shutter, which draws over the border.
    const int shutterDepth = shutter->GetComponent<engine::ui::Sprite>()->GetDepth();
    EXPECT_GT(shutterDepth, border->GetComponent<engine::ui::Sprite>()->GetDepth());
    EXPECT_GT(shutter->FindChild("Label")->GetComponent<engine::ui::Label>()->GetDepth(), shutterDepth);
}

namespace
{
// The game's UI root, whose height the in-game layout follows.
class AlbumIngameRoomTest : public AlbumSceneTest
{
protected:
    // The base constructor has already initialized the scene, but no room is set up yet, so the
    // values written to album 1's row here count from the first set-up on.
    AlbumIngameRoomTest()
    {
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ui = ZKUIRoot::Create();
        ZKAlbumData& row = *albums.AlbumDataList[0];
        row.AlbumPosXIngame = -60;
        row.AlbumPosYIngame = 400;
        row.AlbumPosYIngame_MaxHeight = 760;
        row.AlbumScaleIngame = 0.8f;
        row.CharacterPosX = 40;
        row.CharacterPosY = -300;
        row.CharacterScale = 1;
    }
    // Runs before the base destructor and the base's members, so the UI root is freed while the
    // world still exists.
    ~AlbumIngameRoomTest() override { ZKUIRoot::FreeInstance(); }
    // A screen of this many UI units high at the reference width.
    void ScreenHeight(int units) { ui->UIRoot()->SetScreenSize(720, units); }
    float BackdropY(const ZKAlbumSceneManager& room) const
    {
        return room.m_BGDragObjectTransform.Get()->GetTransform().GetLocalPosition().y;
    }

    // Not owned by the test; FreeInstance in the destructor lets it go.
    ZKUIRoot* ui = nullptr;
};
} // namespace

TEST_F(AlbumIngameRoomTest, TheMatch3RoomRisesWithTheScreensHeightUpToItsMaxHeight)
{
    // From 1280 to 2000 the room rises half a unit for each unit of height: 400 + (1640 - 1280) /
    // 2 = 580. At 1100 the row's 400 still holds, and at 2400 the rise would give 960, but the
    // row's 760 caps it.
    const struct
    {
        int height;
        float y;
    } cases[] = {{1100, 400}, {1280, 400}, {1640, 580}, {2000, 760}, {2400, 760}};
    for (const auto& c : cases)
    {
        ScreenHeight(c.height);
        scene->SettingForIngame(1, ZKAlbumSceneMode::IngameMatch3);
        EXPECT_FLOAT_EQ(BackdropY(*scene), c.y) << c.height;
        EXPECT_FLOAT_EQ(scene->GetBackdropX(), -60);
        EXPECT_FLOAT_EQ(scene->GetZoom(), 0.8f);
    }
    EXPECT_FLOAT_EQ(savedZoom, 0) << "a play's layout is not the player's view";
}

TEST_F(AlbumIngameRoomTest, AChangeOfTheUIHeightInAMatch3PlayRelaysTheRoomOutOnTheNextFrame)
{
    ScreenHeight(1280);
    scene->SettingForIngame(1, ZKAlbumSceneMode::IngameMatch3);
    ScreenHeight(2000);
    // The change of height is picked up by a frame and not by the resize itself, so the room still
    // has its old place here.
    EXPECT_FLOAT_EQ(BackdropY(*scene), 400);
    Frames(1);
    EXPECT_FLOAT_EQ(BackdropY(*scene), 760);
    // PvP keeps the field's layout whatever the height.
    scene->SettingForIngame(1, ZKAlbumSceneMode::IngamePvp);
    // Taken while the screen is 2000 high, so a PvP layout that followed the height would show up
    // after the return to 1280.
    const float y = BackdropY(*scene);
    ScreenHeight(1280);
    Frames(1);
    EXPECT_FLOAT_EQ(BackdropY(*scene), y);
    EXPECT_FLOAT_EQ(scene->GetZoom(), 0.9f);
}

TEST_F(AlbumIngameRoomTest, APlayHasARoomOfItsOwnWithTheOwnedPiecesAndLeavesTheLobbysAlone)
{
    // With 12 owned next to the free 11, pieces 13 and 14 are on sale, so the room has pieces of
    // both kinds to show or hide.
    Own(1, 12);
    engine::Object* screen = world.CreateObject("AlbumParent");
    ZKAlbumSceneManager* room =
        ZKAlbumSceneManager::SetUpIngameRoom(*screen, 1, ZKAlbumSceneMode::IngameMatch3);
    ASSERT_NE(room, nullptr);
    EXPECT_NE(room, scene);
    EXPECT_EQ(ZKAlbumSceneManager::Get(), scene) << "the lobby's room stays the registered one";
    EXPECT_EQ(room->GetObject().GetParent(), screen);
    EXPECT_EQ(room->GetMode(), ZKAlbumSceneMode::IngameMatch3);
    ASSERT_EQ(room->GetDecoObjects().size(), 4u);
    // Owned pieces show, the ones for sale do not, and there is nothing to buy.
    EXPECT_TRUE(room->GetUIDecoObjectByID(11)->GetObject().IsActiveSelf());
    EXPECT_TRUE(room->GetUIDecoObjectByID(12)->GetObject().IsActiveSelf());
    EXPECT_FALSE(room->GetUIDecoObjectByID(13)->GetObject().IsActiveSelf());
    EXPECT_FALSE(room->IsEditMode());
    EXPECT_FALSE(room->IsDragEnabled());
    // The next play on the same screen sets the same room up again.
    EXPECT_EQ(ZKAlbumSceneManager::SetUpIngameRoom(*screen, 2, ZKAlbumSceneMode::IngamePvp), room);
    // The reused room has left album 1 behind: its four pieces give way to the single one of album
    // 2.
    EXPECT_EQ(room->GetAlbumUID(), 2u);
    EXPECT_EQ(room->GetDecoObjects().size(), 1u);
    // Gone with the screen; the lobby's room is still there.
    const engine::Handle<ZKAlbumSceneManager> made(room);
    // The room hangs under the screen object and goes with it. A frame runs before the check,
    // which uses the handle because the plain `room` pointer would dangle by then.
    world.Destroy(screen);
    Frames(1);
    EXPECT_EQ(made.Get(), nullptr);
    EXPECT_EQ(ZKAlbumSceneManager::Get(), scene);
}

// Leaving decoration mode takes every piece's screen-edge price marker away
// with its price button, and panning the room on the home brings none back.
TEST_F(AlbumSceneTest, LeavingDecorationModeHidesEverySaleMarker)
{
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    ZKAlbumUIDecorateObject* window = DecoObject(14);
    // The window has the largest x of the pieces, 300, so a long pan to the right pushes it past
    // the right edge.
    scene->OnBackdropDragged(+5000);
    ASSERT_TRUE(window->IsRightIndicatorShown()) << "off screen, the window's price is a marker";
    // Stops at the first piece with a marker on either side, and passes over handles whose object
    // is gone.
    const auto anyMarker = [this]
    {
        for (const auto& handle : scene->GetDecoObjects())
            if (const ZKAlbumUIDecorateObject* deco = handle.Get();
                deco && (deco->IsLeftIndicatorShown() || deco->IsRightIndicatorShown()))
                return true;
        return false;
    };
    scene->HideEditMode();
    Frames(30);
    EXPECT_FALSE(anyMarker()) << "back on the home";
    // Both ends are tried, as each sends other pieces off the screen. The loop finishes on the
    // right, where the window is out of view again, so decoration mode has a marker to bring back
    // afterwards.
    for (const float drag : {-5000.0f, +5000.0f})
    {
        scene->OnBackdropDragged(drag);
        Frames(5);
        EXPECT_FALSE(anyMarker()) << "panned by " << drag;
    }
    scene->ShowEditMode();
    Frames(5);
    EXPECT_TRUE(anyMarker()) << "decoration mode shows them again";
}

TEST_F(AlbumSceneTest, EverySetUpOfTheRoomAndEveryAlbumChangeDressesHerFromTheSave)
{
    int dressed = 0;
    ZKAlbumServices::Get().DressCharacter = [&] { ++dressed; };
    // The field comes again at the end, so the return from a play is covered as well as the first
    // set-up.
    const struct
    {
        bool ingame;
        ZKAlbumSceneMode mode;
    } cases[] = {{false, ZKAlbumSceneMode::Field},
                 {true, ZKAlbumSceneMode::IngameMatch3},
                 {true, ZKAlbumSceneMode::IngamePvp},
                 {true, ZKAlbumSceneMode::IngameTripeaks},
                 {false, ZKAlbumSceneMode::Field}};
    for (const auto& c : cases)
    {
        // Compared with the count just before the set-up, so dressing her twice fails as well as
        // not dressing her.
        const int before = dressed;
        if (c.ingame)
            scene->SettingForIngame(1, c.mode);
        else
            scene->SettingForField(nullptr, 1);
        EXPECT_EQ(dressed, before + 1) << static_cast<int>(c.mode);
    }
    const int before = dressed;
    scene->ChangeAlbum(2, true);
    // The change runs over frames; two seconds let it finish before the count is read.
    Frames(120);
    EXPECT_EQ(dressed, before + 1) << "the new album's outfit";
}
