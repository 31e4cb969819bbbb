/*
 * Checks how components are named and how templates become objects, from data text or from a
 * builder function. A data file names a component by the string TypeName gives, the world's
 * registry turns that name into a component, SetField fills its fields, and after that the
 * component wakes. The fixture therefore registers its two types before a test instantiates
 * anything. The last test calls the parser alone and needs no world.
 */
#include "TestWorld.h"

#include "engine/Log.h"
#include "engine/TypeName.h"

#include <charconv>

namespace
{
// Records the field values it had when it woke.
class Tuning final : public engine::Copyable<Tuning>
{
public:
    bool SetField(std::string_view name, std::string_view value) override
    {
        // from_chars works on a range, which suits a string_view that need not end in a null. When
        // it fails, m_Speed keeps its old value and the field is reported as refused.
        if (name == "m_Speed")
            return std::from_chars(value.data(), value.data() + value.size(), m_Speed).ec == std::errc();
        if (name == "m_Title")
        {
            m_Title = std::string(value);
            return true;
        }
        // False tells the caller that the component has no such field.
        return false;
    }
    float m_Speed = 1.0f;
    std::string m_Title = "default";
    // No test sets a speed of -1, so this value still being here means Awake never ran.
    float speedAtAwake = -1;

protected:
    void Awake() override { speedAtAwake = m_Speed; }
};

// Not Copyable, unlike Tuning, so a clone has to create it anew through its registered type name.
class Marker final : public engine::Component
{
};
} // namespace

// Data files name components by type; the name a component reports and the
// name its type gives must be one spelling under every compiler.
TEST(ComponentTypeName, TheTypeAndTheComponentSpellTheSameName)
{
    const Marker marker;
    const Tuning tuning;
    // Asking through the base class makes GetTypeName answer for the actual type of the object.
    const engine::Component& asMarker = marker;
    const engine::Component& asTuning = tuning;
    // Compilers spell an unnamed namespace differently, for instance "{anonymous}" or "(anonymous
    // namespace)". The expected text is fixed here, so two names that agree with each other but
    // use another spelling still fail.
    const struct
    {
        std::string ofType, ofComponent, spelled;
    } cases[] = {
        {engine::TypeName<Marker>(), asMarker.GetTypeName(), "{anonymous}::Marker"},
        {engine::TypeName<Tuning>(), asTuning.GetTypeName(), "{anonymous}::Tuning"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.ofType, c.spelled);
        EXPECT_EQ(c.ofComponent, c.spelled);
    }
    // The simple name drops the enclosing namespaces.
    EXPECT_EQ(engine::SimpleTypeName<Marker>(), "Marker");
}

class TemplateTest : public WorldTest
{
protected:
    TemplateTest()
    {
        world.GetComponentTypes().Register<Tuning>();
        world.GetComponentTypes().Register<Marker>();
    }
};

TEST_F(TemplateTest, DataFileSetsEditorFieldsBeforeTheComponentWakes)
{
    const std::string type = engine::TypeName<Tuning>();
    // Lines before the first section describe the root. "[Type]" adds a component to the root,
    // "[object path]" describes a child, and "[path : Type]" adds a component to that child.
    // "Panel" has no section of its own and comes into being as a step on the way to "Hidden".
    world.GetResources().AddText("Prefab/Common/Tuning.template", "# tuning record\n"
                                                                  "name = GamePropertyData\n"
                                                                  "layer = 5\n"
                                                                  "[" +
                                                                      type +
                                                                      "]\n"
                                                                      "m_Speed = 2.5\n"
                                                                      "m_Title = Fast and far\n"
                                                                      "[object Panel/Hidden]\n"
                                                                      "active = false\n"
                                                                      "position = 1, 2, 3\n"
                                                                      "[Panel/Hidden : " +
                                                                      engine::TypeName<Marker>() + "]\n");
    engine::Object* o = world.GetTemplates().Instantiate("Prefab/Common/Tuning");
    ASSERT_NE(o, nullptr);
    // The name given in the file wins over the last part of the template's path.
    EXPECT_EQ(o->GetName(), "GamePropertyData");
    EXPECT_EQ(o->GetLayer(), 5);
    auto* t = o->GetComponent<Tuning>();
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->speedAtAwake, 2.5f);
    EXPECT_EQ(t->m_Title, "Fast and far");
    engine::Object* hidden = o->FindChild("Panel/Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_TRUE(o->FindChild("Panel")->IsActiveSelf());
    EXPECT_EQ(hidden->GetTransform().GetLocalPosition(), (engine::Vector3{1, 2, 3}));
    // The Marker sits on an inactive object, so the search is told to include those.
    EXPECT_NE(o->GetComponentInChildren<Marker>(true), nullptr);
}

