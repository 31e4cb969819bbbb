/*
 * Turns stage tables, player data or a saved play record into the complete start info of one play.
 * Each public build finds and checks its stage first, has FillSetting copy the layout, then adds
 * seeds, actors and players. Field, tutorial and PvP starts read the stage's current version and
 * hash, while a resumed start must match the pair stored in its record. Failures come back as
 * errors with no partly built start info.
 */
#include "ZKIngameStartInfoBuilder.h"

#include "ZKAnalytics.h"
#include "ZKIStartInfoSource.h"
#include "ZKPlayRecordSerializer.h"
#include "ZKRandom.h"
#include "ZKStageData.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
using engine::MakeError;

template <class T> using Records = std::vector<std::unique_ptr<T>>;

std::string StageName(const ZKStageData& stage)
{
    return "stage " + std::to_string(stage.UID);
}

// Copies a weighted list and turns its weights into shares of their sum: 10, 30 and 60 become 0.1,
// 0.3 and 0.6. An empty source is valid and gives an empty list. A sum that is not above 0 fails,
// and listName tells the reader of the error which list it was.
engine::Status BuildGenList(std::vector<ZKGenDataEntry>& out, const Records<ZKGenDataInfo>& source,
                            const ZKStageData& stage, const char* listName)
{
    out.clear();
    if (source.empty())
        return {};
    // Summed as float in list order, as the rates are used: every device
    // normalises to the same shares.
    float sum = 0.0f;
    for (const auto& info : source)
        sum += static_cast<float>(info->Rate);
    // A list of zero weights would give every entry a share of 0/0.
    if (!(sum > 0.0f))
        return MakeError("its rates sum to " + std::to_string(sum) + ", not above 0", StageName(stage), 0,
                         listName);
    out.reserve(source.size());
    for (const auto& info : source)
    {
        ZKGenDataEntry e;
        // The names shift by one here: the stage's BlockType is the entry's Color, and its
        // BlockTypeExt is the entry's BlockType.
        e.Color = info->BlockType;
        e.BlockType = info->BlockTypeExt;
        e.CoverType = info->BlockPropType;
        e.CementType = info->BlockPropTypeExt;
        e.GenUseType = info->GenUseType;
        e.GimmickHP = info->GimmickHP;
        e.Value01 = info->Value01;
        e.Value02 = info->Value02;
        e.Value03 = info->Value03;
        e.PropHP = info->PropHP;
        e.PropExtHP = info->PropExtHP;
        e.Rate = static_cast<float>(info->Rate) / sum;
        out.push_back(e);
    }
    return {};
}

// Keeps the order of the records, which for roads is the path itself.
template <class CoordRecord> std::vector<ZKGridPoint> Points(const Records<CoordRecord>& coords)
{
    std::vector<ZKGridPoint> points;
    points.reserve(coords.size());
    for (const auto& c : coords)
        points.emplace_back(c->X, c->Y);
    return points;
}

