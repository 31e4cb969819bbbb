/*
 * Checks the item icon on live objects: the container of layout templates, the setter that fills
 * an icon from an item row, and the smaller icon modules. The fixture builds a setter wired to its
 * own sprites, label, templates and item table. Each fixture test then calls Set with an id and a
 * count and reads the result back from the sprite, the label and the transform. Several tests call
 * Set twice, because what the first call left on screen affects the second. The tests outside the
 * fixture build their own world and make it current before creating anything.
 */
#include "ZKUIItemIcon.h"

#include "ZKItemData.h"
#include "ZKResourceCache.h"
#include "ZKSingleton.h"

#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

using Kind = ZKItemIconPropertyKind;

namespace
{
// Distance the icon moves up while the count label shows; differs from the template's own offsets
// so that the two can be told apart in a sum.
constexpr float kRaise = 12;

// Both arguments must be unit quaternions. Their dot product is the cosine of half the angle
// between them, so the tolerance accepts about 1.6 degrees, while a missing 30 degree turn gives
// about 0.966 and fails.
bool SameRotation(engine::Quaternion a, engine::Quaternion b)
{
    // q and -q are one rotation.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1) < 1e-4f;
}

// A setter with an icon, a shadow and a count label over a small item table,
// and icon templates of every kind at identity but the costume standing one.
class ZKUIItemIconSetterTest : public ::testing::Test
{
protected:
    ZKUIItemIconSetterTest()
    {
        world.MakeCurrent();
        engine::Object* templates = world.CreateObject("ItemIconProperty");
        property = templates->AddComponent<ZKUIItemIconProperty>();
        // The container is indexed by the kind's number, so the templates go in from 0 up to
        // Emotion without gaps. Skipping one would shift the layout of each later kind.
        for (int i = 0; i <= static_cast<int>(Kind::Emotion); ++i)
            property->m_ItemIconPropertyContainer.emplace_back(
                world.CreateObject("Template", templates)->AddComponent<engine::ui::Sprite>());
        // This must follow the loop, which creates the template looked up here. The scale, place
        // and turn all differ from identity, so a value that was not copied to the icon shows up.
        engine::Transform& standing =
            property->GetItemIconPropertyInfo(Kind::Costum_Stand)->GetObject().GetTransform();
        standing.SetLocalScale({0.8f, 0.8f, 1});
        standing.SetLocalPosition({3, -5, 0});
        standing.SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));

        engine::Object* o = world.CreateObject("Icon");
        setter = o->AddComponent<ZKUIItemIconPropertySetter>();
        setter->m_LabelOffserY = kRaise;
        setter->m_IconSprite = world.CreateObject("Sprite", o)->AddComponent<engine::ui::Sprite>();
        setter->m_ShadowIconSprite = world.CreateObject("Shadow", o)->AddComponent<engine::ui::Sprite>();
        setter->m_CountLabel = world.CreateObject("Count", o)->AddComponent<engine::ui::Label>();
        setter->m_IconProperty = property;
        // An id without a row gives null, which is how the tests reach the setter's path for
        // missing items. The map keeps ownership; the setter gets a borrowed pointer.
        setter->m_ItemLookup = [this](uint32_t id) -> const ZKItemData* {
            const auto it = items.find(id);
            return it == items.end() ? nullptr : it->second.get();
        };

        auto costume = std::make_unique<ZKItemData_Costume>();
        costume->AvatarStateType = ZKAvatarStateType::Stand;
        costume->IconAtlas = "Atlas/Costume";
        costume->IconSprite = "costume_01";
        // Id 10 is a row whose kind has a template with its own layout.
        items[10] = std::move(costume);
        auto star = std::make_unique<ZKItemData_Money>();
        star->MoneyType = ZKMoneyType::StarTicket;
        star->IconAtlas = "Atlas/Money";
        star->IconSprite = "star";
        // Id 20 is a row with a sprite but of kind None, so no template applies to it.
        items[20] = std::move(star);
    }
    engine::ui::Sprite& Icon() { return *setter->m_IconSprite.Get(); }
    engine::Transform& IconTransform() { return Icon().GetObject().GetTransform(); }
    bool LabelShown() { return setter->m_CountLabel.Get()->GetObject().IsActiveSelf(); }

    engine::World world;
    ZKUIItemIconProperty* property = nullptr;
    ZKUIItemIconPropertySetter* setter = nullptr;
    std::map<uint32_t, std::unique_ptr<ZKItemData>> items;
};
} // namespace

