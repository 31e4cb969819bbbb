#include "ZKSoundTestEnv.h"

#include "ZKAudioClipLoader.h"
#include "ZKIngameSoundKind.h"
#include "ZKItemData.h"
#include "ZKSoundData.h"
#include "ZKSoundGenKind.h"
#include "ZKTagCategoryInstance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace
{
class SoundTable : public ZKSoundTestEnv
{
};

// What the ear tells clips of one shape apart by: their length and their
// pitch, measured as the loudness-weighted rate of zero crossings (twice the
// frequency for a tone, the band's middle for filtered noise).
struct Heard
{
    double seconds = 0;
    double hertz = 0;
};

Heard Measure(const engine::AudioClip& clip)
{
    constexpr size_t Window = 256;
    const auto& pcm = clip.GetSamples();
    double weighted = 0, energy = 0;
    for (size_t at = 0; at + Window <= pcm.size(); at += Window)
    {
        double e = 0;
        int crossings = 0;
        for (size_t i = at; i < at + Window; ++i)
        {
            e += static_cast<double>(pcm[i]) * pcm[i];
            if (i > at && (pcm[i] < 0) != (pcm[i - 1] < 0))
                ++crossings;
        }
        weighted += e * crossings;
        energy += e;
    }
    const double rate = clip.GetFrequency();
    return {static_cast<double>(clip.GetFrameCount()) / rate, weighted / energy * rate / (2.0 * Window)};
}

// Every id the game plays (the in-game table, the songs, every row of the
// sound table) has a row, and the row's clip was generated and decodes.
TEST_F(SoundTable, EverySoundIdResolvesToAGeneratedClipThatDecodes)
{
    const ZKSoundCategory* sounds = ZKTagCategoryInstance<ZKSoundCategory>::Get();
    ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(items, nullptr);
    std::map<uint32_t, std::string> ids; // id -> who plays it
    for (int32_t k = 1; k < static_cast<int32_t>(ZKIngameSoundKind::MaxCount); ++k)
        ids.emplace(ZKIngameSoundTable::GetSoundID(static_cast<ZKIngameSoundKind>(k)),
                    std::string(ZKIngameSoundTable::GetName(static_cast<ZKIngameSoundKind>(k))));
    for (const ZKItemData* item : items->GetMusicItemList())
        ids.emplace(static_cast<const ZKItemData_Music*>(item)->SoundUID,
                    "song " + std::to_string(item->UID));
    for (const auto& [uid, row] : sounds->Datas)
        ids.emplace(uid, "row " + std::to_string(uid));
    ASSERT_GE(ids.size(), 109u + 5u);

    ZKAudioClipLoader loader(ZK_BUILD_ASSETS_DIR);
    std::set<std::vector<int16_t>> distinct;
    for (const auto& [id, who] : ids)
    {
        const ZKSoundData* row = sounds->GetDataByUID(id);
        ASSERT_NE(row, nullptr) << "no row for " << id << " (" << who << ")";
        const auto clip = std::static_pointer_cast<engine::AudioClip>(
            loader.Load(row->SoundClip, typeid(engine::AudioClip)));
        ASSERT_NE(clip, nullptr) << row->SoundClip << " was not generated";
        EXPECT_GT(clip->GetLength(), 0.02f) << row->SoundClip;
        if (row->SoundType == ZKSoundType::BGM)
        {
            EXPECT_GT(clip->GetLength(), 10.0f) << "a music loop: " << row->SoundClip;
        }
        int peak = 0;
        for (int16_t s : clip->GetSamples())
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 8000) << row->SoundClip << " is not silent";
        distinct.insert(clip->GetSamples());
    }
    EXPECT_EQ(distinct.size(), sounds->Datas.Size()) << "every clip sounds different";
}

// Effects of one kind share a shape; each must still be told from every
// other of its kind by a clear step: a length at least 15 % apart or a pitch
// at least a semitone apart.
TEST_F(SoundTable, EveryTwoEffectsOfOneKindSoundClearlyApart)
{
    const ZKSoundCategory* sounds = ZKTagCategoryInstance<ZKSoundCategory>::Get();
    ASSERT_NE(sounds, nullptr);
    ZKAudioClipLoader loader(ZK_BUILD_ASSETS_DIR);
    struct Clip
    {
        std::string name;
        Heard heard;
    };
    std::map<ZKSoundGenKind, std::vector<Clip>> kinds;
    for (const auto& [uid, row] : sounds->Datas)
    {
        if (row->SoundType != ZKSoundType::Effect)
            continue;
        const auto clip = std::static_pointer_cast<engine::AudioClip>(
            loader.Load(row->SoundClip, typeid(engine::AudioClip)));
        ASSERT_NE(clip, nullptr) << row->SoundClip;
        kinds[ZKSoundGen::EffectKindOf(row->Name)].push_back({row->SoundClip, Measure(*clip)});
    }
    ASSERT_EQ(kinds.size(), static_cast<size_t>(ZKSoundGenKind::Count)) << "the sample table has every kind";
    const double semitone = std::pow(2.0, 1.0 / 12.0);
    for (const auto& [kind, clips] : kinds)
        for (size_t a = 0; a < clips.size(); ++a)
            for (size_t b = a + 1; b < clips.size(); ++b)
            {
                const Heard& x = clips[a].heard;
                const Heard& y = clips[b].heard;
                const double length = std::max(x.seconds, y.seconds) / std::min(x.seconds, y.seconds);
                const double pitch = std::max(x.hertz, y.hertz) / std::min(x.hertz, y.hertz);
                EXPECT_TRUE(length >= 1.15 || pitch >= semitone)
                    << clips[a].name << " (" << x.seconds << " s, " << x.hertz << " Hz) and " << clips[b].name
                    << " (" << y.seconds << " s, " << y.hertz << " Hz) sound alike";
            }
}
} // namespace
