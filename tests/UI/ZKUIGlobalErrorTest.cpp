/*
 * Tests the UI that speaks to the player from anywhere in the game: the error box, the short
 * notice that hides itself, and labels filled from the text tables. The error box is a single
 * instance made on first use, and its answers reach the tests through a callback that appends to a
 * vector. The translation tests share one text store, which the fixture installs globally and
 * removes again. Time moves only when a test calls Frames, at 0.1 s per frame.
 */
#include "ZKUITestSupport.h"

#include "ZKAppEnvironment.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIGlobalError.h"
#include "ZKUIHelper.h"
#include "ZKUIRoot.h"
#include "ZKUITextTranslation.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIOrder.h"

#include <algorithm>
#include <cmath>

namespace
{
using Button = ZKUIGlobalError::ButtonType;

// Puts an earlier handler into the back-key chain and collects the box's answers. The box itself
// is made by the first Show, so it joins the chain after the popup and has to be asked before it.
class GlobalErrorTest : public ZKUITest
{
protected:
    GlobalErrorTest() { helper->AddLast(&popup); }
    void ShowBox(Button type, bool keepOpen, const std::string& title = "Title",
                 const std::string& message = "Body")
    {
        // Each answer is appended, so a test sees both how often the callback ran and with what
        // value.
        ZKUIGlobalError::Show(title, message, type, keepOpen, [this](bool yes) { answers.push_back(yes); });
    }
    ZKUIGlobalError* Box() { return ZKUIGlobalError::Instance(); }
    // The button groups are indexed by the value of the button type, so the list must keep the
    // order of that enum.
    bool GroupShown(Button type) { return Box()->m_ButtonGroup[static_cast<size_t>(type)]->IsActiveSelf(); }

