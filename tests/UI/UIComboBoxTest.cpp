/*
 * Drives a UIComboBox without a screen: the fixture builds a box in its own world, the tests run
 * frames by hand, then read the open list's lines, background, clip and scroll bar. Choices flow
 * from SetValue or a line click through onSelectionChange into the fixture's record. Which box is
 * open is static state shared by all boxes, so a test must close one list before it opens another.
 * The geometry checks rest on one layout rule: lines hang down from the top, one font size plus
 * one vertical padding apart.
 */
#include "UIComboBox.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIOrder.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
class ComboBoxTest : public ::testing::Test
{
protected:
    ComboBoxTest() { world.MakeCurrent(); }
    // Which list is open is static state, so a list left open would carry over into the next test.
    // This body runs before the world member is destroyed, while the list's objects still exist.
    ~ComboBoxTest() override { UIComboBox::Close(); }

    // Builds a box whose list drops below it without animation, so the tests can read final
    // heights and positions as soon as Show returns. The world owns the box; a test that wants it
    // gone calls world.Destroy on its object.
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
        // Repeats are kept and in order, so a test can tell one report of a line from two.
        box->onSelectionChange = [this](const std::string& v) { reported.push_back(v); };
        return box;
    }
    void Frame() { world.RunFrame(1.0 / 60.0); }
    // Null while the box has no open list, which is also how a test sees that an opening was
    // refused.
    engine::Object* List(UIComboBox* box) { return box->GetObject().FindChild("Drop-down List"); }
    static std::vector<std::string> Numbered(int n)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i)
            lines.push_back("Line " + std::to_string(i));
        return lines;
    }
    // The lines of the open list that show whole inside its clip.
    std::vector<int> Shown(UIComboBox* box)
    {
        std::vector<int> shown;
        // A closed list or a missing clip gives an empty result, so callers assert that it is not
        // empty before they use front() or back().
        engine::Object* clip = List(box) ? List(box)->FindChild("Panel") : nullptr;
        const auto* panel = clip ? clip->GetComponent<engine::ui::Panel>() : nullptr;
        if (!panel)
            return shown;
        // The clip offset is the clip's centre and y grows upward. An offset of -50 with a height
        // of 100 would span from 0 down to -100.
        const float top = panel->GetClipOffset().y + panel->GetClipSize().y / 2;
        const float bottom = panel->GetClipOffset().y - panel->GetClipSize().y / 2;
        const auto& lines = box->GetLines();
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const float y = lines[i]->GetTransform().GetLocalPosition().y;
            // A line's position is its top edge, so its bottom is y minus its height: a 16 high
            // line at -24 ends at -40. Both edges must lie inside, with half a unit allowed for
            // rounding, so a line cut by the clip does not count.
            if (y <= top + 0.5f && y - lines[i]->GetHeight() >= bottom - 0.5f)
                shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
    // The wheel turned over a line of the open list (down, below 0, shows what lies below).
    void Wheel(UIComboBox* box, float turn)
    {
        // Needs an open list with at least one line, since it goes through the first line's
        // handlers.
        for (auto* h : box->GetLines().front()->GetObject().GetComponents<engine::ui::PointerHandler>())
            h->OnScroll(turn);
    }

    engine::World world;
    std::vector<std::string> reported;
};
} // namespace

