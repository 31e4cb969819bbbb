#include "ZKObjectSpawnUtil.h"
#include "ZKRendererUtil.h"
#include "ZKSceneObjectUtil.h"
#include "ZKTransformUtil.h"

#include "engine/Renderer.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class Marker : public engine::Copyable<Marker>
{
public:
    Marker() = default;
    explicit Marker(std::vector<std::string>* journal) : m_journal(journal) {}
    std::string tag;

protected:
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("gone"); }

private:
    void Note(const char* what)
    {
        if (m_journal)
            m_journal->push_back(GetObject().GetName() + "." + what);
    }
    std::vector<std::string>* m_journal = nullptr;
};

class Other final : public engine::Component
{
};

class ZKSceneHelpersTest : public ::testing::Test
{
protected:
    ZKSceneHelpersTest() { world.MakeCurrent(); }

    engine::Object* Make(const std::string& name, engine::Object* parent = nullptr, int layer = 0)
    {
        engine::Object* o = world.CreateObject(name, parent);
        o->SetLayer(layer);
        return o;
    }
    static std::vector<std::string> Tags(const std::vector<Marker*>& found)
    {
        std::vector<std::string> out;
        for (const Marker* m : found)
            out.push_back(m->tag);
        return out;
    }
    Marker* Mark(engine::Object* o, std::string tag)
    {
        auto* m = o->AddComponent<Marker>(&journal);
        m->tag = std::move(tag);
        return m;
    }

    std::vector<std::string> journal;
    engine::World world;
};
} // namespace

// An absent object, including one destroyed earlier, is a no-op or gives nothing.
TEST_F(ZKSceneHelpersTest, AbsentObjectsChangeNothingAndFindNothing)
{
    engine::Handle<engine::Object> gone(Make("gone"));
    world.DestroyImmediate(gone.Get());
    engine::Object* absent = gone.Get();
    ASSERT_EQ(absent, nullptr);

    EXPECT_EQ(ZKObjectSpawnUtil::InstantiateSafe(static_cast<const engine::ObjectTemplate*>(nullptr)),
              nullptr);
    EXPECT_EQ(ZKObjectSpawnUtil::InstantiateSafe(static_cast<const engine::Object*>(absent)), nullptr);
    ZKObjectSpawnUtil::DestroySafe(absent);
    ZKObjectSpawnUtil::DestroyAfter(absent, 1.0f);
    ZKObjectSpawnUtil::DestroyImmediateSafe(absent);
    ZKObjectSpawnUtil::DeactivateAndDestroy(absent);
    ZKTransformUtil::SetParentAndReset(nullptr, nullptr);
    ZKTransformUtil::AttachWithLayer(nullptr, nullptr);
    ZKTransformUtil::ResetLocal(nullptr);
    ZKTransformUtil::SetLayerRecursive(absent, 3);
    ZKTransformUtil::DestroyChildren(nullptr);
    ZKTransformUtil::SetHideFlagsInChildren(nullptr, 1);
    EXPECT_EQ(ZKTransformUtil::FindChild(nullptr, "a"), nullptr);
    EXPECT_EQ(ZKTransformUtil::FindChildTransformOf(nullptr, absent), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::GetComponentSafe<Marker>(absent), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::GetOrAddComponent<Marker>(absent), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::GetComponentInChildrenSafe<Marker>(absent), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::FindComponentDeep<Marker>(absent), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::FindComponentInParents<Marker>(absent), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::GetChildComponent<Marker>(absent, 0), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::FindChildComponent<Marker>(absent, "a"), nullptr);
    EXPECT_TRUE(ZKSceneObjectUtil::GetComponentsDeep<Marker>(absent).empty());
    std::vector<Marker*> list;
    ZKSceneObjectUtil::CollectComponents<Marker>(absent, true, list);
    EXPECT_TRUE(list.empty());
    ZKSceneObjectUtil::SetLayer(absent, 1, true);
    ZKSceneObjectUtil::ReplaceLayer(absent, 1, true, 0);
    ZKSceneObjectUtil::DestroyComponentSafe(nullptr);
    ZKRendererUtil::SetMaterialColor(absent, engine::Color::Black());
    world.RunFrame(0.1);
    EXPECT_EQ(world.GetObjectCount(), 0u);
}

