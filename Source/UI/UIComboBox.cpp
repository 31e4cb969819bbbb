#include "UIComboBox.h"

#include "ZKAtlasLibrary.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace
{
engine::Handle<UIComboBox> s_current;
engine::Handle<engine::Object> s_openList;
double s_fadeOutComplete = -1;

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

// A nine-sliced piece of the list, hung from its top-left corner.
engine::ui::Sprite* ListSprite(engine::Object& on, const std::string& atlas, const std::string& name,
                               engine::Color color, int depth)
{
    auto* sprite = on.AddComponent<engine::ui::Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
    sprite->SetType(engine::ui::Sprite::Type::Sliced);
    sprite->SetPivot(engine::ui::Pivot::TopLeft);
    sprite->SetColor(color);
    sprite->SetDepth(depth);
    return sprite;
}

engine::Rect BorderOf(const std::string& atlas, const std::string& sprite)
{
    engine::ui::SpriteFrame frame;
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    return atlases && atlases->FindSprite(atlas, sprite, frame) ? frame.border : engine::Rect{};
}
} // namespace

void UIComboBox::Set(const std::string& value, bool notify)
{
    if (value == mSelectedItem)
        return;
    mSelectedItem = value;
    if (notify)
        Report();
    // Without keepValue the box reports choices without holding one.
    if (!keepValue)
        mSelectedItem.clear();
}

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
        box->CloseSelf();
        s_current = {};
    }
}

UIComboBox* UIComboBox::Current()
{
    return s_current.Get();
}

void UIComboBox::Report()
{
    if (mExecuting)
        return;
    mExecuting = true;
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
        mSelectedItem.clear();
        SetValue(kept);
    }
    else
        mSelectedItem.clear();
}

void UIComboBox::OnDisable()
{
    CloseSelf();
}

void UIComboBox::Show()
{
    if (!IsEnabled() || !GetObject().IsActiveInHierarchy() || IsOpen() || items.empty())
    {
        CloseSelf();
        return;
    }
    mLabelList.clear();
    mCloseRequested = mLinePressed = false;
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
    const engine::Vector2 pivot = boxWidget ? engine::ui::PivotOffset(boxWidget->GetPivot()) : engine::Vector2{0.5f, 0.5f};
    const float left = -boxW * pivot.x, bottom = -boxH * pivot.y, top = bottom + boxH;
    const bool above = position == PositionMode::Above ||
                       (position == PositionMode::Auto && GetTransform().GetPosition().y < 0);

    const engine::ui::Panel* boxPanel = GetObject().GetComponentInParent<engine::ui::Panel>();
    auto* background = ListSprite(*list, atlas, backgroundSprite, backgroundColor, 0);
    mBackground = background;
    const engine::Rect border = BorderOf(atlas, backgroundSprite);

    engine::Object* clip = world.CreateObject("Panel", list);
    auto* panel = clip->AddComponent<engine::ui::Panel>();
    panel->SetClipping(engine::ui::Clipping::SoftClip);
    panel->SetDepth((boxPanel ? boxPanel->GetDepth() : 0) + 1);
    panel->SetSortingOrder(boxPanel ? boxPanel->GetSortingOrder() : 0);
    mListPanel = panel;

    background->GetTransform().SetLocalPosition(
        {0, above ? 2 * border.y - static_cast<float>(overlap) : static_cast<float>(overlap), 0});
    auto* highlight = ListSprite(*clip, atlas, highlightSprite, highlightColor, 1);
    mHighlight = highlight;
    const engine::Rect highlightBorder = BorderOf(atlas, highlightSprite);

    // The lines, one step apart from the top.
    const float lineHeight = static_cast<float>(fontSize);
    const float step = lineHeight + padding.y;
    float y = above ? border.y - padding.y - static_cast<float>(overlap)
                    : -padding.y - border.y + static_cast<float>(overlap);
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
        if (metrics)
            widest = std::max(widest, metrics->Measure(label->GetFont(), items[i], fontSize).x);
        mLabelList.emplace_back(label);
        if (!chosen && (items[i] == mSelectedItem || (mSelectedItem.empty() && i == 0)))
            chosen = label;
        y -= step;
    }

    const float w = std::max(widest, boxW - 2 * (border.x + padding.x));
    for (const auto& line : mLabelList)
        line->SetDimensions(w, lineHeight + padding.y);
    const float contentHeight = std::round(border.y - (y - border.y));
    if (maxHeight == 0)
        maxHeight = static_cast<int32_t>(contentHeight);
    const float height = std::min(static_cast<float>(maxHeight), contentHeight);
    background->SetDimensions(std::round(w + 2 * (border.x + padding.x)), height);
    panel->SetClipSize({background->GetWidth(), height});
    panel->SetClipOffset({background->GetWidth() / 2, background->GetTransform().GetLocalPosition().y - height / 2});
    highlight->SetDimensions(std::round(w + highlightBorder.x * 2) - 5,
                             std::round(lineHeight + highlightBorder.height * 2));
    if (chosen)
        Highlight(*chosen);

    const float listY = above ? top + height - static_cast<float>(overlap) : bottom + static_cast<float>(overlap);
    list->GetTransform().SetLocalPosition({std::round(left), std::round(listY), 0});
}

void UIComboBox::Highlight(engine::ui::Label& line)
{
    mHighlightedLabel = &line;
    engine::ui::Sprite* highlight = mHighlight.Get();
    if (!highlight)
        return;
    const engine::Rect border = BorderOf(atlas, highlightSprite);
    const engine::Vector3 at = line.GetTransform().GetLocalPosition();
    highlight->GetTransform().SetLocalPosition({at.x - border.x, at.y + border.height, at.z + 1});
}

void UIComboBox::Select(engine::ui::Label& line)
{
    if (s_current.Get() != this || !s_openList)
        return;
    Highlight(line);
    SetValue(line.GetText());
    CloseSelf();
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
    engine::Object* list = s_openList.Get();
    if (!list || s_current.Get() != this)
        return;
    mLabelList.clear();
    mCloseRequested = mLinePressed = false;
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
    s_openList = {};
    s_current = {};
}
