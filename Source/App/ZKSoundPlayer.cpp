/*
 * Turns a sound id into a table row and hands the row to PlayData, which subclasses override to
 * choose the source. The id comes from saved text parsed in OnCreate or from SetSoundID. Row
 * pointers are kept, not copies, so the table must outlive them. The two helpers at the end scale
 * the row's volume by the manager's master volume.
 */
#include "ZKSoundPlayer.h"

#include "ZKResourceCache.h"
#include "ZKSoundManager.h"
#include "ZKTagCategoryInstance.h"

#include "engine/World.h"

#include <charconv>

bool ZKSoundPlayer::ParseSoundID(std::string_view text, uint32_t& out)
{
    // The whole text must be digits that fit 32 bits: "12" passes, while an empty text, "-1",
    // "12a" and "4294967296" fail. For "12a" out is still set to 12.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

void ZKSoundPlayer::SetSoundID(uint32_t id)
{
    m_SoundID = id;
    // The text is kept in step, since OnCreate parses it and would otherwise bring back an older
    // id.
    m_SaveSoundID = std::to_string(id);
}

bool ZKSoundPlayer::SetField(std::string_view name, std::string_view value)
{
    if (name != "m_SaveSoundID")
        return ZKAudioPlayer::SetField(name, value);
    m_SaveSoundID = std::string(value);
    return true;
}

void ZKSoundPlayer::OnCreate()
{
    // Parsed into a local so that text which fails leaves m_SoundID as it was.
    uint32_t id = 0;
    if (!m_SaveSoundID.empty() && ParseSoundID(m_SaveSoundID, id))
        m_SoundID = id;
    Initialize();
}

const ZKSoundData* ZKSoundPlayer::FindData(uint32_t id)
{
    const ZKSoundCategory* table = ZKTagCategoryInstance<ZKSoundCategory>::Get();
    return table ? table->GetDataByUID(id) : nullptr;
}

std::shared_ptr<const engine::AudioClip> ZKSoundPlayer::LoadClip(std::string_view path)
{
    if (!ZKSoundManager::Instance())
        if (auto clip = ZKResourceLoaderRegistry::Load<engine::AudioClip>(path))
            return clip;
    return ZKSoundManager::GetClip(path);
}

float ZKSoundPlayer::GetMasterVolume()
{
    const ZKSoundManager* manager = ZKSoundManager::Instance();
    return manager ? manager->GetMasterUIVolume() : 1.0f;
}

void ZKSoundPlayer::Play(bool loop)
{
    const int64_t frame = GetWorld().GetClock().GetFrameCount();
    // A repeated call for the same id in one frame is dropped; a failed lookup is not recorded, so
    // it can be retried at once.
    if (m_SoundID == m_lastPlayedID && frame == m_lastPlayFrame)
        return;
    const ZKSoundData* row = FindData(m_SoundID);
    if (!row)
        return;
    m_lastPlayedID = m_SoundID;
    m_lastPlayFrame = frame;
    PlayData(*row, 1.0f, loop);
}

void ZKSoundPlayer::Stop()
{
    StopClip();
    OnStop();
}

void ZKSoundPlayer::LoadData()
{
    if (m_SoundID != 0)
        m_data = FindData(m_SoundID);
}

void ZKSoundPlayer::PlayData(const ZKSoundData& row, float, bool)
{
    m_data = &row;
    // Sound players hold no source of the plain player, so this plays nothing.
    PlayClip(row.SoundClip, row.IsLoop ? ZKAudioWrapMode::Loop : ZKAudioWrapMode::Clamp, row.Volume, false,
             1.0f, 1.0f);
}

void ZKSoundPlayer::PlayOnSource(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                                 const ZKSoundData& row)
{
    if (!source || !clip)
        return;
    source->SetPriority(ZKSoundManager::GetPriority(row.SoundType));
    source->SetVolume(row.Volume * GetMasterVolume());
    source->SetClip(std::move(clip));
    source->Play();
}

void ZKSoundPlayer::PlayOneShotAt(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                                  bool immediate, float volume, float minDistance, float maxDistance,
                                  ZKSoundType type) const
{
    if (!source || !clip)
        return;
    // An immediate shot skips the range test; otherwise one out of the listener's range is
    // dropped, not delayed.
    if (!immediate && !ListenerInRange(maxDistance))
        return;
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->SetPriority(ZKSoundManager::GetPriority(type));
    source->PlayOneShot(std::move(clip), GetMasterVolume() * volume);
}
