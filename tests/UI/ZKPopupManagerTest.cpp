/*
 * Drives a real popup manager inside a test world and checks what opening and closing do to the
 * popups, the blur, the input lock and the back-key chain. Popups are built from registered
 * templates, and recording classes log hooks and blur calls as short strings, so a test can
 * compare whole sequences. The fixture wires up the manager before a test runs and releases it
 * afterwards. Time advances through Frames, 0.1 s a frame by default, so clip and lock lengths are
 * counted in frames. A closed popup's object is kept and reused, so pointers taken early still
 * hold after a reopen.
 */
#include "ZKUITestSupport.h"

#include "ZKIPopupBlur.h"
#include "ZKPopupEvHandler.h"
#include "ZKPopupManager.h"
#include "ZKPopupObject.h"
#include "ZKUIClipAnimator.h"

#include "engine/TemplateLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIOrder.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// At 0.1 s a frame the open clip lasts five frames and the close clip four. Counts such as
// Frames(6) before a close, or the five in PastClose, overshoot these, so a longer clip needs
// larger counts.
constexpr float OpenLength = 0.5f;
constexpr float CloseLength = 0.4f;

// An open record that can fail at two stages: refuse stops the popup in CanShow, before the show
// hook is logged, while failShow lets OnShow run and then report failure.
class TestArgs final : public ZKPopupArgs
{
public:
    explicit TestArgs(ZKPopupType type, std::string text = {}) : ZKPopupArgs(type), text(std::move(text)) {}
    std::string text;
    bool failShow = false;
    bool refuse = false;
};

class TestPopup final : public ZKPopupObject
{
public:
    std::vector<std::string> hooks;
    std::string shownText;

protected:
    bool CanShow(const ZKPopupArgs& args) override
    {
        // A record of another class gives null here and is refused. OnShow casts to TestArgs
        // without a check, so it depends on this answer.
        const auto* a = dynamic_cast<const TestArgs*>(&args);
        return a && !a->refuse;
    }
    bool OnShow(ZKPopupArgs& args) override
    {
        auto& a = static_cast<TestArgs&>(args);
        hooks.push_back("show");
        shownText = a.text;
        return !a.failShow;
    }
    void OnHide() override { hooks.push_back("hide"); }
    void OnBeginClose() override { hooks.push_back("begin-close"); }
    bool OnInitialize() override
    {
        hooks.push_back("init");
        return true;
    }
    void OnRelease() override { hooks.push_back("release"); }
};

class RecordingBlur final : public ZKIPopupBlur
{
public:
    void PlayBlurOnDirect(bool farMode) override { calls.push_back(farMode ? "on(far)" : "on"); }
    void PlayBlurOffDirect(float duration) override
    {
        // std::to_string prints six decimals, so 0.4 becomes off(0.400000). Off() below builds the
        // expected entries with the same conversion, and the two must change together.
        calls.push_back("off(" + std::to_string(duration) + ")");
    }
    void BlurOffImmediate() override { calls.push_back("off-now"); }
    std::vector<std::string> calls;
};

std::string Off(float duration)
{
    return "off(" + std::to_string(duration) + ")";
}

// A popup with an open and a close clip.
void BuildAnimatedPopup(engine::Object& root)
{
    auto* animator = root.AddComponent<ZKUIClipAnimator>();
    animator->AddClip("Open", OpenLength);
    animator->AddClip("Close", CloseLength);
    animator->SetEntryState("Open");
    auto* popup = root.AddComponent<TestPopup>();
    popup->m_Animator = animator;
    popup->m_CloseAnimationClip = CloseLength;
}