TEST_F(ZKUIItemIconSetterTest, TemplateLaysOutTheIconAndTheLabelRaisesIt)
{
    // A count above 1 shows the label, so the icon's y is the template's -5 plus 12, which is 7.
    // The raise leaves x at the template's 3.
    setter->Set(10, 3);
    EXPECT_EQ(Icon().GetAtlas(), "Atlas/Costume");
    EXPECT_EQ(Icon().GetSpriteName(), "costume_01");
    EXPECT_EQ(setter->m_ShadowIconSprite.Get()->GetSpriteName(), "costume_01");
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(setter->m_CountLabel.Get()->GetText(), "3");
    EXPECT_EQ(IconTransform().GetLocalScale().x, 0.8f);
    EXPECT_EQ(IconTransform().GetLocalPosition().y, -5 + kRaise);
    EXPECT_EQ(IconTransform().GetLocalPosition().x, 3);
    EXPECT_TRUE(SameRotation(IconTransform().GetLocalRotation(), engine::Quaternion::Euler(0, 0, 30)));
    EXPECT_EQ(setter->GetItemId(), 10u);
    EXPECT_EQ(setter->GetCount(), 3);

    // A count of 1 hides the label, so the template's place is not raised.
    setter->Set(10, 1);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(IconTransform().GetLocalPosition().y, -5);
    // With the flag set, a count of 1 shows the label again and the raise comes back with it.
    setter->m_ForceShowCountLabel = true;
    setter->Set(10, 1);
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(IconTransform().GetLocalPosition().y, -5 + kRaise);
}

TEST_F(ZKUIItemIconSetterTest, KindWithoutTemplateResetsTheIconKeepingItsTilt)
{
    // Leaves a scale of 0.8, a 30 degree turn and a visible label behind, which the next Set has
    // to deal with.
    setter->Set(10, 5);
    // A tilt about x set by the screen survives; the template's z turn does not.
    const engine::Quaternion tilted = engine::Quaternion::Euler(20, 0, 0);
    IconTransform().SetLocalRotation(tilted * engine::Quaternion::AngleAxis(30, {0, 0, 1}));
    // Count 0 hides the label, yet the icon ends at 0 + 12. Without a template the place follows
    // the label state left by the previous Set; with one it follows the new state, as in the test
    // above where a count of 1 gave -5. Changing the order of the steps inside Set would change
    // one of the two results.
    setter->Set(20, 0);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Icon().GetSpriteName(), "star");
    EXPECT_EQ(IconTransform().GetLocalScale().x, 1);
    // The label still showed when the reset ran, so the rest place is raised.
    EXPECT_EQ(IconTransform().GetLocalPosition().y, kRaise);
    EXPECT_TRUE(SameRotation(IconTransform().GetLocalRotation(), tilted));
}

TEST_F(ZKUIItemIconSetterTest, ItemWithoutRow)
{
    // Gives the icon a known item first, so that a call that is ignored can be told from one that
    // clears it.
    setter->Set(10, 4);
    // By id alone the icon on screen stays.
    setter->Set(99, 7);
    EXPECT_EQ(Icon().GetSpriteName(), "costume_01");
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(setter->GetItemId(), 10u);
    // With its own sprite it shows that sprite and no count.
    setter->Set(99, 7, "Atlas/Other", "other");
    EXPECT_EQ(Icon().GetSpriteName(), "other");
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(setter->GetItemId(), 99u);
}

TEST_F(ZKUIItemIconSetterTest, ScaleGreyAndClear)
{
    setter->Set(10, 2);
    // The factor applies on top of the template's scale: 0.8 x 2 = 1.6.
    setter->SetScale(2);
    EXPECT_FLOAT_EQ(setter->GetIconScale(), 1.6f);
    setter->SetGrayScale(true);
    EXPECT_EQ(Icon().GetGreyIntensity(), 1);
    setter->SetGrayScale(false);
    EXPECT_EQ(Icon().GetGreyIntensity(), 0);
    // The placeholder state reports id 1 and the cleared state id 0, so code that tests for an
    // empty icon by id has to tell them apart.
    setter->ClearToPlaceholder();
    EXPECT_EQ(setter->GetItemId(), 1u);
    setter->Clear();
    EXPECT_EQ(setter->GetItemId(), 0u);
    EXPECT_EQ(setter->GetCount(), 0);
    setter->SetActive(false);
    EXPECT_FALSE(setter->GetActive());
}

