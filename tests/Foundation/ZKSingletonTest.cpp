/*
 * Drives the ZKSingleton slot of several small types through creation, reuse, replacement and
 * destruction. Component kinds need an engine::World made current first, because creation puts a
 * scene object there and hangs the component on it; the plain kind needs no world. The slot
 * belongs to the type, not to a test, so it outlives a test body and has to be emptied before the
 * next one. Removal follows two routes with different timing: world.Destroy takes effect when the
 * frame ends, while DestroyInstance takes effect before it returns.
 */
#include "ZKSingleton.h"
#include "SceneFrameworkStandIn.h"
#include "ZKSingletonObjectNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace
{
class SoundStandIn final : public engine::Component
{
public:
    SoundStandIn() { ++made; }
    static inline int made = 0;
};

// Not a component, so its holder makes it with CreateInstance and no scene object carries it.
class BusStandIn final
{
public:
    BusStandIn() { ++made; }
    // Counts constructions across the whole process, so a test that compares it has to set it to 0
    // first.
    static inline int made = 0;
    // Marks an instance as used: a test writes 5 and later expects 0, which proves a new instance
    // and not the old one handed back.
    int queued = 0;
};

class NamedStandIn final : public engine::Component
{
};

// Attached by the template's own build function, so the holder has to find it on the copy.
class TemplateStandIn final : public engine::Component
{
};

// Looks at root objects only; a child with the same name is not counted. Each comparison adds 0 or
// 1, so no match gives 0.
int CountNamed(engine::World& w, const std::string& name)
{
    int n = 0;
    for (engine::Object* root : w.GetRootObjects())
        n += root->GetName() == name;
    return n;
}

class ZKSingletonTest : public ::testing::Test
{
protected:
    ZKSingletonTest()
    {
        // Creation finds its world through the current one, so this has to come before any Create
        // call on a component kind.
        world.MakeCurrent();
        // The scene builds nothing, so whatever is present after loading it must have survived the
        // load.
        world.GetScenes().Register("Next", [](engine::World&) {});
    }
    // The body runs before the world member is destroyed, so the slots are emptied while their
    // objects still exist. For components, forgetting the pointer is enough, since the world owns
    // the objects.
    ~ZKSingletonTest() override
    {
        ZKSingleton<SoundStandIn>::ClearInstance();
        ZKSingleton<ZKSceneFrameworkManager>::ClearInstance();
        ZKSingleton<NamedStandIn>::ClearInstance();
        ZKSingleton<TemplateStandIn>::ClearInstance();
        // No world owns a plain instance, so it is destroyed here and not merely forgotten.
        ZKSingleton<BusStandIn>::DestroyInstance();
    }
    engine::World world;
};
} // namespace

TEST_F(ZKSingletonTest, CreateObjectTwiceLeavesOneObject)
{
    ZKSingleton<SoundStandIn>::CreateObject("SoundManager", true);
    SoundStandIn* first = ZKSingleton<SoundStandIn>::Instance();
    ASSERT_NE(first, nullptr);
    ZKSingleton<SoundStandIn>::CreateObject("SoundManager", true);
    EXPECT_EQ(ZKSingleton<SoundStandIn>::Instance(), first);
    // The unchanged pointer alone would not reveal a second object left in the scene without a
    // slot; the count does.
    EXPECT_EQ(CountNamed(world, "SoundManager"), 1);
    EXPECT_TRUE(first->GetObject().IsKeepAlive());
}

TEST_F(ZKSingletonTest, KeepAliveDecidesWhetherTheManagerOutlivesASceneLoad)
{
    for (bool keep : {true, false})
    {
        SCOPED_TRACE(keep);
        ZKSingleton<SoundStandIn>::CreateObject("SoundManager", keep);
        ASSERT_TRUE(world.GetScenes().LoadScene("Next"));
        EXPECT_EQ(ZKSingleton<SoundStandIn>::Exists(), keep);
        EXPECT_EQ(ZKSingleton<SoundStandIn>::Instance() != nullptr, keep);
        // The kept manager of the first round is still in the slot. Without this call the second
        // CreateObject would find it and its keep value of false would never be tried.
        ZKSingleton<SoundStandIn>::DestroyInstance();
    }
}

