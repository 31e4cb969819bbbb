/*
 * Builds one richly filled stage record and derives from it a whole set of fixture files, both
 * good and deliberately damaged. MakeStage fills the record in memory, Bytes turns it into the
 * binary form, and MakeFixtureSet pairs the results with paths below the fixture folder. The
 * damaged files are made by cutting valid output in half, adding text after it or replacing it
 * altogether. Nothing here touches the disk: the caller gets paths and bytes and does the writing.
 * The stage depends only on the uid and version passed in, so repeated runs build equal records.
 */
#pragma once

// The stages behind the fixture files: the generator writes them, and the
// tests compare what they read against these same records.

#include "ZKStageCategory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZKStageSamples
{
// Appends a default-constructed element and returns a reference to it for filling in. The list
// owns the element through a unique_ptr, so the reference stays valid when the vector grows and
// moves its pointers.
template <class T> T& Add(std::vector<std::unique_ptr<T>>& list)
{
    list.push_back(std::make_unique<T>());
    return *list.back();
}

// A 6x8 board that touches every layer list, so a field read out of order
// shows up as a wrong value somewhere.
inline std::unique_ptr<ZKStageData> MakeStage(uint32_t uid, int64_t version)
{
    auto s = std::make_unique<ZKStageData>();
    s->UID = uid;
    s->CategoryVersion = 7;
    s->Version = version;
    s->Author = "tester";
    s->NameTool = "Sample " + std::to_string(uid);
    s->RandomSeed = 1234;
    // Three different values, so a list read in the wrong order or with the wrong length does not
    // compare equal.
    s->SubRandomSeedList = {11, 22, 33};
    s->StageMode = ZKStageMode::Puzzle;
    s->StageType = ZKStageType::Hard;
    s->StageRule = ZKStageRule::MakeFirecracker;
    s->StageRuleValue01 = 3;
    s->PlayerHP = 80;
    s->MaxMoveTurnCountNormal = 25;
    s->MaxMoveTurnCountInfinite = 99;
    // 0.25, 0.5 and the 0.75 further down are exact in binary floating point, so they can be
    // compared for equality after a round trip.
    s->PlayerReFulldownRate = 0.25f;
    s->FinishTimeDropMatchingCheckRate = 0.5f;
    s->PlayerAIRefUID = 9001;

    s->GenInfo->BlockVariety = 5;
    // Makes five entries, as many as BlockVariety says. Colour 5 gets rate 1 and colours 6 to 9
    // get rate 3, so the first entry can be told from the rest.
    for (int c = 5; c <= 9; ++c)
    {
        auto& g = Add(s->GenInfo->GenList);
        g.BlockType = static_cast<ZKBlockColor>(c);
        g.BlockTypeExt = ZKBlockKind::Normal;
        g.Rate = c == 5 ? 1 : 3;
    }
    {
        auto& g = Add(s->RandomChangeBlockList);
        g.BlockType = ZKBlockColor::Gimmick;
        g.BlockTypeExt = ZKBlockKind::G_Duck1x1;
        g.GimmickHP = 1;
        g.GenUseType = ZKGenUse::Playing;
    }
    {
        auto& g = Add(s->SupplyGenQueueList);
        g.BlockType = ZKBlockColor::Red;
        g.BlockTypeExt = ZKBlockKind::StripeX;
    }
    {
        auto& m = Add(s->MissionDataList);
        m.Count = 20;
        m.AddCount = 5;
        m.BlockType = ZKBlockColor::Red;
        m.BlockTypeExt = ZKBlockKind::Normal;
        // The second mission counts a cell floor instead of a block, and its block fields keep
        // their defaults.
        auto& jam = Add(s->MissionDataList);
        jam.Count = 10;
        jam.CellType = ZKCellFloor::Jam;
    }
    s->FindRandomSeedData->TestCount = 200;
    // Two nested lists in one line: the inner Add creates the group, the outer one adds a rate to
    // that group's RateList.
    Add(Add(s->FindRandomSeedData->LoseRemainMissionCountRateGroupList).RateList).MaxRate = 0.75f;

    ZKLayerData& l = *s->LayerData;
    l.SizeX = 6;
    l.SizeY = 8;
    l.MaxBoardSizeYPerRound = 8;
    l.BlockFillType = ZKBlockFillMode::PlacementWithEmpty;
    l.CheckDuck1x1InBoardCount = 2;
    l.CheckBalloonInBoardCount = 4;
    l.IsGenOverMissionBlockCount = true;
    l.ReplacementEmptyExcludeSupplyQueue = true;
    {
        auto& b = Add(l.BlockList);
        b.X = 1;
        b.Y = 2;
        b.BlockType = ZKBlockColor::Gimmick;
        b.BlockTypeExt = ZKBlockKind::G_Brick;
        b.BlockPropType = ZKBlockOverlay::Jelly;
        b.BlockPropTypeExt = ZKBlockCover::Cement;
        b.GimmickHP = 3;
        b.PropHP = 2;
        b.PropExtHP = 1;
        // A negative value, so that a reader which loses the sign gives a different number.
        b.Value01 = -4;
        auto& e = Add(l.BlockList);
        // (5, 7) is the last column and last row of the 6x8 board, counted from zero.
        e.X = 5;
        e.Y = 7;
        e.BlockType = ZKBlockColor::Empty;
    }
    {
        auto& sup = Add(l.SupplyList);
        sup.X = 3;
        sup.SupplyType = ZKGeneratorKind::Normal;
        sup.StageSupplyGenType = ZKSupplyScope::Manual;
        sup.StageSupplyImageType = ZKGeneratorImage::Duck;
        Add(sup.GenList).BlockTypeExt = ZKBlockKind::G_Duck1x1;
    }
    Add(l.WallList).WallType = ZKWallKind::Both;
    Add(l.BalloonGenInfoList).BalloonGenType = ZKSpawnColor::Sky;
    Add(l.ColorPlateInfoList).ColorPlateType = ZKPlateColor::Orange;
    {
        auto& f = Add(l.FulldownDirInfoList);
        f.X = 2;
        f.FullstepDownNodeType = ZKFallNodeKind::Start;
        f.FullstepDownDirType = ZKBoardDirection::Right;
    }
    {
        auto& p = Add(l.PortalList);
        p.SrcCoordX = 0;
        p.SrcCoordY = 3;
        p.DestCoordX = 5;
        p.DestCoordY = 4;
    }
    {
        auto& c = Add(l.CellList);
        c.CoordX = 4;
        c.CellType = ZKCellFloor::Ice;
        c.HP = 2;
    }
    Add(l.AnimalList).AnimalType = ZKAnimalSize::Animal_2x1;
    {
        auto& r = Add(l.RandomAnimalList);
        // The two lists have the same length and pair up by index: (0, 5), (1, 5) and (2, 6).
        r.CoordXList = {0, 1, 2};
        r.CoordYList = {5, 5, 6};
        r.AnimalType = ZKAnimalSize::Animal_1x1;
        r.MakeCount = 2;
    }
    {
        auto& road = Add(l.TrainRoadInfoList);
        for (int y = 0; y < 3; ++y)
            Add(road.CoordInfoList).Y = y;
        auto& car = Add(l.CarRoadInfoList);
        for (int x = 0; x < 2; ++x)
            Add(car.CoordInfoList).X = x;
        auto& walk = Add(l.MovingWalkInfoList);
        for (int x = 0; x < 3; ++x)
        {
            auto& w = Add(walk.CoordInfoList);
            w.X = x;
            w.Y = 7;
            // Only the middle cell, x = 1, is NotFill, so the three cells are not all alike.
            w.MovingwalkType = x == 1 ? ZKCellPathFill::NotFill : ZKCellPathFill::Fill;
        }
        auto& ruler = Add(l.RulerInfoList);
        // Runs down through 4, 3 and 2, so a reader or writer that sorted the coordinates would be
        // noticed.
        for (int x = 4; x >= 2; --x)
        {
            auto& c = Add(ruler.CoordInfoList);
            c.X = x;
            c.Y = 2;
        }
    }
    {
        auto& carpet = Add(l.LayerCarpetInfoList);
        carpet.SizeX = 2;
        carpet.SizeY = 2;
        auto& need = Add(carpet.MissionDataList);
        need.Count = 6;
        need.BlockType = ZKBlockColor::Green;
        auto& blackout = Add(l.LayerBlackoutInfoList);
        blackout.IsInitClose = true;
        blackout.SizeX = 3;
        blackout.SizeY = 1;
    }
    return s;
}

// Uids of the fixture set and what the downloaded folder holds for each.
inline constexpr uint32_t PackagedAndDownloaded = 101; // both copies; the download has version 2
inline constexpr uint32_t GarbageDownload = 102;       // download is not a stage file
inline constexpr uint32_t TruncatedDownload = 103;     // download stops halfway
inline constexpr uint32_t TrailingBytes = 104;         // packaged copy with bytes after the object
inline constexpr uint32_t DownloadOnly = 105;          // only downloaded
inline constexpr uint32_t BrokenPackaged = 106;        // packaged copy is garbage, no download

inline constexpr uint32_t TextStage = 201;       // authored in text for the Debug load type
inline constexpr uint32_t BrokenTextStage = 202; // a text stage that stops inside its object

// The downloaded version is the higher number, and it also shows which copy a loaded stage came
// from.
inline constexpr int64_t PackagedVersion = 20240101;
inline constexpr int64_t DownloadedVersion = 20240202;

// The folder names end in a slash because the file name is appended to them directly.
inline constexpr const char* PackagedFolder = "Resources/Exteral Resources/Tag/Binary/Stage/";
inline constexpr const char* DownloadFolder = "Downloads/";
inline constexpr const char* TextFolder = "Stages/";

struct FixtureFile
{
    std::string path; // below the fixture folder
    std::vector<uint8_t> bytes;
};

// Returns an empty vector when the stage cannot be written. The generator treats an empty file as
// an error and stops with a message.
inline std::vector<uint8_t> Bytes(const std::unique_ptr<ZKStageData>& stage)
{
    auto bytes = ZKStageCategory::WriteStageFile(*stage);
    return bytes.ok() ? std::move(bytes).value() : std::vector<uint8_t>();
}

// Every fixture file, as the generator writes it.
inline std::vector<FixtureFile> MakeFixtureSet()
{
    const std::string garbageText = "this is no stage file, just a few words\n";
    // These 40 bytes serve three times: after a valid stage, as a packaged file and as a download.
    const std::vector<uint8_t> garbage(garbageText.begin(), garbageText.end());
    auto file = [](const char* folder, uint32_t uid)
    { return std::string(folder) + ZKStageCategory::GetStageKeyName(uid) + ".bytes"; };

    std::vector<FixtureFile> files;
    // All three get a valid packaged copy. Their downloads, added below, are a newer stage,
    // garbage and half a stage.
    for (uint32_t uid : {PackagedAndDownloaded, GarbageDownload, TruncatedDownload})
        files.push_back({file(PackagedFolder, uid), Bytes(MakeStage(uid, PackagedVersion))});
    std::vector<uint8_t> trailing = Bytes(MakeStage(TrailingBytes, PackagedVersion));
    trailing.insert(trailing.end(), garbage.begin(), garbage.end());
    files.push_back({file(PackagedFolder, TrailingBytes), trailing});
    files.push_back({file(PackagedFolder, BrokenPackaged), garbage});

    files.push_back({file(DownloadFolder, PackagedAndDownloaded),
                     Bytes(MakeStage(PackagedAndDownloaded, DownloadedVersion))});
    files.push_back({file(DownloadFolder, GarbageDownload), garbage});
    std::vector<uint8_t> truncated = Bytes(MakeStage(TruncatedDownload, DownloadedVersion));
    // Half of a valid file still begins like a real stage and then ends early, unlike the garbage
    // file, which is wrong from its first byte.
    truncated.resize(truncated.size() / 2);
    files.push_back({file(DownloadFolder, TruncatedDownload), truncated});
    files.push_back({file(DownloadFolder, DownloadOnly), Bytes(MakeStage(DownloadOnly, DownloadedVersion))});

    auto text = ZKStageCategory::WriteTextStageFile(*MakeStage(TextStage, PackagedVersion));
    // A failed text write gives an empty string here, and so an empty file that the generator
    // reports.
    const std::string written = text.ok() ? *text : std::string();
    const std::string textName =
        std::string(TextFolder) + ZKStageCategory::GetStageKeyName(TextStage) + ".txt";
    files.push_back({textName, std::vector<uint8_t>(written.begin(), written.end())});
    // The broken text is the first half of the text of stage 201, stored under the name of stage
    // 202. Any uid inside it is therefore 201, not the one in its file name.
    const std::string cut = written.substr(0, written.size() / 2);
    const std::string brokenName =
        std::string(TextFolder) + ZKStageCategory::GetStageKeyName(BrokenTextStage) + ".txt";
    files.push_back({brokenName, std::vector<uint8_t>(cut.begin(), cut.end())});
    return files;
}
} // namespace ZKStageSamples
