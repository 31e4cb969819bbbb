/*
 * Checks when components wake, start, update and go, how objects are searched, and what handles
 * report about targets that are gone. Recorders write each callback into the fixture's journal,
 * and tests clear it between steps so that a comparison covers only the latest action. Two kinds
 * of effect are kept apart: some happen inside the call, such as waking on activation, while
 * others wait for a frame, such as Start or a deferred destroy. The place of each Frames call is
 * therefore part of what is tested.
 */
#include "TestWorld.h"

using engine::Handle;
using engine::Object;
using Journal = std::vector<std::string>;

namespace
{
class Other final : public engine::Component
{
};

// Adds a recorder to its object during its first update.
class LateAdder final : public engine::Component
{
public:
    explicit LateAdder(Journal* j) : m_journal(j) {}

protected:
    void Update() override
    {
        // Update runs every frame, so without the flag each frame would add another recorder.
        if (!m_done)
            GetObject().AddComponent<Recorder>(m_journal, "late");
        m_done = true;
    }

private:
    // Borrowed from the test and handed on to the recorder, so it must outlive both components.
    Journal* m_journal;
    bool m_done = false;
};
} // namespace

TEST_F(WorldTest, InactiveObjectWakesOnlyWhenFirstActivated)
{
    Journal& j = journal;
    Object* parent = world.CreateObject("parent");
    // The parent is switched off before the child exists, so the recorder is added to an object
    // that is already inactive in the hierarchy and its Awake is held back.
    parent->SetActive(false);
    Object* child = world.CreateObject("child", parent);
    child->AddComponent<Recorder>(&j, "c");
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    Frames(1);
    EXPECT_TRUE(j.empty());

    // Waking happens inside SetActive, with no frame in between. Start is not part of it and waits
    // for the next frame.
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    Frames(1);
    EXPECT_EQ(j.back(), "c.LateUpdate");
    j.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnEnable"})) << "awake and start happen once";
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"c.Update", "c.LateUpdate"}));
}

TEST_F(WorldTest, DisabledComponentNeitherStartsNorUpdates)
{
    Journal& j = journal;
    Object* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    // Awake and OnEnable have already run inside AddComponent, so this call logs OnDisable. Start
    // stays owed, and comes only in the first frame after the component is enabled again.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    j.clear();
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(j, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(WorldTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    Journal& j = journal;
    Object* o = world.CreateObject("o");
    o->AddComponent<LateAdder>(&j);
    // The recorder is added in the middle of this frame's update. It wakes at once, but takes no
    // part in the rest of the frame, not even its LateUpdate.
    Frames(1);
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));
    j.clear();
    Frames(1);
    EXPECT_EQ(j, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(WorldTest, ComponentsByTypeInChildrenAndParents)
{
    Object* root = world.CreateObject("root");
    Object* a = world.CreateObject("a", root);
    Object* a1 = world.CreateObject("a1", a);
    Object* b = world.CreateObject("b", root);
    auto* deep = a1->AddComponent<Other>();
    auto* shallow = b->AddComponent<Other>();
    a->SetActive(false);

    // depth-first in child order: a's subtree before b, but only when inactive ones count
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), deep);
    // With a switched off, a1 below it is inactive too, so deep is passed over and the search goes
    // on to b.
    EXPECT_EQ(root->GetComponentInChildren<Other>(false), shallow);
    std::vector<Other*> all;
    root->GetComponentsInChildren<Other>(all, true);
    EXPECT_EQ(all, (std::vector<Other*>{deep, shallow}));

    // The upward search begins at the object itself: a1 finds its own component, while a has none
    // yet and gets the one on root.
    EXPECT_EQ(a1->GetComponentInParent<Other>(), deep);
    auto* top = root->AddComponent<Other>();
    EXPECT_EQ(a->GetComponentInParent<Other>(), top);
    EXPECT_EQ(root->GetOrAddComponent<Other>(), top);
    EXPECT_EQ(a->GetComponent<Other>(), nullptr);
    EXPECT_NE(a->GetOrAddComponent<Other>(), nullptr);
    EXPECT_EQ(a->GetComponents<Other>().size(), 1u);
}