// Copies the lists of the stage and its layer into s. Most are appended without a clear, so s must
// come in with empty lists; a second call on the same setting would double the blocks, walls and
// the rest. An error can leave s half filled, which is why FillSetting passes a local one.
engine::Status FillLists(ZKIngameSettingInfo& s, const ZKStageData& stage, const ZKLayerData& layer)
{
    static const Records<ZKGenDataInfo> noGen;
    // Both branches name an existing list, so this binds a reference without a copy; a vector of
    // unique_ptr could not be copied anyway. A stage without GenInfo yields an empty GenList, not
    // an error.
    const Records<ZKGenDataInfo>& genList = stage.GenInfo ? stage.GenInfo->GenList : noGen;
    if (auto st = BuildGenList(s.GenList, genList, stage, "GenList"); !st)
        return st;
    if (auto st = BuildGenList(s.RandomChangeBlockList, stage.RandomChangeBlockList, stage,
                               "RandomChangeBlockList");
        !st)
        return st;

    for (const auto& b : layer.BlockList)
    {
        // The layer decides which of its blocks are left out, and those never reach the board
        // setting.
        if (layer.IsDroppedBlock(*b))
            continue;
        s.BlockList.push_back({b->X, b->Y, b->BlockType, b->BlockTypeExt, b->BlockPropType,
                               b->BlockPropTypeExt, b->GimmickHP, b->Value01, b->Value02, b->Value03,
                               b->PropHP, b->PropExtHP});
    }
    for (const auto& sup : layer.SupplyList)
    {
        ZKSettingSupplyEntry e{
            sup->X, sup->Y, sup->SupplyType, sup->StageSupplyGenType, sup->StageSupplyImageType, {}};
        // A generator of global scope keeps its GenList empty even if the stage record carries
        // one. For another scope a bad weight sum in this one list fails the whole setting.
        if (sup->StageSupplyGenType != ZKSupplyScope::Global)
            if (auto st = BuildGenList(e.GenList, sup->GenList, stage, "SupplyList.GenList"); !st)
                return st;
        s.SupplyList.push_back(std::move(e));
    }
    for (const auto& w : layer.WallList)
        s.WallList.push_back({w->CoordX, w->CoordY, w->WallType});
    for (const auto& b : layer.BalloonGenInfoList)
        s.BalloonGenList.push_back({b->X, b->Y, b->BalloonGenType});
    for (const auto& c : layer.ColorPlateInfoList)
        s.ColorPlateList.push_back({c->X, c->Y, c->ColorPlateType});
    for (const auto& f : layer.FulldownDirInfoList)
        s.FulldownDirList.push_back({f->X, f->Y, f->FullstepDownDirType, f->FullstepDownNodeType});
    for (const auto& p : layer.PortalList)
        s.PortalList.push_back({p->SrcCoordX, p->SrcCoordY, p->DestCoordX, p->DestCoordY});
    for (const auto& c : layer.CellList)
        s.CellList.push_back({c->CoordX, c->CoordY, c->HP, c->CellType});
    for (const auto& a : layer.AnimalList)
        s.AnimalList.push_back({a->CoordX, a->CoordY, a->AnimalType});
    for (const auto& r : layer.RandomAnimalList)
    {
        ZKRandomAnimalEntry e{{}, r->MakeCount, r->AnimalType};
        // Pairs only: a longer list of one axis has no partner to pair with.
        const size_t n = std::min(r->CoordXList.size(), r->CoordYList.size());
        // X values 1, 2, 3 with Y values 4, 5 give (1,4) and (2,5); the 3 is left out.
        for (size_t i = 0; i < n; ++i)
            e.Points.emplace_back(r->CoordXList[i], r->CoordYList[i]);
        s.RandomAnimalList.push_back(std::move(e));
    }
    // Roads are copied whatever their length, unlike the moving walks below.
    for (const auto& t : layer.TrainRoadInfoList)
        s.TrainRoadList.push_back({Points(t->CoordInfoList)});
    for (const auto& c : layer.CarRoadInfoList)
        s.CarRoadList.push_back({Points(c->CoordInfoList)});
    for (const auto& m : layer.MovingWalkInfoList)
    {
        // A moving walk needs a start, a middle and an end.
        if (m->CoordInfoList.size() <= 2)
            continue;
        ZKMovingWalkEntry e;
        for (const auto& c : m->CoordInfoList)
            e.Points.push_back({c->MovingwalkType, c->X, c->Y});
        s.MovingWalkList.push_back(std::move(e));
    }
    for (const auto& r : layer.RulerInfoList)
    {
        ZKRulerEntry e;
        for (const auto& c : r->CoordInfoList)
            e.Points.push_back({c->X, c->Y});
        s.RulerList.push_back(std::move(e));
    }
    for (const auto& c : layer.LayerCarpetInfoList)
    {
        ZKCarpetEntry e{c->CoordX, c->CoordY, c->SizeX, c->SizeY, {}};
        // Only the block type and the count of a carpet mission are kept, the type as the entry's
        // Color.
        for (const auto& m : c->MissionDataList)
            e.Missions.push_back({m->BlockType, m->Count});
        s.CarpetList.push_back(std::move(e));
    }
    for (const auto& b : layer.LayerBlackoutInfoList)
        s.BlackoutList.push_back({b->IsInitClose, b->CoordX, b->CoordY, b->SizeX, b->SizeY});
    // The outcome of this last list is the outcome of the whole copy.
    return BuildGenList(s.SupplyGenQueueList, stage.SupplyGenQueueList, stage, "SupplyGenList");
}

// Stores the version and layout hash the play is built on, the same pair that BuildFromRecord
// compares before it resumes a play.
void FillFromStage(ZKIngameStartInfo& info, const ZKStageData& stage, uint32_t checksum)
{
    info.StageVersion = stage.Version;
    info.StageChecksum = checksum;
}

