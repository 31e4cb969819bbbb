#include "UICenterOnChildEx.h"
#include "ZKUITestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

// Five 100-unit cells in a row under a 300 x 100 clip, the first in the middle.
class UICenterOnChildExTest : public ZKUITest
{
protected:
    UICenterOnChildExTest()
    {
        view = ClippedScrollView({300, 100}, engine::ui::ScrollView::Movement::Horizontal);
        view->SetRestrictWithinPanel(false);
        view->SetIOSDragEmulation(false);
        engine::Object* content = world.CreateObject("Content", &panel->GetObject());
        content->AddComponent<engine::ui::Grid>()->SetCellSize(100, 100);
        for (int i = 0; i < 5; ++i)
        {
            engine::Object* cell = world.CreateObject("c" + std::to_string(i), content);
            cell->GetTransform().SetLocalPosition({100.0f * static_cast<float>(i), 0, 0});
            cell->AddComponent<engine::ui::Widget>()->SetDimensions(100, 100);
            cells.push_back(cell);
        }
        centre = content->AddComponent<engine::ui::CenterOnChild>();
        centre->SetFastMode(true);
        content->AddComponent<UICenterOnChildEx>();
        centre->AddOnCenter([this](engine::Object* o) { reported.push_back(o ? o->GetName() : "none"); });
        Frames(1);
        reported.clear();
    }
    // Drags so that the middle of the view lies over this x of the content.
    void DragMiddleTo(float x)
    {
        const float middle = -panel->GetTransform().GetLocalPosition().x;
        view->Drag({middle - x, 0});
        Frames(1);
    }
    engine::ui::ScrollView* view = nullptr;
    engine::ui::CenterOnChild* centre = nullptr;
    std::vector<engine::Object*> cells;
    std::vector<std::string> reported;
};

TEST_F(UICenterOnChildExTest, TheChildUnderTheMiddleIsReportedOnceDuringTheDrag)
{
    cells[2]->SetActive(false);
    view->Press(true);
    DragMiddleTo(60);
    EXPECT_EQ(reported, (std::vector<std::string>{"c1"}));
    DragMiddleTo(140);
    Frames(2);
    EXPECT_EQ(reported, (std::vector<std::string>{"c1"})) << "once while it stays in the middle";
    DragMiddleTo(200);
    EXPECT_EQ(reported, (std::vector<std::string>{"c1"}))
        << "an inactive child is skipped; the last report stands";
    DragMiddleTo(290);
    EXPECT_EQ(reported, (std::vector<std::string>{"c1", "c3"}));
    DragMiddleTo(150);
    EXPECT_EQ(reported, (std::vector<std::string>{"c1", "c3", "c1"})) << "the edge of a cell counts";
}

TEST_F(UICenterOnChildExTest, NothingIsReportedOutsideADragOrTwiceAfterTheSnap)
{
    DragMiddleTo(100);
    view->MoveRelative({-100, 0, 0});
    Frames(1);
    EXPECT_TRUE(reported.empty()) << "not dragging";
    view->Press(true);
    DragMiddleTo(110);
    ASSERT_EQ(reported, (std::vector<std::string>{"c1"}));
    view->Press(false);
    Frames(2);
    ASSERT_FALSE(reported.empty());
    const std::string snapped = reported.back();
    const size_t count = reported.size();
    view->Press(true);
    DragMiddleTo(-panel->GetTransform().GetLocalPosition().x + 5);
    EXPECT_EQ(reported.size(), count)
        << "the child the snap reported, " << snapped << ", is not reported again";
}
