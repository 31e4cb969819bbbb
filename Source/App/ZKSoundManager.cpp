/*
 * Runs music as two optional track records, m_current and m_fading, over two sources that swap
 * roles, and UI sounds on a third source. PlayBGM hands the old track to m_fading and starts the
 * new one silent; UpdateFades then moves both volumes each frame until the old source stops and
 * the new one reaches its target. Each record keeps its own source handle, so a swap does not
 * disturb it. Awake must have run before anything plays.
 */
#include "ZKSoundManager.h"

#include "ZKGamePropertyData.h"
#include "ZKResourceCache.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace
{
engine::Handle<ZKSoundManager> s_instance;
} // namespace

// By these numbers music at 50 keeps its voice longest, other kinds at 128 come next and UI at 150
// gives way first.
int ZKSoundManager::GetPriority(ZKSoundType type)
{
    switch (type)
    {
    case ZKSoundType::BGM:
        return 50;
    case ZKSoundType::UI:
        return 150;
    default:
        return 128;
    }
}

ZKSoundManager* ZKSoundManager::Instance()
{
    return s_instance.Get();
}

float ZKSoundManager::Now() const
{
    return GetWorld().GetClock().GetTime();
}

void ZKSoundManager::Awake()
{
    s_instance = this;
    engine::Object* listener = GetWorld().CreateObject("Listener");
    listener->SetKeepAlive();
    listener->AddComponent<engine::AudioListener>();
    m_listener = listener;
    // Fetched before the music sources are added: GetOrAddComponent could otherwise return one of
    // those, and UI and music would share a source.
    m_uiSource = GetObject().GetOrAddComponent<engine::AudioSource>();
    for (auto& source : m_bgmSources)
    {
        source = GetObject().AddComponent<engine::AudioSource>();
        source->SetLoop(true);
    }
    m_currSource = m_bgmSources[0];
}

void ZKSoundManager::OnDestroy()
{
    // A newer manager may have taken the slot in Awake, so only the one it names may empty it.
    if (s_instance.Get() == this)
        s_instance.Reset();
}

void ZKSoundManager::Clear()
{
    if (engine::Object* listener = m_listener.Get())
        GetWorld().DestroyImmediate(listener);
    m_listener.Reset();
    m_currSource.Reset();
    m_prevSource.Reset();
    for (auto& source : m_bgmSources)
        source.Reset();
}