// Both PvP sides must seed with the one shared seed; a sub-seed picked on each
// device by itself would split the boards from the first fill.
void ShareOneSeedInPvp(ZKIngameStartInfo& info)
{
    if (info.GameKind == ZKIngameGameKind::PVP)
        info.SubRandomSeeds.clear();
}

// Copies the listed profile fields under the given actor number, with at most the first weapon.
// Consume items, start items and AIRefID are not carried over, so a caller that needs one of them
// must add it. A field added to the player info stays out of PvP starts until it is named here.
ZKIngamePlayerInfo PublicProfile(const ZKIngamePlayerInfo& from, int32_t actorId)
{
    ZKIngamePlayerInfo p;
    p.ActorId = actorId;
    p.NickName = from.NickName;
    p.PortraitID = from.PortraitID;
    p.Country = from.Country;
    p.Win = from.Win;
    p.Lose = from.Lose;
    p.Score = from.Score;
    p.Rank = from.Rank;
    p.EmotionList = from.EmotionList;
    if (!from.Weapons.empty())
        p.Weapons.push_back(from.Weapons.front());
    return p;
}

// Stage is borrowed from the source and must not be kept beyond it.
struct StageAndHash
{
    const ZKStageData* Stage = nullptr;
    uint32_t Hash = 0;
};

// Gives a stage together with its layout hash, or an error when either cannot be had, so Stage is
// not null in a successful result.
engine::Result<StageAndHash> FindStageWithHash(const ZKIStartInfoSource& source, uint32_t stageUid)
{
    const ZKStageData* stage = source.FindStage(stageUid);
    if (stage == nullptr)
        return MakeError("no stage " + std::to_string(stageUid));
    auto hash = source.GetStageLayoutHash(*stage);
    if (!hash)
        return hash.error();
    return StageAndHash{stage, *hash};
}
} // namespace

// Fills a local setting and moves it out at the very end, so on an error the caller's setting
// keeps its old content. The turn limit is a parameter because its origin differs: a caller, the
// stage's normal or infinite limit, or a play record.
engine::Status ZKIngameStartInfoBuilder::FillSetting(ZKIngameSettingInfo& setting, const ZKStageData& stage,
                                                     int32_t turnLimit)
{
    // Stands in for a stage without layer data, which then gets the default sizes and switches of
    // ZKLayerData and empty layer lists. It is static and only read, so one instance serves every
    // call.
    static const ZKLayerData emptyLayer;
    const ZKLayerData& layer = stage.LayerData ? *stage.LayerData : emptyLayer;

    ZKIngameSettingInfo s;
    s.StageUID = stage.UID;
    s.SizeX = layer.SizeX;
    s.SizeY = layer.SizeY;
    s.MaxBoardSizeYPerRound = layer.MaxBoardSizeYPerRound;
    s.CheckDuck1x1InBoardCount = layer.CheckDuck1x1InBoardCount;
    s.CheckBalloonInBoardCount = layer.CheckBalloonInBoardCount;
    s.CheckRabbitCandyBoxInBoardCount = layer.CheckRabbitCandyBoxInBoardCount;
    s.CheckCarpetBundleInBoardCount = layer.CheckCarpetBundleInBoardCount;
    s.CheckFlowerpotInBoardCount = layer.CheckFlowerpotInBoardCount;
    s.IsGenOverMissionBlockCount = layer.IsGenOverMissionBlockCount;
    s.IsDuckSupplyNotSameLine = layer.IsDuckSupplyNotSameLine;
    s.BlockFillType = layer.BlockFillType;
    // Three switches are taken as the layer resolves them, not from its raw fields; the other
    // flags are copied directly. Reading one of the three from the layer would bypass that
    // resolution.
    const ZKLayerData::Switches switches = layer.GetEffectiveSwitches();
    s.DontCheckCandyRainbow = switches.DontCheckCandyRainbow;
    s.ForceCheckCandyRainbow = layer.ForceCheckCandyRainbow;
    s.IsBubbleNotInitGen = layer.IsBubbleNotInitGen;
    s.IsButterFlyNotInitGen = layer.IsButterFlyNotInitGen;
    s.ReplacementOnemoreSwapMatch = switches.ReplacementOnemoreSwapMatch;
    s.ReplacementEmptyExcludeSupplyQueue = switches.ReplacementEmptyExcludeSupplyQueue;
    // Filled by position, so this order must follow the members of ZKMissionEntry: the two counts,
    // the four block types, the cell type, then the animal flag.
    for (const auto& m : stage.MissionDataList)
        s.MissionDataList.push_back({m->Count, m->AddCount, m->BlockType, m->BlockTypeExt, m->BlockPropType,
                                     m->BlockPropTypeExt, m->CellType, m->IsAnimal});
    s.StageMode = stage.StageMode;
    s.MoveTurnCount = turnLimit;
    s.StageRule = stage.StageRule;
    s.StageRuleValue01 = stage.StageRuleValue01;
    s.PlayerHP = stage.PlayerHP;
    s.PlayerReFulldownRate = stage.PlayerReFulldownRate;
    s.PlayerReFulldownRateFactor = stage.PlayerReFulldownRateFactor;
    s.PlayerDropMatchingCheckRate = stage.PlayerDropMatchingCheckRate;
    s.PlayerDropMatchingCheckRateFactor = stage.PlayerDropMatchingCheckRateFactor;
    s.FinishTimeDropMatchingCheckRate = stage.FinishTimeDropMatchingCheckRate;
    s.FinishTimeDropMatchingCheckRateFactor = stage.FinishTimeDropMatchingCheckRateFactor;
    if (auto st = FillLists(s, stage, layer); !st)
        return st;
    // Reached only when each list was accepted.
    setting = std::move(s);
    return {};
}

