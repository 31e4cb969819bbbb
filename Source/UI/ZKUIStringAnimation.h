#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Label;
class TextMetrics;
} // namespace engine::ui

// Types a text out on a label character by character (UTF-8 characters), at
// a pace counted from the start; each line break waits for the next tick.
class ZKUIStringAnimation final : public engine::Component
{
public:
    using Callback = std::function<void()>;

    // The measure for line counts and wrapping; without one the text's own
    // line breaks are its lines.
    void SetTextMetrics(engine::ui::TextMetrics* metrics) { m_metrics = metrics; }

    bool PlayAnimationText(const std::string& text);
    void SetText(const std::string& text);
    void Clear();
    void SetEventHandler(Callback callback) { m_callback = std::move(callback); }
    bool IsPlayingAnimation() const { return m_playing; }
    void ForceAssignSetText();
    bool SetSpeedMode(bool fast);
    const std::string& GetWrappedText() const { return m_wrapped; }
    int GetShownCount() const { return m_shown; }

    // Editor fields.
    int m_charsPerSecond = 40;
    engine::Handle<engine::ui::Label> m_Label;
    float m_YOffsetPerLine = 22.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    int Length() const { return static_cast<int>(m_starts.size()); }
    std::string Prefix(int characters) const;
    void SetLabel(const std::string& text);
    float Now() const;

    engine::ui::TextMetrics* m_metrics = nullptr;
    Callback m_callback;
    bool m_playing = false;
    int m_shown = 0;
    int m_tickRate = 40;
    float m_nextTick = 0;
    float m_startTime = 0;
    std::string m_wrapped;
    // Byte offset where each character of the wrapped text begins.
    std::vector<size_t> m_starts;
};