class PopupManagerTest : public ZKUITest
{
protected:
    PopupManagerTest()
    {
        ZKPopupManager::Instance(); // none yet
        // Three kinds get a template here. A test that opens another kind registers its path
        // first, and the failing-open test relies on Terms having none.
        for (const ZKPopupType type : {ZKPopupType::Common, ZKPopupType::Setting, ZKPopupType::Mail})
            world.GetTemplates().Register(manager.GetTable().GetPath(type), BuildAnimatedPopup);
        popupParent = world.CreateObject("PopupParent", rootObject);
        manager.Initialize();
        manager.SetPopupParent(popupParent);
        manager.SetBlur(&blur);
        // True lets the blur run. The lambda reads inIntro at the time it is called, so a test can
        // flip the flag after the fixture is built.
        manager.SetBlurSceneQuery([this] { return !inIntro; });
        // Joins the chain before a popup can, so popups opened later hear keys first. An empty
        // older.heard then means a popup swallowed the key, and one entry means it was passed on.
        helper->AddLast(&older);
    }
    // Runs while blur, older and callbacks still exist. Without it they would be destroyed ahead
    // of the manager, since members go in reverse order of declaration and manager comes first.
    // One test releases the manager itself, so Release has to accept a second call.
    ~PopupManagerTest() override { manager.Release(); }

    // The first callback given to SetCallbacks is confirm, the second close, and both log their
    // names. The record is shared, so a test that keeps the pointer can inspect it after the popup
    // has dropped it.
    std::shared_ptr<TestArgs> Args(ZKPopupType type, std::string text = {})
    {
        auto args = std::make_shared<TestArgs>(type, std::move(text));
        args->SetCallbacks([this](ZKPopupArgs&) { callbacks.emplace_back("confirm"); },
                           [this](ZKPopupArgs&) { callbacks.emplace_back("close"); });
        return args;
    }
    TestPopup* Popup(ZKPopupType type) { return manager.GetPopup<TestPopup>(type); }
    // Frames until the close clip and its end of frame have passed.
    void PastClose() { Frames(5); }

    ZKPopupManager manager;
    RecordingBlur blur;
    ZKRecordingHandler older{false};
    engine::Object* popupParent = nullptr;
    bool inIntro = false;
    std::vector<std::string> callbacks;
};