// Builds a one-player start for a field's stage. The stage comes from stageUid, not from the field
// record, which supplies only the level and UID. The single player is actor 1, who also has the
// first turn, and gets the source's consume items plus the chosen start items.
engine::Result<ZKIngameStartInfo>
ZKIngameStartInfoBuilder::BuildFromField(const ZKIStartInfoSource& source, int32_t revivalTurnBonus,
                                         bool isInfinite, const ZKIngameFieldRecord& field, uint32_t stageUid,
                                         std::span<const uint32_t> startItemUids, int32_t turnLimit,
                                         ZKIngameGameKind kind)
{
    auto found = FindStageWithHash(source, stageUid);
    if (!found)
        return found.error();
    const ZKStageData& stage = *found->Stage;

    ZKIngameStartInfo info;
    info.RandomSeed = stage.RandomSeed;
    // Several sub-seeds may go along here; which one is played is not settled in this builder. For
    // a PvP kind the list is emptied again below.
    info.SubRandomSeeds = stage.SubRandomSeedList;
    info.IsInfinite = isInfinite;
    // 0 asks for the stage's own limit, infinite or normal. Another value wins over both: 25 stays
    // 25 even in an infinite play.
    if (turnLimit == 0)
        turnLimit = isInfinite ? stage.MaxMoveTurnCountInfinite : stage.MaxMoveTurnCountNormal;
    if (auto st = FillSetting(info.Setting, stage, turnLimit); !st)
        return st.error();
    info.MyActorId = 1;
    info.FirstActorId = 1;
    info.GameKind = kind;
    info.FieldLevel = field.Level;
    info.FieldUID = field.UID;
    FillFromStage(info, stage, found->Hash);
    info.RevivalTurnBonus = revivalTurnBonus;
    ShareOneSeedInPvp(info);

    ZKIngamePlayerInfo player;
    player.ActorId = 1;
    player.ConsumeItems = source.GetConsumeItems();
    // Order and repeats are kept: a UID given twice becomes two start items.
    for (uint32_t uid : startItemUids)
        player.StartItems.push_back({uid});
    info.Players.push_back(std::move(player));
    return info;
}

// An ordinary Merge Match start on a field record made up on the spot, so no such field has to
// exist in the tables. No start items are given, and the turn limit of 0 selects the stage's
// normal one.
engine::Result<ZKIngameStartInfo>
ZKIngameStartInfoBuilder::BuildForMergeMatchTutorial(const ZKIStartInfoSource& source,
                                                     uint32_t tutorialStageMapUid)
{
    const ZKIngameFieldRecord field{0, 1, tutorialStageMapUid};
    engine::Result<ZKIngameStartInfo> start =
        BuildFromField(source, 0, false, field, tutorialStageMapUid, {}, 0, ZKIngameGameKind::MergeMatch);
    // Only a successful result holds a start info to mark; an error is passed on as it is.
    if (start)
        start->IsMergeMatchTutorial = true;
    return start;
}

