/*
 * Exercises the base class that screens derive from, together with the helper that parents and
 * switches objects. TestScreen stands in for a real screen: adding it to an object starts its
 * set-up, which binds labels by name, and a static switch picks how that set-up goes. The event
 * tests attach callbacks to a button and drive them through the fixture's pointer and frame calls,
 * so a callback is reached by the same input path as a press. Results are read back through slots,
 * counters or a journal.
 */
#include "ZKUITestSupport.h"

#include "ZKLogCapture.h"
#include "ZKUIBase.h"
#include "ZKUIHelper.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <stdexcept>

namespace
{
enum class ScreenLabel
{
    // The order must match the names passed to BindLabel, because a slot is a position in that
    // list: Title is slot 0, Body 1 and Missing 2.
    Title,
    Body,
    Missing,
};

// How the set-up of the test screen goes.
enum class SetUpWay
{
    Works,
    Throws,
    ReportsFailure,
    BindsTwice,
};

class TestScreen final : public ZKUIBase
{
public:
    // Static because the set-up has already been tried when AddComponent hands back the screen,
    // too late to choose a way on the instance.
    static inline SetUpWay nextSetUp = SetUpWay::Works;
    int setUps = 0;

protected:
    bool OnInit() override
    {
        // Counted before anything can throw, so a failed attempt counts as well.
        ++setUps;
        if (nextSetUp == SetUpWay::Throws)
            throw std::runtime_error("no skin");
        if (!BindLabel({"Title", "Body", "Missing"}))
            return false;
        // A second BindLabel within one set-up is refused, and that refusal becomes the failure.
        if (nextSetUp == SetUpWay::BindsTwice && !BindLabel({"Title"}))
            return false;
        return nextSetUp != SetUpWay::ReportsFailure;
    }
};

class UIBaseTest : public ZKUITest
{
protected:
    // The static outlives the fixture, so a test that stops on a failed ASSERT would otherwise
    // pass its failure mode on to the next test.
    ~UIBaseTest() override { TestScreen::nextSetUp = SetUpWay::Works; }
    engine::ui::Label* AddLabel(engine::Object& parent, const std::string& name)
    {
        return world.CreateObject(name, &parent)->AddComponent<engine::ui::Label>();
    }
};

TEST_F(UIBaseTest, BindsTheFirstChildOfEachNameInTreeOrderInactiveOnesToo)
{
    engine::Object* screen = world.CreateObject("Screen");
    engine::ui::Label* title = AddLabel(*screen, "Title");
    title->GetObject().SetActive(false);
    // Group comes before the direct Body child, and the search goes down into it first, so the
    // deeper label is the one found.
    engine::Object* group = world.CreateObject("Group", screen);
    engine::ui::Label* deepBody = AddLabel(*group, "Body");
    AddLabel(*screen, "Body"); // later in tree order than the one inside Group
    auto* ui = screen->AddComponent<TestScreen>();

    ASSERT_TRUE(ui->IsInitialized());
    EXPECT_EQ(ui->GetLabel(ZKUIBase::Slot(ScreenLabel::Title)), title);
    EXPECT_EQ(ui->GetLabel(ZKUIBase::Slot(ScreenLabel::Body)), deepBody);
    // Missing was bound but has no object in the tree, 3 is one past the last bound name and -1
    // lies before the first; each reads as null.
    for (const int slot : {ZKUIBase::Slot(ScreenLabel::Missing), 3, -1})
        EXPECT_EQ(ui->GetLabel(slot), nullptr) << slot;
    EXPECT_EQ(ui->GetSprite(0), nullptr) << "no sprite was bound";
    world.DestroyImmediate(&title->GetObject());
    EXPECT_EQ(ui->GetLabel(ZKUIBase::Slot(ScreenLabel::Title)), nullptr)
        << "a destroyed widget reads as absent";
}

TEST_F(UIBaseTest, AFailedSetUpIsLoggedAndRunsAgainOnTheNextCall)
{
    for (const SetUpWay failure : {SetUpWay::Throws, SetUpWay::ReportsFailure, SetUpWay::BindsTwice})
    {
        SCOPED_TRACE(static_cast<int>(failure));
        TestScreen::nextSetUp = failure;
        // A fresh capture per round keeps the last line from being one left by the previous
        // failure.
        ZKLogCapture log;
        engine::Object* screen = world.CreateObject("FailingScreen");
        AddLabel(*screen, "Title");
        auto* ui = screen->AddComponent<TestScreen>();
        EXPECT_FALSE(ui->IsInitialized()) << "a failed set-up is not done";
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_NE(log.Lines().back().find("FailingScreen"), std::string::npos) << log.Lines().back();

        TestScreen::nextSetUp = SetUpWay::Works;
        // The retry binds the same names again, so it can succeed only if the failed attempt's
        // bindings do not count as a first binding.
        EXPECT_TRUE(ui->InitOnce());
        EXPECT_TRUE(ui->IsInitialized());
        EXPECT_NE(ui->GetLabel(0), nullptr);
        EXPECT_FALSE(ui->InitOnce()) << "a done set-up does not run again";
        EXPECT_EQ(ui->setUps, 2);
    }
}

TEST_F(UIBaseTest, OneCallbackAddedTwiceRunsOncePerClick)
{
    engine::ui::Widget* button = HitWidget("Button");
    int clicks = 0;
    int other = 0;
    // The address of a tag identifies a callback, not its value: both ints are 0, yet they stand
    // for two separate callbacks.
    const int tag = 0;
    const int otherTag = 0;
    for (int i = 0; i < 2; ++i)
        ZKUIBase::BindEvent(&button->GetObject(), ZKUIEventType::Click, &tag, [&clicks] { ++clicks; });
    ZKUIBase::BindEvent(&button->GetObject(), ZKUIEventType::Click, &otherTag, [&other] { ++other; });
    Pointer(engine::InputEvent::Kind::PointerDown, 0, 0);
    Pointer(engine::InputEvent::Kind::PointerUp, 0, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(other, 1);
    Pointer(engine::InputEvent::Kind::PointerDown, 200, 200); // off the button
    Pointer(engine::InputEvent::Kind::PointerUp, 200, 200);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIBaseTest, HoldingForThreeFramesCallsPressedThreeTimesBetweenDownAndUp)
{
    engine::ui::Widget* button = HitWidget("Button");
    std::vector<std::string> journal;
    // The text pointer is captured by value because the parameter is gone once note returns; the
    // journal is shared by reference.
    auto note = [&journal](const char* what) { return [&journal, what] { journal.emplace_back(what); }; };
    const int tag = 0;
    ZKUIBase::BindEvent(&button->GetObject(), ZKUIEventType::PointerDown, &tag, note("down"));
    ZKUIBase::BindEvent(&button->GetObject(), ZKUIEventType::Pressed, &tag, note("held"));
    ZKUIBase::BindEvent(&button->GetObject(), ZKUIEventType::PointerUp, &tag, note("up"));
    ZKUIBase::BindEvent(&button->GetObject(), static_cast<ZKUIEventType>(7), &tag, note("never"));
    // One frame before the press and two after the release must add nothing, so six frames in all
    // give three "held" entries.
    Frames(1);
    Pointer(engine::InputEvent::Kind::PointerDown, 0, 0);
    Frames(3);
    Pointer(engine::InputEvent::Kind::PointerUp, 0, 0);
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "held", "held", "held", "up"}));
}

