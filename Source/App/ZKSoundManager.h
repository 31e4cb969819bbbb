#pragma once

#include "ZKSoundData.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ZKGamePropertyData;

namespace engine
{
class Transform;
}

// One background track that plays or fades out.
struct ZKBGMTrack
{
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    float targetVolume = 0.0f;
    float presentVolume = 0.0f;
    float startTime = 0.0f;
    float duration = 0.0f;
    engine::Handle<engine::AudioSource> source;
    bool done = false;
    // Held by a pause: a paused voice has not run out.
    bool paused = false;
};

// All sound goes through here: the listener, two music voices that
// cross-fade, and one source for the UI's overlapping one-shots.
class ZKSoundManager final : public engine::Component
{
public:
    static constexpr float mc_FadeInOutBGMTime = 3.0f;
    static constexpr float mc_MinFadeInOutBGMTime = 0.01f;
    static constexpr const char* ObjectName = "SoundManager";

    // The engine priority of a kind (smaller is more important).
    static int GetPriority(ZKSoundType type);
    // The manager of the current world, if one was made.
    static ZKSoundManager* Instance();

    void PlayBGM(std::string_view path, float volume, bool loop, bool fade);
    // The current track fades out and nothing takes its place.
    void FadeOutBGM(bool fade);
    void PauseBGM(std::string_view name);
    void ResumeBGM(std::string_view name);
    void StopBGM(std::string_view name);
    void StopBGM();
    void PauseCurrBGM();
    bool IsPlayBGM(const engine::AudioClip* clip) const;
    void StopAudio2DSource();
    bool IsPlayingBgm() const;
    float GetBGMPlaybackTime() const;
    float GetBGMTotalTime() const;

    int32_t GetBGMVolume() const { return m_BGMVolume; }
    void SetBGMVolume(int32_t percent);
    int32_t GetSfxVolume() const { return m_SfxVolume; }
    // Takes effect at the next play.
    void SetSfxVolume(int32_t percent) { m_SfxVolume = percent; }
    bool GetBGMMute() const { return m_BGMMute; }
    void SetBGMMute(bool mute);
    bool GetUIMute() const { return m_UIMute; }
    void SetUIMute(bool mute) { m_UIMute = mute; }
    float GetMasterUIVolume() const { return m_UIMute ? 0.0f : static_cast<float>(m_SfxVolume) * 0.01f; }

    void PlayUIOneShot(std::string_view path, float volume);
    static std::shared_ptr<const engine::AudioClip> GetClip(std::string_view path);
    engine::Transform* ListenerTransform() const;
    void Clear();

    // The fade curve's record; without one the fade is linear.
    void SetGameProperty(const ZKGamePropertyData* properties) { m_properties = properties; }
    float EvaluateFade(float t) const;

    const std::optional<ZKBGMTrack>& GetCurrentTrack() const { return m_current; }
    const std::optional<ZKBGMTrack>& GetFadingTrack() const { return m_fading; }
    engine::AudioSource* GetCurrentSource() const { return m_currSource.Get(); }
    engine::AudioSource* GetUISource() const { return m_uiSource.Get(); }

protected:
    void Awake() override;
    void Update() override { UpdateFades(); }
    void OnDestroy() override;

private:
    void FadeOutCurrent(float duration);
    void UpdateFades();
    void ApplyBGMVolume(const ZKBGMTrack& track) const;
    engine::AudioSource* GetOtherSource() const;
    float Now() const;

    engine::Handle<engine::Object> m_listener;
    engine::Handle<engine::AudioSource> m_bgmSources[2];
    engine::Handle<engine::AudioSource> m_currSource;
    engine::Handle<engine::AudioSource> m_prevSource;
    engine::Handle<engine::AudioSource> m_uiSource;
    bool m_BGMMute = false;
    bool m_UIMute = false;
    std::optional<ZKBGMTrack> m_current;
    std::optional<ZKBGMTrack> m_fading;
    int32_t m_BGMVolume = 100;
    int32_t m_SfxVolume = 100;
    const ZKGamePropertyData* m_properties = nullptr;
};