engine::Result<ZKIngameStartInfo> ZKIngameStartInfoBuilder::BuildForPvpSingle(
    const ZKIStartInfoSource& source, const ZKIngamePlayerInfo& me, const ZKIngamePlayerInfo& opponent,
    const ZKIngameFieldRecord& field, bool randomFirstTurn, int32_t seed)
{
    // 0 would take the clock, so the first actor would not follow from the seed.
    if (seed < 1 || seed > 2147483646)
        return MakeError("PvP seed " + std::to_string(seed) + " is outside 1 .. 2147483646");
    auto found = FindStageWithHash(source, field.StageMapUID);
    if (!found)
        return found.error();
    const ZKStageData& stage = *found->Stage;

    ZKIngameStartInfo info;
    info.RandomSeed = seed;
    info.IsInfinite = false;
    if (auto st = FillSetting(info.Setting, stage, stage.MaxMoveTurnCountNormal); !st)
        return st.error();
    info.MyActorId = 1;
    info.FirstActorId = 1;
    if (randomFirstTurn)
    {
        // A generator of its own, seeded with the play's seed: the same seed gives the same first
        // actor, and the draw takes no number from the play's generator.
        ZKRandom random;
        random.SetSeed(seed);
        // The upper bound is exclusive, so Range gives 0 or 1 and the first actor is 1 or 2.
        info.FirstActorId = 1 + random.Range(0, 2);
    }
    info.GameKind = ZKIngameGameKind::PVP;
    info.FieldLevel = field.Level;
    info.FieldUID = field.UID;
    FillFromStage(info, stage, found->Hash);
    info.RevivalTurnBonus = 0;
    info.IsBotMatch = true;
    ShareOneSeedInPvp(info);

    const ZKIngamePlayerInfo* sides[] = {&me, &opponent};
    for (int32_t i = 0; i < 2; ++i)
    {
        // Index 0 becomes actor 1 and index 1 actor 2, matching MyActorId and the two values
        // FirstActorId can take.
        ZKIngamePlayerInfo p = PublicProfile(*sides[i], i + 1);
        // PublicProfile leaves this out, and here it is needed to keep a side's AI reference.
        if (sides[i]->AIRefID != 0)
            p.AIRefID = sides[i]->AIRefID;
        info.Players.push_back(std::move(p));
    }
    return info;
}

// Builds the start of a match between players of a room. Seed, first actor and player list come
// from the room and must be equal on both devices; only myActorId differs. The field and both
// actor numbers are checked before the stage is looked up, so a bad room fails early.
engine::Result<ZKIngameStartInfo>
ZKIngameStartInfoBuilder::BuildForPvpNetwork(const ZKIStartInfoSource& source, int32_t firstActorId,
                                             int32_t myActorId, uint32_t pvpFieldUid, int32_t roomSeed,
                                             const std::vector<ZKIngamePlayerInfo>& roomPlayers)
{
    if (pvpFieldUid == 0)
        return MakeError("no PvP field chosen");
    const std::optional<ZKIngameFieldRecord> field = source.FindPvpField(pvpFieldUid);
    if (!field)
        return MakeError("no PvP field " + std::to_string(pvpFieldUid));
    // The actor numbers come from the room: a play whose own or first actor
    // is no player of the room could never take a turn.
    auto inRoom = [&](int32_t actor)
    {
        return std::any_of(roomPlayers.begin(), roomPlayers.end(),
                           [&](const ZKIngamePlayerInfo& p) { return p.ActorId == actor; });
    };
    if (!inRoom(myActorId))
        return MakeError("my actor " + std::to_string(myActorId) + " is not a player of the room");
    if (!inRoom(firstActorId))
        return MakeError("first actor " + std::to_string(firstActorId) + " is not a player of the room");
    auto found = FindStageWithHash(source, field->StageMapUID);
    if (!found)
        return found.error();
    const ZKStageData& stage = *found->Stage;

    ZKIngameStartInfo info;
    info.RandomSeed = roomSeed;
    info.IsInfinite = false;
    if (auto st = FillSetting(info.Setting, stage, stage.MaxMoveTurnCountNormal); !st)
        return st.error();
    info.MyActorId = myActorId;
    info.FirstActorId = firstActorId;
    info.GameKind = ZKIngameGameKind::PVP;
    info.FieldLevel = field->Level;
    info.FieldUID = field->UID;
    FillFromStage(info, stage, found->Hash);
    info.RevivalTurnBonus = 0;
    ShareOneSeedInPvp(info);
    // Actor numbers and order are the room's own, not renumbered as in the single match.
    for (const ZKIngamePlayerInfo& player : roomPlayers)
        info.Players.push_back(PublicProfile(player, player.ActorId));
    return info;
}

