#pragma once

#include "ZKDeviceClock.h"
#include "ZKUserDataModule.h"
#include "ZKUserDataTables.h"

#include "engine/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZKSNSImageStore;

enum class ZKSNSPostType : int32_t
{
    StarTicket = 0,
    AlbumDeco = 1,
    NormalStage = 2,
    MG_PuzzleContents = 3,
    MG_TriPeaks = 4,
    PvpReward = 5,
    MaxCount = 6,
};

// One post of the in-game feed, with its texts resolved from the tables and,
// for an album decoration post, its picture loaded on first display.
class ZKSNSFeedItem final
{
public:
    ZKSNSFeedItem(const ZKUserDataTables& tables, const ZKIDeviceClock& clock, const ZKSNSImageStore* images)
        : m_tables(tables), m_clock(clock), m_images(images)
    {
    }

    int64_t UID = 0;
    ZKSNSPostType Type = ZKSNSPostType::AlbumDeco;
    int64_t TypeValue01 = 0; // only its low 32 bits are used as a number
    int64_t TypeValue02 = 0;
    int64_t CreatedUtcSec = 0;
    int64_t LikeModifyUtcSec = 0;
    bool IsGetRewarded = false;
    std::string Text;
    std::string ImageText1;
    std::string ImageText2;
    std::string IconAtlas;
    std::string IconSprite;

    void Set(int64_t uid, ZKSNSPostType type, int64_t typeValue01, int64_t typeValue02, int64_t createdUtcSec,
             int64_t likeModifyUtcSec, bool rewarded);
    bool IsAlbumDeco() const { return Type == ZKSNSPostType::AlbumDeco; }
    // The picture; tries the file again on every call while there is none.
    const engine::Texture2D* GetImage();
    void LoadImage();
    void SetImage(std::unique_ptr<engine::Texture2D> texture) { m_image = std::move(texture); }
    void ReleaseImage() { m_image.reset(); }
    void Clear();
    // One like per fill interval since the like time; 0 with no interval, and
    // never below 0 for a like time in the future.
    int64_t GetLikeCount() const;
    std::string GetPvpRewardValueText() const;
    int32_t Subject() const { return static_cast<int32_t>(static_cast<uint32_t>(TypeValue01)); }

private:
    void ResolveTexts();

    const ZKUserDataTables& m_tables;
    const ZKIDeviceClock& m_clock;
    const ZKSNSImageStore* m_images;
    std::unique_ptr<engine::Texture2D> m_image;
};

// The feed, in arrival order; no two posts share a uid.
class ZKSNSState final : public ZKUserDataModule
{
public:
    ZKSNSState(const ZKUserDataTables& tables, const ZKIDeviceClock& clock, const ZKSNSImageStore* images)
        : m_tables(tables), m_clock(clock), m_images(images)
    {
    }

    // A new, empty post bound to this feed's tables, clock and pictures.
    std::unique_ptr<ZKSNSFeedItem> NewItem() const
    {
        return std::make_unique<ZKSNSFeedItem>(m_tables, m_clock, m_images);
    }
    // False for none and for a uid already held (which stays as it was).
    bool AddItem(std::unique_ptr<ZKSNSFeedItem> item);
    ZKSNSFeedItem* FindItemByID(int64_t uid) const;
    ZKSNSFeedItem* FindItem(ZKSNSPostType type, int64_t typeValue01) const;
    ZKSNSFeedItem* GetItemAt(int32_t index) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
    bool HasUnrewardedItem() const;
    void Clear();

    void Reset() override { Clear(); }
    void Release() override { Clear(); }

private:
    const ZKUserDataTables& m_tables;
    const ZKIDeviceClock& m_clock;
    const ZKSNSImageStore* m_images;
    std::vector<std::unique_ptr<ZKSNSFeedItem>> m_items;
};
