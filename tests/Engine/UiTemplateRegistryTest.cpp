/*
 * Installs the engine's UI templates into a world and checks what they build. EngineTemplates
 * fills a fresh registry, InstallInto hands its entries to the world's template library, and only
 * after that is a path instantiated under the fixture's panel. The tests walk all registered
 * entries, offer the registry entries it must refuse, and lay out rows in the scroll list to see
 * that its grid, view and bar agree.
 */
#include "UiTestSupport.h"

#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITemplates.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace
{
// Every UI template the engine registers; areas with screens test theirs the same way.
UITemplateRegistry EngineTemplates()
{
    UITemplateRegistry registry;
    // An EXPECT, because gtest's ASSERT macros return without a value and so can't be used in a
    // function that returns the registry.
    EXPECT_TRUE(AddToolkitTemplates(registry).ok());
    return registry;
}
} // namespace

TEST_F(UiTest, EveryRegisteredTemplateBuildsWithEveryFieldBound)
{
    const UITemplateRegistry registry = EngineTemplates();
    // Without this an empty registry would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(registry.Entries().empty());
    registry.InstallInto(world.GetTemplates());
    for (const UITemplateRegistry::Entry& entry : registry.Entries())
    {
        SCOPED_TRACE(entry.path);
        Object* built = world.GetTemplates().Instantiate(entry.path, &panel->GetObject());
        ASSERT_NE(built, nullptr);
        const auto* fields = built->GetComponent<TemplateFields>();
        ASSERT_NE(fields, nullptr);
        int count = 0;
        fields->VisitFields(
            [&](std::string_view name, const Object* bound)
            {
                ++count;
                EXPECT_EQ(name.substr(0, 2), "m_");
                // This leaves only the callback, not the test; it keeps a null field from being
                // dereferenced in the check below.
                ASSERT_NE(bound, nullptr) << name;
                // Bound inside the new tree, not to something that happened to exist.
                EXPECT_TRUE(bound == built || bound->GetTransform().IsChildOf(built->GetTransform())) << name;
            });
        EXPECT_GT(count, 0);
        Frames(1); // the new tree wakes and lays out without complaint
    }
}

TEST_F(UiTest, APathIsRegisteredOnceAndNeedsABuilder)
{
    UITemplateRegistry registry = EngineTemplates();
    const size_t before = registry.Entries().size();
    EXPECT_FALSE(registry.Add(std::string(ScrollListTemplatePath), [](Object&) {}).ok());
    EXPECT_FALSE(registry.Add("", [](Object&) {}).ok());
    EXPECT_FALSE(registry.Add("Prefab/UI/Popup/Empty", nullptr).ok());
    EXPECT_EQ(registry.Entries().size(), before);
    // The path refused with a null builder is accepted here, so a failed Add must not reserve its
    // path.
    EXPECT_TRUE(registry.Add("Prefab/UI/Popup/Empty", [](Object&) {}).ok());
}

TEST_F(UiTest, TheScrollListsPiecesWorkTogether)
{
    EngineTemplates().InstallInto(world.GetTemplates());
    Object* list = world.GetTemplates().Instantiate(ScrollListTemplatePath, &panel->GetObject());
    ASSERT_NE(list, nullptr);
    const auto* fields = list->GetComponent<ScrollListTemplate>();
    Grid* grid = fields->m_Grid.Get();
    // The names are out of order on purpose: Row0 is created fourth, so finding it first below
    // shows that the grid sorts by name and not by creation.
    for (const char* name : {"Row3", "Row1", "Row2", "Row0", "Row5", "Row4", "Row6", "Row9", "Row8", "Row7"})
    {
        Object* row = world.CreateObject(name, &grid->GetObject());
        row->AddComponent<Widget>()->SetDimensions(600, 120);
    }
    grid->Reposition();
    ScrollView* view = fields->m_ScrollView.Get();
    view->ResetPosition();
    // The 800-unit clip less its 4-unit soft edges, over ten 120-unit rows.
    EXPECT_FLOAT_EQ(fields->m_ScrollBar->GetBarSize(), 792.0f / 1200.0f);
    // Row0 comes first and sits at the clip's top.
    Object* first = grid->GetChildList().front();
    EXPECT_EQ(first->GetName(), "Row0");
    std::array<Vector3, 4> clip;
    ASSERT_TRUE(view->GetPanel()->GetWorldCorners(clip));
    // Corner 1 lies on the clip's top edge, and the row starts below the 4-unit soft edge there.
    EXPECT_FLOAT_EQ(first->GetComponent<Widget>()->GetWorldBounds().yMax(), clip[1].y - 4);
    view->SetDragAmount(0, 1);
    EXPECT_FLOAT_EQ(fields->m_ScrollBar->GetValue(), 1.0f);
}
