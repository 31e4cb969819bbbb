#include "UIComboBox.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class ComboBoxTest : public ::testing::Test
{
protected:
    ComboBoxTest() { world.MakeCurrent(); }
    ~ComboBoxTest() override { UIComboBox::Close(); }

    UIComboBox* Box(const char* name, std::vector<std::string> lines)
    {
        engine::Object* o = world.CreateObject(name);
        o->AddComponent<engine::ui::Widget>()->SetDimensions(120, 30);
        auto* box = o->AddComponent<UIComboBox>();
        box->atlas = "Atlas/CommonUIAtlas";
        box->backgroundSprite = "UI_Panel";
        box->highlightSprite = "UI_Frame";
        box->position = UIComboBox::PositionMode::Below;
        box->isAnimated = false;
        for (const std::string& line : lines)
            box->AddItem(line);
        box->onSelectionChange = [this](const std::string& v) { reported.push_back(v); };
        return box;
    }
    void Frame() { world.RunFrame(1.0 / 60.0); }
    engine::Object* List(UIComboBox* box) { return box->GetObject().FindChild("Drop-down List"); }

    engine::World world;
    std::vector<std::string> reported;
};
} // namespace

TEST_F(ComboBoxTest, ItReportsEveryChoiceAndHoldsNoneUnlessAskedTo)
{
    UIComboBox* box = Box("Sort", {"Level", "Score", "Name"});
    Frame();
    int changes = 0;
    box->onChange.push_back([&] {
        ++changes;
        EXPECT_EQ(UIComboBox::Current(), box) << "the reporting box is current";
    });
    box->SetValue("Score");
    box->SetValue("Score");
    EXPECT_EQ(reported, (std::vector<std::string>{"Score", "Score"})) << "the same line twice reports twice";
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box->GetValue(), "");
    EXPECT_EQ(UIComboBox::Current(), nullptr);

    box->keepValue = true;
    box->SetValue("Name");
    box->SetValue("Name");
    EXPECT_EQ(reported.size(), 3u) << "a kept value does not report again";
    EXPECT_EQ(box->GetValue(), "Name");
    ASSERT_NE(box->GetData(), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(*box->GetData()), "Name");

    box->AddItem("Stars", 42);
    box->SetValue("Stars");
    EXPECT_EQ(std::any_cast<int>(*box->GetData()), 42);
    box->RemoveItemByData([](const std::any& d) { return d.type() == typeid(int); });
    EXPECT_EQ(box->GetData(), nullptr);
    box->RemoveItem("Level");
    EXPECT_EQ(box->items, (std::vector<std::string>{"Score", "Name"}));
    EXPECT_EQ(box->itemData.size(), 2u);
}

TEST_F(ComboBoxTest, AClickOpensTheListAndALineClickPicksAndClosesIt)
{
    UIComboBox* box = Box("Sort", {"Level", "Score", "Name"});
    Frame();
    box->OnClick();
    ASSERT_TRUE(UIComboBox::IsOpen());
    ASSERT_NE(List(box), nullptr);
    ASSERT_EQ(box->GetLines().size(), 3u);
    EXPECT_EQ(box->GetHighlighted(), box->GetLines()[0].Get()) << "nothing chosen: the first line";
    EXPECT_EQ(box->GetBackground()->GetHeight(), 64) << "three lines of 16 with padding";
    EXPECT_EQ(box->GetLines()[1]->GetTransform().GetLocalPosition().y, -24);

    box->OnClick(); // the frame it opened in: not a pick
    EXPECT_TRUE(reported.empty());
    Frame();
    engine::ui::Label& score = *box->GetLines()[1];
    auto handlers = score.GetObject().GetComponents<engine::ui::PointerHandler>();
    ASSERT_FALSE(handlers.empty());
    for (auto* h : handlers)
        h->OnClick();
    EXPECT_EQ(reported, (std::vector<std::string>{"Score"}));
    EXPECT_FALSE(UIComboBox::IsOpen());
    EXPECT_EQ(UIComboBox::Current(), nullptr);
}

TEST_F(ComboBoxTest, OneListAtATimeAndLosingTheSelectionClosesIt)
{
    UIComboBox* first = Box("First", {"a", "b"});
    UIComboBox* second = Box("Second", {"c"});
    Frame();
    first->Show();
    second->Show();
    EXPECT_EQ(UIComboBox::Current(), first);
    EXPECT_EQ(List(second), nullptr) << "refused while another is open";

    // The selection went to a line: the list stays for the click.
    first->OnSelect(false);
    first->NoteLinePressed();
    Frame();
    EXPECT_TRUE(UIComboBox::IsOpen());
    // It went elsewhere: closed the next frame.
    first->OnSelect(false);
    Frame();
    EXPECT_FALSE(UIComboBox::IsOpen());
    second->Show();
    EXPECT_EQ(UIComboBox::Current(), second);
}

TEST_F(ComboBoxTest, AHeightLimitOfZeroTakesTheFirstListsHeight)
{
    UIComboBox* box = Box("Sort", {"1", "2", "3"});
    box->maxHeight = 0;
    Frame();
    box->Show();
    EXPECT_EQ(box->maxHeight, 64);
    EXPECT_EQ(box->GetBackground()->GetHeight(), 64);
    UIComboBox::Close();
    Frame();
    for (const char* more : {"4", "5", "6"})
        box->AddItem(more);
    box->Show();
    EXPECT_EQ(box->GetBackground()->GetHeight(), 64) << "six lines, clipped to the first list's height";

    // The default limit of 100 clips a long list too.
    UIComboBox::Close();
    Frame();
    box->maxHeight = 100;
    box->Show();
    EXPECT_EQ(box->GetBackground()->GetHeight(), 100);
}
