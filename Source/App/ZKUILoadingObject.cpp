#include "ZKUILoadingObject.h"

#include "ZKAppEnvironment.h"
#include "ZKAtlasLibrary.h"
#include "ZKLoadingSeasonDefines.h"

#include "engine/ui/Sprite.h"

#include <algorithm>
#include <chrono>
#include <cmath>

const std::vector<ZKUILoadingObject::SeasonWindow>& ZKUILoadingObject::DefaultSeasons()
{
    static const std::vector<SeasonWindow> windows = []
    {
        std::vector<SeasonWindow> w;
        for (const auto& c : ZKLoadingSeasonDefines::Windows)
            w.push_back({c[0], c[1], c[2]});
        return w;
    }();
    return windows;
}

std::tm ZKUILoadingObject::CurrentLocalTime()
{
    using namespace std::chrono;
    std::tm local{};
    if (const std::optional<int64_t> game = GameLocalSeconds ? GameLocalSeconds() : std::nullopt)
    {
        constexpr sys_days origin = year{1} / January / 1;
        const sys_seconds at = origin + seconds{*game};
        const sys_days day = floor<days>(at);
        const year_month_day ymd{day};
        const hh_mm_ss<seconds> clock{at - day};
        local.tm_year = static_cast<int>(ymd.year()) - 1900;
        local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
        local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
        local.tm_hour = static_cast<int>(clock.hours().count());
        local.tm_min = static_cast<int>(clock.minutes().count());
        local.tm_sec = static_cast<int>(clock.seconds().count());
        return local;
    }
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    localtime_r(&now, &local);
    return local;
}

int ZKUILoadingObject::GetSeasonIndex(const std::tm& localTime, const std::vector<SeasonWindow>& windows)
{
    using namespace std::chrono;
    const year y{localTime.tm_year + 1900};
    const sys_days today = year_month_day{y, month{static_cast<unsigned>(localTime.tm_mon + 1)},
                                          day{static_cast<unsigned>(localTime.tm_mday)}};
    const auto now = today + hours{localTime.tm_hour} + minutes{localTime.tm_min} + seconds{localTime.tm_sec};
    for (size_t k = 0; k < windows.size(); ++k)
    {
        const SeasonWindow& w = windows[k];
        const sys_days start =
            year_month_day{y, month{static_cast<unsigned>(w.month)}, day{static_cast<unsigned>(w.day)}};
        const sys_days end = start + days{w.days};
        if (start <= now && now < end)
            return static_cast<int>(k) + 1;
    }
    return 0;
}

void ZKUILoadingObject::Awake()
{
    InitUI();
    ApplySeasonTextures(CurrentLocalTime());
}

void ZKUILoadingObject::SetActive(bool active)
{
    if (GetObject().IsActiveSelf() != active)
        GetObject().SetActive(active);
}

void ZKUILoadingObject::InitUI()
{
    m_progress = 0;
    m_progressVisible = false;
    m_versionText = "version " + ZKAppEnvironment::GetAppVersion();
}

void ZKUILoadingObject::SetLoadingProgress(float value)
{
    m_progressVisible = true;
    m_progress = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float ZKUILoadingObject::ClipLength(const std::string& name) const
{
    const auto it = m_Animation.find(name);
    return it == m_Animation.end() ? 0.0f : it->second;
}

bool ZKUILoadingObject::PlayShowAnimation()
{
    if (m_Animation.empty() || m_ShowAnimationName.empty())
        return false;
    m_played = m_ShowAnimationName;
    return true;
}

bool ZKUILoadingObject::PlayHideAnimation()
{
    if (m_Animation.empty())
        return false;
    m_played = m_HideAnimationName;
    return true;
}

float ZKUILoadingObject::GetShowAnimationDuration() const
{
    return m_Animation.empty() || m_ShowAnimationName.empty() ? 0.0f : ClipLength(m_ShowAnimationName);
}

float ZKUILoadingObject::GetHideAnimationDuration() const
{
    return m_Animation.empty() ? 0.0f : ClipLength(m_HideAnimationName);
}

void ZKUILoadingObject::ApplySeasonTextures(const std::tm& localTime)
{
    if (_introBgTextures1.empty())
        return;
    const auto k = static_cast<size_t>(GetSeasonIndex(localTime));
    if (k >= _introTextures1.size() || k >= _introTextures2.size())
        return;
    for (const auto& w : _introBgTextures1)
        if (engine::ui::TextureWidget* t = w.Get())
            t->SetTexturePath(_introTextures1[k]);
    for (const auto& w : _introBgTextures2)
        if (engine::ui::TextureWidget* t = w.Get())
            t->SetTexturePath(_introTextures2[k]);
}

void ZKUILoadingObject::Draw(engine::DrawList& list, float w, float h, bool logo, bool withProgress) const
{
    if (logo)
    {
        list.Quad({w / 2 - 150, h * 0.3f, 300, 300}, {255, 240, 210, 255});
        list.Text("ZK Match", {0, h * 0.3f + 330, w, 64}, 56, {90, 40, 20, 255}, engine::TextAlign::Center);
    }
    else
    {
        list.Quad({60, h * 0.2f, w - 120, h * 0.45f}, {255, 236, 200, 255});
    }
    if (ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared())
        for (const PicturePiece& piece : m_Picture)
        {
            engine::ui::SpriteFrame frame;
            if (atlases->FindSprite(piece.atlas, piece.sprite, frame))
                list.Quad(piece.box, {255, 255, 255, 255}, frame.texture, frame.uv);
        }
    list.Text(m_versionText, {0, h - 60, w - 20, 32}, 22, {255, 255, 255, 200}, engine::TextAlign::Right);
    if (!withProgress || !m_progressVisible)
        return;
    const engine::Rect bar{80, h * 0.82f, w - 160, 28};
    list.Quad(bar, {120, 50, 30, 160});
    list.Quad({bar.x + 4, bar.y + 4, (bar.width - 8) * m_progress, bar.height - 8}, {255, 250, 230, 255});
    list.Text(ZKAppEnvironment::GetTextOr(LoadingText, "Loading..."), {0, bar.yMax() + 16, w, 40}, 32, {255, 255, 255, 255}, engine::TextAlign::Center);
}