TEST_F(TemplateTest, BuilderTemplatesAndCopies)
{
    // The builder sets the speed after AddComponent has returned, yet speedAtAwake below is 7:
    // waking has to wait until the builder is done.
    world.GetTemplates().Register("Prefab/UI/Cell",
                                  [](engine::Object& root) { root.AddComponent<Tuning>()->m_Speed = 7; });
    engine::Object* a = world.GetTemplates().Instantiate("Prefab/UI/Cell");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), "Cell");
    EXPECT_FLOAT_EQ(a->GetComponent<Tuning>()->speedAtAwake, 7.0f);

    // Added after instantiation, so the template knows nothing of it; Clone must copy the live
    // object and what hangs below it.
    engine::Object* child = world.CreateObject("child", a);
    child->AddComponent<Marker>();
    child->SetActive(false);
    engine::Object* copy = world.GetTemplates().Clone(*a);
    ASSERT_NE(copy, a);
    EXPECT_FLOAT_EQ(copy->GetComponent<Tuning>()->m_Speed, 7.0f);
    ASSERT_EQ(copy->GetChildCount(), 1u);
    EXPECT_FALSE(copy->GetChild(0)->IsActiveSelf());
    EXPECT_NE(copy->GetChild(0)->GetComponent<Marker>(), nullptr) << "made fresh by type name";
}

TEST_F(TemplateTest, BadOrMissingTemplatesGiveNoObject)
{
    std::vector<std::string> logged;
    auto old =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    // A value that does not parse rejects the whole template, whereas the unknown type further
    // down costs just that component.
    world.GetResources().AddText("Prefab/Bad.template", "name = x\nlayer = many\n");
    EXPECT_EQ(world.GetTemplates().Instantiate("Prefab/Bad"), nullptr);
    EXPECT_EQ(world.GetTemplates().Instantiate("Prefab/Missing"), nullptr);
    world.GetResources().AddText("Prefab/Unknown.template", "[NoSuchType]\nm_X = 1\n");
    engine::Object* o = world.GetTemplates().Instantiate("Prefab/Unknown");
    engine::Log::SetSink(old);
    ASSERT_NE(o, nullptr) << "an unknown component is logged and left out";
    EXPECT_TRUE(o->GetComponentList().empty());
    // One message for each of the three templates; the field under the unknown type adds none of
    // its own.
    EXPECT_EQ(logged.size(), 3u);
}

TEST(TemplateParse, ReportsTheLineOfABadEntry)
{
    struct Case
    {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"name = a\n[Type\n", 2}, {"name = a\n\nno equals sign\n", 3},
        {"active = maybe\n", 1},  {"position = 1, 2\n", 1},
        {"colour = red\n", 1},    {"[Panel : ]\n", 1},
        {"[ : ]\n", 1},
    };
    for (const auto& c : cases)
    {
        auto r = engine::TemplateLibrary::Parse(c.text, "t.template");
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.error().line, c.line) << c.text;
        EXPECT_EQ(r.error().file, "t.template");
    }
}
