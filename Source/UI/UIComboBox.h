#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/UIInput.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Label;
class Panel;
class ScrollBar;
class ScrollView;
class Sprite;
class TextMetrics;
class Widget;
} // namespace engine::ui

// A drop-down selector: a box that opens a list of text lines below or above
// itself, lets the user pick one, reports it and removes the list. The list
// is clipped to a height limit and scrolls, with a scroll bar, when it is
// taller. At most one list is open in the whole game.
class UIComboBox final : public engine::Component, public engine::ui::PointerHandler
{
public:
    enum class PositionMode
    {
        Auto,
        Above,
        Below,
    };
    enum class SelectionMode
    {
        OnPress,
        OnClick,
    };
    enum class OpenOnMode
    {
        ClickOrTap,
        RightClick,
        DoubleClick,
        Manual,
    };

    // Look of the list.
    std::string atlas;
    std::string backgroundSprite;
    std::string highlightSprite;
    std::string font;
    int fontSize = 16;
    engine::Vector2 padding{4, 4};
    engine::Color textColor{1, 1, 1, 1};
    engine::Color backgroundColor{1, 1, 1, 1};
    engine::Color highlightColor{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
    int32_t overlap = 0;
    // The scroll bar beside a list taller than maxHeight: its frame and thumb,
    // each tinted normal, hovered and pressed.
    std::string scrollbarAtlas;
    std::string scrollbarSpriteName;
    std::string scrollbarForegroundName;
    engine::Color scrollbarBgDefColour{1, 1, 1, 1};
    engine::Color scrollbarBgHovColour{0.88f, 0.88f, 0.88f, 1};
    engine::Color scrollbarBgPrsColour{0.72f, 0.72f, 0.72f, 1};
    engine::Color scrollbarFgDefColour{1, 1, 1, 1};
    engine::Color scrollbarFgHovColour{0.88f, 0.88f, 0.88f, 1};
    engine::Color scrollbarFgPrsColour{0.72f, 0.72f, 0.72f, 1};
    // Behaviour.
    PositionMode position = PositionMode::Auto;
    SelectionMode selection = SelectionMode::OnPress;
    OpenOnMode openOn = OpenOnMode::ClickOrTap;
    bool isAnimated = true;
    // Pixels; 0 takes the first list's content height, which then limits later lists.
    int32_t maxHeight = 100;
    bool keepValue = false;
    // Content: the lines and each line's data.
    std::vector<std::string> items;
    std::vector<std::any> itemData;
    // Listeners, in this order.
    std::function<void(const std::string&)> onSelectionChange;
    std::vector<std::function<void()>> onChange;
    // Measures the lines; the screen that owns the box hands it over.
    engine::ui::TextMetrics* metrics = nullptr;

    static constexpr float FadeSeconds = 0.15f;

    const std::string& GetValue() const { return mSelectedItem; }
    void SetValue(const std::string& v) { Set(v, true); }
    void Set(const std::string& value, bool notify);
    // The data of the chosen line; null when there is none.
    const std::any* GetData() const;
    void AddItem(const std::string& text);
    void AddItem(const std::string& text, std::any data);
    void RemoveItem(const std::string& text);
    void RemoveItemByData(const std::function<bool(const std::any&)>& matches);
    void Clear();

    static bool IsOpen();
    static void Close();
    // The box whose list is open (or which is reporting a choice).
    static UIComboBox* Current();

    void Show();
    // Closes this box's list, unless the pointer is over its scroll bar.
    void CloseSelf();

    // The open list's lines, the background and the highlighted line (tests, screens).
    const std::vector<engine::Handle<engine::ui::Label>>& GetLines() const { return mLabelList; }
    engine::ui::Sprite* GetBackground() const { return mBackground.Get(); }
    engine::ui::Label* GetHighlighted() const { return mHighlightedLabel.Get(); }
    engine::ui::ScrollView* GetScrollView() const { return mScrollView.Get(); }
    engine::ui::ScrollBar* GetScrollBar() const { return mScrollBar.Get(); }
    // A line of the open list was clicked.
    void Select(engine::ui::Label& line);

    void OnClick() override;
    void OnDoubleClick() override;
    void OnSelect(bool selected) override;

    // A line or the scroll bar was pressed: losing the selection to it keeps the list open.
    void NoteLinePressed() { mLinePressed = true; }
    // The pointer is over the scroll bar: the list stays open.
    void NoteScrollbarHovered(bool over) { mScrollbarHovered = over; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Report();
    void Highlight(engine::ui::Label& line);
    void AddScrollbar(engine::Object& list, const engine::ui::Sprite& background);
    void DestroyList();

    std::string mSelectedItem;
    std::vector<engine::Handle<engine::ui::Label>> mLabelList;
    engine::Handle<engine::ui::Sprite> mBackground;
    engine::Handle<engine::ui::Sprite> mHighlight;
    engine::Handle<engine::ui::Label> mHighlightedLabel;
    engine::Handle<engine::ui::Panel> mListPanel;
    engine::Handle<engine::ui::ScrollView> mScrollView;
    engine::Handle<engine::ui::ScrollBar> mScrollBar;
    int64_t mOpenFrame = -1;
    bool mExecuting = false;
    bool mStarted = false;
    bool mCloseRequested = false;
    bool mLinePressed = false;
    bool mScrollbarHovered = false;
};