TEST(PopupTableTest, EveryKindHasItsTemplatePath)
{
    const ZKPopupTemplateTable table;
    // The 71 kinds and the PvP tab's weapon cards.
    EXPECT_EQ(table.Count(), 72);
    struct Case
    {
        ZKPopupType type;
        const char* path;
    };
    // The folder does not follow from the kind's name: SNS and SNSGetDirect have folders of their
    // own, while SNSFocusImage sits directly under Popup. None and MaxCount give an empty path.
    const Case cases[] = {
        {ZKPopupType::AdsBuyInduce, "Prefab/UI/Popup/UIPopup_AdsBuyInduce"},
        {ZKPopupType::Common, "Prefab/UI/Popup/UIPopup_Common"},
        {ZKPopupType::WatermeloneShop, "Prefab/UI/Popup/UIPopup_WatermeloneShop"},
        {ZKPopupType::SNS, "Prefab/UI/Popup/SNS/UIPopup_SNS"},
        {ZKPopupType::SNSGetDirect, "Prefab/UI/Popup/SNSGetDirect/UIPopup_SNSGetDirect"},
        {ZKPopupType::SNSFocusImage, "Prefab/UI/Popup/UIPopup_SNSFocusImage"},
        {ZKPopupType::WeaponGotcha, "Prefab/UI/Popup/UIPopup_WeaponGotcha"},
        {ZKPopupType::PvpWeaponList, "Prefab/UI/Popup/UIPopup_PvpWeaponList"},
        {ZKPopupType::None, ""},
        {ZKPopupType::MaxCount, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.GetPath(c.type), c.path) << static_cast<int>(c.type);
    // The loops in this file cast 1 to 71 to kinds, so these numbers are pinned. A kind inserted
    // ahead of them shifts the values the loops rely on.
    EXPECT_EQ(static_cast<int>(ZKPopupType::Common), 16);
    EXPECT_EQ(static_cast<int>(ZKPopupType::WeaponGotcha), 71);
    // Every kind in between has its own path ending in its own name.
    for (int v = 1; v <= 71; ++v)
    {
        const auto type = static_cast<ZKPopupType>(v);
        const std::string& path = table.GetPath(type);
        const std::string tail = "/UIPopup_" + std::string(ZKPopupTypeName(type));
        // Guards the subtraction below: for a path shorter than its tail the unsigned difference
        // would wrap round and substr would throw. For Common the path has 30 characters and the
        // tail 15, so the comparison starts at index 15, the last slash.
        ASSERT_GE(path.size(), tail.size()) << v;
        EXPECT_EQ(path.substr(path.size() - tail.size()), tail) << v;
    }
}

TEST_F(PopupManagerTest, EveryKindOpensFromItsTemplateNamedAsTheTemplate)
{
    for (int v = 1; v <= 71; ++v)
        world.GetTemplates().Register(manager.GetTable().GetPath(static_cast<ZKPopupType>(v)),
                                      BuildAnimatedPopup);
    for (int v = 1; v <= 71; ++v)
    {
        const auto type = static_cast<ZKPopupType>(v);
        ASSERT_TRUE(manager.OpenPopup(Args(type))) << v;
        ZKPopupObject* popup = manager.GetPopup(type);
        EXPECT_EQ(popup->GetObject().GetName(), "UIPopup_" + std::string(ZKPopupTypeName(type)));
        EXPECT_EQ(popup->GetObject().GetParent(), popupParent);
        EXPECT_EQ(manager.GetTopPopupType(), type);
    }
    EXPECT_EQ(manager.GetOpenPopupCount(), 71);
    // No frames run after this call: the stack is empty at once, which the top kind reports as
    // MaxCount, and the blur is cut off instead of faded.
    EXPECT_TRUE(manager.CloseAllPopups());
    EXPECT_EQ(manager.GetOpenPopupCount(), 0);
    EXPECT_EQ(manager.GetTopPopupType(), ZKPopupType::MaxCount);
    EXPECT_EQ(blur.calls.back(), "off-now");
}

// The failing opens lack a record, a valid kind, a template or a parent in turn. They must leave
// no trace, so at the end the stack is empty and the blur has had no call.
TEST_F(PopupManagerTest, AnOpenWithoutParentRecordKindOrTemplateFails)
{
    EXPECT_FALSE(manager.OpenPopup(nullptr));
    EXPECT_FALSE(manager.OpenPopup(Args(ZKPopupType::None)));
    EXPECT_FALSE(manager.OpenPopup(Args(ZKPopupType::MaxCount)));
    EXPECT_FALSE(manager.OpenPopup(Args(ZKPopupType::Terms))) << "no template registered";
    ZKPopupManager unparented;
    unparented.Initialize();
    EXPECT_FALSE(unparented.OpenPopup(Args(ZKPopupType::Common)));
    EXPECT_FALSE(unparented.SetPopupParent(nullptr));
    unparented.Release();
    EXPECT_EQ(manager.GetOpenPopupCount(), 0);
    EXPECT_TRUE(blur.calls.empty());
}

// A popup opened on an empty stack plays its clip under an input lock; one opened over another
// skips to its open pose and takes no lock. How it was opened also decides how it closes: the
// second popup is hidden, and its callback has run, by the time Close returns.
TEST_F(PopupManagerTest, TheFirstPopupAnimatesWithAnInputLockAndOneOnTopShowsAtOnce)
{
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    TestPopup* first = Popup(ZKPopupType::Common);
    EXPECT_TRUE(first->IsShow());
    EXPECT_TRUE(first->IsOpenedWithAnimation());
    EXPECT_EQ(first->hooks, (std::vector<std::string>{"init", "show"}));
    EXPECT_EQ(blur.calls, (std::vector<std::string>{"on"})) << "far mode off under popups";
    EXPECT_TRUE(locker->IsDirectLocking()) << "the open lock";
    Frames(3);
    EXPECT_TRUE(locker->IsDirectLocking()) << "0.3 s of 0.333";
    // The lock lasts 0.333 s, so it holds after three frames and is gone after the fourth, at 0.4
    // s. The clip runs to 0.5 s, which leaves a span where input works again but the popup cannot
    // close yet.
    Frames(1);
    EXPECT_FALSE(locker->IsDirectLocking());
    EXPECT_FALSE(first->CanCloseNow()) << "the open clip still runs";

    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Setting)));
    TestPopup* second = Popup(ZKPopupType::Setting);
    EXPECT_FALSE(second->IsOpenedWithAnimation());
    EXPECT_TRUE(second->CanCloseNow()) << "skipped to its open pose";
    EXPECT_FALSE(locker->IsDirectLocking());
    EXPECT_EQ(manager.GetOpenPopupCount(), 2);
    EXPECT_EQ(manager.GetTopPopupType(), ZKPopupType::Setting);

    second->Close();
    EXPECT_FALSE(second->IsShow()) << "a popup opened on top closes at once";
    EXPECT_FALSE(locker->IsDirectLocking());
    EXPECT_EQ(callbacks, (std::vector<std::string>{"close"}));
    EXPECT_EQ(blur.calls, (std::vector<std::string>{"on"})) << "the blur stays under the first";
    EXPECT_EQ(manager.GetTopPopupType(), ZKPopupType::Common);
}