    ZKRecordingHandler popup{true}; // an open popup, registered before the box
    std::vector<bool> answers;
};

TEST_F(GlobalErrorTest, OpeningFreesEveryLockAndRestoresTheGameSpeed)
{
    EXPECT_FALSE(ZKUIGlobalError::IsActive()) << "made on first use";
    // The cancel callback gives the lock a cancel button, which appears after a wait; 60 frames,
    // or 6 s, are enough for it. The lock, the spinner and the button are then all up when the box
    // opens.
    locker->NetLock("Buy", [] {});
    Frames(60);
    ASSERT_TRUE(locker->IsCancelButtonShown());
    // A stopped clock stands for a paused game, which the box has to set running again.
    world.GetClock().SetTimeScale(0.0f);
    ShowBox(Button::Confirm, false);
    ASSERT_TRUE(ZKUIGlobalError::IsActive());
    EXPECT_FALSE(locker->IsLocking());
    EXPECT_FALSE(locker->m_NetLockerUIRoot->IsActiveSelf()) << "the spinner goes";
    EXPECT_FALSE(locker->IsCancelButtonShown());
    EXPECT_EQ(world.GetClock().GetTimeScale(), 1.0f);
    EXPECT_EQ(Box()->m_Title->GetText(), "Title");
    EXPECT_EQ(Box()->m_Context->GetText(), "Body");
    EXPECT_TRUE(Box()->GetObject().IsKeepAlive()) << "it outlives scene changes";
}

// The game draws and hits only the UI root's tree: a box outside it holds
// every press while no one sees it.
TEST_F(GlobalErrorTest, TheBoxIsDrawnAndPressedUnderTheGamesUIRoot)
{
    struct Case
    {
        const char* what;
        bool boxBeforeRoot;
    };
    for (const Case c : {Case{"the UI root came first", false}, Case{"an early box, shown again later", true}})
    {
        SCOPED_TRACE(c.what);
        // This box is made while there is no UI root to hang it on, so the later Show has to move
        // it under the root.
        if (c.boxBeforeRoot)
            ShowBox(Button::Confirm, false, "Early");
        ZKUIRoot* ui = ZKUIRoot::Create();
        ASSERT_NE(ui, nullptr);
        ShowBox(Button::YesNo, false, "Saved game found");
        ASSERT_TRUE(ZKUIGlobalError::IsActive());

        engine::ui::UIOrder drawn;
        // Gathers widgets by walking down from the UI root, so a box outside that tree would be
        // missing from both lists.
        drawn.Refresh(ui->GetObject());
        std::vector<const engine::ui::Widget*> widgets, targets;
        // Panels are merged because the test asks whether the box is reachable, not which panel it
        // belongs to.
        for (size_t p = 0; p < drawn.GetPanelCount(); ++p)
        {
            for (const engine::ui::Widget* w : drawn.GetWidgets(p))
                widgets.push_back(w);
            for (const engine::ui::Widget* w : drawn.GetHitTargets(p))
                targets.push_back(w);
        }
        EXPECT_NE(std::find(widgets.begin(), widgets.end(), Box()->m_Title.Get()), widgets.end())
            << "the title is drawn";
        const auto isBoxButton = [this](const engine::ui::Widget* w)
        {
            // Walks up from a hit target to the root, looking for the yes/no group. Buttons may be
            // nested at any depth, and targets outside the group reach a null parent and do not
            // count.
            for (const engine::Object* o = &w->GetObject(); o; o = o->GetParent())
                if (o == Box()->m_ButtonGroup[static_cast<size_t>(Button::YesNo)].Get())
                    return true;
            return false;
        };
        EXPECT_EQ(std::count_if(targets.begin(), targets.end(), isBoxButton), 2) << "yes and no take presses";

        // Each round ends without a UI root, because the second case needs its box shown before
        // there is one. The box is closed and the instance freed before the root's object is
        // destroyed.
        Box()->OnClickClose();
        ZKUIRoot::FreeInstance();
        world.DestroyImmediate(&ui->GetObject());
    }
}

TEST_F(GlobalErrorTest, ASecondErrorReplacesTheFirstWhoseCallbackNeverRuns)
{
    // The first error has a flag of its own instead of the shared answers, so its callback cannot
    // be confused with the second one's.
    bool firstCalled = false;
    ZKUIGlobalError::Show("One", "first", Button::YesNo, false, [&firstCalled](bool) { firstCalled = true; });
    EXPECT_TRUE(GroupShown(Button::YesNo));
    EXPECT_FALSE(GroupShown(Button::Confirm));
    ShowBox(Button::Confirm, false, "Two", "second");
    EXPECT_TRUE(GroupShown(Button::Confirm));
    EXPECT_FALSE(GroupShown(Button::YesNo));
    EXPECT_EQ(Box()->m_Title->GetText(), "Two");
    Box()->OnClickConfirm();
    EXPECT_FALSE(firstCalled);
    // One click gives exactly one answer, and it belongs to the second error.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
}

TEST_F(GlobalErrorTest, TheButtonsAnswerByTypeAndKeepOpen)
{
    struct Case
    {
        const char* name;
        Button type;
        bool keepOpen;
        bool clickClose; // the close or no button, else confirm or yes
        std::vector<bool> answers;
        bool staysOpen;
    };
    // Close on a confirm box still answers true, as that box has no way to say no. Keep-open
    // affects the positive button alone: confirm with keep-open answers twice in two clicks, while
    // a no closes the box at the first click.
    const Case cases[] = {
        {"confirm", Button::Confirm, false, false, {true}, false},
        {"close of a confirm box confirms", Button::Confirm, false, true, {true}, false},
        {"yes", Button::YesNo, false, false, {true}, false},
        {"no", Button::YesNo, false, true, {false}, false},
        {"keep-open confirm answers every time", Button::Confirm, true, false, {true, true}, true},
        {"keep-open does not hold a no", Button::YesNo, true, true, {false}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        answers.clear();
        ShowBox(c.type, c.keepOpen);
        // Tries two clicks but stops once the box is closed, so one entry in the answers means the
        // first click closed it.
        for (int i = 0; i < 2 && ZKUIGlobalError::IsActive(); ++i)
            c.clickClose ? Box()->OnClickClose() : Box()->OnClickConfirm();
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(ZKUIGlobalError::IsActive(), c.staysOpen);
        // The keep-open confirm row leaves the box up; switching it off lets the next row start
        // from a closed one.
        ZKUIHelper::SetActive(&Box()->GetObject(), false);
    }
}

TEST_F(GlobalErrorTest, WhileOpenTheBoxTakesTheBackKeyBeforeEveryEarlierHandler)
{
    ShowBox(Button::YesNo, true);
    // True means that some handler took the key. The popup's empty record below shows that it was
    // the box.
    EXPECT_TRUE(Back());
    EXPECT_TRUE(Pause());
    EXPECT_TRUE(popup.heard.empty());
    EXPECT_TRUE(ZKUIGlobalError::IsActive()) << "the back key does nothing to the box";
    EXPECT_TRUE(answers.empty());
    // Keep-open was set, yet a no still closes the box and takes it out of the chain.
    Box()->OnClickClose();
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
    EXPECT_FALSE(helper->Contains(Box())) << "a closed box leaves the chain";
    // With the box gone the key reaches the popup, whose single entry is this press and not the
    // two earlier calls.
    EXPECT_TRUE(Back());
    EXPECT_EQ(popup.heard.size(), 1u);
}

// The box's words and buttons stand on a light panel of their own, over the
// dim and under the words, in dark letters that read on it; without the panel
// they would float on the dimmed screen.
TEST_F(GlobalErrorTest, TheWordsAndButtonsStandOnTheBoxsPanel)
{
    ShowBox(Button::YesNo, false, "Stage clear", "Well played!");
    engine::Object& box = Box()->GetObject();
    const engine::Object* back = box.FindChild("Panel");
    ASSERT_NE(back, nullptr);
    const auto* panel = back->GetComponent<engine::ui::Sprite>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetAtlas(), "Atlas/CommonUIAtlas");
    EXPECT_EQ(panel->GetSpriteName(), "UI_Panel");
    const engine::Vector3 centre = back->GetTransform().GetPosition();
    const float halfW = panel->GetWidth() / 2, halfH = panel->GetHeight() / 2;
    // The dim is the sprite on the box's own object, and a higher depth is drawn over a lower one.
    // The order required here is dim, then panel, then words and buttons.
    const int dim = box.GetComponent<engine::ui::Sprite>()->GetDepth();
    EXPECT_GT(panel->GetDepth(), dim);
    for (const char* part :
         {"Label_Title", "Label_Context", "Group_Confirm/Button_Confirm", "Group_YesNo/Button_Yes",
          "Group_YesNo/Button_No", "Group_YesNo/Button_No/Label_Text"})
    {
        SCOPED_TRACE(part);
        const engine::Object* o = box.FindChild(part);
        ASSERT_NE(o, nullptr);
        const auto* widget = o->GetComponent<engine::ui::Widget>();
        ASSERT_NE(widget, nullptr);
        const engine::Vector3 at = o->GetTransform().GetPosition();
        // Both objects are placed by their centres, so a part fits when its distance from the
        // panel's centre plus half its own size stays within half the panel. With a half width of
        // 200, a part 100 wide fits at 140 (190) but not at 160 (210).
        EXPECT_LE(std::abs(at.x - centre.x) + widget->GetWidth() / 2, halfW) << "within the panel's width";
        EXPECT_LE(std::abs(at.y - centre.y) + widget->GetHeight() / 2, halfH) << "within its height";
        EXPECT_GT(widget->GetDepth(), panel->GetDepth()) << "drawn over the panel";
    }
    for (const engine::ui::Label* words : {Box()->m_Title.Get(), Box()->m_Context.Get()})
    {
        const engine::Color c = words->GetColor();
        // A weighted brightness where green counts most; the weights add up to 1, so white gives 1
        // and black 0. A colour of 0.2, 0.2, 0.3 gives 0.06 + 0.12 + 0.03 = 0.21 and passes.
        EXPECT_LT(0.3f * c.r + 0.6f * c.g + 0.1f * c.b, 0.5f) << "dark on the light panel";
    }
}

class AutoHideTest : public ZKUITest
{
protected:
    // Builds the notice by hand under the fixture's root and leaves it inactive, so Show has to
    // switch it on.
    AutoHideTest()
    {
        engine::Object* o = world.CreateObject("CommonAutoHide", rootObject);
        notice = o->AddComponent<ZKUIGlobalCommonAutoHide>();
        engine::Object* place = world.CreateObject("Position", o);
        notice->m_PositionTransform = place;
        notice->m_ContextLabel = world.CreateObject("Label", place)->AddComponent<engine::ui::Label>();
        o->SetActive(false);
    }
    ZKUIGlobalCommonAutoHide* notice = nullptr;
};

TEST_F(AutoHideTest, TheNoticeHidesAfterItsDelayAndASecondOneStartsTheDelayAgain)
{
    notice->Show("Saved", 10, -200);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->m_ContextLabel->GetText(), "Saved");
    EXPECT_EQ(notice->m_ContextLabel->GetAlpha(), 0.0f) << "the template fades it in";
    EXPECT_EQ(notice->m_PositionTransform->GetTransform().GetLocalPosition(), (engine::Vector3{10, -200, 0}));
    // The first notice is 1.5 s old when the second replaces it. That one is still up after 19
    // frames and gone after 21, which puts the delay at about 2 s. Had the first delay run on, the
    // notice would have vanished long before frame 19.
    Frames(15);
    EXPECT_TRUE(notice->IsShown());
    notice->Show("Copied", 0, 0);
    Frames(19);
    EXPECT_TRUE(notice->IsShown()) << "the delay counts from the second notice";
    EXPECT_EQ(notice->m_ContextLabel->GetText(), "Copied");
    Frames(2);
    EXPECT_FALSE(notice->IsShown());
}

