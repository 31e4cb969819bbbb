#include "AlbumTestSupport.h"

#include "ZKAlbumUIBGBottomResizer.h"
#include "ZKAlbumUISaleInfoButton.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"

TEST_F(AlbumSceneTest, AFadingSaleButtonOrIndicatorTakesNoTap)
{
    std::vector<uint32_t> sales, focus;
    scene->SettingForField(nullptr, 1);
    scene->ShowEditMode();
    Frames(20);
    ZKAlbumUIDecorateObject* sofa = DecoObject(12);
    sofa->SetEventListener([&](uint32_t uid) { sales.push_back(uid); }, [&](uint32_t uid) { focus.push_back(uid); });
    engine::ui::Widget* widget = sofa->m_SaleButtonWidget.Get();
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
        widget->SetAlpha(c.alpha);
        sofa->OnClickBuy();
        sofa->OnClickIndicator();
        EXPECT_EQ(!sales.empty(), c.buy) << c.alpha;
        EXPECT_EQ(!focus.empty(), c.indicator) << c.alpha;
    }
    // A piece already owned sells nothing.
    widget = DecoObject(11)->m_SaleButtonWidget.Get();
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
    scene->OnBackdropDragged(+5000);                  // the room's left end: the window moves right
    EXPECT_TRUE(window->IsRightIndicatorShown());
    EXPECT_FALSE(window->IsLeftIndicatorShown());
    scene->OnBackdropDragged(-5000);
    EXPECT_TRUE(window->IsLeftIndicatorShown() || (!window->IsLeftIndicatorShown() && !window->IsRightIndicatorShown()));
    // Panned back to it: the button itself, no indicator.
    scene->FocusDeco(14);
    EXPECT_FALSE(window->IsLeftIndicatorShown());
    EXPECT_FALSE(window->IsRightIndicatorShown());
    EXPECT_NEAR(window->GetWorldPos().x, 0, 1);
}

TEST(AlbumSaleInfoButton, ThePanelOpensAwayFromTheScreensMiddleAndStaysInside)
{
    using P = ZKAlbumUISaleInfoButton;
    const engine::Vector2 panel{300, 200};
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
    panel->Show(1, 12, 2, "Sofa", {}, {}, {100, 100}, 5);
    panel->OnClickBuy();
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(panel->m_CanBuyGroup.Get()->IsActiveSelf());
    panel->HideAndClear();
    panel->OnClickBuy();
    EXPECT_EQ(bought, 1);
    panel->Show(1, 13, 3, "Cushion", {}, {}, {100, 100}, 2);
    EXPECT_FALSE(panel->m_CanBuyGroup.Get()->IsActiveSelf());
    EXPECT_TRUE(panel->m_CanNotBuyGroup.Get()->IsActiveSelf());
}

TEST(AlbumBGBottomResizer, TheBackdropKeepsItsProportionsAndCoversItsWidget)
{
    const struct
    {
        float w, h;
        float wantW, wantH;
    } cases[] = {{720, 900, 807, 902}, {1080, 1000, 1082, 1208}, {720, 804, 722, 806}, {1440, 1608, 722, 806}};
    for (const auto& c : cases)
    {
        const engine::Vector2 got = ZKAlbumUIBGBottomResizer::SizeFor(720, 804, 2, c.w, c.h);
        EXPECT_FLOAT_EQ(got.x, c.wantW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(got.y, c.wantH) << c.w << "x" << c.h;
    }
}
