/*
 * Declares the TriPeaks records, the two tables that hold them and the lookups on both. A record's
 * fields are listed once in an F(...) macro that is handed to ZK_TAG_CLASS or ZK_TAG_CATEGORY, so
 * a field is added by adding a row to its list. A stage owns a board and the board owns its cards,
 * whereas the map's fields name stages by uid only, and such a uid has to be taken to
 * GetStageByUID. Stages sit in a map that can grow while the program runs; fields sit in a list
 * and are asked for by level.
 */
#pragma once

// The TriPeaks tables: the game-wide card and combo values with the stage
// layouts (each read from a file of its own on first request), and the
// levels of the TriPeaks map.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Member names are the tables' own: the text form writes them.
#define ZK_TRIPEAKS_CARD_NUMS(X)                                                                             \
    X(None, -1)                                                                                              \
    X(Random, 0)                                                                                             \
    X(_A, 1)                                                                                                 \
    X(_2, 2)                                                                                                 \
    X(_3, 3)                                                                                                 \
    X(_4, 4)                                                                                                 \
    X(_5, 5)                                                                                                 \
    X(_6, 6)                                                                                                 \
    X(_7, 7)                                                                                                 \
    X(_8, 8)                                                                                                 \
    X(_9, 9)                                                                                                 \
    X(_10, 10)                                                                                               \
    X(_J, 11)                                                                                                \
    X(_Q, 12)                                                                                                \
    X(_K, 13)                                                                                                \
    X(Begin, 0)                                                                                              \
    X(First, 1)                                                                                              \
    X(Last, 13)
// Three names repeat other values: Begin equals Random (0), First equals _A (1) and Last equals _K
// (13). A switch can therefore not have a case for both names of a pair. First to Last spans 13
// ranks; a loop from Begin takes in Random as well. Zero means Random, so a card without a number
// needs None (-1), not 0.
ZK_TAG_ENUM(ZKTriPeaksCardNum, ZK_TRIPEAKS_CARD_NUMS)

#define ZK_TRIPEAKS_CARD_TYPES(X)                                                                            \
    X(None, 0)                                                                                               \
    X(Gold, 1)                                                                                               \
    X(Jewel, 2)                                                                                              \
    X(Ice, 3)                                                                                                \
    X(Twins1, 4)                                                                                             \
    X(Twins2, 5)                                                                                             \
    X(Cat, 6)                                                                                                \
    X(Up, 7)                                                                                                 \
    X(Down, 8)                                                                                               \
    X(SlotCard1, 9)                                                                                          \
    X(SlotCard2, 10)                                                                                         \
    X(SlotCard3, 11)                                                                                         \
    X(Wild, 12)                                                                                              \
    X(MagicHat, 13)                                                                                          \
    X(JokerRed, 14)                                                                                          \
    X(JokerBlack, 15)                                                                                        \
    X(First, 1)                                                                                              \
    X(Last, 15)
ZK_TAG_ENUM(ZKTriPeaksCardType, ZK_TRIPEAKS_CARD_TYPES)

#define ZK_TRIPEAKS_CARD_DATA_FIELDS(F)                                                                      \
    F(Float, float, PosOffsetRatioX, "PosOffsetRatioX")                                                      \
    F(Float, float, PosOffsetRatioY, "PosOffsetRatioY")                                                      \
    F(Float, float, RotateAngle, "RotateAngle")                                                              \
    F(Int, int32_t, Depth, "Depth", -1)                                                                      \
    F(Enum, ZKTriPeaksCardNum, CardNum, "CardNum")                                                           \
    F(Enum, ZKTriPeaksCardType, CardTypeEx, "CardTypeEx")
class ZKTriPeaksCardData final : public ZKTagData
{
    // Depth defaults to -1, so a new card differs from one placed at depth 0. PosOffsetRatioX is a
    // share of a card, not a distance: ResizeBoard sets 0.5 for half a card. Number and type are
    // separate fields, so a card can have a rank and be of type Ice too.
    ZK_TAG_CLASS(ZKTriPeaksCardData, ZKTagData, "TriPeaksCardData", ZK_TRIPEAKS_CARD_DATA_FIELDS)
};

// Cell (x, y) of the board sits at x + y * SizeX.
#define ZK_TRIPEAKS_BOARD_DATA_FIELDS(F)                                                                     \
    F(Int, int32_t, SizeX, "SizeX")                                                                          \
    F(Int, int32_t, SizeY, "SizeY")                                                                          \
    F(List, ZKTriPeaksCardData, BoardCardList, "BoardCardList")                                              \
    F(List, ZKTriPeaksCardData, SlotCardList, "SlotCardList")
// BoardCardList should hold SizeX * SizeY cards, row after row. ResizeBoard brings this about,
// putting new cards where the old list was short or had a null entry; code that sets the sizes or
// the list directly must keep them in step itself. SlotCardList has no cells and does not depend
// on the board size.
class ZKTriPeaksBoardData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTriPeaksBoardData, ZKTagData, "TriPeaksBoardData", ZK_TRIPEAKS_BOARD_DATA_FIELDS)

