/*
 * Builds a drop-down list from sprites, labels and a clipped scroll view, and turns a picked line
 * into the box's selected text. The open list and its owner are held in s_openList and s_current,
 * shared by all boxes, so methods check ownership before they touch the list. Show builds the
 * list, a click on a line goes to Select, and DestroyList takes the list down and resets the
 * shared state. When the box loses the selection, OnSelect only asks for closing and the next
 * Update decides. Report also sets s_current for a moment, so it can name a box that has no list
 * open.
 */
#include "UIComboBox.h"

#include "ZKAtlasLibrary.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
engine::Handle<UIComboBox> s_current;
engine::Handle<engine::Object> s_openList;
double s_fadeOutComplete = -1;

// Gives 0 when there is no current world to ask for a clock.
double Now()
{
    const engine::World* world = engine::World::Current();
    return world ? world->GetClock().GetUnscaledTime() : 0.0;
}

// Each line of an open list: a click picks it.
class UIComboBoxLine final : public engine::Component, public engine::ui::PointerHandler
{
public:
    engine::Handle<UIComboBox> box;

    void OnPress(bool pressed) override
    {
        if (pressed && box)
            box->NoteLinePressed();
    }
    void OnClick() override
    {
        if (UIComboBox* b = box.Get())
            if (auto* label = GetObject().GetComponent<engine::ui::Label>())
                b->Select(*label);
    }
};

// The scroll bar's tint by the pointer; hovering or pressing it keeps the list open.
class UIComboBoxScrollbarTint final : public engine::Component, public engine::ui::PointerHandler
{
public:
    engine::Handle<UIComboBox> box;
    engine::Handle<engine::ui::Sprite> frame;
    engine::Handle<engine::ui::Sprite> thumb;
    std::array<engine::Color, 3> frameColours;
    std::array<engine::Color, 3> thumbColours;

    void OnHover(bool over) override
    {
        mHovered = over;
        if (UIComboBox* b = box.Get())
            b->NoteScrollbarHovered(over);
        Apply();
    }
    void OnPress(bool pressed) override
    {
        mPressed = pressed;
        if (UIComboBox* b = box.Get(); b && pressed)
            b->NoteLinePressed();
        Apply();
    }

private:
    void Apply()
    {
        // The index follows the order of the colour arrays: 0 default, 1 hovered, 2 pressed. A
        // press wins over hovering, so a thumb dragged with the pointer off the bar keeps its
        // pressed colour.
        const size_t state = mPressed ? 2 : mHovered ? 1 : 0;
        Tint(frame.Get(), frameColours[state]);
        Tint(thumb.Get(), thumbColours[state]);
    }
    static void Tint(engine::ui::Sprite* sprite, engine::Color c)
    {
        if (!sprite)
            return;
        // The scroll view fades the bar by its alpha.
        c.a = sprite->GetAlpha();
        sprite->SetColor(c);
    }

    bool mHovered = false;
    bool mPressed = false;
};

// A nine-sliced piece of the list, hung from its top-left corner.
engine::ui::Sprite* ListSprite(engine::Object& on, const std::string& atlas, const std::string& name,
                               engine::Color color, int depth)
{
    auto* sprite = on.AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
    sprite->SetType(engine::ui::Sprite::Type::Sliced);
    // With this pivot a position is the sprite's top-left corner, and a later change of size grows
    // it to the right and downwards without moving it. The layout in Show relies on that.
    sprite->SetPivot(engine::ui::Pivot::TopLeft);
    sprite->SetColor(color);
    sprite->SetDepth(depth);
    return sprite;
}

// An unknown sprite or a missing atlas library gives a border of zeros, so the layout goes on
// without a frame margin.
engine::Rect BorderOf(const std::string& atlas, const std::string& sprite)
{
    engine::ui::SpriteFrame frame;
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    return atlases && atlases->FindSprite(atlas, sprite, frame) ? frame.border : engine::Rect{};
}
} // namespace

void UIComboBox::Set(const std::string& value, bool notify)
{
    // Choosing the value already held reports nothing. A box without keepValue empties its value
    // below, so there the same entry can be picked and reported again and again.
    if (value == mSelectedItem)
        return;
    mSelectedItem = value;
    if (notify)
        Report();
    // Without keepValue the box reports choices without holding one.
    if (!keepValue)
        mSelectedItem.clear();
}

