/*
 * Fills feed posts with texts and icons from the data tables and keeps them in a list in arrival
 * order. Set stores a post's raw values and resolves its strings at once, whereas the picture of
 * an album post waits for GetImage. Like counts are not stored but computed from the clock at each
 * call. Lookups hand out plain pointers to posts the list owns, which end with Clear.
 */
#include "ZKSNSState.h"

#include "ZKAlbumData.h"
#include "ZKChestData.h"
#include "ZKContentsCommonData.h"
#include "ZKRewardData.h"
#include "ZKSNSImageStore.h"
#include "ZKTextFormat.h"

#include <algorithm>

namespace
{
// Returns a reference, so a missing record needs a string that outlives the call; the static empty
// one serves for that.
const std::string& ExplainOf(const std::unique_ptr<ZKInstaExplainTextData>& text)
{
    static const std::string none;
    return text ? text->Explain : none;
}

constexpr const char* ContentsAtlas = "Atlas/ContentsAtlas0000";
} // namespace

// ResolveTexts comes last because it reads the type and first value stored just before it.
void ZKSNSFeedItem::Set(int64_t uid, ZKSNSPostType type, int64_t typeValue01, int64_t typeValue02,
                        int64_t createdUtcSec, int64_t likeModifyUtcSec, bool rewarded)
{
    UID = uid;
    Type = type;
    TypeValue01 = typeValue01;
    TypeValue02 = typeValue02;
    CreatedUtcSec = createdUtcSec;
    LikeModifyUtcSec = likeModifyUtcSec;
    IsGetRewarded = rewarded;
    ResolveTexts();
}

// A case that finds no table or row leaves its strings as they were, which on a new post means
// empty.
void ZKSNSFeedItem::ResolveTexts()
{
    // A first value of 4294967299, which is 2^32 + 3, gives subject 3.
    const int32_t n = Subject();
    const ZKContentsCommonCategory* common = m_tables.Common;
    // The icon names are constants, so these posts get their icon even when the common table is
    // absent.
    const auto withIcon = [this](const char* sprite)
    {
        IconAtlas = ContentsAtlas;
        IconSprite = sprite;
    };
    using TextRecord = std::unique_ptr<ZKInstaExplainTextData>;
    // The text and the second caption show the subject's number.
    const auto withCaptions =
        [this, n](const TextRecord& text, const TextRecord& img1, const TextRecord& img2)
    {
        Text = ZKTextFormat::Format(ExplainOf(text), n);
        ImageText1 = ExplainOf(img1);
        ImageText2 = ZKTextFormat::Format(ExplainOf(img2), n);
    };
    switch (Type)
    {
    case ZKSNSPostType::StarTicket:
        if (m_tables.Chests != nullptr)
        {
            Text = m_tables.Chests->GetInstaExplainText(n);
            const ZKChestData* chest = m_tables.Chests->StarTicketChestData.get();
            // The subject picks a season reward ID from the chest, and that ID picks the drop that
            // carries the icon. A gap in this chain costs only the icon, as the text is already
            // set.
            const ZKRewardDropBase* drop = chest != nullptr && m_tables.Drops != nullptr
                                               ? m_tables.Drops->GetByID(chest->GetSeasonRewardIDByAt(n))
                                               : nullptr;
            if (drop != nullptr)
            {
                IconAtlas = drop->IconAtlas;
                IconSprite = drop->IconSprite;
            }
        }
        break;
    case ZKSNSPostType::AlbumDeco:
        // No icon is set for this kind; its picture comes from the image store, looked up by the
        // same subject.
        if (const ZKAlbumData* album =
                m_tables.Albums != nullptr ? m_tables.Albums->GetAlbumDataByAt(n) : nullptr)
            Text = ExplainOf(album->InstaExplainText);
        break;
    case ZKSNSPostType::NormalStage:
        if (common != nullptr)
            withCaptions(common->LevelClear_InstaExplainText, common->LevelClear_InstaExplainText_Img1,
                         common->LevelClear_InstaExplainText_Img2);
        withIcon("level100");
        break;
    case ZKSNSPostType::MG_PuzzleContents:
        if (common != nullptr)
            Text = ExplainOf(common->Mini_Puzzle_InstaExplainText);
        withIcon("messengeralbum_001");
        break;
    case ZKSNSPostType::MG_TriPeaks:
        if (common != nullptr)
            Text = ExplainOf(common->Mini_TPS_InstaExplainText);
        withIcon("messengeralbum_003");
        break;
    case ZKSNSPostType::PvpReward:
        if (common != nullptr)
            withCaptions(common->PvpReward_InstaExplainText, common->PvpReward_InstaExplainText_Img1,
                         common->PvpReward_InstaExplainText_Img2);
        withIcon("pvpReward");
        break;
    // A count rather than a kind of post, so there is nothing to resolve.
    case ZKSNSPostType::MaxCount:
        break;
    }
}