// Opening a shown kind refreshes it: OnShow runs again with the new record, but the stack does not
// grow and the blur is not started twice. No frames pass, so CanCloseNow is true because the clip
// was cut short, not because it ran out.
TEST_F(PopupManagerTest, OpeningAnOpenKindAgainTakesTheNewRecordOnTheSameObject)
{
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common, "first")));
    TestPopup* popup = Popup(ZKPopupType::Common);
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common, "second")));
    EXPECT_EQ(Popup(ZKPopupType::Common), popup);
    EXPECT_EQ(popup->shownText, "second");
    EXPECT_EQ(manager.GetOpenPopupCount(), 1);
    EXPECT_TRUE(popup->CanCloseNow()) << "the open animation is skipped";
    EXPECT_EQ(blur.calls.size(), 1u);
}

TEST_F(PopupManagerTest, TheBackKeyIsSwallowedWhileOpeningThenClosesTheNewestWithItsCloseCallback)
{
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    Frames(4); // past the open lock, still inside the 0.5 s open clip
    // At 0.4 s the key is taken without effect, so a press during the clip does not reach the
    // handlers beneath. Two frames later, at 0.6 s, the same key starts the close.
    EXPECT_TRUE(Back());
    EXPECT_TRUE(Popup(ZKPopupType::Common)->IsShow());
    EXPECT_TRUE(older.heard.empty());
    Frames(2);
    EXPECT_TRUE(Back());
    EXPECT_EQ(blur.calls, (std::vector<std::string>{"on", Off(CloseLength)})) << "fades with the close clip";
    EXPECT_TRUE(Popup(ZKPopupType::Common)->IsShow()) << "the close clip plays";
    EXPECT_TRUE(locker->IsDirectLocking()) << "the close lock";
    EXPECT_TRUE(callbacks.empty());
    PastClose();
    EXPECT_FALSE(Popup(ZKPopupType::Common)->IsShow());
    EXPECT_FALSE(locker->IsDirectLocking());
    EXPECT_EQ(callbacks, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(Back()) << "a hidden popup passes the key on";
    EXPECT_EQ(older.heard.size(), 1u);
}

TEST_F(PopupManagerTest, APauseStopsAtARegisteredPopupShownOrNot)
{
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    EXPECT_TRUE(Pause());
    EXPECT_TRUE(older.heard.empty());
}

// OnShow fails once for a popup opened on an empty stack and once for a refresh of a shown one.
// Both must end alike, with the popup hidden, off the stack and out of the chain; left in the
// chain, it would go on swallowing pauses.
TEST_F(PopupManagerTest, APopupWhoseShowFailsLeavesTheStackAndTheBackKeyChain)
{
    struct Case
    {
        const char* name;
        bool openFirst; // the failing open refreshes a popup already shown
    };
    for (const Case c : {Case{"new", false}, Case{"refresh", true}})
    {
        SCOPED_TRACE(c.name);
        blur.calls.clear();
        if (c.openFirst)
        {
            ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Mail)));
            Frames(4); // the open lock ends
        }
        auto failing = Args(ZKPopupType::Mail);
        failing->failShow = true;
        EXPECT_FALSE(manager.OpenPopup(failing));
        TestPopup* popup = Popup(ZKPopupType::Mail);
        EXPECT_FALSE(popup->IsShow());
        EXPECT_EQ(manager.GetOpenPopupCount(), 0);
        EXPECT_FALSE(helper->Contains(popup)) << "a popup that is not shown takes no pause";
        EXPECT_EQ(blur.calls.back(), Off(0));
        older.heard.clear();
        EXPECT_FALSE(Pause());
        EXPECT_EQ(older.heard.size(), 1u);
    }
    // This open ends in CanShow, before OnShow is reached. The Mail object already exists from the
    // cases above, and the refusal must not put it back into the chain.
    auto refused = Args(ZKPopupType::Mail);
    refused->refuse = true;
    EXPECT_FALSE(manager.OpenPopup(refused));
    EXPECT_FALSE(helper->Contains(Popup(ZKPopupType::Mail)));
}