TEST_F(ZKSceneHelpersTest, CopiesDestroysAndActivation)
{
    engine::Object* original = Make("Card", nullptr, 4);
    Mark(original, "card");
    engine::Object* copy = ZKObjectSpawnUtil::InstantiateSafe(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    ASSERT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Marker>()->tag, "card");

    world.GetTemplates().Register("Prefab/Effect", [](engine::Object& root) { root.AddComponent<Other>(); });
    engine::Object* placed = ZKObjectSpawnUtil::InstantiateAt(world.GetTemplates().Find("Prefab/Effect"),
                                                              {1, 2, 3}, engine::Quaternion::Identity());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().GetPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_NE(placed->GetComponent<Other>(), nullptr);

    // Deactivate-and-destroy: off the screen at once, gone at the frame's end.
    engine::Handle<engine::Object> leaving(copy);
    ZKObjectSpawnUtil::DeactivateAndDestroy(copy);
    EXPECT_TRUE(leaving);
    EXPECT_FALSE(leaving->IsActiveInHierarchy());
    world.RunFrame(0.1);
    EXPECT_FALSE(leaving);

    // Setting the flag it already has calls no enable or disable hook.
    journal.clear();
    ZKObjectSpawnUtil::SetActiveIfChanged(original, true);
    EXPECT_TRUE(journal.empty());
    engine::Object* batch[] = {original, placed};
    ZKObjectSpawnUtil::SetActiveAllIfChanged(batch, false);
    ZKObjectSpawnUtil::SetActiveAllIfChanged(batch, false);
    EXPECT_EQ(journal, std::vector<std::string>{"Card.off"});
    EXPECT_FALSE(placed->IsActiveSelf());

    engine::Handle<engine::Object> later(placed);
    ZKObjectSpawnUtil::DestroyAfter(placed, 1.0f);
    world.RunFrame(0.5);
    EXPECT_TRUE(later);
    world.RunFrame(0.6);
    EXPECT_FALSE(later);
}

TEST_F(ZKSceneHelpersTest, ParentingResetsPlacementAndLayersFollowTheParentOnlyWhenAsked)
{
    engine::Object* panel = Make("Panel", nullptr, 5);
    engine::Object* icon = Make("Icon", nullptr, 0);
    engine::Object* badge = Make("Badge", icon, 2);
    icon->GetTransform().SetLocalPosition({3, 4, 5});
    icon->GetTransform().SetLocalScale({2, 2, 2});
    icon->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 45));

    ZKTransformUtil::SetParentAndReset(&panel->GetTransform(), &icon->GetTransform());
    EXPECT_EQ(icon->GetParent(), panel);
    EXPECT_EQ(icon->GetTransform().GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(icon->GetTransform().GetLocalScale(), engine::Vector3::One());
    EXPECT_EQ(icon->GetTransform().GetLocalRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(icon->GetLayer(), 0) << "plain parenting keeps layers";

    engine::Object* other = Make("Other", nullptr, 7);
    ZKTransformUtil::AttachWithLayer(&other->GetTransform(), &icon->GetTransform());
    EXPECT_EQ(icon->GetParent(), other);
    EXPECT_EQ(icon->GetLayer(), 7);
    EXPECT_EQ(badge->GetLayer(), 7) << "the whole tree takes the parent's layer";
}

TEST_F(ZKSceneHelpersTest, LayerChangesOnTreesWithAndWithoutDescending)
{
    engine::Object* root = Make("Root", nullptr, 1);
    engine::Object* a = Make("A", root, 2);
    engine::Object* a1 = Make("A1", a, 1);
    engine::Object* b = Make("B", root, 1);

    ZKSceneObjectUtil::ReplaceLayer(a, 9, true, 1);
    EXPECT_EQ(a->GetLayer(), 2) << "no match on the parent";
    EXPECT_EQ(a1->GetLayer(), 9) << "a matching descendant still changes";

    ZKSceneObjectUtil::ReplaceLayer(root, 8, false, 1);
    EXPECT_EQ(root->GetLayer(), 8);
    EXPECT_EQ(b->GetLayer(), 1);

    ZKSceneObjectUtil::SetLayer(root, 3, false);
    EXPECT_EQ(a->GetLayer(), 2);
    ZKSceneObjectUtil::SetLayer(root, 3, true);
    for (engine::Object* o : {root, a, a1, b})
        EXPECT_EQ(o->GetLayer(), 3) << o->GetName();
}

TEST_F(ZKSceneHelpersTest, DestroyChildrenGoesFromTheLastChildAndLeavesTheParent)
{
    engine::Object* list = Make("List");
    for (const char* name : {"Row0", "Row1", "Row2"})
        Mark(Make(name, list), name);
    ZKTransformUtil::DestroyChildren(&list->GetTransform());
    EXPECT_EQ(list->GetChildCount(), 3u) << "deferred";
    journal.clear();
    world.RunFrame(0.1);
    EXPECT_EQ(list->GetChildCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"Row2.off", "Row2.gone", "Row1.off", "Row1.gone", "Row0.off",
                                                 "Row0.gone"}));
    EXPECT_EQ(world.GetObjectCount(), 1u);
}