// Looks the selected text up in the items, so of entries with equal texts the first one's data is
// returned. Null when the text is not among the items or has no data at its index.
const std::any* UIComboBox::GetData() const
{
    const auto it = std::find(items.begin(), items.end(), mSelectedItem);
    const auto index = static_cast<size_t>(it - items.begin());
    return it != items.end() && index < itemData.size() ? &itemData[index] : nullptr;
}

void UIComboBox::AddItem(const std::string& text)
{
    AddItem(text, text);
}

// Texts and data are paired by index only, so whatever adds or removes an entry must change both
// vectors at the same place.
void UIComboBox::AddItem(const std::string& text, std::any data)
{
    items.push_back(text);
    itemData.push_back(std::move(data));
}

void UIComboBox::RemoveItem(const std::string& text)
{
    const auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end())
        return;
    const auto index = static_cast<size_t>(it - items.begin());
    items.erase(it);
    if (index < itemData.size())
        itemData.erase(itemData.begin() + static_cast<std::ptrdiff_t>(index));
}

// Removes the first match only, then stops; the loop could not go on with the same index after the
// erase without skipping an entry.
void UIComboBox::RemoveItemByData(const std::function<bool(const std::any&)>& matches)
{
    for (size_t i = 0; i < itemData.size(); ++i)
        if (matches(itemData[i]))
        {
            itemData.erase(itemData.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < items.size())
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Leaves the selected text as it is; the next Show that builds a list drops it if it is no longer
// among the items.
void UIComboBox::Clear()
{
    items.clear();
    itemData.clear();
}

bool UIComboBox::IsOpen()
{
    return s_current && (s_openList || s_fadeOutComplete > Now());
}

void UIComboBox::Close()
{
    if (UIComboBox* box = s_current.Get())
    {
        // DestroyList returns early when there is no list, which is why s_current is cleared here
        // as well. This path also closes a list whose scroll bar is hovered, unlike CloseSelf.
        box->DestroyList();
        s_current = {};
    }
}

UIComboBox* UIComboBox::Current()
{
    return s_current.Get();
}

void UIComboBox::Report()
{
    // A listener that changes the value during a report still changes it, but starts no second
    // round of calls, which could otherwise recurse without end.
    if (mExecuting)
        return;
    mExecuting = true;
    // Listeners can ask Current which box is reporting. The previous owner is put back afterwards,
    // so a report from one box does not take an open list away from another.
    const engine::Handle<UIComboBox> previous = s_current;
    s_current = this;
    if (onSelectionChange)
        onSelectionChange(mSelectedItem);
    for (const auto& listener : onChange)
        if (listener)
            listener();
    s_current = previous;
    mExecuting = false;
}

void UIComboBox::Start()
{
    if (mStarted)
        return;
    mStarted = true;
    if (keepValue)
    {
        const std::string kept = mSelectedItem;
        // Emptied first because Set ignores a value equal to the one held, and the initial value
        // would then pass as no change.
        mSelectedItem.clear();
        SetValue(kept);
    }
    else
        mSelectedItem.clear();
}

void UIComboBox::OnDisable()
{
    // Not CloseSelf, which would leave the list standing while the pointer is on its scroll bar.
    DestroyList();
}

void UIComboBox::Show()
{
    // Asking again while this box's list is open closes it. For a list owned by another box
    // CloseSelf changes nothing.
    if (!IsEnabled() || !GetObject().IsActiveInHierarchy() || IsOpen() || items.empty())
    {
        CloseSelf();
        return;
    }
    mLabelList.clear();
    mCloseRequested = mLinePressed = mScrollbarHovered = false;
    // OnClick compares against this frame, so a click arriving in the frame that opened the list
    // does not act on the list at once.
    mOpenFrame = GetWorld().GetClock().GetFrameCount();
    if (atlas.empty())
        return;

    engine::World& world = GetWorld();
    engine::Object* list = world.CreateObject("Drop-down List", &GetObject());
    list->SetLayer(GetObject().GetLayer());
    s_openList = list;
    s_current = this;

    // The box's rectangle in its own space: the list hangs from its bottom (or top) left.
    const auto* boxWidget = GetObject().GetComponent<engine::ui::Widget>();
    const float boxW = boxWidget ? boxWidget->GetWidth() : 0;
    const float boxH = boxWidget ? boxWidget->GetHeight() : 0;
    const engine::Vector2 pivot =
        boxWidget ? engine::ui::PivotOffset(boxWidget->GetPivot()) : engine::Vector2{0.5f, 0.5f};
    // The box's edges relative to its pivot: a box of 200 by 40 with a centred pivot has left
    // -100, bottom -20 and top 20.
    const float left = -boxW * pivot.x, bottom = -boxH * pivot.y, top = bottom + boxH;
    const bool above = position == PositionMode::Above ||
                       (position == PositionMode::Auto && GetTransform().GetPosition().y < 0);

    const engine::ui::Panel* boxPanel = GetObject().GetComponentInParent<engine::ui::Panel>();
    const int32_t boxDepth = boxPanel ? boxPanel->GetDepth() : 0;
    const int32_t boxOrder = boxPanel ? boxPanel->GetSortingOrder() : 0;
    // The background and the scroll bar draw in a panel of their own over the
    // box's: in the box's panel whatever lies under the list (the screen's own
    // background) would cover them.
    auto* backPanel = list->AddComponent<engine::ui::Panel>();
    backPanel->SetDepth(boxDepth + 1);
    backPanel->SetSortingOrder(boxOrder);
    // The sprites hang on objects of their own: placing one must not move the
    // list or the lines' panel it would otherwise share an object with.
    auto* background =
        ListSprite(*world.CreateObject("Background", list), atlas, backgroundSprite, backgroundColor, 0);
    mBackground = background;
    const engine::Rect border = BorderOf(atlas, backgroundSprite);

    engine::Object* clip = world.CreateObject("Panel", list);
    auto* panel = clip->AddComponent<engine::ui::Panel>();
    panel->SetClipping(engine::ui::Clipping::SoftClip);
    // Lines draw over the background because their panel lies one deeper: with the box's panel at
    // 5, the background is at 6 and the lines are at 7.
    panel->SetDepth(boxDepth + 2);
    panel->SetSortingOrder(boxOrder);
    mListPanel = panel;
    // A list taller than maxHeight scrolls up and down under the clip; one that fits stays put.
    auto* view = clip->AddComponent<engine::ui::ScrollView>();
    view->SetMovement(engine::ui::ScrollView::Movement::Vertical);
    view->SetScrollWheelFactor(0.25f);
    view->SetContentPivot(engine::ui::Pivot::TopLeft);
    view->SetDisableDragIfFits(true);
    view->SetDragEffect(engine::ui::ScrollView::DragEffect::None);
    mScrollView = view;

    background->GetTransform().SetLocalPosition(
        {0, above ? 2 * border.y - static_cast<float>(overlap) : static_cast<float>(overlap), 0});
    auto* highlight =
        ListSprite(*world.CreateObject("Highlight", clip), atlas, highlightSprite, highlightColor, 1);
    mHighlight = highlight;
    const engine::Rect highlightBorder = BorderOf(atlas, highlightSprite);

    // The lines, one step apart from the top.
    const float lineHeight = static_cast<float>(fontSize);
    // Each line is as tall as the font size plus the vertical padding, and the labels get that
    // same height below, so their hit boxes meet without gaps.
    const float step = lineHeight + padding.y;
    float y = above ? border.y - padding.y - static_cast<float>(overlap)
                    : -padding.y - border.y + static_cast<float>(overlap);
    const float firstTop = y;
    // A choice that is no longer among the items is dropped without a report; the first line is
    // then highlighted in its place.
    if (std::find(items.begin(), items.end(), mSelectedItem) == items.end())
        mSelectedItem.clear();
    float widest = 0;
    engine::ui::Label* chosen = nullptr;
    for (size_t i = 0; i < items.size(); ++i)
    {
        engine::Object* lineObject = world.CreateObject(std::to_string(i), clip);
        auto* label = lineObject->AddComponent<engine::ui::Label>();
        label->SetPivot(engine::ui::Pivot::TopLeft);
        label->SetDepth(2);
        if (!font.empty())
            label->SetFont(font);
        label->SetFontSize(fontSize);
        label->SetColor(textColor);
        label->SetText(items[i]);
        label->SetHitTarget(true);
        lineObject->GetTransform().SetLocalPosition({border.x + padding.x, y, 0});
        lineObject->AddComponent<UIComboBoxLine>()->box = this;
        // The lines cover the view, so they have to pass a drag on to it for the list to scroll.
        lineObject->AddComponent<engine::ui::DragScrollView>()->SetScrollView(view);
        if (metrics)
            widest = std::max(widest, metrics->Measure(label->GetFont(), items[i], fontSize).x);
        mLabelList.emplace_back(label);
        // Of lines with equal texts the first becomes the chosen one, in keeping with the lookup
        // by text elsewhere.
        if (!chosen && (items[i] == mSelectedItem || (mSelectedItem.empty() && i == 0)))
            chosen = label;
        y -= step;
    }

    // The list is at least as wide as the box: a 200 wide box with border 6 and padding 4 gives
    // lines of 180, and the background adds the 20 back. Without metrics the widest text counts as
    // 0 and the box alone decides.
    const float w = std::max(widest, boxW - 2 * (border.x + padding.x));
    for (const auto& line : mLabelList)
        line->SetDimensions(w, lineHeight + padding.y);
    // By now y is one step below the last line's top. With no border or overlap, font size 20,
    // padding 4 and three lines, y runs from -4 to -76, which gives a height of 76.
    const float contentHeight = std::round(border.y - (y - border.y));
    // The measured height is stored in the field, so it also limits lists opened later.
    if (maxHeight == 0)
        maxHeight = static_cast<int32_t>(contentHeight);
    const float height = std::min(static_cast<float>(maxHeight), contentHeight);
    background->SetDimensions(std::round(w + 2 * (border.x + padding.x)), height);
    panel->SetClipSize({background->GetWidth(), height});
    // The offset is the middle of the clipped area, while the background is placed by its top-left
    // corner: 200 by 76 at y 0 gives (100, -38).
    panel->SetClipOffset(
        {background->GetWidth() / 2, background->GetTransform().GetLocalPosition().y - height / 2});
    highlight->SetDimensions(std::round(w + highlightBorder.x * 2) - 5,
                             std::round(lineHeight + highlightBorder.height * 2));
    if (chosen)
        Highlight(*chosen);
    // What scrolls is the list as the background frames it, border and padding
    // included, less the clip's soft edge: at either end a line keeps the
    // margin it has in a list that fits, and the highlight's frame shows whole.
    // The lines' hit boxes reach below it, which must not make a list that
    // fits scroll.
    const float contentTop = firstTop + padding.y + border.y;
    const float soft = panel->GetClipSoftness().y;
    view->SetStoredBounds({border.x + padding.x, contentTop - contentHeight + soft, w,
                           std::max(0.0f, contentHeight - 2 * soft)});
    // Has to follow the sizing of the background, whose place and height the bar copies.
    AddScrollbar(*list, *background);
    view->ResetPosition();
    // Opens scrolled so the choice shows, as the second line when it can.
    const auto k = static_cast<float>(std::find(items.begin(), items.end(), mSelectedItem) - items.begin());
    if (chosen && !mSelectedItem.empty() && k > 0)
    {
        view->MoveRelative({0, step * (k - 1), 0});
        view->RestrictWithinBounds(true, false, true);
    }

    const float listY =
        above ? top + height - static_cast<float>(overlap) : bottom + static_cast<float>(overlap);
    // Placed last: all the pieces are laid out relative to the list, so moving it carries them
    // along.
    list->GetTransform().SetLocalPosition({std::round(left), std::round(listY), 0});
}

void UIComboBox::AddScrollbar(engine::Object& list, const engine::ui::Sprite& background)
{
    // Beside the background's right edge, as tall as it; the thumb fills it top down.
    constexpr float kBarWidth = 10;
    engine::World& world = GetWorld();
    // A child of the list and not of the clipped panel, so the bar neither scrolls with the lines
    // nor is cut off by the clip.
    engine::Object* barObject = world.CreateObject("Scrollbar", &list);
    const engine::Vector3 at = background.GetTransform().GetLocalPosition();
    // The bar overlaps the background by one unit: beside a background 200 wide at x 0 it spans
    // 199 to 209.
    barObject->GetTransform().SetLocalPosition({at.x + background.GetWidth() - 1, at.y, 0});
    auto* frame = ListSprite(*barObject, scrollbarAtlas, scrollbarSpriteName, scrollbarBgDefColour,
                             background.GetDepth() + 3);
    frame->SetDimensions(kBarWidth, background.GetHeight());
    frame->SetHitTarget(true);
    engine::Object* thumbObject = world.CreateObject("Foreground", barObject);
    auto* thumb = ListSprite(*thumbObject, scrollbarAtlas, scrollbarForegroundName, scrollbarFgDefColour,
                             frame->GetDepth() + 1);
    thumb->SetDimensions(kBarWidth, background.GetHeight());

    auto* bar = barObject->AddComponent<engine::ui::ScrollBar>();
    bar->SetFillDirection(engine::ui::ProgressBar::FillDirection::TopToBottom);
    bar->SetBackground(frame);
    bar->SetForeground(thumb);
    auto* tint = barObject->AddComponent<UIComboBoxScrollbarTint>();
    tint->box = this;
    tint->frame = frame;
    tint->thumb = thumb;
    tint->frameColours = {scrollbarBgDefColour, scrollbarBgHovColour, scrollbarBgPrsColour};
    tint->thumbColours = {scrollbarFgDefColour, scrollbarFgHovColour, scrollbarFgPrsColour};
    mScrollBar = bar;
    if (engine::ui::ScrollView* view = mScrollView.Get())
        view->SetVerticalScrollBar(bar);
}

void UIComboBox::Highlight(engine::ui::Label& line)
{
    // Remembered even when there is no highlight sprite, since OnClick picks this line in the
    // OnPress mode.
    mHighlightedLabel = &line;
    engine::ui::Sprite* highlight = mHighlight.Get();
    if (!highlight)
        return;
    const engine::Rect border = BorderOf(atlas, highlightSprite);
    const engine::Vector3 at = line.GetTransform().GetLocalPosition();
    // Moved out by the left and top border, so the frame surrounds the line's text instead of
    // covering its edge.
    highlight->GetTransform().SetLocalPosition({at.x - border.x, at.y + border.height, at.z + 1});
}

void UIComboBox::Select(engine::ui::Label& line)
{
    // An animated list stays in the world while it fades, and its lines can still be clicked.
    // DestroyList has let go of it by then, so such a click changes nothing.
    if (s_current.Get() != this || !s_openList)
        return;
    Highlight(line);
    SetValue(line.GetText());
    DestroyList();
}

void UIComboBox::OnClick()
{
    if (GetWorld().GetClock().GetFrameCount() == mOpenFrame)
        return;
    if (!s_openList)
    {
        if (openOn == OpenOnMode::ClickOrTap)
            Show();
        return;
    }
    if (engine::ui::Label* line = mHighlightedLabel.Get(); line && selection == SelectionMode::OnPress)
        Select(*line);
}

void UIComboBox::OnDoubleClick()
{
    if (!s_openList && openOn == OpenOnMode::DoubleClick)
        Show();
}

void UIComboBox::OnSelect(bool selected)
{
    // Losing the selection closes the list, unless it went to one of its lines:
    // decided a frame later, when a press on a line has been heard.
    if (!selected && s_current.Get() == this && s_openList)
    {
        mCloseRequested = true;
        // Forgets earlier presses: only one heard between here and the next Update, on a line or
        // on the scroll bar, keeps the list open.
        mLinePressed = false;
    }
}

void UIComboBox::Update()
{
    if (!mCloseRequested)
        return;
    mCloseRequested = false;
    if (!mLinePressed)
        CloseSelf();
}

void UIComboBox::CloseSelf()
{
    // The pointer is on the scroll bar: the user is scrolling, not leaving.
    if (mScrollbarHovered && s_current.Get() == this && s_openList)
        return;
    DestroyList();
}

void UIComboBox::DestroyList()
{
    engine::Object* list = s_openList.Get();
    // The list is shared by all boxes, so only its owner may take it down; another box being
    // disabled leaves it alone.
    if (!list || s_current.Get() != this)
        return;
    mLabelList.clear();
    mCloseRequested = mLinePressed = mScrollbarHovered = false;
    if (isAnimated)
    {
        GetWorld().DestroyAfter(list, FadeSeconds);
        s_fadeOutComplete = Now() + FadeSeconds;
    }
    else
    {
        GetWorld().Destroy(list);
        s_fadeOutComplete = Now() + 0.1;
    }
    mBackground = {};
    mHighlight = {};
    mHighlightedLabel = {};
    mScrollView = {};
    mScrollBar = {};
    // Let go of at once, even though an animated list lives on for FadeSeconds, so the box can
    // open a new list while the old one fades.
    s_openList = {};
    s_current = {};
}