TEST_F(WorldTest, HandlesReadAbsentOnceTheTargetIsDestroyed)
{
    Object* o = world.CreateObject("o");
    Object* child = world.CreateObject("child", o);
    auto* c = child->AddComponent<Other>();
    Handle<Object> ho(o), hchild(child);
    Handle<Other> hc(c);
    EXPECT_EQ(ho.Get(), o);

    // Only marks the object; it is removed in the destroy step of the next frame, so handles still
    // find it until then.
    world.Destroy(o);
    EXPECT_TRUE(ho) << "deferred: still there until the destroy step";
    EXPECT_TRUE(o->IsDestroyPending());
    Frames(1);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hchild) << "children go with their parent";
    EXPECT_FALSE(hc);
    // A handle whose target has gone reads false, yet is not empty: having lost a target differs
    // from never having had one.
    EXPECT_FALSE(ho.IsEmpty());
    EXPECT_EQ(world.GetObjectCount(), 0u);

    // a reused slot does not revive an old handle
    Object* fresh = world.CreateObject("fresh");
    EXPECT_FALSE(ho);
    EXPECT_EQ(Handle<Object>(fresh).Get(), fresh);

    world.DestroyImmediate(fresh);
    EXPECT_EQ(world.GetObjectCount(), 0u);

    // Declared outside the block so that it is read after its world has ended, when it must report
    // false and not reach into that world.
    Handle<Object> outlives;
    {
        engine::World other;
        outlives = other.CreateObject("gone with its world");
        EXPECT_TRUE(outlives);
    }
    EXPECT_FALSE(outlives);
}

TEST_F(WorldTest, DestroyingAComponentLeavesItsObject)
{
    Journal& j = journal;
    Object* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    Handle<Recorder> h(r);
    world.Destroy(r);
    EXPECT_TRUE(h);
    Frames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.OnDisable",
                          "r.OnDestroy"}))
        << "a deferred destroy lets the frame run";
}

TEST_F(WorldTest, DestroyAfterWaitsForScaledSeconds)
{
    Handle<Object> h(world.CreateObject("o"));
    // Five frames at scale zero use up none of the 0.25 seconds. Two more must fall short and the
    // third must reach it, so the test relies on a default step of Frames between about 0.084 and
    // 0.125.
    world.DestroyAfter(h.Get(), 0.25);
    world.GetClock().SetTimeScale(0.0f);
    Frames(5);
    EXPECT_TRUE(h);
    world.GetClock().SetTimeScale(1.0f);
    Frames(2);
    EXPECT_TRUE(h);
    Frames(1);
    EXPECT_FALSE(h);
}

TEST_F(WorldTest, ApplicationEventsReachActiveComponents)
{
    struct Listener final : engine::Component
    {
        // Filled in after AddComponent returns, so it is null while the component is being added.
        // The overrides use it unchecked and must not be called before then.
        std::vector<std::string>* log = nullptr;
        void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { log->push_back("quit"); }
    };
    Journal& j = journal;
    world.CreateObject("on")->AddComponent<Listener>()->log = &j;
    Object* off = world.CreateObject("off");
    // Both listeners share one journal, so an event that reached the inactive one would show up as
    // a doubled entry.
    off->AddComponent<Listener>()->log = &j;
    off->SetActive(false);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationFocus(false);
    world.SendApplicationQuit();
    EXPECT_EQ(j, (Journal{"pause", "resume", "blur", "quit"}));
}

TEST_F(WorldTest, FindByNameAndPathSeesActiveObjectsOnly)
{
    Object* ui = world.CreateObject("UI");
    Object* panel = world.CreateObject("Panel", ui);
    Object* button = world.CreateObject("Button", panel);
    // A bare name finds an object at any depth, here two levels down. A path given to the world
    // starts at a root object, while one given to FindChild starts below the object asked and so
    // leaves out "UI".
    EXPECT_EQ(world.Find("Button"), button);
    EXPECT_EQ(world.Find("UI/Panel/Button"), button);
    EXPECT_EQ(ui->FindChild("Panel/Button"), button);
    EXPECT_EQ(ui->FindChild("Panel/Nothing"), nullptr);
    panel->SetActive(false);
    // The button itself was never switched off; its inactive parent is enough to hide it from the
    // world's search.
    EXPECT_EQ(world.Find("Button"), nullptr);
    EXPECT_EQ(ui->FindChild("Panel/Button"), button) << "the path lookup below an object ignores activity";
}