TEST_F(ZKUIItemIconSetterTest, TemplateByKindWithinTheContainer)
{
    // Kinds 0 to 20 make 21 templates.
    EXPECT_EQ(property->m_ItemIconPropertyContainer.size(), 21u);
    EXPECT_EQ(property->GetItemIconPropertyInfo(Kind::None), nullptr);
    // A negative kind must give null like None does, rather than be used as an index.
    EXPECT_EQ(property->GetItemIconPropertyInfo(static_cast<Kind>(-1)), nullptr);
    EXPECT_EQ(property->GetItemIconPropertyInfo(Kind::Gold), property->m_ItemIconPropertyContainer[0].Get());
}

TEST(ZKUIItemIconProperty, CreateHidesEveryTemplate)
{
    engine::World world;
    world.MakeCurrent();
    ZKResourceLoaderRegistry::Initialize();
    // Without a registered template Create returns null, and that failure must not stick: the same
    // call succeeds once the template is registered below.
    EXPECT_EQ(ZKUIItemIconProperty::Create(), nullptr);
    world.GetTemplates().Register(ZKUIItemIconProperty::TemplatePath, [](engine::Object& root) {
        auto* property = root.AddComponent<ZKUIItemIconProperty>();
        for (int i = 0; i < 3; ++i)
            property->m_ItemIconPropertyContainer.emplace_back(
                root.GetWorld().CreateObject("Template", &root)->AddComponent<engine::ui::Sprite>());
    });
    ZKUIItemIconProperty* property = ZKUIItemIconProperty::Create();
    ASSERT_NE(property, nullptr);
    for (const auto& sprite : property->m_ItemIconPropertyContainer)
        EXPECT_FALSE(sprite.Get()->GetObject().IsActiveSelf());

    engine::Object* parent = world.CreateObject("IconPropParent");
    // Moved off the origin so that the reset to 0 done by SetParent can be seen.
    property->GetObject().GetTransform().SetLocalPosition({5, 5, 0});
    property->SetParent(&parent->GetTransform());
    EXPECT_EQ(property->GetObject().GetParent(), parent);
    EXPECT_EQ(property->GetObject().GetTransform().GetLocalPosition().x, 0);
    ZKResourceLoaderRegistry::ReleaseAll();
}

TEST(ZKIconModule, CountsAndPoints)
{
    engine::World world;
    world.MakeCurrent();
    engine::Object* o = world.CreateObject("Module");
    auto* item = o->AddComponent<ZKIconModule_Item>();
    item->m_IconSprite = world.CreateObject("Icon", o)->AddComponent<engine::ui::Sprite>();
    item->m_CountLabel = world.CreateObject("Count", o)->AddComponent<engine::ui::Label>();
    engine::ui::Label& count = *item->m_CountLabel.Get();
    // A module shows any count above 0, so 1 is visible here although the item icon hides it. The
    // text is set even when hidden, with a comma between groups of three digits.
    struct Case
    {
        int32_t n;
        const char* text;
        bool shown;
    } cases[] = {{0, "0", false}, {1, "1", true}, {1234567, "1,234,567", true}, {-5, "-5", false}};
    for (const Case& c : cases)
    {
        item->SetCount(c.n);
        EXPECT_EQ(count.GetText(), c.text) << c.n;
        EXPECT_EQ(count.GetObject().IsActiveSelf(), c.shown) << c.n;
    }

    item->SetIconSprite("Atlas/Item", "boost_01");
    EXPECT_EQ(item->m_IconSprite.Get()->GetAtlas(), "Atlas/Item");
    EXPECT_EQ(item->m_IconSprite.Get()->GetSpriteName(), "boost_01");
    // Scales in the plane: x follows the factor while z stays 1.
    item->SetScale(0.5f);
    EXPECT_EQ(o->GetTransform().GetLocalScale().z, 1);
    EXPECT_EQ(o->GetTransform().GetLocalScale().x, 0.5f);

    engine::Object* parent = world.CreateObject("Slot");
    // SetParent must pass the new parent's layer down the tree; the label, a child of the module,
    // is the one checked.
    parent->SetLayer(5);
    item->SetParent(&parent->GetTransform());
    EXPECT_EQ(o->GetParent(), parent);
    EXPECT_EQ(item->m_CountLabel.Get()->GetObject().GetLayer(), 5);

    auto* skill = world.CreateObject("Skill")->AddComponent<ZKIconModule_Skill>();
    skill->m_NeedSPLabel = world.CreateObject("SP", &skill->GetObject())->AddComponent<engine::ui::Label>();
    skill->SetNeedSP(12000);
    EXPECT_EQ(skill->m_NeedSPLabel.Get()->GetText(), "12,000");
    skill->SetIconModulePrefType(ZKIconModulePrefType::Skill);
    EXPECT_EQ(skill->IconModulePrefType(), ZKIconModulePrefType::Skill);
}