TEST_F(ZKSceneHelpersTest, HierarchySearchesVisitAnObjectBeforeItsChildrenInOrder)
{
    //  Root
    //    A (inactive)      Marker "a"
    //      A1              Marker "a1"
    //    B                 (none)
    //      B1              Marker "b1", Marker "b1x"
    engine::Object* root = Make("Root");
    engine::Object* a = Make("A", root);
    engine::Object* a1 = Make("A1", a);
    engine::Object* b = Make("B", root);
    engine::Object* b1 = Make("B1", b);
    Mark(a, "a");
    Mark(a1, "a1");
    Mark(b1, "b1");
    Mark(b1, "b1x");
    a->SetActive(false);

    EXPECT_EQ(ZKSceneObjectUtil::FindComponentDeep<Marker>(root)->tag, "a") << "inactive ones count";
    EXPECT_EQ(ZKSceneObjectUtil::GetComponentInChildrenSafe<Marker>(root)->tag, "b1")
        << "the engine's lookup skips inactive objects";
    EXPECT_EQ(Tags(ZKSceneObjectUtil::GetComponentsDeep<Marker>(b)), (std::vector<std::string>{"b1", "b1x"}));
    EXPECT_EQ(Tags(ZKSceneObjectUtil::GetComponentsDeep<Marker>(root)), std::vector<std::string>{"a"});
    EXPECT_TRUE(ZKSceneObjectUtil::GetComponentsDeep<Other>(root).empty());

    std::vector<Marker*> all;
    ZKSceneObjectUtil::CollectComponentsInChildren<Marker>(root, all);
    EXPECT_EQ(Tags(all), (std::vector<std::string>{"a", "a1", "b1"})) << "one per object";
    std::vector<Marker*> own;
    ZKSceneObjectUtil::CollectComponents<Marker>(a, false, own);
    EXPECT_EQ(Tags(own), std::vector<std::string>{"a"});

    EXPECT_EQ(ZKSceneObjectUtil::FindComponentInParents<Marker>(b1)->tag, "b1");
    EXPECT_EQ(ZKSceneObjectUtil::FindComponentInParents<Marker>(a1)->tag, "a1");
    EXPECT_EQ(ZKSceneObjectUtil::FindComponentInParents<Marker>(b), nullptr);

    EXPECT_EQ(ZKSceneObjectUtil::GetChildComponent<Marker>(root, 0)->tag, "a");
    EXPECT_EQ(ZKSceneObjectUtil::GetChildComponent<Marker>(root, 1), nullptr);
    EXPECT_EQ(ZKSceneObjectUtil::GetChildComponent<Marker>(root, 2), nullptr) << "past the child count";
    EXPECT_EQ(ZKSceneObjectUtil::FindChildComponent<Marker>(root, "B/B1")->tag, "b1");
    EXPECT_EQ(ZKSceneObjectUtil::FindChildComponent<Marker>(root, "B/None"), nullptr);

    EXPECT_EQ(ZKTransformUtil::FindChild(&root->GetTransform(), "A/A1"), &a1->GetTransform());
    EXPECT_EQ(ZKTransformUtil::FindChildTransformOf(&root->GetTransform(), b1), &b1->GetTransform());
    EXPECT_EQ(ZKTransformUtil::FindChildTransformOf(&root->GetTransform(), root), nullptr)
        << "descendants only";

    ZKTransformUtil::SetHideFlagsInChildren(&root->GetTransform(), 2);
    EXPECT_EQ(root->GetHideFlags(), 0u);
    for (engine::Object* o : {a, a1, b, b1})
        EXPECT_EQ(o->GetHideFlags(), 2u) << o->GetName();
}

TEST_F(ZKSceneHelpersTest, GetOrAddAddsOnceAndComponentsGoAlone)
{
    engine::Object* o = Make("Host");
    Marker* first = ZKSceneObjectUtil::GetOrAddComponent<Marker>(o);
    EXPECT_EQ(ZKSceneObjectUtil::GetOrAddComponent<Marker>(o), first);
    EXPECT_EQ(o->GetComponents<Marker>().size(), 1u);
    engine::Handle<Marker> h(first);
    ZKSceneObjectUtil::DestroyComponentSafe(first);
    world.RunFrame(0.1);
    EXPECT_FALSE(h);
    EXPECT_EQ(ZKSceneObjectUtil::GetComponentSafe<Marker>(o), nullptr);
    EXPECT_EQ(world.GetObjectCount(), 1u);
}

TEST_F(ZKSceneHelpersTest, MaterialColourChangesOnlyThisRenderersCopy)
{
    auto shared = std::make_shared<engine::Material>();
    engine::Object* a = Make("A");
    engine::Object* b = Make("B");
    for (engine::Object* o : {a, b})
        o->AddComponent<engine::Renderer>()->SetSharedMaterial(shared);
    const engine::Color red{1, 0, 0, 1};
    ZKRendererUtil::SetMaterialColor(a, red);
    EXPECT_EQ(a->GetComponent<engine::Renderer>()->GetMaterial()->color, red);
    EXPECT_EQ(shared->color, engine::Color::White());
    EXPECT_FALSE(b->GetComponent<engine::Renderer>()->HasOwnMaterial());

    engine::Object* bare = Make("Bare");
    bare->AddComponent<engine::Renderer>();
    ZKRendererUtil::SetMaterialColor(bare, red); // no material: nothing
    EXPECT_EQ(bare->GetComponent<engine::Renderer>()->GetMaterial(), nullptr);
}