public:
    // The limit for one side, so ResizeBoard makes at most 100 * 100 = 10,000 cells.
    static constexpr int32_t MaxSize = 100;
    static constexpr int32_t MaxSlotCardCount = 100;

    // The cells of the rows above and below that overlap a card; -1 for none.
    struct LinkInfo
    {
        // Row above, left then right; both stay -1 for a card in row 0.
        int32_t l1 = -1;
        int32_t l2 = -1;
        // Row below, left then right; both stay -1 for a card in the last row.
        int32_t l3 = -1;
        int32_t l4 = -1;
        void Init() { l1 = l2 = l3 = l4 = -1; }
    };

    int32_t GetCardCount() const { return SizeX * SizeY; }
    // Null off the board (and where the list is shorter than the board).
    ZKTriPeaksCardData* GetCard(int32_t x, int32_t y) const;
    // Takes the flat index, as LinkInfo holds it, and goes by the list alone, not by SizeX and
    // SizeY. The card can be changed through the pointer although the method is const. A
    // ResizeBoard that cuts the card off frees it and ends the pointer; one that keeps the card
    // leaves the pointer valid.
    ZKTriPeaksCardData* GetCard(int32_t index) const;
    int32_t GetSlotCardCount() const { return static_cast<int32_t>(SlotCardList.size()); }
    // Counts from 0 along SlotCardList. The pointer ends when DecSlotCard removes that card.
    ZKTriPeaksCardData* GetSlotCard(int32_t index) const;
    // Adds a default card at the end; false, with nothing added, when the list is full.
    bool IncSlotCard();
    // Frees the last card; false when there is none.
    bool DecSlotCard();
    // Keeps the cards inside the old size; new cards on odd rows sit half a
    // card to the right. A size above 100 or below 0 changes nothing.
    void ResizeBoard(int32_t targetSizeX, int32_t targetSizeY);
    // The index must be a cell of the board, as row and column are worked out from it. A negative
    // index or a board without columns gives four times -1. The neighbours are columns x - 1 and x
    // for an even row, x and x + 1 for an odd one.
    LinkInfo GetLinkCard(int32_t index) const;

private:
    // Gives -1 for a cell off the board, so test the result before using it as an index.
    int32_t CellIndex(int32_t x, int32_t y) const;
};

// A last argument, where there is one, is the field's default. An untouched stage thus has a
// region of 1.0 * 70 = 70 each way.
#define ZK_TRIPEAKS_STAGE_DATA_FIELDS(F)                                                                     \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, Author, "Author", "\xEC\x97\x86\xEB\x8B\xA4")                                     \
    F(String, std::string, NameTool, "NameTool")                                                             \
    F(Int, int32_t, RandomSeed, "RandomSeed")                                                                \
    F(Float, float, WinRate, "WinRate")                                                                      \
    F(Int, int32_t, RegionSizeX, "RegionSizeX", 70)                                                          \
    F(Int, int32_t, RegionSizeY, "RegionSizeY", 70)                                                          \
    F(Float, float, SizeRatio, "SizeRatio", 1.0f)                                                            \
    F(Int, int32_t, CatMoveCount, "CatMoveCount")                                                            \
    F(Int, int32_t, CatDisappearCount, "CatDisappearCount")                                                  \
    F(Class, ZKTriPeaksBoardData, BoardData, "BoardData")
// Lookups find a stage by its key in Datas, the uid given to AddStage or GetStageByUID, and do not
// read the UID field.
class ZKTriPeaksStageData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTriPeaksStageData, ZKTagData, "TriPeaksStageData", ZK_TRIPEAKS_STAGE_DATA_FIELDS)

public:
    // SizeRatio x region size, halves to even.
    int32_t RegionRatioSizeX() const;
    // A SizeRatio of 0.75 on 70 gives 52.5 and so 52; 1.25 gives 87.5 and so 88.
    int32_t RegionRatioSizeY() const;
};

// In the Map row the second argument is the key type and the last the row type, not a default as
// in the Int rows.
#define ZK_TRIPEAKS_STAGE_CATEGORY_FIELDS(F)                                                                 \
    F(Map, uint32_t, Datas, "Datas", ZKTriPeaksStageData)                                                    \
    F(Int, int32_t, CardSizeX, "CardSizeX", 88)                                                              \
    F(Int, int32_t, CardSizeY, "CardSizeY", 120)                                                             \
    F(Int, int32_t, MaxComboCount, "MaxComboCount", 4)                                                       \
    F(Int, int32_t, InitComboGold, "InitComboGold", 10)                                                      \
    F(Int, int32_t, AddComboGold, "AddComboGold", 5)                                                         \
    F(Int, int32_t, GoldGimmickAddGold, "GoldGimmickAddGold", 5)
