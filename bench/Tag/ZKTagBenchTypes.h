/*
 * Declares small table types through field-list macros and builds filled tables of them in memory.
 * Each list is handed to a ZK_TAG macro inside its class, and both category types are registered
 * during static initialization. ZKBenchItems and ZKBenchStages then create a category, fill its
 * rows from the loop index and move each row into Datas under its own UID. No random values are
 * used, so the same count gives the same table, and the caller owns the result.
 */
#pragma once

// Synthetic tables of the benchmarks: items shaped like the game's (ids, a
// translated name, sprites, a few numbers and a list) and stages with nested
// layers, so the figures stand for real tables.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "ZKTagMetaRegistry.h"

#include <cstdint>
#include <string>

// Each F entry gives a kind, a C++ type, a member and a tag name; some add a further argument. The
// two None entries have an empty tag name and are named as the last argument of the Translation
// entry that follows them. The builder below sets the ids and leaves those two strings empty.
#define ZK_BENCH_ITEM_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(None, std::string, Name, "")                                                                           \
    F(Translation, uint32_t, NameUID, "NameUID", Name)                                                       \
    F(None, std::string, Description, "")                                                                    \
    F(Translation, uint32_t, DescriptionUID, "DescriptionUID", Description)                                  \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(Int, int32_t, StackCount, "StackCount")                                                                \
    F(Float, float, Rate, "Rate")                                                                            \
    F(Bool, bool, IsEvent, "IsEvent")                                                                        \
    F(List, uint32_t, LinkUIDList, "LinkUIDList")
// The members come from the list above, so a new field is added there and not in the class body.
class ZKBenchItemData : public ZKTagData
{
    ZK_TAG_CLASS(ZKBenchItemData, ZKTagData, "BenchItemData", ZK_BENCH_ITEM_FIELDS)
};

#define ZK_BENCH_ITEM_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKBenchItemData)
class ZKBenchItemCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKBenchItemCategory, ZKTagCategory, "BenchItemCategory", ZK_BENCH_ITEM_CATEGORY_FIELDS)
};

// The builder does not set Width or Height but fills 81 cells, which is 9 x 9. Changing either 9
// calls for a change to that number too.
#define ZK_BENCH_LAYER_FIELDS(F)                                                                             \
    F(Int, int32_t, Width, "Width", 9)                                                                       \
    F(Int, int32_t, Height, "Height", 9)                                                                     \
    F(List, int32_t, Cells, "Cells")
class ZKBenchLayerData : public ZKTagData
{
    ZK_TAG_CLASS(ZKBenchLayerData, ZKTagData, "BenchLayerData", ZK_BENCH_LAYER_FIELDS)
};

// The Layers entry uses ZKBenchLayerData as its element type, so that class has to be declared
// before this list is expanded.
#define ZK_BENCH_STAGE_FIELDS(F)                                                                             \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Int, int32_t, Level, "Level")                                                                          \
    F(Int, int32_t, TurnCount, "TurnCount", 20)                                                              \
    F(String, std::string, NameForTool, "NameForTool")                                                       \
    F(List, ZKBenchLayerData, Layers, "LayerList")
class ZKBenchStageData : public ZKTagData
{
    ZK_TAG_CLASS(ZKBenchStageData, ZKTagData, "BenchStageData", ZK_BENCH_STAGE_FIELDS)
};

#define ZK_BENCH_STAGE_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKBenchStageData)
class ZKBenchStageCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKBenchStageCategory, ZKTagCategory, "BenchStageCategory", ZK_BENCH_STAGE_CATEGORY_FIELDS)
};

// The variable exists for the side effect of its initializer. Being inline, it is one object for
// the whole program, so the registration runs once however many sources include this header.
inline const bool ZKBenchTypesRegistered = []
{
    ZKTagMetaRegistry::GetInstance().Register<ZKBenchItemCategory>();
    ZKTagMetaRegistry::GetInstance().Register<ZKBenchStageCategory>();
    return true;
}();

// Rows are numbered from 1 to count, and a count of zero or less gives an empty table.
inline std::unique_ptr<ZKBenchItemCategory> ZKBenchItems(int count)
{
    auto table = std::make_unique<ZKBenchItemCategory>();
    table->Name = "BenchItemCategory";
    for (int i = 1; i <= count; ++i)
    {
        auto item = std::make_unique<ZKBenchItemData>();
        // The index sits above a low byte of 4, so row 3 gets 3 * 256 + 4 = 772. UIDs stay
        // distinct while the index fits in the upper 24 bits.
        item->UID = (static_cast<uint32_t>(i) << 8) | 4u;
        // Names take the even numbers and descriptions the odd ones, so their ids do not collide:
        // row 3 gets 6 * 256 + 1 = 1537 and 7 * 256 + 1 = 1793.
        item->NameUID = (static_cast<uint32_t>(2 * i) << 8) | 1u;
        item->DescriptionUID = (static_cast<uint32_t>(2 * i + 1) << 8) | 1u;
        item->IconAtlas = "Atlas_Item";
        item->IconSprite = "icon_item_" + std::to_string(i);
        item->StackCount = i % 999;
        // Runs through 0 to 1.5 in steps of 0.25, values a float holds exactly.
        item->Rate = 0.25f * static_cast<float>(i % 7);
        item->IsEvent = i % 5 == 0;
        item->LinkUIDList = {static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1)};
        // The key is copied out first because the order in which arguments are evaluated is not
        // fixed. Reading item->UID in the same call as the move could meet an already emptied
        // pointer.
        const uint32_t uid = item->UID;
        table->Datas.Insert(uid, std::move(item));
    }
    return table;
}

inline std::unique_ptr<ZKBenchStageCategory> ZKBenchStages(int count)
{
    auto table = std::make_unique<ZKBenchStageCategory>();
    table->Name = "BenchStageCategory";
    for (int i = 1; i <= count; ++i)
    {
        auto stage = std::make_unique<ZKBenchStageData>();
        stage->UID = (static_cast<uint32_t>(i) << 8) | 2u;
        stage->Level = i;
        stage->NameForTool = "Stage " + std::to_string(i);
        for (int l = 0; l < 2; ++l)
        {
            auto layer = std::make_unique<ZKBenchLayerData>();
            // One layer holds a single repeated value from 0 to 10, and the second layer is one
            // step ahead: stage 10 gets 10 in the first and 0 in the second.
            layer->Cells.assign(81, (i + l) % 11);
            stage->Layers.push_back(std::move(layer));
        }
        // Copied before the move for the same reason as in ZKBenchItems.
        const uint32_t uid = stage->UID;
        table->Datas.Insert(uid, std::move(stage));
    }
    return table;
}