// The last popup to close sets the fade. Alone it uses the close length of 0.4, unless
// m_ForceCloseAnimDuration is set, as with 0.25. When Common closes first, the blur stays on under
// Setting; Setting was opened over another popup, so it closes at once and the fade is 0.
TEST_F(PopupManagerTest, TheBlurFadesOutOnlyWhenTheLastPopupCloses)
{
    struct Case
    {
        const char* name;
        float forceDuration;
        bool closeFirstFirst; // with two open, the first popup closes before the one on top
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"alone", 0, false, {"on", Off(CloseLength)}},
        {"alone with a forced fade", 0.25f, false, {"on", Off(0.25f)}},
        {"top closes last", 0, true, {"on", Off(0)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        blur.calls.clear();
        ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
        TestPopup* first = Popup(ZKPopupType::Common);
        // Written on each pass because the Common object is reused: the 0.25 of the second case
        // would otherwise carry over into the third.
        first->m_ForceCloseAnimDuration = c.forceDuration;
        Frames(6);
        if (c.closeFirstFirst)
        {
            ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Setting)));
            first->Close();
            PastClose();
            Popup(ZKPopupType::Setting)->Close();
        }
        else
        {
            first->Close();
            PastClose();
        }
        EXPECT_EQ(blur.calls, c.expected);
        EXPECT_EQ(manager.GetOpenPopupCount(), 0);
    }
}

TEST_F(PopupManagerTest, TheIntroSceneTakesNoBlur)
{
    inIntro = true;
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    Popup(ZKPopupType::Common)->Close(true);
    EXPECT_TRUE(blur.calls.empty());
}