// Gives the lookup a store with one known text, id 7, and sets the language through the world's
// preferences. The label pointer follows the latest call to Translated.
class TextTranslationTest : public ZKUITest
{
protected:
    TextTranslationTest()
    {
        store.Init(ZKLanguage::ENG, true, 1);
        store.SetText(ZKLanguage::ENG, 7, "Play");
        ZKTextLookup::SetStore(&store);
        ZKAppEnvironment::Reset();
        ZKAppEnvironment::SetLanguage(ZKLanguage::ENG, world.GetPreferences());
    }
    ~TextTranslationTest() override
    {
        // The lookup holds a pointer to the fixture's own store, so it must be cleared before that
        // member is destroyed.
        ZKTextLookup::SetStore(nullptr);
        ZKAppEnvironment::Reset();
    }
    ZKUITextTranslation* Translated(uint32_t id, bool updateAtEnable = false)
    {
        engine::Object* o = world.CreateObject("Label", rootObject);
        label = o->AddComponent<engine::ui::Label>();
        auto* t = o->AddComponent<ZKUITextTranslation>();
        // The id is set after the component was added to an active object, so tests run a frame
        // before they expect the label to be filled.
        t->m_TranslationUID = id;
        t->m_UpdateAtEnable = updateAtEnable;
        return t;
    }
    // Switching the object off and on raises the enable event without making a new component, so
    // what it remembers of its last update is kept.
    void Reenable(ZKUITextTranslation* t)
    {
        t->GetObject().SetActive(false);
        t->GetObject().SetActive(true);
    }
    ZKTextTableStore store;
    engine::ui::Label* label = nullptr;
};

