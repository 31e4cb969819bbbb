/*
 * Tests the input locker, which blocks the UI while named locks are held. There are two kinds, net
 * and direct, each with its own overlay. The first lock registers the locker as a handler for the
 * back and pause keys, and the last release takes it out again. A net lock can also bring a cancel
 * button, which appears after a delay and frees everything. Time passes only through Frames, at
 * 0.1 s each.
 */
#include "ZKUITestSupport.h"

#include "ZKUIHelper.h"

namespace
{
// Puts a handler in place before any lock is taken. Handlers added later are asked first, so the
// order of the AddLast calls decides who gets a key.
class InputLockerTest : public ZKUITest
{
protected:
    InputLockerTest()
    {
        // An older handler: the locker must take events before it.
        helper->AddLast(&older);
    }
    // An empty handle counts as not shown.
    bool Shown(const engine::Handle<engine::Object>& o) const { return o && o->IsActiveSelf(); }
    bool Registered() const { return helper->Contains(locker); }
    // Built with false, it records a key but passes it on.
    ZKRecordingHandler older{false};
};

TEST_F(InputLockerTest, TheTemplateStartsFreeWithItsBackgroundShown)
{
    ASSERT_NE(locker, nullptr);
    EXPECT_EQ(ZKInputLocker::Instance(), locker);
    EXPECT_FALSE(locker->IsLocking());
    EXPECT_FALSE(Shown(locker->m_NetLockerUIRoot));
    EXPECT_FALSE(Shown(locker->m_DirectLockerUIRoot));
    EXPECT_FALSE(Shown(locker->m_AdsBGGroup));
    EXPECT_FALSE(Shown(locker->m_CancelInputGroup));
    EXPECT_TRUE(Shown(locker->m_BGGroup));
    EXPECT_EQ(locker->m_Camera->GetDepth(), static_cast<float>(locker->m_CameraMinDepth));
    EXPECT_FALSE(Registered());
}

TEST_F(InputLockerTest, TheBlockerStaysWhileAnyDirectKeyIsHeld)
{
    EXPECT_TRUE(locker->DirectLock("A"));
    EXPECT_TRUE(locker->DirectLock("B"));
    EXPECT_FALSE(locker->DirectLock("A")) << "a held key cannot be taken again";
    // The refused second "A" is not counted, so one release of "A" is enough.
    EXPECT_EQ(locker->GetDirectLockCount(), 2);
    EXPECT_TRUE(Registered());
    EXPECT_TRUE(locker->DirectUnLock("A"));
    EXPECT_FALSE(locker->DirectUnLock("A")) << "a free key cannot be released";
    EXPECT_TRUE(Shown(locker->m_DirectLockerUIRoot));
    EXPECT_TRUE(Registered());
    EXPECT_TRUE(locker->DirectUnLock("B"));
    EXPECT_FALSE(Shown(locker->m_DirectLockerUIRoot));
    EXPECT_FALSE(Registered());
    EXPECT_FALSE(locker->IsLocking());
}

TEST_F(InputLockerTest, WhileLockedTheLockerTakesBackAndPauseUnlessANewerHandlerDoes)
{
    EXPECT_FALSE(Back()) << "nothing takes the key with only a passing handler";
    locker->NetLock("Buy");
    EXPECT_TRUE(Back());
    EXPECT_TRUE(Pause());
    // The locker was registered after this handler and took both keys before they got here.
    EXPECT_EQ(older.heard.size(), 1u) << "the older handler heard only the first key";
    ZKRecordingHandler newer;
    helper->AddLast(&newer); // a popup opened since the lock
    EXPECT_TRUE(Back());
    EXPECT_EQ(newer.heard.size(), 1u);
    // The handler is a local of this test, so it leaves the helper before it goes out of scope.
    helper->Remove(&newer);
    locker->NetUnLock("Buy");
    EXPECT_FALSE(Registered());
}

TEST_F(InputLockerTest, TheCancelButtonShowsAfterItsDelayAndFreesEverything)
{
    // The button is checked just before and just after its time: 4.9 s and 5.1 s for a delay of 5,
    // 1.4 s and 1.6 s for 1.5.
    struct Case
    {
        float delay;
        int framesBefore; // 0.1 s frames that stay without the button
    };
    // A delay of 0 is the locker's own 5 seconds.
    for (const Case c : {Case{0, 49}, Case{1.5f, 14}})
    {
        SCOPED_TRACE(c.delay);
        int cancels = 0;
        // Three locks of both kinds are held, though only "Buy" has a callback; the one click has
        // to free them all.
        locker->DirectLock("Scene");
        ASSERT_TRUE(locker->NetLock(
            "Buy", [&cancels] { ++cancels; }, c.delay));
        locker->NetLock("Sync");
        Frames(c.framesBefore);
        EXPECT_FALSE(locker->IsCancelButtonShown());
        Frames(2);
        ASSERT_TRUE(locker->IsCancelButtonShown());
        EXPECT_EQ(locker->m_Camera->GetDepth(), static_cast<float>(locker->m_CameraMaxDepth))
            << "the button lies above every other UI";
        locker->OnClickCancelNet();
        EXPECT_EQ(cancels, 1);
        EXPECT_FALSE(locker->IsLocking());
        EXPECT_FALSE(locker->IsCancelButtonShown());
        EXPECT_FALSE(Shown(locker->m_NetLockerUIRoot));
        EXPECT_FALSE(Shown(locker->m_DirectLockerUIRoot));
        EXPECT_FALSE(Registered());
        // Nothing is locked any more, so this click must do nothing.
        locker->OnClickCancelNet();
        EXPECT_EQ(cancels, 1) << "the callback is gone with the click";
    }
}

TEST_F(InputLockerTest, TheCancelButtonBelongsToTheFirstLockWithACallback)
{
    int cancels = 0;
    locker->NetLock("Buy", [&cancels] { ++cancels; });
    locker->NetLock("Sync"); // no callback: the first keeps the button
    EXPECT_EQ(locker->GetCancelKey(), "Buy");
    // Six seconds, past the default delay of five.
    Frames(60);
    ASSERT_TRUE(locker->IsCancelButtonShown());
    locker->NetUnLock("Buy");
    EXPECT_TRUE(locker->IsCancelButtonShown()) << "hidden on the next frame";
    Frames(1);
    EXPECT_FALSE(locker->IsCancelButtonShown());
    EXPECT_TRUE(Shown(locker->m_NetLockerUIRoot)) << "Sync still holds the overlay";
    Frames(60);
    EXPECT_FALSE(locker->IsCancelButtonShown()) << "the remaining lock has no button of its own";
    locker->NetUnLock("Sync");
    EXPECT_FALSE(Shown(locker->m_NetLockerUIRoot));
    // Releasing a lock is not cancelling it, so the callback never ran.
    EXPECT_EQ(cancels, 0);
}

TEST_F(InputLockerTest, AnAutoUnlockReleasesItsOwnLockAfterItsTime)
{
    locker->DirectAutoUnLock("UIPopup_Common", 0.35f);
    EXPECT_TRUE(locker->IsDirectLocking());
    Frames(3);
    EXPECT_TRUE(locker->IsDirectLocking()) << "0.3 s of 0.35";
    // The fourth frame makes 0.4 s and passes the 0.35.
    Frames(1);
    EXPECT_FALSE(locker->IsDirectLocking());
    EXPECT_FALSE(Registered());
}

TEST_F(InputLockerTest, AnAutoUnlockNeverReleasesALockAnotherHolderTook)
{
    // In both cases the key is held by someone else when the timer runs out. The timer must act on
    // the lock it took itself, not on whatever lock bears the same name.
    struct Case
    {
        const char* name;
        bool heldBefore;     // another holder had the key before the auto lock
        bool retakenBetween; // the auto lock was released and another holder took the key again
    };
    for (const Case c : {Case{"held before", true, false}, Case{"taken again", false, true}})
    {
        SCOPED_TRACE(c.name);
        if (c.heldBefore)
            locker->DirectLock("Tutorial");
        locker->DirectAutoUnLock("Tutorial", 0.2f);
        if (c.retakenBetween)
        {
            locker->DirectUnLock("Tutorial");
            locker->DirectLock("Tutorial");
        }
        // 0.5 s, well past the 0.2 s of the timer.
        Frames(5);
        EXPECT_TRUE(locker->IsDirectLocking()) << "the other holder's lock stays";
        // True proves that the key was still held, and the release leaves it free for the next
        // case.
        EXPECT_TRUE(locker->DirectUnLock("Tutorial"));
    }
}

TEST_F(InputLockerTest, UnlockAllFreesBothKindsAndTheAdsBackground)
{
    locker->DirectLock("A");
    // The callback gives this lock the cancel button, so its delay is running when everything is
    // freed.
    locker->NetLock("B", [] {});
    locker->SetActiveAdsBG(true);
    EXPECT_TRUE(Shown(locker->m_AdsBGGroup));
    EXPECT_TRUE(locker->UnLockAll());
    EXPECT_FALSE(locker->IsLocking());
    EXPECT_FALSE(Shown(locker->m_AdsBGGroup));
    EXPECT_FALSE(Registered());
    EXPECT_EQ(locker->GetCancelKey(), "");
    Frames(60);
    EXPECT_FALSE(locker->IsCancelButtonShown()) << "the cancel delay ended with the locks";
    EXPECT_TRUE(locker->NetLock("B")) << "a freed key can be taken again";
}
} // namespace