TEST_F(ZKSingletonTest, AManagerDestroyedElsewhereReadsAbsentAndCanBeMadeAgain)
{
    ZKSingleton<SoundStandIn>::CreateObject("SoundManager", true);
    engine::Object* object = &ZKSingleton<SoundStandIn>::Instance()->GetObject();
    world.Destroy(object);
    // Destroy only schedules the removal, so the slot still reads present until RunFrame completes
    // it.
    EXPECT_TRUE(ZKSingleton<SoundStandIn>::Exists()) << "deferred: present until the frame ends";
    world.RunFrame(0.1);
    EXPECT_EQ(ZKSingleton<SoundStandIn>::Instance(), nullptr);
    EXPECT_FALSE(ZKSingleton<SoundStandIn>::Exists());
    ZKSingleton<SoundStandIn>::CreateObject("SoundManager", true);
    EXPECT_NE(ZKSingleton<SoundStandIn>::Instance(), nullptr);
}

TEST_F(ZKSingletonTest, EntryObjectHandsItsObjectToTheSceneFrameworkManager)
{
    using Holder = ZKSingleton<ZKSceneFrameworkManager>;
    engine::Object* seed = world.CreateObject(std::string(ZKSingletonObjectName::SceneFrameworkManagerSeed));
    Holder::CreateOnObject(seed);
    ASSERT_NE(Holder::Instance(), nullptr);
    EXPECT_EQ(&Holder::Instance()->GetObject(), seed);
    EXPECT_EQ(seed->GetName(), "ZKSceneFrameworkManager");
    EXPECT_TRUE(seed->IsKeepAlive());

    // A second copy of the first scene makes its own object: it is surplus.
    engine::Handle<engine::Object> surplus(
        world.CreateObject(std::string(ZKSingletonObjectName::SceneFrameworkManagerSeed)));
    // The slot is already filled by the seed's component, so this object gets none and is
    // scheduled for destruction. It is watched through a handle because a raw pointer would dangle
    // once the frame has run.
    Holder::CreateOnObject(surplus.Get());
    EXPECT_TRUE(surplus) << "destroyed deferred";
    EXPECT_EQ(surplus->GetComponent<ZKSceneFrameworkManager>(), nullptr);
    world.RunFrame(0.1);
    EXPECT_FALSE(surplus);
    EXPECT_EQ(&Holder::Instance()->GetObject(), seed);

    // Loading a scene proves the effect of the keep-alive flag, not just its value.
    ASSERT_TRUE(world.GetScenes().LoadScene("Next"));
    EXPECT_NE(Holder::Instance(), nullptr);
}

TEST_F(ZKSingletonTest, CreateOnNamedObjectLeavesASurplusObjectUntouched)
{
    using Holder = ZKSingleton<NamedStandIn>;
    engine::Object* first = world.CreateObject("made by the boot");
    Holder::CreateOnNamedObject(first, "InputLocker");
    EXPECT_EQ(first->GetName(), "InputLocker");
    EXPECT_TRUE(first->IsKeepAlive());

    engine::Handle<engine::Object> second(world.CreateObject("another"));
    Holder::CreateOnNamedObject(second.Get(), "InputLocker");
    // Gives a deferred destruction the chance to happen; without a frame, the check that the
    // second object is alive would prove nothing.
    world.RunFrame(0.1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetName(), "another");
    EXPECT_EQ(second->GetComponent<NamedStandIn>(), nullptr);
    EXPECT_FALSE(second->IsKeepAlive());
    EXPECT_EQ(&Holder::Instance()->GetObject(), first);
}

