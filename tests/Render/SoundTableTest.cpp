#include "ZKSoundTestEnv.h"

#include "ZKAudioClipLoader.h"
#include "ZKIngameSoundKind.h"
#include "ZKItemData.h"
#include "ZKSoundData.h"
#include "ZKTagCategoryInstance.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
class SoundTable : public ZKSoundTestEnv
{
};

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
} // namespace