// Datas owns the stages, so a pointer from GetStageByUID is no longer valid once
// SaveBinaryStageDataAll has emptied it. GetStageByUID is not const because a first request can
// add a row.
class ZKTriPeaksStageCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKTriPeaksStageCategory, ZKTagCategory, "TriPeaksStageCategory",
                    ZK_TRIPEAKS_STAGE_CATEGORY_FIELDS)

public:
    // Joined straight to the key name, so the closing slash must stay. The spelling is part of the
    // name that is asked for when loading.
    static constexpr std::string_view ms_FilePath = "Exteral Resources/Tag/Binary/TriPeaksStage/";
    // The uid follows in decimal without padding: 42 gives TPStage_42.
    static constexpr std::string_view ms_FileName = "TPStage_";
    static constexpr std::string_view ms_Ext = ".bytes";

    // The stage, read on first request and kept; null when it exists nowhere
    // (a broken file is logged). A null answer is not kept.
    const ZKTriPeaksStageData* GetStageByUID(uint32_t stageMapUID);
    // Release: the packaged file (a null value when missing); Debug: a new
    // record with the defaults, the authored stages being in Datas already.
    static engine::Result<std::unique_ptr<ZKTriPeaksStageData>> LoadStageDataRuntime(uint32_t stageMapUID);
    // Fills the record it is given. LoadStageDataRuntime passes a fresh one and drops it on an
    // error, so a half-read stage is not handed on.
    static engine::Status CreateByMemoryStream(ZKTriPeaksStageData& record, std::span<const uint8_t> bytes);
    static std::string GetStageKeyName(uint32_t stageMapUID);

    // Looks at the stages held now and reads no file. A stage with a packaged file can still give
    // false until GetStageByUID has read it.
    bool IsExistStageByUID(uint32_t stageMapUID) const { return Datas.Contains(stageMapUID); }
    // Takes the stage over whatever the result, so the caller has no stage left after a refusal.
    // Null is refused; otherwise the answer is that of Datas.Insert.
    bool AddStage(uint32_t stageMapUID, std::unique_ptr<ZKTriPeaksStageData> stageData);

    // Export: every stage to folder/TPStage_<uid>.bytes, then Datas is emptied.
    // The first failure stops the export and leaves Datas as it was.
    engine::Status SaveBinaryStageDataAll(const std::filesystem::path& folder);
};

#define ZK_TRIPEAKS_LINK_STAGE_DATA_FIELDS(F)                                                                \
    F(UInt, uint32_t, StageMapUID, "StageMapUID")                                                            \
    F(Int, int32_t, OpenLevel, "OpenLevel")
// Names a stage by number. StageMapUID is a plain UInt, not the UniqueID kind of a record's own
// id, so several links may name the same stage.
class ZKTriPeaksLinkStageData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTriPeaksLinkStageData, ZKTagData, "TriPeaksLinkStageData",
                 ZK_TRIPEAKS_LINK_STAGE_DATA_FIELDS)
};

#define ZK_TRIPEAKS_FIELD_DATA_FIELDS(F)                                                                     \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(Int, int32_t, Level, "Level")                                                                          \
    F(UInt, uint32_t, TutorialStageMapUID, "TutorialStageMapUID")                                            \
    F(UInt, uint32_t, FirstStageMapUID, "FirstStageMapUID")                                                  \
    F(Float, float, WinRateMin, "WinRateMin")                                                                \
    F(Float, float, WinRateMax, "WinRateMax")                                                                \
    F(UInt, uint32_t, RewardID, "RewardID")                                                                  \
    F(Atlas, std::string, IconAtlas, "IconAtlas")                                                            \
    F(Sprite, std::string, IconSprite, "IconSprite")                                                         \
    F(List, ZKTriPeaksLinkStageData, LinkStageMapList, "LinkStageMapList")
// One level of the map. The stages in it are uids, so holding a field loads no stage. WinRateMin
// and WinRateMax are stored as given, and the record enforces no order between them.
class ZKTriPeaksFieldData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTriPeaksFieldData, ZKTagData, "TriPeaksFieldData", ZK_TRIPEAKS_FIELD_DATA_FIELDS)
};

#define ZK_TRIPEAKS_FIELD_CATEGORY_FIELDS(F)                                                                 \
    F(List, ZKTriPeaksFieldData, TriPeaksFieldList, "TriPeaksFieldList")
class ZKTriPeaksFieldCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKTriPeaksFieldCategory, ZKTagCategory, "TriPeaksFieldCategory",
                    ZK_TRIPEAKS_FIELD_CATEGORY_FIELDS)

public:
    // Goes by level, not by the UID of the field. The list keeps ownership, and the caller can
    // change the field through the pointer even though the method is const.
    ZKTriPeaksFieldData* GetFieldByLevel(int32_t level) const;
};