TEST_F(ZKSingletonTest, AttachReusesAComponentTheObjectAlreadyCarries)
{
    engine::Object* o = world.CreateObject("o");
    auto* existing = o->AddComponent<NamedStandIn>();
    ZKSingleton<NamedStandIn>::CreateOnNamedObject(o, "LetterBox");
    // The holder adopts the component already there. Adding another would leave two on the object
    // and the slot pointing at the newer one.
    EXPECT_EQ(ZKSingleton<NamedStandIn>::Instance(), existing);
    EXPECT_EQ(o->GetComponents<NamedStandIn>().size(), 1u);
}

TEST_F(ZKSingletonTest, PlacedOverloadsSetTheLocalPlacement)
{
    engine::Object* o = world.CreateObject("o");
    const auto turn = engine::Quaternion::Euler(0, 0, 90);
    ZKSingleton<NamedStandIn>::CreateOnNamedObject(o, "GlobalTextureLight", {1, 2, 3}, turn);
    EXPECT_EQ(o->GetTransform().GetLocalPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(o->GetTransform().GetLocalRotation(), turn);
}

TEST_F(ZKSingletonTest, EveryTableNameReachesItsObjectVerbatim)
{
    using Holder = ZKSingleton<NamedStandIn>;
    // Each row through its own variant: CreateObject keeps alive at every call.
    const auto CreateObject = [&](std::string_view name)
    {
        Holder::CreateObject(std::string(name), true);
        return &Holder::Instance()->GetObject();
    };
    const auto CreateOnNamedObject = [&](std::string_view name)
    {
        // Starts under a different name, so the one recorded later can only come from the holder's
        // renaming.
        engine::Object* o = world.CreateObject("empty");
        Holder::CreateOnNamedObject(o, std::string(name));
        return o;
    };
    std::vector<std::string> seen;
// Expanded once per table row. The variant token picks the local lambda of the same name, so a row
// with a further variant needs a lambda here too. The slot is emptied after each row because all
// rows share one holder: otherwise the second row would meet the first row's instance and make
// nothing.
#define ZK_CHECK_NAME(kind, variant, name)                                                                   \
    {                                                                                                        \
        engine::Object* o = variant(ZKSingletonObjectName::kind);                                            \
        EXPECT_TRUE(o->IsKeepAlive()) << #kind;                                                              \
        seen.push_back(o->GetName());                                                                        \
        Holder::DestroyInstance();                                                                           \
    }
    ZK_SINGLETON_OBJECT_NAMES(ZK_CHECK_NAME)
#undef ZK_CHECK_NAME
    const std::vector<std::string> expected = {
        "UnbiasedTime",        "PvpNetworkManager",      "IAPManager",        "AdsManager",
        "InputHelper",         "GamePropertyData",       "LetterBox",         "GlobalTextureLight",
        "AddressableAssetMgr", "NongTimeNoSeeChecker",   "MergeMatchManager", "PvpManager",
        "SkillPropertyData",   "BlockPropertyData",      "SoundManager",      "InputLocker",
        "AlbumManager",        "CharacterRenderManager", "ItemIconProperty",  "RenderTextureBlur",
        "ResolutionChanger"};
    // Compares order and length as well as spelling, so adding, removing or moving a table row
    // means changing this list.
    EXPECT_EQ(seen, expected);
    // No frame has run since the first row, so a deferred removal would leave objects to count.
    EXPECT_EQ(world.GetObjectCount(), 0u) << "DestroyInstance took each object at once";
}

TEST_F(ZKSingletonTest, DefaultObjectNameCarriesTheSimpleTypeName)
{
    ZKSingleton<ZKSceneFrameworkManager>::CreateDefaultObject(false);
    // The text in front of the type name, spaces included, is part of the compared name.
    EXPECT_EQ(ZKSingleton<ZKSceneFrameworkManager>::Instance()->GetObject().GetName(),
              " < Singleton > ZKSceneFrameworkManager");
}

TEST_F(ZKSingletonTest, CreateFromTemplateMakesOneKeptCopy)
{
    world.GetTemplates().Register("Prefab/Common/Manager",
                                  [](engine::Object& root) { root.AddComponent<TemplateStandIn>(); });
    using Holder = ZKSingleton<TemplateStandIn>;
    Holder::CreateFromTemplate("Prefab/Common/Manager", "Manager");
    ASSERT_NE(Holder::Instance(), nullptr);
    engine::Object& o = Holder::Instance()->GetObject();
    EXPECT_EQ(o.GetName(), "Manager");
    EXPECT_TRUE(o.IsKeepAlive());
    // The slot is filled, so no second copy is built and the object count stays 1.
    Holder::CreateFromTemplate("Prefab/Common/Manager", "Manager");
    EXPECT_EQ(world.GetObjectCount(), 1u);

    // Needed before the missing template is tried: a filled slot would end that call early and
    // hide the failure.
    Holder::DestroyInstance();
    // Swallows the expected log output; the old sink is put back right after the call so later
    // tests log normally.
    auto old = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    Holder::CreateFromTemplate("Prefab/Common/Missing", "Manager");
    engine::Log::SetSink(old);
    EXPECT_EQ(Holder::Instance(), nullptr);
}

TEST_F(ZKSingletonTest, PlainKindsAreMadeOnceAndFreshAfterDestroy)
{
    using Holder = ZKSingleton<BusStandIn>;
    BusStandIn::made = 0;
    Holder::DestroyInstance(); // on an empty slot: nothing
    EXPECT_EQ(Holder::Instance(), nullptr);
    Holder::CreateInstance();
    Holder::CreateInstance();
    EXPECT_EQ(BusStandIn::made, 1);
    Holder::Instance()->queued = 5;
    // Gives the later count something to lose if destroying a plain instance touched the scene.
    world.CreateObject("unrelated");
    Holder::DestroyInstance();
    EXPECT_EQ(Holder::Instance(), nullptr);
    EXPECT_EQ(world.GetObjectCount(), 1u) << "no scene object is touched";
    Holder::CreateInstance();
    EXPECT_EQ(BusStandIn::made, 2);
    EXPECT_EQ(Holder::Instance()->queued, 0);

    // An owner writing the slot: the holder reads it and does not own it.
    BusStandIn owned;
    Holder::SetInstance(&owned);
    EXPECT_EQ(Holder::Instance(), &owned);
    // The instance is a local variable, so the slot must be cleared and not destroyed. It also has
    // to be empty before the fixture's destructor calls DestroyInstance for this type.
    Holder::ClearInstance();
    EXPECT_FALSE(Holder::Exists());
}

TEST_F(ZKSingletonTest, ComponentDestroyInstanceTakesTheObjectAtOnce)
{
    ZKSingleton<SoundStandIn>::CreateObject("SoundManager", true);
    engine::Handle<engine::Object> object(&ZKSingleton<SoundStandIn>::Instance()->GetObject());
    ZKSingleton<SoundStandIn>::DestroyInstance();
    EXPECT_FALSE(object);
    EXPECT_EQ(ZKSingleton<SoundStandIn>::Instance(), nullptr);
    // A repeated call meets an empty slot and must do nothing.
    ZKSingleton<SoundStandIn>::DestroyInstance();
}

// Uses no fixture, because the world has to end in the middle of the test. Keep-alive protects an
// object from scene loads, not from the end of its world.
TEST(ZKSingletonWorlds, ASlotReadsAbsentOnceItsWorldIsGone)
{
    {
        engine::World w;
        w.MakeCurrent();
        ZKSingleton<SoundStandIn>::CreateObject("SoundManager", true);
        EXPECT_TRUE(ZKSingleton<SoundStandIn>::Exists());
    }
    EXPECT_EQ(ZKSingleton<SoundStandIn>::Instance(), nullptr);
    auto old = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    ZKSingleton<SoundStandIn>::CreateObject("SoundManager", true); // no world: logged, nothing made
    engine::Log::SetSink(old);
    EXPECT_EQ(ZKSingleton<SoundStandIn>::Instance(), nullptr);
}