// Runs five ways of closing on one reused object, with a fresh record each time. HideWithResponse
// answers with the confirm callback, not the close one, and CloseWithNoResponse calls neither and
// leaves both in the record. The close hooks are the same for the five.
TEST_F(PopupManagerTest, EachCloseCallsItsOwnCallbackOnceAndClearsThem)
{
    struct Case
    {
        const char* name;
        void (*close)(ZKPopupObject&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no response", [](ZKPopupObject& p) { p.CloseWithNoResponse(); }, {}},
        {"confirm", [](ZKPopupObject& p) { p.Confirm(); }, {"confirm"}},
        {"close", [](ZKPopupObject& p) { p.Close(false); }, {"close"}},
        {"forced close", [](ZKPopupObject& p) { p.Close(true); }, {"close"}},
        {"hide with response", [](ZKPopupObject& p) { p.HideWithResponse(); }, {"confirm"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        callbacks.clear();
        auto args = Args(ZKPopupType::Common);
        ASSERT_TRUE(manager.OpenPopup(args));
        TestPopup* popup = Popup(ZKPopupType::Common);
        popup->hooks.clear();
        Frames(6);
        c.close(*popup);
        PastClose();
        EXPECT_EQ(callbacks, c.expected);
        // A close with a response clears the record's callbacks.
        EXPECT_EQ(args->HasCloseCallback(), c.expected.empty());
        EXPECT_EQ(args->HasConfirmCallback(), c.expected.empty());
        EXPECT_EQ(popup->hooks, (std::vector<std::string>{"begin-close", "hide"}));
        EXPECT_EQ(popup->GetPopupType(), ZKPopupType::None) << "the record is dropped";
        EXPECT_FALSE(helper->Contains(popup));
    }
}

// ClosePopup reports whether it closed something: false with no object, true for a shown popup,
// false once it is hidden. It takes effect within the call and runs no callback, and the hidden
// object stays with the manager until Release.
TEST_F(PopupManagerTest, ClosePopupAndReleaseReturnEveryObjectToUninitialised)
{
    EXPECT_FALSE(manager.ClosePopup(ZKPopupType::Common)) << "none made yet";
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    EXPECT_TRUE(manager.IsPopupShown(ZKPopupType::Common));
    EXPECT_TRUE(manager.ClosePopup(ZKPopupType::Common));
    EXPECT_FALSE(manager.IsPopupShown(ZKPopupType::Common));
    EXPECT_FALSE(manager.ClosePopup(ZKPopupType::Common)) << "not shown";
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(manager.HasPopup(ZKPopupType::Common));
    // Fetched before Release, after which the manager no longer has it. The pointer is still used
    // below, so Release may forget the popup but must leave its object alive.
    TestPopup* popup = Popup(ZKPopupType::Common);
    manager.Release();
    EXPECT_EQ(ZKPopupManager::Instance(), nullptr);
    EXPECT_FALSE(popup->DoInit());
    EXPECT_EQ(popup->hooks.back(), "release");
    EXPECT_FALSE(manager.HasPopup(ZKPopupType::Common));
}
} // namespace

namespace
{
class UpdatingPopup final : public ZKPopupObject
{
public:
    std::string updatedWith;

protected:
    bool OnShow(ZKPopupArgs&) override { return true; }
    bool OnInitialize() override { return true; }
    bool OnUpdateDirect(const std::shared_ptr<ZKPopupArgs>& args) override
    {
        updatedWith = static_cast<TestArgs&>(*args).text;
        return true;
    }
};

TEST_F(PopupManagerTest, ButtonsCloseOrConfirmTheirPopupAndUpdatesReachAnExistingOne)
{
    world.GetTemplates().Register(manager.GetTable().GetPath(ZKPopupType::DataSync),
                                  [](engine::Object& root) { root.AddComponent<UpdatingPopup>(); });
    EXPECT_FALSE(manager.UpdatePopup(ZKPopupType::DataSync, Args(ZKPopupType::DataSync, "early")));
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::DataSync)));
    EXPECT_TRUE(manager.UpdatePopup(ZKPopupType::DataSync, Args(ZKPopupType::DataSync, "synced")));
    auto* popup = manager.GetPopup<UpdatingPopup>(ZKPopupType::DataSync);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(manager.GetPopup<TestPopup>(ZKPopupType::DataSync), nullptr)
        << "the typed form checks the class";
    EXPECT_EQ(popup->updatedWith, "synced");

    // The buttons sit on a child object and reach the popup through m_PopupObject. The same
    // handler works again after the second open, because the popup object is reused.
    auto* buttons = world.CreateObject("Buttons", &popup->GetObject())->AddComponent<ZKPopupEvHandler>();
    buttons->m_PopupObject = popup;
    buttons->OnClickConfirm();
    EXPECT_EQ(callbacks, (std::vector<std::string>{"confirm"})) << "no animator: closes at once";
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::DataSync)));
    buttons->OnClickCloseImmediate();
    EXPECT_EQ(callbacks, (std::vector<std::string>{"confirm", "close"}));
    EXPECT_FALSE(popup->IsShow());
}
} // namespace

namespace
{
// Shows in a raised band, as a console over the tutorial's layers would.
class RaisedPopup final : public ZKPopupObject
{
public:
    int SortingBand() const override { return 100; }

protected:
    bool OnShow(ZKPopupArgs&) override { return true; }
    bool OnInitialize() override { return true; }
};
} // namespace

