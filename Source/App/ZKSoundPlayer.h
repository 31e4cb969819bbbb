#pragma once

#include "ZKAudioPlayer.h"
#include "ZKSoundData.h"

#include <cstdint>
#include <string>

// Plays a row of the sound table by its id, at most once per frame per id.
class ZKSoundPlayer : public ZKAudioPlayer
{
public:
    uint32_t GetSoundID() const { return m_SoundID; }
    void SetSoundID(uint32_t id);
    const ZKSoundData* GetSoundData() const { return m_data; }

    void Play(bool loop = false);
    void Pause() { OnPause(); }
    void Resume() { OnResume(); }
    void Stop();
    void LoadData();
    bool SetField(std::string_view name, std::string_view value) override;

    // The decimal text of an id as the scene editor keeps it; false when it is none.
    static bool ParseSoundID(std::string_view text, uint32_t& out);
    // The row of an id; none while the sound table is not loaded.
    static const ZKSoundData* FindData(uint32_t id);
    // Without a sound manager the registry loads the clip directly.
    static std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view path);
    // MasterUIVolume of the manager; 1 without one.
    static float GetMasterVolume();

protected:
    void OnCreate() override;
    void Update() override { OnUpdate(); }

    virtual void Initialize() {}
    virtual void OnPause() {}
    virtual void OnStop() {}
    virtual void PlayData(const ZKSoundData& row, float volumeFactor, bool loop);
    virtual void OnUpdate() {}
    virtual void OnResume() {}

    void RememberData(const ZKSoundData& row) { m_data = &row; }
    static void PlayOnSource(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                             const ZKSoundData& row);
    void PlayOneShotAt(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip,
                       bool immediate, float volume, float minDistance, float maxDistance,
                       ZKSoundType type) const;

private:
    uint32_t m_SoundID = 0;
    std::string m_SaveSoundID;
    const ZKSoundData* m_data = nullptr;
    uint32_t m_lastPlayedID = 0;
    int64_t m_lastPlayFrame = -1;
};