TEST_F(ComboBoxTest, ItReportsEveryChoiceAndHoldsNoneUnlessAskedTo)
{
    UIComboBox* box = Box("Sort", {"Level", "Score", "Name"});
    Frame();
    int changes = 0;
    // This runs inside SetValue, the one time here that Current() names the box; the list is never
    // opened, and once the report ends Current() is null again.
    box->onChange.push_back(
        [&]
        {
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
    // Two reports from before plus one for the first "Name"; the second "Name" equals the kept
    // value and adds nothing.
    EXPECT_EQ(reported.size(), 3u) << "a kept value does not report again";
    EXPECT_EQ(box->GetValue(), "Name");
    ASSERT_NE(box->GetData(), nullptr);
    // An item added without data carries its own text as data, held as std::string. any_cast
    // throws on any other type, so the exact type matters here.
    EXPECT_EQ(std::any_cast<std::string>(*box->GetData()), "Name");

    box->AddItem("Stars", 42);
    box->SetValue("Stars");
    EXPECT_EQ(std::any_cast<int>(*box->GetData()), 42);
    // The int 42 of "Stars" is the one match, as the other items hold strings. "Stars" is also the
    // kept value, so with its item gone there is no data left to find.
    box->RemoveItemByData([](const std::any& d) { return d.type() == typeid(int); });
    EXPECT_EQ(box->GetData(), nullptr);
    box->RemoveItem("Level");
    EXPECT_EQ(box->items, (std::vector<std::string>{"Score", "Name"}));
    // items and itemData run in parallel by index, so a removal has to shrink both.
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
    // Padding of 4 above, between and below the lines: 4 + 3 * (16 + 4) = 64.
    EXPECT_EQ(box->GetBackground()->GetHeight(), 64) << "three lines of 16 with padding";
    EXPECT_EQ(box->GetLines()[1]->GetTransform().GetLocalPosition().y, -24);

    box->OnClick(); // the frame it opened in: not a pick
    EXPECT_TRUE(reported.empty());
    // A click counts as a pick only after the frame of opening has passed.
    Frame();
    engine::ui::Label& score = *box->GetLines()[1];
    // A line can carry several handlers, so the click goes to each of them; the single entry in
    // reported shows that they make one pick between them.
    auto handlers = score.GetObject().GetComponents<engine::ui::PointerHandler>();
    ASSERT_FALSE(handlers.empty());
    for (auto* h : handlers)
        h->OnClick();
    EXPECT_EQ(reported, (std::vector<std::string>{"Score"}));
    EXPECT_FALSE(UIComboBox::IsOpen());
    EXPECT_EQ(UIComboBox::Current(), nullptr);
}

TEST_F(ComboBoxTest, TheOpenListDrawsItsBackgroundOverWhatLiesUnderItAndItsLinesOverThat)
{
    // A screen as the test bed has it: one panel, a full background under the
    // box, a button below it; the list opens over both.
    engine::Object* screen = world.CreateObject("Screen");
    screen->AddComponent<engine::ui::Panel>();
    auto* back = screen->AddComponent<engine::ui::Sprite>();
    back->SetDimensions(720, 1280);
    back->SetDepth(1);
    engine::Object* buttonObject = world.CreateObject("Button", screen);
    auto* button = buttonObject->AddComponent<engine::ui::Sprite>();
    button->SetDimensions(190, 70);
    button->SetDepth(10);
    UIComboBox* box = Box("Sort", Numbered(3));
    box->GetObject().GetTransform().SetParent(&screen->GetTransform(), false);
    // The box lies below the button, 8 against 10, so the list must rise above every widget of
    // this panel and not merely above its own box.
    box->GetObject().GetComponent<engine::ui::Widget>()->SetDepth(8);
    Frame();
    box->OnClick();
    ASSERT_TRUE(UIComboBox::IsOpen());
    ASSERT_NE(box->GetBackground(), nullptr);

    // The panels come in drawing order and so do the widgets within each; joined together they
    // give one back-to-front sequence, where a later place means drawn on top.
    engine::ui::UIOrder order;
    order.Refresh(*screen);
    std::vector<const engine::ui::Widget*> drawn;
    for (size_t p = 0; p < order.GetPanelCount(); ++p)
        for (const engine::ui::Widget* w : order.GetWidgets(p))
            drawn.push_back(w);
    // A widget that is not drawn gets drawn.size() as its place, which is why the background's
    // place is checked against that size before it is compared.
    auto at = [&](const engine::ui::Widget* w)
    { return std::find(drawn.begin(), drawn.end(), w) - drawn.begin(); };
    const auto background = at(box->GetBackground());
    ASSERT_LT(background, static_cast<std::ptrdiff_t>(drawn.size()));
    EXPECT_GT(background, at(back)) << "the screen's background does not cover the list's";
    EXPECT_GT(background, at(button)) << "the list lies over the widgets of the box's panel";
    for (const auto& line : box->GetLines())
        EXPECT_GT(at(line.Get()), background) << line->GetText();

    // The lines stand where they were laid out over the background, whichever
    // line is highlighted: the first with no choice, else the choice.
    auto lineAt = [&](size_t i)
    {
        // World positions are subtracted, so the result does not depend on which objects the line
        // and the background hang under.
        const engine::Vector3 p = box->GetLines()[i]->GetTransform().GetPosition();
        const engine::Vector3 b = box->GetBackground()->GetTransform().GetPosition();
        return engine::Vector2{p.x - b.x, p.y - b.y};
    };
    for (const size_t chosen : {size_t{0}, size_t{2}})
    {
        if (chosen != 0)
        {
            UIComboBox::Close();
            Frame();
            // Without keepValue the choice would be reported and dropped, and the list would
            // highlight its first line again.
            box->keepValue = true;
            box->SetValue("Line 2");
            box->Show();
            ASSERT_TRUE(UIComboBox::IsOpen());
        }
        ASSERT_EQ(box->GetHighlighted(), box->GetLines()[chosen].Get());
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(lineAt(i).x, box->padding.x) << "line " << i << ", chosen " << chosen;
            // With a font of 16 and a padding of 4 the lines stand at -4, -24 and -44.
            const float step = static_cast<float>(box->fontSize) + box->padding.y;
            EXPECT_EQ(lineAt(i).y, -box->padding.y - step * static_cast<float>(i))
                << "line " << i << ", chosen " << chosen;
        }
    }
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
    // The zero is replaced by the measured height, so the limit holds for later openings too.
    EXPECT_EQ(box->maxHeight, 64);
    EXPECT_EQ(box->GetBackground()->GetHeight(), 64);
    UIComboBox::Close();
    Frame();
    for (const char* more : {"4", "5", "6"})
        box->AddItem(more);
    box->Show();
    // Unclipped, six lines would need 4 + 6 * 20 = 124.
    EXPECT_EQ(box->GetBackground()->GetHeight(), 64) << "six lines, clipped to the first list's height";

    // The default limit of 100 clips a long list too.
    UIComboBox::Close();
    Frame();
    box->maxHeight = 100;
    box->Show();
    EXPECT_EQ(box->GetBackground()->GetHeight(), 100);
}

// A list taller than its limit scrolls under its clip, so no line is out of reach.
TEST_F(ComboBoxTest, EveryLineOfALongListCanBeScrolledTo)
{
    UIComboBox* box = Box("Sort", Numbered(12));
    Frame();
    box->Show();
    // Twelve lines need 4 + 12 * 20 = 244, so the limit of 100 leaves more than half of them out
    // of view.
    ASSERT_EQ(box->GetBackground()->GetHeight(), 100);
    std::vector<int> shown = Shown(box);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0) << "opens at the top";
    EXPECT_LT(shown.back(), 11);

    // Collects the lines seen whole after every turn; a turn that moved further than the view is
    // high would leave a gap in this set.
    std::set<int> seen(shown.begin(), shown.end());
    for (int turn = 0; turn < 10; ++turn)
    {
        Wheel(box, -1);
        shown = Shown(box);
        seen.insert(shown.begin(), shown.end());
    }
    EXPECT_EQ(seen.size(), 12u) << "every line showed whole at some point";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 11) << "the wheel stops at the end";
    // A turn far larger than the list must stop at the top edge rather than run past it.
    Wheel(box, 100);
    shown = Shown(box);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0) << "and back at the top";
}