// A raised popup's inner panels rise with it, keeping their order; one opened
// over it joins its band, and after it closes a popup shows in its own band again.
TEST_F(PopupManagerTest, ARaisedPopupLiftsItsPanelsAndThoseOpenedOverIt)
{
    world.GetTemplates().Register(manager.GetTable().GetPath(ZKPopupType::DataSync),
                                  [](engine::Object& root) { root.AddComponent<RaisedPopup>(); });
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::DataSync)));
    auto* raised = manager.GetPopup<RaisedPopup>(ZKPopupType::DataSync);
    ASSERT_NE(raised, nullptr);
    const auto* raisedLayer = raised->GetObject().GetComponent<engine::ui::Panel>();
    ASSERT_NE(raisedLayer, nullptr);
    EXPECT_EQ(raisedLayer->GetSortingOrder(), 100);
    // An inner panel added later, a step above its popup's own, as a scroll view's.
    auto* inner = world.CreateObject("Scroll", &raised->GetObject())->AddComponent<engine::ui::Panel>();
    // Puts the inner panel at 102 while its popup is at 100. The distance of 2 has to survive the
    // close and reopen below: adding the band a second time would give 202, and losing the
    // distance would give 100.
    inner->SetSortingOrder(raisedLayer->GetSortingOrder() + 2);

    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    const auto* over = Popup(ZKPopupType::Common)->GetObject().GetComponent<engine::ui::Panel>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->GetSortingOrder(), 100) << "not hidden under the raised popup";
    EXPECT_GT(over->GetDepth(), raisedLayer->GetDepth());

    Popup(ZKPopupType::Common)->CloseWithNoResponse();
    raised->CloseWithNoResponse();
    PastClose();
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    EXPECT_EQ(over->GetSortingOrder(), 0) << "back in the popups' own band";
    // Now the raised popup opens over one in band 0, and it must keep its own band instead of
    // joining the lower one.
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::DataSync)));
    EXPECT_EQ(raisedLayer->GetSortingOrder(), 100);
    EXPECT_EQ(inner->GetSortingOrder(), 102) << "inner panels keep their order";
}

// A popup opened over another draws, and takes presses, whole above it: a
// label of the lower one never shows through the upper one's background,
// however the popup was opened.
TEST_F(PopupManagerTest, APopupOpenedOverAnotherDrawsWholeAboveIt)
{
    popupParent->AddComponent<engine::ui::Panel>()->SetDepth(40);
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Setting)));
    const auto layer = [&](ZKPopupType type) -> const engine::ui::Panel*
    {
        TestPopup* popup = Popup(type);
        return popup ? popup->GetObject().GetComponent<engine::ui::Panel>() : nullptr;
    };
    ASSERT_NE(layer(ZKPopupType::Common), nullptr);
    ASSERT_NE(layer(ZKPopupType::Setting), nullptr);
    EXPECT_GT(layer(ZKPopupType::Common)->GetDepth(), 40) << "above every popup-less widget of the layer";
    EXPECT_GT(layer(ZKPopupType::Setting)->GetDepth(), layer(ZKPopupType::Common)->GetDepth());

    // A deep label of the lower popup and the upper one's background.
    auto* lowLabel = world.CreateObject("Label", &Popup(ZKPopupType::Common)->GetObject())
                         ->AddComponent<engine::ui::Label>();
    // Compared by widget depth alone, this label at 90 would cover the background at 1. It ends up
    // beneath because the order goes by panel first, and Setting's panel has the greater depth.
    lowLabel->SetDepth(90);
    auto* highBg = world.CreateObject("BG", &Popup(ZKPopupType::Setting)->GetObject())
                       ->AddComponent<engine::ui::Sprite>();
    highBg->SetDepth(1);
    engine::ui::UIOrder order;
    order.Refresh(*rootObject);
    // Counts widgets through the panels in order, so a higher position is drawn later, on top. The
    // -1 marks a widget that was not found; without the asserts below, a lost label would pass the
    // final comparison.
    int labelAt = -1, bgAt = -1, at = 0;
    for (size_t p = 0; p < order.GetPanelCount(); ++p)
        for (const engine::ui::Widget* w : order.GetWidgets(p))
        {
            if (w == lowLabel)
                labelAt = at;
            if (w == highBg)
                bgAt = at;
            ++at;
        }
    ASSERT_GE(labelAt, 0);
    ASSERT_GE(bgAt, 0);
    EXPECT_LT(labelAt, bgAt) << "the upper popup's background covers the lower one's label";

    // Closed and opened again, the lower one comes back on top.
    Popup(ZKPopupType::Common)->CloseWithNoResponse();
    PastClose();
    // Setting has stayed open, so Common now opens over it. Its panel's depth has to be set again
    // at this open, not just when the object is first made.
    ASSERT_TRUE(manager.OpenPopup(Args(ZKPopupType::Common)));
    EXPECT_GT(layer(ZKPopupType::Common)->GetDepth(), layer(ZKPopupType::Setting)->GetDepth());
}
