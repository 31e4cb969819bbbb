#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Label;
class Sprite;
} // namespace engine::ui

// Types a label's text out character by character (UTF-8 characters) at a
// pace counted from the start, pauses after each line break and grows its
// background with the lines. The count follows the elapsed time, so a slow
// frame shows several characters at once.
class ZKTutorialStringAnimation : public engine::Component
{
public:
    using Callback = std::function<void()>;

    int m_charsPerSecond = 40;
    float m_LineChangeDelayTime = 0.5f;
    engine::Handle<engine::ui::Label> m_Label;
    engine::Handle<engine::ui::Sprite> m_BG;

    // False for an empty text, which leaves the label as it was.
    bool PlayAnimationText(const std::string& text);
    void SetText(const std::string& text);
    void Clear();
    // False when not typing; shows the whole text without the end handler.
    bool ForceAssignSetText();
    bool SetSpeedMode(bool fast);
    void ResetAll();
    void SetEventHandler(Callback onEnd, Callback onLine);
    bool IsPlayingAnimation() const { return m_playing; }
    int GetShownCount() const { return m_shown; }
    int GetLength() const { return static_cast<int>(m_starts.size()); }
    const std::string& GetFullText() const { return m_text; }

protected:
    // What the background adds per line beyond the lines its picture holds.
    explicit ZKTutorialStringAnimation(int linesInPicture, bool centreSingleLine)
        : m_linesInPicture(linesInPicture), m_centreSingleLine(centreSingleLine)
    {
    }

    void Awake() override;
    void Update() override;

private:
    void Prepare(const std::string& text);
    void FitBackground();
    void CenterSingleLine();
    int CountLines() const;
    float LineHeight() const;
    std::string Prefix(int characters) const;
    void SetLabel(const std::string& text);
    static float Now();

    int m_linesInPicture;
    bool m_centreSingleLine;
    Callback m_onEnd;
    Callback m_onLine;
    bool m_playing = false;
    int m_shown = 0;
    int m_speed = 40;
    float m_nextTime = 0;
    float m_startTime = 0;
    std::string m_text;
    std::vector<size_t> m_starts;
    float m_baseHeight = 0;
};

// The operator's dialog: its picture holds two lines, and a single line
// sits in the middle of it.
class ZKTutorialOperatorDialogStringAnimation final : public ZKTutorialStringAnimation
{
public:
    ZKTutorialOperatorDialogStringAnimation() : ZKTutorialStringAnimation(2, true) {}
};

// A talk balloon's text: its picture holds one line.
class ZKTutorialSeqTalkBalloonStringAnimation final : public ZKTutorialStringAnimation
{
public:
    ZKTutorialSeqTalkBalloonStringAnimation() : ZKTutorialStringAnimation(1, false) {}
};
