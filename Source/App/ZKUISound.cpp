#include "ZKUISound.h"

#include "ZKSoundManager.h"
#include "ZKSoundPlayer.h"

#include "engine/World.h"

#include <charconv>

bool ZKUISound::SetField(std::string_view name, std::string_view value)
{
    if (name == "m_SaveSoundID")
    {
        m_SaveSoundID = std::string(value);
        return true;
    }
    if (name == "trigger")
    {
        int32_t v = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        if (ec != std::errc() || end != value.data() + value.size() || v < 0 || v > 7)
            return false;
        m_trigger = static_cast<ZKUISoundTrigger>(v);
        return true;
    }
    return Component::SetField(name, value);
}

void ZKUISound::Resolve()
{
    if (!m_data || m_data->UID != m_SoundID)
        m_data = ZKSoundPlayer::FindData(m_SoundID);
}

void ZKUISound::Play()
{
    const int64_t frame = GetWorld().GetClock().GetFrameCount();
    if (frame == m_lastPlayFrame)
        return;
    Resolve();
    ZKSoundManager* manager = ZKSoundManager::Instance();
    if (!m_data || !manager)
        return;
    m_lastPlayFrame = frame;
    manager->PlayUIOneShot(m_data->SoundClip, m_data->Volume);
}

void ZKUISound::OnEnable()
{
    if (m_SoundID == 0)
    {
        if (uint32_t id = 0; ZKSoundPlayer::ParseSoundID(m_SaveSoundID, id))
            m_SoundID = id;
        Resolve();
    }
    if (m_trigger == ZKUISoundTrigger::OnEnable)
        Play();
}

void ZKUISound::OnDisable()
{
    if (m_trigger == ZKUISoundTrigger::OnDisable)
        Play();
}

void ZKUISound::OnClick()
{
    if (IsEnabled() && m_trigger == ZKUISoundTrigger::OnClick)
        Play();
}