engine::AudioSource* ZKSoundManager::GetOtherSource() const
{
    for (const auto& source : m_bgmSources)
        if (source && source != m_currSource)
            return source.Get();
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> ZKSoundManager::GetClip(std::string_view path)
{
    return ZKResourceCache::GetCached<engine::AudioClip>(path);
}

float ZKSoundManager::EvaluateFade(float t) const
{
    return m_properties ? m_properties->m_BgMSoundFadeFactor.Evaluate(t) : t;
}

void ZKSoundManager::FadeOutBGM(bool fade)
{
    FadeOutCurrent(fade ? mc_FadeInOutBGMTime : mc_MinFadeInOutBGMTime);
}

// The current track gives way: it fades out on its source, and the other
// source becomes current for whatever comes next.
void ZKSoundManager::FadeOutCurrent(float d)
{
    // With no current track the sources are not swapped: m_currSource is already free, even while
    // m_fading still runs on the other one.
    if (!m_current)
        return;
    float start = m_current->targetVolume;
    // Only one fade-out can run, so the older one is cut off here and its source is reused for the
    // next track. The current track may still be rising then, so it fades from the level reached:
    // interrupted at 0.3 on the way to 0.8, it starts down from 0.3 with no jump.
    if (m_fading)
    {
        if (engine::AudioSource* prev = m_prevSource.Get())
            prev->Stop();
        start = m_current->presentVolume;
    }
    engine::AudioSource* old = m_currSource.Get();
    m_currSource = GetOtherSource();
    m_prevSource = old;
    ZKBGMTrack out;
    out.name = m_current->name;
    out.clip = m_current->clip;
    out.targetVolume = start;
    out.presentVolume = start;
    out.startTime = Now();
    out.duration = d;
    out.source = old;
    m_fading = std::move(out);
    m_current.reset();
}

void ZKSoundManager::PlayBGM(std::string_view path, float volume, bool loop, bool fade)
{
    // Neither duration is zero, so the division by it in UpdateFades is always defined.
    const float d = fade ? mc_FadeInOutBGMTime : mc_MinFadeInOutBGMTime;
    FadeOutCurrent(d);
    ZKBGMTrack track;
    track.name = std::string(path);
    track.clip = GetClip(path);
    track.targetVolume = volume;
    track.startTime = Now();
    track.duration = d;
    track.source = m_currSource;
    m_current = std::move(track);
    if (engine::AudioSource* source = m_currSource.Get())
    {
        source->SetClip(m_current->clip);
        source->SetVolume(0.0f); // silent until the fade raises it
        source->SetPriority(GetPriority(ZKSoundType::BGM));
        source->SetLoop(loop);
        source->Play();
    }
}

void ZKSoundManager::UpdateFades()
{
    // With a linear curve, start 10, duration 3 and target 0.8, both tracks are at 0.4 at time
    // 11.5, the old one falling and the new one rising. Past 13 the old source stops and the new
    // track is set to exactly 0.8.
    const float now = Now();
    if (m_fading)
    {
        ZKBGMTrack& t = *m_fading;
        if (now > t.startTime + t.duration)
        {
            if (engine::AudioSource* s = t.source.Get())
            {
                s->SetVolume(0.0f);
                s->Stop();
            }
            m_fading.reset();
        }
        else
        {
            t.presentVolume = (1.0f - EvaluateFade((now - t.startTime) / t.duration)) * t.targetVolume;
            ApplyBGMVolume(t);
        }
    }
    if (m_current && !m_current->done)
    {
        ZKBGMTrack& t = *m_current;
        if (now <= t.startTime + t.duration)
            t.presentVolume = EvaluateFade((now - t.startTime) / t.duration) * t.targetVolume;
        else
        {
            t.presentVolume = t.targetVolume;
            // Once done, the track is no longer touched each frame; SetBGMVolume applies later
            // changes itself.
            t.done = true;
        }
        ApplyBGMVolume(t);
    }
}

void ZKSoundManager::ApplyBGMVolume(const ZKBGMTrack& track) const
{
    // The volume percentage scales the fade level: 50 percent of a present volume of 0.4 sets 0.2.
    if (engine::AudioSource* s = track.source.Get())
        s->SetVolume(static_cast<float>(m_BGMVolume) * 0.01f * track.presentVolume);
}

void ZKSoundManager::PauseBGM(std::string_view name)
{
    // One name can match both records, when a track replaces itself, so both are handled.
    for (auto* t : {&m_current, &m_fading})
        if (*t && (*t)->name == name)
        {
            (*t)->paused = true;
            if (engine::AudioSource* s = (*t)->source.Get())
                s->Pause();
        }
}

void ZKSoundManager::ResumeBGM(std::string_view name)
{
    for (auto* t : {&m_current, &m_fading})
        if (*t && (*t)->name == name)
        {
            (*t)->paused = false;
            if (engine::AudioSource* s = (*t)->source.Get())
                s->UnPause();
        }
}

void ZKSoundManager::StopBGM(std::string_view name)
{
    for (auto* t : {&m_current, &m_fading})
        if (*t && (*t)->name == name)
        {
            if (engine::AudioSource* s = (*t)->source.Get())
                s->Stop();
            // Emptying the record is what tells a stop from a track that ran out by itself.
            t->reset();
        }
}

void ZKSoundManager::StopBGM()
{
    if (!m_current)
        return;
    if (engine::AudioSource* s = m_current->source.Get())
        s->Stop();
    if (m_fading)
    {
        if (engine::AudioSource* s = m_fading->source.Get())
            s->Stop();
        m_fading.reset();
    }
    m_current.reset();
}

void ZKSoundManager::PauseCurrBGM()
{
    if (!m_current)
        return;
    m_current->paused = true;
    if (engine::AudioSource* s = m_current->source.Get())
        s->Pause();
}

bool ZKSoundManager::IsPlayBGM(const engine::AudioClip* clip) const
{
    return m_current && clip && m_current->clip && m_current->clip->GetName() == clip->GetName();
}

void ZKSoundManager::StopAudio2DSource()
{
    if (engine::AudioSource* s = m_uiSource.Get())
        s->Stop();
}

bool ZKSoundManager::IsPlayingBgm() const
{
    const engine::AudioSource* s = m_currSource.Get();
    return s && s->IsPlaying();
}

float ZKSoundManager::GetBGMPlaybackTime() const
{
    const engine::AudioSource* s = m_currSource.Get();
    return s ? s->GetTime() : 0.0f;
}

float ZKSoundManager::GetBGMTotalTime() const
{
    const engine::AudioSource* s = m_currSource.Get();
    return s && s->GetClip() ? s->GetClip()->GetLength() : 1.0f;
}

void ZKSoundManager::SetBGMVolume(int32_t percent)
{
    if (percent == m_BGMVolume)
        return;
    m_BGMVolume = percent;
    for (const auto* t : {&m_current, &m_fading})
        if (*t)
            ApplyBGMVolume(**t);
}

void ZKSoundManager::SetBGMMute(bool mute)
{
    m_BGMMute = mute;
    for (const auto& source : m_bgmSources)
        if (source)
            source->SetMute(mute);
}

void ZKSoundManager::PlayUIOneShot(std::string_view path, float volume)
{
    const auto clip = GetClip(path);
    engine::AudioSource* s = m_uiSource.Get();
    if (!clip || !s)
        return;
    s->SetPriority(GetPriority(ZKSoundType::UI));
    // The volume is worked out when the shot starts: an effects volume of 50 and a row volume of
    // 0.8 give 0.4, and a mute gives 0.
    s->PlayOneShot(clip, GetMasterUIVolume() * volume);
}

engine::Transform* ZKSoundManager::ListenerTransform() const
{
    engine::Object* listener = m_listener.Get();
    return listener ? &listener->GetTransform() : nullptr;
}
