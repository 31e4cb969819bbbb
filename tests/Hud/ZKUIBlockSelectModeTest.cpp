// The block-select lift alone: two homes under a parent with its own panel,
// and an overlay with its panel, each placed off the origin so a lift that
// lost its place on screen would show.
#include "ZKUIBlockSelectModeGroup.h"
#include "ZKUIBlockSelectModeObject.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

namespace
{
class ZKUIBlockSelectModeTest : public ::testing::Test
{
protected:
    ZKUIBlockSelectModeTest()
    {
        world.MakeCurrent();
        tray = world.CreateObject("Tray");
        tray->GetTransform().SetLocalPosition({-100, -500, 0});
        overlay = world.CreateObject("Overlay");
        overlay->GetTransform().SetLocalPosition({30, 40, 0});
        overlay->AddComponent<engine::ui::Panel>()->SetDepth(OverlayDepth);
        overlay->SetActive(false);
        group = overlay->AddComponent<ZKUIBlockSelectModeGroup>();
        group->m_ParentTransform = overlay;
        for (int i = 0; i < 2; ++i)
        {
            engine::Object* home = world.CreateObject(i == 0 ? "Button0" : "Button1", tray);
            home->GetTransform().SetLocalPosition({120.0f * static_cast<float>(i), 0, 0});
            homes[i] = home;
            engine::Object* face = world.CreateObject("Face", home);
            face->GetTransform().SetLocalPosition({0, 5, 0});
            auto* panel = face->AddComponent<engine::ui::Panel>();
            panel->SetDepth(HomeDepths[i]);
            auto* object = face->AddComponent<ZKUIBlockSelectModeObject>();
            object->m_Panel = panel;
            faces[i] = object;
            group->Add(*object);
        }
    }

    int Depth(int i) const { return faces[i]->GetObject().GetComponent<engine::ui::Panel>()->GetDepth(); }
    engine::Object* Parent(int i) const { return faces[i]->GetObject().GetParent(); }

    static constexpr int OverlayDepth = 40;
    static constexpr int HomeDepths[2] = {5, 7};
    engine::World world;
    engine::Object* tray = nullptr;
    engine::Object* overlay = nullptr;
    ZKUIBlockSelectModeGroup* group = nullptr;
    engine::Object* homes[2] = {};
    ZKUIBlockSelectModeObject* faces[2] = {};
};
} // namespace

TEST_F(ZKUIBlockSelectModeTest, OnlyTheFlaggedPartIsLiftedAndComesHomeAtItsDepth)
{
    faces[0]->SetUserSelectModeFlag(false);
    const engine::Vector3 before = faces[1]->GetTransform().GetPosition();
    group->SetActive(true);
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_EQ(Parent(0), homes[0]);
    EXPECT_EQ(Depth(0), HomeDepths[0]);
    EXPECT_EQ(Parent(1), overlay);
    EXPECT_EQ(Depth(1), OverlayDepth + 1);
    // Lifted where it stood, so the button does not jump on screen.
    const engine::Vector3 lifted = faces[1]->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(lifted.x, before.x);
    EXPECT_FLOAT_EQ(lifted.y, before.y);

    group->SetActive(false);
    EXPECT_FALSE(overlay->IsActiveSelf());
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Parent(i), homes[i]);
        EXPECT_EQ(Depth(i), HomeDepths[i]);
        const engine::Vector3 local = faces[i]->GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(local.x, 0);
        EXPECT_FLOAT_EQ(local.y, 5);
    }
}

// A choice changed between two switch-ons: the one no longer flagged goes
// home, the new one is lifted.
TEST_F(ZKUIBlockSelectModeTest, ANewChoiceSendsTheOldOneHome)
{
    faces[0]->SetUserSelectModeFlag(true);
    faces[1]->SetUserSelectModeFlag(false);
    group->SetActive(true);
    EXPECT_EQ(Parent(0), overlay);
    faces[0]->SetUserSelectModeFlag(false);
    faces[1]->SetUserSelectModeFlag(true);
    group->SetActive(true);
    EXPECT_EQ(Parent(0), homes[0]);
    EXPECT_EQ(Depth(0), HomeDepths[0]);
    EXPECT_EQ(Parent(1), overlay);
    EXPECT_EQ(Depth(1), OverlayDepth + 1);
}

// A panel given after the part was made: its depth is read before the lift
// raises it, so the part still gets its own depth back.
TEST_F(ZKUIBlockSelectModeTest, APanelGivenLateStillGetsItsHomeDepthBack)
{
    engine::Object* home = world.CreateObject("Late", tray);
    engine::Object* face = world.CreateObject("Face", home);
    auto* late = face->AddComponent<ZKUIBlockSelectModeObject>();
    auto* panel = face->AddComponent<engine::ui::Panel>();
    panel->SetDepth(9);
    late->m_Panel = panel;
    group->Add(*late);
    faces[0]->SetUserSelectModeFlag(false);
    faces[1]->SetUserSelectModeFlag(false);
    group->SetActive(true);
    EXPECT_EQ(panel->GetDepth(), OverlayDepth + 1);
    group->SetActive(false);
    EXPECT_EQ(face->GetParent(), home);
    EXPECT_EQ(panel->GetDepth(), 9);
}

// A part without a panel is lifted all the same; only the depth step is skipped.
TEST_F(ZKUIBlockSelectModeTest, APartWithoutAPanelIsLiftedAndReturned)
{
    engine::Object* home = world.CreateObject("Plain", tray);
    engine::Object* face = world.CreateObject("Face", home);
    auto* plain = face->AddComponent<ZKUIBlockSelectModeObject>();
    group->Add(*plain);
    group->Add(*plain);
    EXPECT_EQ(group->m_SelectBlockModeObjectList.size(), 3u);
    group->SetActive(true);
    EXPECT_EQ(face->GetParent(), overlay);
    group->SetActive(false);
    EXPECT_EQ(face->GetParent(), home);
    EXPECT_EQ(plain->GetHomePanelDepth(), -1);
}