TEST_F(UIBaseTest, HelperParentsWithAResetTransformAndWritesOnlyChangedStates)
{
    engine::Object* parent = world.CreateObject("Parent");
    parent->GetTransform().SetLocalScale({2, 2, 2});
    engine::Object* child = world.CreateObject("Child");
    child->GetTransform().SetLocalPosition({5, 6, 7});
    child->GetTransform().SetLocalScale({3, 3, 3});
    ZKUIHelper::SetParent(child, parent);
    EXPECT_EQ(child->GetParent(), parent);
    // The local values are reset rather than adjusted to keep the world placement: scale 3 becomes
    // 1 under a parent of scale 2.
    EXPECT_EQ(child->GetTransform().GetLocalPosition(), (engine::Vector3{}));
    EXPECT_EQ(child->GetTransform().GetLocalScale(), (engine::Vector3{1, 1, 1}));
    ZKUIHelper::SetParent(child, nullptr);
    EXPECT_EQ(child->GetParent(), parent) << "a null parent changes nothing";

    struct Toggles final : engine::Component
    {
        int enables = 0;
        void OnEnable() override { ++enables; }
    };
    // Adding the component to an active object enables it once, so the count is already 1 before
    // the first SetActive.
    auto* toggles = child->AddComponent<Toggles>();
    ZKUIHelper::SetActive(toggles, true);
    EXPECT_EQ(toggles->enables, 1) << "already active: nothing written";
    ZKUIHelper::SetActive(toggles, false);
    EXPECT_FALSE(ZKUIHelper::IsActiveSelf(toggles));
    // The cast picks the component overload, as a bare nullptr could also mean an object.
    // Returning without a crash is the whole check.
    ZKUIHelper::SetActive(static_cast<engine::Component*>(nullptr), true);
}
} // namespace