TEST_F(TextTranslationTest, TheLabelFollowsItsTextIdAndTheLanguage)
{
    ZKUITextTranslation* t = Translated(7);
    Frames(1);
    EXPECT_EQ(label->GetText(), "Play");
    EXPECT_EQ(t->GetTranslationValue(), "Play");
    EXPECT_EQ(t->GetLanguageOfLastUpdate(), ZKLanguage::ENG);

    store.SetText(ZKLanguage::ENG, 7, "Start");
    Reenable(t);
    EXPECT_EQ(label->GetText(), "Play") << "same language, no refresh on enable";
    // The text was changed earlier and not picked up, so "Start" can appear now only because the
    // language differs from that of the last update.
    ZKAppEnvironment::SetLanguage(ZKLanguage::KOR, world.GetPreferences());
    Reenable(t);
    EXPECT_EQ(label->GetText(), "Start") << "a language change refreshes it";

    // Id 0 means no text: the label is emptied at once, without a frame or an enable.
    t->SetTranslationUID(0);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(t->GetTranslationValue(), "");
}

// A label given a text id shows the id's words in the player's language at
// once and after a change of language; an id the tables lack shows the
// fallback words, never a blank or the tables' marker.
TEST_F(TextTranslationTest, AnAttachedLabelShowsItsWordsOrItsFallback)
{
    engine::Object* o = world.CreateObject("Caption", rootObject);
    // Attach hands back the label it was given, so making and captioning a label can be one
    // expression.
    engine::ui::Label* caption = ZKUITextTranslation::Attach(o->AddComponent<engine::ui::Label>(), 7, "MOVES");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), "Play") << "at once";
    engine::Object* missing = world.CreateObject("Missing", rootObject);
    engine::ui::Label* none = ZKUITextTranslation::Attach(missing->AddComponent<engine::ui::Label>(), 999999, "SKIP");
    EXPECT_EQ(none->GetText(), "SKIP");
    // The component's first frame must not replace the fallback with a failed lookup.
    Frames(1);
    EXPECT_EQ(none->GetText(), "SKIP");
    // The store holds one language: the new words stand for the new language's.
    store.SetText(ZKLanguage::ENG, 7, "Start");
    ZKAppEnvironment::SetLanguage(ZKLanguage::KOR, world.GetPreferences());
    Reenable(caption->GetObject().GetComponent<ZKUITextTranslation>());
    EXPECT_EQ(caption->GetText(), "Start");
    // A null label is passed through as null, so no component is added.
    EXPECT_EQ(ZKUITextTranslation::Attach(nullptr, 7, "x"), nullptr);
}

