/*
 * Checks the order in which ZKInputHelper offers an event to its handlers and when it stops
 * asking. The Links of a test write to the fixture's one journal, so comparing a single list shows
 * both who was asked and in what order. The fixture puts the helper on an object in its own world,
 * which lets the pause test reach it through the world as well as through Dispatch.
 */
#include "ZKInputHelper.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Notes "<name>:<event>" and takes the event when told.
class Link final : public ZKInputEventHandler
{
public:
    Link(std::vector<std::string>& journal, std::string name, bool takes)
        : m_journal(journal), m_name(std::move(name)), m_takes(takes)
    {
    }
    bool OnInputEvent(ZKInputEventType event) override
    {
        m_journal.push_back(m_name + (event == ZKInputEventType::Escape ? ":back" : ":pause"));
        // The hook runs before the return, so a test can change the chain while the dispatch is
        // still under way.
        if (onEvent)
            onEvent();
        return m_takes;
    }
    std::function<void()> onEvent;

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
    bool m_takes;
};

class InputHelperTest : public ::testing::Test
{
protected:
    InputHelperTest()
    {
        world.MakeCurrent();
        helper = world.CreateObject("InputHelper")->AddComponent<ZKInputHelper>();
    }
    std::vector<std::string> journal;
    engine::World world;
    ZKInputHelper* helper = nullptr;
};

TEST_F(InputHelperTest, TheNewestHandlerHearsFirstAndAddingAgainMakesItTheNewest)
{
    Link oldest(journal, "oldest", true);
    Link middle(journal, "middle", false);
    Link newest(journal, "newest", false);
    for (Link* l : {&oldest, &middle, &newest})
        EXPECT_TRUE(helper->AddLast(l));
    // Newest and middle decline, so the event travels the whole chain until oldest takes it and
    // makes the result true.
    EXPECT_TRUE(helper->Dispatch(ZKInputEventType::Escape));
    EXPECT_EQ(journal, (std::vector<std::string>{"newest:back", "middle:back", "oldest:back"}));
    journal.clear();
    helper->AddLast(&oldest); // once in the chain, now the newest
    EXPECT_EQ(helper->Count(), 3);
    EXPECT_TRUE(helper->Dispatch(ZKInputEventType::Escape));
    EXPECT_EQ(journal, (std::vector<std::string>{"oldest:back"}));
}

TEST_F(InputHelperTest, AHandlerThatLeavesDuringADispatchHearsNothingMore)
{
    Link older(journal, "older", true);
    Link newer(journal, "newer", false);
    helper->AddLast(&older);
    helper->AddLast(&newer);
    // Newer is asked first and removes older in the middle of the dispatch. Older would have taken
    // the event, so the false result below shows it was not asked.
    newer.onEvent = [this, &older] { helper->Remove(&older); };
    EXPECT_FALSE(helper->Dispatch(ZKInputEventType::Escape));
    EXPECT_EQ(journal, (std::vector<std::string>{"newer:back"}));
}

TEST_F(InputHelperTest, AnApplicationPauseIsDispatchedAndAResumeIsNot)
{
    Link link(journal, "link", true);
    helper->AddLast(&link);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"link:pause"}));
    helper->Clear();
    EXPECT_EQ(helper->Count(), 0);
    EXPECT_FALSE(helper->Dispatch(ZKInputEventType::Escape)) << "an empty chain takes nothing";
}
} // namespace