// The list opens scrolled to the kept choice, shown as its second line.
TEST_F(ComboBoxTest, ALongListOpensOnItsChoice)
{
    // firstShown is one less than the choice, which puts the choice second; choice 0 has no line
    // above it and stays first.
    struct Case
    {
        int choice;
        int firstShown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{5, 4}, Case{8, 7}})
    {
        UIComboBox* box = Box("Sort", Numbered(12));
        box->keepValue = true;
        Frame();
        box->SetValue("Line " + std::to_string(c.choice));
        box->Show();
        const std::vector<int> shown = Shown(box);
        ASSERT_FALSE(shown.empty()) << c.choice;
        EXPECT_EQ(shown.front(), c.firstShown) << c.choice;
        EXPECT_EQ(box->GetHighlighted(), box->GetLines()[static_cast<size_t>(c.choice)].Get());
        // The list is closed before its box is destroyed, as an open list makes the next box
        // refuse to open.
        UIComboBox::Close();
        world.Destroy(&box->GetObject());
        Frame();
    }
    // The last line cannot be second: the list stops at its end with the choice in view.
    UIComboBox* box = Box("Sort", Numbered(12));
    box->keepValue = true;
    Frame();
    box->SetValue("Line 11");
    box->Show();
    const std::vector<int> shown = Shown(box);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 11);
}

