#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui
{
class Label;
class TextureWidget;
} // namespace engine::ui

// The exchangeable picture of the loading screen, made from a template chosen
// by the kind of scene change: progress bar, version label, optional show and
// hide clips, and seasonal intro pictures.
class ZKUILoadingObject final : public engine::Component
{
public:
    // The line under the progress bar.
    static constexpr uint32_t LoadingText = 900402;
    // One seasonal window: from local midnight of the month and day, for `days` days.
    struct SeasonWindow
    {
        int month;
        int day;
        int days;
    };
    // The game constants' windows.
    static const std::vector<SeasonWindow>& DefaultSeasons();
    // Local wall-clock seconds since 0001-01-01 on the game clock; unset, or
    // none while that clock is unavailable, and the device's local time is used.
    static inline std::function<std::optional<int64_t>()> GameLocalSeconds;
    // The local time the seasons are read at.
    static std::tm CurrentLocalTime();
    // 1, 2 or 3 for the first window holding the local time, else 0.
    static int GetSeasonIndex(const std::tm& localTime,
                              const std::vector<SeasonWindow>& windows = DefaultSeasons());

    void SetActive(bool active);
    // Progress 0 and hidden; the version label shows the application's version.
    void InitUI();
    // Values outside 0..1 are clamped; NaN (both totals 0) shows an empty bar.
    void SetLoadingProgress(float value);
    void HideLoadingProgress() { m_progressVisible = false; }
    bool IsProgressVisible() const { return m_progressVisible; }
    float GetProgress() const { return m_progress; }
    const std::string& GetVersionText() const { return m_versionText; }

    bool PlayShowAnimation();
    bool PlayHideAnimation();
    float GetShowAnimationDuration() const;
    float GetHideAnimationDuration() const;
    const std::string& GetPlayedClip() const { return m_played; }
    void ApplySeasonTextures(const std::tm& localTime);

    // The bar only while `withProgress` (the runtime-loading group shows).
    void Draw(engine::DrawList& list, float width, float height, bool logo, bool withProgress) const;

    // Editor fields. The animation is its clips' lengths by name; none when empty.
    std::string m_ShowAnimationName;
    std::string m_HideAnimationName;
    std::map<std::string, float> m_Animation;
    std::vector<engine::Handle<engine::ui::TextureWidget>> _introBgTextures1;
    std::vector<engine::Handle<engine::ui::TextureWidget>> _introBgTextures2;
    std::vector<std::string> _introTextures1;
    std::vector<std::string> _introTextures2;
    // The picture: atlas sprites drawn in order, each in its box of the
    // 720 x 1280 screen.
    struct PicturePiece
    {
        std::string atlas;
        std::string sprite;
        engine::Rect box;
    };
    std::vector<PicturePiece> m_Picture;

protected:
    void Awake() override;

private:
    float ClipLength(const std::string& name) const;

    float m_progress = 0;
    bool m_progressVisible = false;
    std::string m_versionText;
    std::string m_played;
};
