#pragma once

#include "ZKAdsObject.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

namespace engine
{
class Object;
namespace ui
{
class Label;
}
} // namespace engine

// What the platform shows over the game, drawn with the UI toolkit on the
// input locker's layer (over the UI and its lock; on the UI root where there
// is no locker) and below the error box: the house advert, the
// test store's purchase sheet and short toasts. Each is made on first use.

// The house advert: a full-window picture for some seconds with a close
// button; played to its end it closes itself and the reward is earned.
class ZKHouseAdvertWindow final : public engine::Component, public ZKHouseAdvertPresenter
{
public:
    static constexpr int PanelDepth = 1500;
    // Null without a UI root.
    static ZKHouseAdvertWindow* Get();

    bool Open(float seconds, std::function<void()> onRewarded, std::function<void()> onClosed) override;
    void Close() override;
    bool IsOpen() const override;
    float GetRemainingSeconds() const { return m_remaining; }
    // The close button's press.
    void OnClickClose();

    engine::Handle<engine::Object> m_Root;
    engine::Handle<engine::ui::Label> m_CountdownLabel;

protected:
    void Update() override;

private:
    void Finish(bool rewarded);
    float m_remaining = 0;
    std::function<void()> m_onRewarded;
    std::function<void()> m_onClosed;
};

// The test store's sheet: what is bought, its price, Buy and Cancel.
class ZKPurchaseConfirmWindow final : public engine::Component
{
public:
    static constexpr int PanelDepth = 1600;
    static ZKPurchaseConfirmWindow* Get();

    bool Open(const std::string& title, const std::string& price, std::function<void(bool buy)> answer);
    bool IsOpen() const;
    void OnClickBuy() { Answer(true); }
    void OnClickCancel() { Answer(false); }

    engine::Handle<engine::Object> m_Root;
    engine::Handle<engine::ui::Label> m_TitleLabel;
    engine::Handle<engine::ui::Label> m_PriceLabel;

private:
    void Answer(bool buy);
    std::function<void(bool)> m_answer;
};

// A line of text low on the screen for a moment.
class ZKPlatformToast final : public engine::Component
{
public:
    static constexpr float Seconds = 2.0f;
    static void Show(const std::string& text);
    static ZKPlatformToast* Get();
    bool IsShown() const;
    const std::string& GetText() const { return m_text; }

    engine::Handle<engine::Object> m_Root;
    engine::Handle<engine::ui::Label> m_Label;

protected:
    void Update() override;

private:
    float m_remaining = 0;
    std::string m_text;
};

// A text of the string tables, or the given words where the tables have none.
std::string ZKPlatformText(uint32_t id, const std::string& fallback);