// A scrolled list keeps the margin of a list that fits at the clip's edges:
// the chosen line's highlight shows whole and clear of the clip's soft edge,
// at the top, in the middle and at the end.
TEST_F(ComboBoxTest, TheHighlightOfALongListsChoiceKeepsTheListsMargin)
{
    // One choice for each resting place of the scroll: the top, the middle and the end.
    for (const int choice : {0, 5, 11})
    {
        UIComboBox* box = Box("Sort", Numbered(12));
        box->keepValue = true;
        box->padding.y = 10;
        Frame();
        box->SetValue("Line " + std::to_string(choice));
        box->Show();
        engine::Object* clip = List(box) ? List(box)->FindChild("Panel") : nullptr;
        ASSERT_NE(clip, nullptr);
        const auto* panel = clip->GetComponent<engine::ui::Panel>();
        engine::Object* frame = clip->FindChild("Highlight");
        ASSERT_TRUE(panel && frame);
        // The check below proves a clear highlight only if the margin is wider than the clip's
        // soft edge, so a padding too small for that stops the test here.
        ASSERT_GT(box->padding.y, panel->GetClipSoftness().y);
        const auto* highlight = frame->GetComponent<engine::ui::Sprite>();
        const float top = panel->GetClipOffset().y + panel->GetClipSize().y / 2;
        const float bottom = panel->GetClipOffset().y - panel->GetClipSize().y / 2;
        const float y = frame->GetTransform().GetLocalPosition().y;
        // The highlight's top edge must lie at least one padding below the clip's top, and its
        // bottom edge one padding above the clip's bottom. With a clip top of 0 and a padding of
        // 10, y may be at most -9.5.
        EXPECT_LE(y, top - box->padding.y + 0.5f) << choice;
        EXPECT_GE(y - highlight->GetHeight(), bottom + box->padding.y - 0.5f) << choice;
        UIComboBox::Close();
        world.Destroy(&box->GetObject());
        Frame();
    }
}

// The bar beside a long list moves it, and the pointer on the bar keeps the list open.
TEST_F(ComboBoxTest, TheScrollBarMovesALongListAndHoldsItOpen)
{
    UIComboBox* box = Box("Sort", Numbered(12));
    box->scrollbarBgHovColour = {0.5f, 0.5f, 0.5f, 1};
    Frame();
    box->Show();
    engine::ui::ScrollBar* bar = box->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->GetBarSize(), 1.0f) << "the thumb is the part in view";
    EXPECT_EQ(box->GetScrollView()->GetVerticalScrollBar(), bar);
    // The bar's value is a fraction of the scroll range: 1 is the end of the list, 0 its start.
    bar->SetValue(1);
    std::vector<int> shown = Shown(box);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 11);
    bar->SetValue(0);
    shown = Shown(box);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);

    auto* frame = bar->GetObject().GetComponent<engine::ui::Sprite>();
    for (auto* h : bar->GetObject().GetComponents<engine::ui::PointerHandler>())
        h->OnHover(true);
    EXPECT_EQ(frame->GetColor().r, 0.5f) << "hovered tint";
    // The same loss of selection closes a list when the pointer is elsewhere; here the hover on
    // the bar outweighs it.
    box->OnSelect(false);
    Frame();
    EXPECT_TRUE(UIComboBox::IsOpen()) << "the pointer is on the bar";
    for (auto* h : bar->GetObject().GetComponents<engine::ui::PointerHandler>())
        h->OnHover(false);
    // The selection is reported lost once more after the pointer has left the bar, and this time
    // the frame closes the list.
    box->OnSelect(false);
    Frame();
    EXPECT_FALSE(UIComboBox::IsOpen());

    // A list that fits keeps its bar out of sight.
    UIComboBox* shortBox = Box("Short", Numbered(3));
    Frame();
    shortBox->Show();
    // The bar is built even for a list that fits and is hidden by an alpha of 0, so its absence
    // cannot be used as the test for a short list.
    ASSERT_NE(shortBox->GetScrollBar(), nullptr);
    EXPECT_EQ(shortBox->GetScrollBar()->GetObject().GetComponent<engine::ui::Sprite>()->GetAlpha(), 0.0f);
}
