// The outfit, guitar and charm tabs stand their panel by the pose of the
// selected album.
#include "ZKAlbumSceneManager.h"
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

namespace
{
// The room with her seated in it and the tab shown over it.
struct TabInRoom
{
    engine::World world;
    ZKAlbumSceneManager* room = nullptr;
    ZKUIFieldContents_Character* view = nullptr;

    explicit TabInRoom(ZKItemType type)
    {
        world.MakeCurrent();
        ZKAvatarServices::Get().CurrentPose = [] { return ZKAvatarStateType::Sit; };
        engine::Object* root = world.CreateObject("Root");
        room = ZKAlbumSceneManager::Create(*root);
        room->Initialize();
        view = ZKUIFieldContents_Character::Create(*root);
        view->Initialize(type);
        view->Show();
    }
    ~TabInRoom() { ZKAvatarServices::Reset(); }
};
} // namespace

// Wherever the room's pan and zoom take her, the closet stands beside her,
// clear of her body and guitar, and inside the screen.
TEST(LobbyCharacterTabTest, TheClosetKeepsClearOfHerWhereverTheRoomTakesHer)
{
    TabInRoom tab(ZKItemType::Guitar);
    engine::World& world = tab.world;
    ZKAlbumSceneManager* room = tab.room;
    ZKUIFieldContents_Character* view = tab.view;
    engine::Object* subject = view->m_SubjectTransform.Get();
    const engine::Object* closet = subject->FindChild("Button_Closet");
    const auto* button = closet->GetComponent<engine::ui::Sprite>();
    engine::Object* place = room->_trCharacterPosition.Get();
    const float screenHalf = ZKAlbumSceneManager::ReferenceWidth / 2;
    for (const float zoom : {ZKAlbumSceneManager::MinZoom, 1.0f})
        for (const float x : {-700.0f, -360.0f, -120.0f, 0.0f, 150.0f, 360.0f, 700.0f})
        {
            room->m_ScaleTransform.Get()->GetTransform().SetLocalScale({zoom, zoom, 1});
            place->GetTransform().SetLocalPosition({x / zoom, 0, 0});
            world.RunFrame(1.0f / 60);
            const engine::Transform& space = subject->GetTransform();
            const float her = space.InverseTransformPoint(place->GetTransform().GetPosition()).x;
            // Her body and the guitar across it: a quarter of her height either side.
            const float body = 0.25f * ZKAlbumSceneManager::CharacterHeight * zoom;
            const float at = closet->GetTransform().GetLocalPosition().x;
            const float left = at - button->GetWidth() / 2, right = at + button->GetWidth() / 2;
            EXPECT_TRUE(right <= her - body || left >= her + body)
                << "zoom " << zoom << " her x " << her << ": the closet spans " << left << ".." << right;
            EXPECT_GE(left, -screenHalf) << "zoom " << zoom << " her x " << her;
            EXPECT_LE(right, screenHalf) << "zoom " << zoom << " her x " << her;
        }
}

// The closet is placed every frame through the handle made with it: the handle
// is the button under her, and once the button goes the frames run on without it.
TEST(LobbyCharacterTabTest, TheClosetHandleFollowsTheButtonUntilItGoes)
{
    TabInRoom tab(ZKItemType::Costume);
    engine::Object* subject = tab.view->m_SubjectTransform.Get();
    ASSERT_NE(subject, nullptr);
    engine::Object* closet = subject->FindChild("Button_Closet");
    ASSERT_NE(closet, nullptr);
    EXPECT_EQ(tab.view->m_ClosetButton.Get(), closet);
    engine::Object* place = tab.room->_trCharacterPosition.Get();
    place->GetTransform().SetLocalPosition({-300, 0, 0});
    tab.world.RunFrame(1.0f / 60);
    const float her = subject->GetTransform().InverseTransformPoint(place->GetTransform().GetPosition()).x;
    EXPECT_GT(closet->GetTransform().GetLocalPosition().x, her) << "on her side with more of the screen";
    tab.world.Destroy(closet);
    tab.world.RunFrame(1.0f / 60);
    EXPECT_EQ(tab.view->m_ClosetButton.Get(), nullptr);
    EXPECT_EQ(subject->FindChild("Button_Closet"), nullptr);
    // Moving her now places nothing that is gone.
    place->GetTransform().SetLocalPosition({300, 0, 0});
    tab.world.RunFrame(1.0f / 60);
    EXPECT_EQ(tab.view->m_ClosetButton.Get(), nullptr);
}
