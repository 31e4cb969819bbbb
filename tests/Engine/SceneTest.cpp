/*
 * Tests how scenes replace, join and leave one another in a world. The fixture registers three
 * scenes by name, each with a builder that creates a root and one child, and the tests then look
 * for those roots by name or through handles. Handles matter because a load or unload destroys
 * objects, and a raw pointer kept across it could dangle. Outside a frame LoadScene acts at once,
 * while a load asked for during a frame, or through LoadSceneAsync, waits for the next frame.
 */
#include "TestWorld.h"

using engine::Handle;
using engine::Object;
using engine::SceneLoadMode;

class SceneTest : public WorldTest
{
protected:
    SceneTest()
    {
        // The builders run long after this loop, so each captures its own copy of the pointer. It
        // points to a string literal, which lasts for the whole program.
        for (const char* name : {"Intro", "Field", "Overlay"})
            world.GetScenes().Register(name,
                                       [name](engine::World& w)
                                       {
                                           Object* root = w.CreateObject(std::string(name) + "Root");
                                           w.CreateObject("child", root);
                                       });
    }
};

TEST_F(SceneTest, SingleLoadKeepsOnlyKeepAliveObjects)
{
    ASSERT_TRUE(world.GetScenes().LoadScene("Intro"));
    Handle<Object> introRoot(world.Find("IntroRoot"));
    Object* manager = world.CreateObject("Manager");
    Object* managerChild = world.CreateObject("Part", manager);
    managerChild->SetKeepAlive(); // marks the root: the whole tree stays
    Handle<Object> kept(manager), keptChild(managerChild);
    // Created outside any builder and not marked, so the single load removes it along with the old
    // scene's objects.
    Handle<Object> loose(world.CreateObject("Loose"));

    ASSERT_TRUE(world.GetScenes().LoadScene("Field"));
    EXPECT_FALSE(introRoot);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keptChild);
    EXPECT_TRUE(manager->IsKeepAlive());
    EXPECT_NE(world.Find("FieldRoot"), nullptr);
    EXPECT_EQ(world.GetScenes().GetActiveSceneName(), "Field");
    EXPECT_EQ(world.GetScenes().GetLoadedSceneNames(), (std::vector<std::string>{"Field"}));
}

TEST_F(SceneTest, AdditiveLoadAndUnload)
{
    ASSERT_TRUE(world.GetScenes().LoadScene("Field"));
    ASSERT_TRUE(world.GetScenes().LoadScene("Overlay", SceneLoadMode::Additive));
    // An additive load leaves the active scene as it was, so unloading the overlay later does not
    // touch Field.
    EXPECT_EQ(world.GetScenes().GetActiveSceneName(), "Field");
    Handle<Object> overlay(world.Find("OverlayRoot"));
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(world.GetScenes().UnloadScene("Overlay"));
    EXPECT_FALSE(overlay);
    EXPECT_NE(world.Find("FieldRoot"), nullptr);
    // The second unload fails because the scene is no longer loaded, and the load after it because
    // no such name was registered.
    EXPECT_FALSE(world.GetScenes().UnloadScene("Overlay"));
    EXPECT_FALSE(world.GetScenes().LoadScene("Nowhere"));
}

TEST_F(SceneTest, LoadsAskedForInsideAFrameHappenAtTheNextFrame)
{
    struct Changer final : engine::Component
    {
        // Asks again on every update, but the load asked for in the first frame destroys this
        // component in the second.
        void Update() override { (void)GetWorld().GetScenes().LoadScene("Field"); }
    };
    ASSERT_TRUE(world.GetScenes().LoadScene("Intro"));
    Handle<Changer> changer(world.Find("IntroRoot")->AddComponent<Changer>());
    world.RunFrame(0.1); // its first update asks
    EXPECT_TRUE(changer) << "the object under the running update stays until the frame ends";
    EXPECT_EQ(world.GetScenes().GetActiveSceneName(), "Intro");
    world.RunFrame(0.1);
    EXPECT_FALSE(changer);
    EXPECT_EQ(world.GetScenes().GetActiveSceneName(), "Field");

    auto op = world.GetScenes().LoadSceneAsync("Intro");
    // No frame is running here, yet the asynchronous form still leaves the work to the next
    // RunFrame.
    EXPECT_FALSE(op->IsDone());
    world.RunFrame(0.1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->GetStatus());
    EXPECT_EQ(world.GetScenes().GetActiveSceneName(), "Intro");
    // An unknown name still yields an operation object, and its status is already false without
    // running a frame.
    EXPECT_FALSE(world.GetScenes().LoadSceneAsync("Nowhere")->GetStatus());
}