// Rebuilds the start of a stored play. The record must fit this build, a resumable kind, an
// existing field and the stage's present version and layout, in that order. Replaying its commands
// on a different board would lead to another play, so a mismatch is an error and not a fresh
// start.
engine::Result<ZKIngameStartInfo> ZKIngameStartInfoBuilder::BuildFromRecord(const ZKIStartInfoSource& source,
                                                                            ZKIngameLoadType loadType,
                                                                            std::span<const uint8_t> bytes)
{
    const int32_t build = source.GetAppBuildNumber();
    auto read = ZKPlayRecordSerializer::Read(bytes, build);
    if (!read)
        return read.error();
    const ZKPlayRecord& r = *read;
    // An exact match is asked for: build 42 refuses a record of build 41 and one of build 43
    // alike.
    if (r.Version != build)
        return MakeError("the record is of build " + std::to_string(r.Version) + ", this is build " +
                         std::to_string(build));

    // The cast accepts any number, so the list of kinds below is what stops an unknown value as
    // well as PvP.
    const auto kind = static_cast<ZKIngameGameKind>(r.GameKind);
    if (kind != ZKIngameGameKind::Normal && kind != ZKIngameGameKind::Puzzle &&
        kind != ZKIngameGameKind::MergeMatch)
        return MakeError("a play of kind " + std::to_string(r.GameKind) + " is never resumed");
    // Only the field's existence is tested; the UID and level used below are the record's.
    if (!source.FindFieldByLevel(kind, r.FieldLevel))
        return MakeError("no field of kind " + std::to_string(r.GameKind) + " at level " +
                         std::to_string(r.FieldLevel));
    const ZKStageData* stage = source.FindStage(r.StageUID);
    if (stage == nullptr)
        return MakeError("no stage " + std::to_string(r.StageUID));
    if (r.StageVersion != stage->Version)
    {
        ZKAnalytics::LogEvent("dev_FailedCheckLastStageVersion", {{"StageUID", std::to_string(r.StageUID)},
                                                                  {"SV", std::to_string(r.StageVersion)},
                                                                  {"LV", std::to_string(stage->Version)}});
        return MakeError("stage " + std::to_string(r.StageUID) + " is at version " +
                         std::to_string(stage->Version) + ", the record at " +
                         std::to_string(r.StageVersion));
    }
    auto hash = source.GetStageLayoutHash(*stage);
    if (!hash)
        return hash.error();
    // Catches a layout that changed while the version number stayed the same.
    if (*hash != r.StageChecksum)
        return MakeError("the layout of stage " + std::to_string(r.StageUID) + " changed since the record");

    ZKIngameStartInfo info;
    // The recorded limit is used, not the stage's, so a play begun with a limit of its own resumes
    // with it.
    if (auto st = FillSetting(info.Setting, *stage, r.MoveTurnCount); !st)
        return st.error();
    info.LoadType = loadType;
    info.MyActorId = 1;
    info.FirstActorId = 1;
    info.RevivalTurnBonus = r.RevivalTurnBonus;
    // SubRandomSeeds stays empty, which makes the seed selector return this very seed.
    info.RandomSeed = r.RandomSeed;
    info.FieldUID = r.FieldUID;
    info.GameKind = kind;
    info.FieldLevel = r.FieldLevel;
    info.StageVersion = r.StageVersion;
    info.StageChecksum = r.StageChecksum;
    info.IsInfinite = r.IsInfinite;
    info.ElapsedPlayTime = r.ElapsedPlayTime;
    // The actions to replay, in recorded order; they only fit together with the seed and layout
    // above.
    info.Commands = r.Commands;
    ZKIngamePlayerInfo player;
    player.ActorId = 1;
    // Items come from the record, not from the source's present stock, so the replay starts with
    // the counts stored with the play.
    for (const ZKPlayRecordEntry& item : r.Items)
        player.ConsumeItems.push_back({item.ItemUID, item.Count});
    for (const ZKPlayRecordStartItem& item : r.StartItems)
        player.StartItems.push_back({item.ItemUID});
    info.Players.push_back(std::move(player));
    return info;
}