TEST_F(TextTranslationTest, UpdateAtEnableRefreshesEveryTime)
{
    ZKUITextTranslation* t = Translated(7, true);
    Frames(1);
    // The language stays the same here, which leaves the flag as the one reason to refresh.
    store.SetText(ZKLanguage::ENG, 7, "Start");
    Reenable(t);
    EXPECT_EQ(label->GetText(), "Start");
}
} // namespace

namespace
{
TEST_F(TextTranslationTest, TheNetOverlayRereadsItsLabelsEachTimeItShows)
{
    ASSERT_FALSE(locker->m_TextTranslationList.empty());
    ZKUITextTranslation* wait = locker->m_TextTranslationList[0].Get();
    // Borrows the overlay's first translated label and points it at the text that the fixture
    // controls.
    wait->m_TranslationUID = 7;
    const auto* waitLabel = wait->GetObject().GetComponent<engine::ui::Label>();
    locker->NetLock("Buy");
    EXPECT_EQ(waitLabel->GetText(), "Play");
    // The overlay has to go away first, since the labels are read again when it is shown.
    locker->NetUnLock("Buy");
    store.SetText(ZKLanguage::ENG, 7, "Start");
    locker->NetLock("Buy");
    EXPECT_EQ(waitLabel->GetText(), "Start") << "same language, still read again";
}
} // namespace
