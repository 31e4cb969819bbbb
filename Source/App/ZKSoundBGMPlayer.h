#pragma once

#include "ZKSoundPlayer.h"

// Drives the manager's music by the row of its sound id. A preview counts
// as stopped once 30 seconds of it have played.
class ZKSoundBGMPlayer final : public ZKSoundPlayer
{
public:
    static constexpr float PreviewSeconds = 30.0f;

    void PlayBGM(bool fade);
    bool IsPlaying() const;
    // The track ran out by itself (a preview at 30 s): not stopped, faded
    // out, paused or replaced by other music.
    bool HasEnded() const;
    float PlaybackTime() const;
    float TotalTime() const;
    void SetIsPreview(bool preview) { m_IsPreview = preview; }
    bool IsPreview() const { return m_IsPreview; }
    const ZKSoundData* GetCurrSoundData() const { return m_CurrSoundData; }

protected:
    void PlayData(const ZKSoundData&, float, bool) override {}
    void OnPause() override;
    void OnResume() override;
    void OnStop() override;

private:
    const ZKSoundData* m_CurrSoundData = nullptr;
    bool m_IsPreview = false;
};
