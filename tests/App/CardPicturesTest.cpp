// A card lists what a pack gives by its items' pictures (the shop's cards,
// the ad-removal offer, the result lists): two different items of one pack
// drawn alike read as one item twice.
#include "ZKItemData.h"
#include "ZKRewardData.h"
#include "ZKSampleTablesLoad.h"
#include "ZKSpriteRegistry.h"
#include "ZKTagCategoryInstance.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
struct Picture
{
    uint32_t item = 0;
    std::string atlas;
    std::string name;
};

// How the game's own art draws a picture, in every word of its drawing; a
// name the art does not draw stands for itself.
auto Looks(const Picture& p)
{
    const ZKSpriteEntry* e = ZKSpriteRegistry::Get().Find(p.atlas, p.name);
    if (!e)
        return std::tuple(std::string(p.atlas + "/" + p.name), 0, 0, ZKSpriteDrawing{}.figure, uint32_t{0},
                          ZKSpriteDrawing{}.mark, 0, 0, false, 0, std::string(), ZKSpriteDrawing{}.emblem);
    const ZKSpriteDrawing& d = e->drawing;
    return std::tuple(std::string(), e->width, e->height, d.figure, d.color, d.mark, d.mask, d.lit, d.arrow,
                      d.pips, d.code, d.emblem);
}

// The pairs of different items of one pack that look the same.
std::vector<std::string> LookAlikes(uint32_t drop, const std::vector<Picture>& pictures)
{
    std::vector<std::string> found;
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            if (pictures[i].item != pictures[j].item && Looks(pictures[i]) == Looks(pictures[j]))
                found.push_back("pack " + std::to_string(drop) + ": item " +
                                std::to_string(pictures[i].item) + " (" + pictures[i].name + ") and item " +
                                std::to_string(pictures[j].item) + " (" + pictures[j].name + ")");
    return found;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += "  " + l + "\n";
    return out;
}
} // namespace

TEST(CardPictures, NoPackShowsTwoOfItsItemsUnderOnePicture)
{
    auto tables = ZKLoadSampleTables();
    ASSERT_NE(tables, nullptr);
    const auto* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    const auto* drops = ZKTagCategoryInstance<ZKRewardDropCategory>::Get();
    ASSERT_TRUE(items && drops);
    std::vector<std::string> alike;
    int packs = 0;
    for (const auto& [uid, drop] : drops->Datas)
    {
        const auto* assign = dynamic_cast<const ZKRewardDropAssign*>(drop.get());
        if (!assign)
            continue;
        std::vector<Picture> pictures;
        for (const auto& group : assign->Datas)
            for (const auto& entry : group->Datas)
                if (const auto* row = items->Datas.Find(entry->ItemRefUID))
                    pictures.push_back({entry->ItemRefUID, (*row)->IconAtlas, (*row)->IconSprite});
        packs += pictures.size() > 1 ? 1 : 0;
        for (std::string& line : LookAlikes(uid, pictures))
            alike.push_back(std::move(line));
    }
    EXPECT_GT(packs, 2) << "the starter pack, the star chest and the compensation give several items";
    EXPECT_TRUE(alike.empty()) << "drawn alike:\n" << Lines(alike);
    tables->Clear();
}
