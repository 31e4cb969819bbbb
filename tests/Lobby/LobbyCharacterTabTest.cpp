// The outfit, guitar and charm tabs stand their panel by the pose of the
// selected album.
#include "ZKAvatarServices.h"
#include "ZKUIFieldContents_Character.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"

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
