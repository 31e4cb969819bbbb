// The outfit, guitar and charm tabs stand their panel by the pose of the
// selected album.
#include "ZKAvatarServices.h"
#include "ZKUIFieldContents_Character.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

TEST(LobbyCharacterTabTest, TheSubjectStandsAtTheHeightOfTheAlbumsPose)
{
    engine::World world;
    world.MakeCurrent();
    ZKAvatarStateType pose = ZKAvatarStateType::Stand;
    ZKAvatarServices::Get().CurrentPose = [&] { return pose; };
    engine::Object* root = world.CreateObject("Root");
    ZKUIFieldContents_Character* view = ZKUIFieldContents_Character::Create(*root);
    ASSERT_NE(view, nullptr);
    view->Initialize(ZKItemType::Guitar);
    engine::Object* subject = view->m_SubjectTransform.Get();
    ASSERT_NE(subject, nullptr);
    subject->GetTransform().SetLocalPosition({12, 0, 3});
    const struct
    {
        ZKAvatarStateType pose;
        float y;
    } cases[] = {
        {ZKAvatarStateType::Stand, -206}, {ZKAvatarStateType::Sit, -228}, {ZKAvatarStateType::Stand, -206}};
    for (const auto& c : cases)
    {
        pose = c.pose;
        view->Show();
        const engine::Vector3 at = subject->GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(at.y, c.y) << static_cast<int>(c.pose);
        EXPECT_FLOAT_EQ(at.x, 12) << "only the height moves";
        EXPECT_FLOAT_EQ(at.z, 3);
    }
    ZKAvatarServices::Reset();
}

// The heroine is dressed on these tabs: the strip's panel must not stand over
// her area in either pose.
TEST(LobbyCharacterTabTest, TheStripsPanelLeavesTheHeroinesAreaOpen)
{
    engine::World world;
    world.MakeCurrent();
    ZKAvatarStateType pose = ZKAvatarStateType::Sit;
    ZKAvatarServices::Get().CurrentPose = [&] { return pose; };
    engine::Object* root = world.CreateObject("Root");
    ZKUIFieldContents_Character* view = ZKUIFieldContents_Character::Create(*root);
    view->Initialize(ZKItemType::Costume);
    const engine::Object* panel = view->m_Panel.Get();
    ASSERT_NE(panel, nullptr);
    const engine::Object* bg = panel->FindChild("BG");
    ASSERT_NE(bg, nullptr);
    const auto* back = bg->GetComponent<engine::ui::Sprite>();
    const float bottom = panel->GetTransform().GetLocalPosition().y +
                         bg->GetTransform().GetLocalPosition().y - back->GetHeight() / 2;
    for (ZKAvatarStateType p : {ZKAvatarStateType::Sit, ZKAvatarStateType::Stand})
    {
        pose = p;
        view->Show();
        const float top = view->m_SubjectTransform.Get()->GetTransform().GetLocalPosition().y +
                          ZKUIFieldContents_Character::SubjectHeight / 2;
        EXPECT_GE(bottom, top) << static_cast<int>(p);
        // The closet stays with her, not under the panel.
        const engine::Object* closet = view->m_SubjectTransform.Get()->FindChild("Button_Closet");
        ASSERT_NE(closet, nullptr);
        EXPECT_LT(view->m_SubjectTransform.Get()->GetTransform().GetLocalPosition().y +
                      closet->GetTransform().GetLocalPosition().y,
                  bottom);
    }
    ZKAvatarServices::Reset();
}