// The post keeps ownership; the pointer ends when the picture is released, replaced or reloaded.
const engine::Texture2D* ZKSNSFeedItem::GetImage()
{
    if (!m_image)
        LoadImage();
    return m_image.get();
}

// The old picture goes first, so a failed load leaves none rather than a stale one. Other kinds of
// post, or a post without a store, end up with none as well.
void ZKSNSFeedItem::LoadImage()
{
    ReleaseImage();
    if (IsAlbumDeco() && m_images != nullptr)
        m_image = m_images->LoadDecoImage(Subject());
}

// Drops only what was resolved or loaded; the uid, type, values and times stay.
void ZKSNSFeedItem::Clear()
{
    Text.clear();
    ImageText1.clear();
    ImageText2.clear();
    IconAtlas.clear();
    IconSprite.clear();
    ReleaseImage();
}

// With an interval of 60 seconds, 150 seconds since the like time give 2 likes, the remainder
// being dropped. The interval check also keeps a zero out of the division.
int64_t ZKSNSFeedItem::GetLikeCount() const
{
    const int32_t interval = m_tables.Common != nullptr ? m_tables.Common->InstaLikeCountFillIntervalSec : 0;
    if (interval <= 0)
        return 0;
    const int64_t elapsed = m_clock.UnixNow() - LikeModifyUtcSec;
    return elapsed > 0 ? elapsed / interval : 0;
}

std::string ZKSNSFeedItem::GetPvpRewardValueText() const
{
    return Type == ZKSNSPostType::PvpReward ? std::to_string(TypeValue02) : std::string();
}

// The null test must come before the uid is read. It also keeps null out of the list, which the
// searches rely on when they dereference entries unchecked. A refused post is destroyed with the
// parameter.
bool ZKSNSState::AddItem(std::unique_ptr<ZKSNSFeedItem> item)
{
    if (!item || FindItemByID(item->UID) != nullptr)
        return false;
    m_items.push_back(std::move(item));
    return true;
}

// Posts live on the heap, so a returned pointer survives later additions that make the vector
// grow.
ZKSNSFeedItem* ZKSNSState::FindItemByID(int64_t uid) const
{
    const auto it =
        std::find_if(m_items.begin(), m_items.end(), [uid](const auto& i) { return i->UID == uid; });
    return it == m_items.end() ? nullptr : it->get();
}

// Compares all 64 bits of the first value, unlike Subject, and returns the earliest match when
// several posts share it.
ZKSNSFeedItem* ZKSNSState::FindItem(ZKSNSPostType type, int64_t typeValue01) const
{
    const auto it =
        std::find_if(m_items.begin(), m_items.end(),
                     [&](const auto& i) { return i->Type == type && i->TypeValue01 == typeValue01; });
    return it == m_items.end() ? nullptr : it->get();
}

ZKSNSFeedItem* ZKSNSState::GetItemAt(int32_t index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

// An empty feed gives false.
bool ZKSNSState::HasUnrewardedItem() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& i) { return !i->IsGetRewarded; });
}

void ZKSNSState::Clear()
{
    for (const auto& item : m_items)
        item->Clear();
    m_items.clear();
}
