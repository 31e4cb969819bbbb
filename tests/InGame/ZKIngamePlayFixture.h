#pragma once

// The shipped sample tables read once, and a context wired over them with the
// headless host and presentation: the parts a whole headless play needs.

#include "ZKAICategory.h"
#include "ZKBlock.h"
#include "ZKBlockAI.h"
#include "ZKContentTypes.h"
#include "ZKGameDataTypes.h"
#include "ZKHeadlessIngameHost.h"
#include "ZKHeadlessPresentation.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKItemData.h"
#include "ZKMatchFinder.h"
#include "ZKRenderSink.h"
#include "ZKSampleTableReader.h"
#include "ZKSkillCategory.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagTextReader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZKIngamePlayTest
{
// Stage 102 clears within its limit with this seed; stage 103 is the one
// the flow tests fail (with a seed of their own).
constexpr uint32_t ClearingStage = 102;
constexpr uint32_t FailingStage = 103;
constexpr int32_t Seed = 4711;

template <class T> std::unique_ptr<T> ReadTable(const char* file)
{
    return ZKReadSampleTable<T>(file);
}

struct Tables
{
    std::unique_ptr<ZKStageCategory> Stages = ReadTable<ZKStageCategory>("TagRoot_StageCategory.txt");
    std::unique_ptr<ZKAICategory> AI = ReadTable<ZKAICategory>("TagRoot_AICategory.txt");
    std::unique_ptr<ZKSkillCategory> Skills = ReadTable<ZKSkillCategory>("TagRoot_SkillCategory.txt");
    std::unique_ptr<ZKItemCategory> Items = ReadTable<ZKItemCategory>("TagRoot_ItemCategory.txt");
    ZKTableStartInfoSource Source{Stages.get(), nullptr};

    static Tables& Get()
    {
        static Tables tables;
        return tables;
    }
};

// Keeps every record, but never makes a state wait for one unless held:
// while Hold is set every state that waits for presentations waits, as it
// does while a presentation plays on screen.
struct RecordingPresentation final : ZKIIngamePresentation
{
    ZKRenderSink Sink{ZKRenderSink::Mode::Record};
    bool Hold = false;
    ZKIRenderSink& GetRenderSink() override { return Sink; }
    bool HasQueuedPresentation() const override { return Hold; }
    void Update(const ZKIngameFrame&) override {}
    void SetSkip(bool) override {}
    void ClearWork() override {}
    void Reset() override { Sink.Clear(); }
    // The finish-time skip's calls, in order.
    std::vector<bool> SkipRenders;
    void SetSkipRender(bool skip) override { SkipRenders.push_back(skip); }
};

// The sample stages with a field at every level: a stored play of any
// sample stage can be resumed.
struct AnyFieldSource final : ZKIStartInfoSource
{
    const ZKStageData* FindStage(uint32_t uid) const override { return Tables::Get().Source.FindStage(uid); }
    engine::Result<uint32_t> GetStageLayoutHash(const ZKStageData& stage) const override
    {
        return Tables::Get().Source.GetStageLayoutHash(stage);
    }
    std::optional<ZKIngameFieldRecord> FindFieldByLevel(ZKIngameGameKind, int32_t level) const override
    {
        return ZKIngameFieldRecord{1, level, 0};
    }
    std::optional<ZKIngameFieldRecord> FindPvpField(uint32_t) const override { return std::nullopt; }
    std::vector<ZKPlayerItemEntry> GetConsumeItems() const override { return {}; }
    int32_t GetAppBuildNumber() const override { return 1; }
};

// One context over the sample tables.
struct Play
{
    ZKHeadlessIngameHost host;
    ZKHeadlessPresentation presentation;
    ZKIngameContext context;
    int frames = 0;
    // Every state entered, with the actor whose turn it was.
    std::vector<std::pair<ZKIngameProcessKind, int32_t>> visited;

    explicit Play(const ZKIStartInfoSource* stages = &Tables::Get().Source)
        : Play([](ZKIngameContext::Services&) {}, stages)
    {
    }
    // The same services with some of them changed before the context is wired.
    explicit Play(const std::function<void(ZKIngameContext::Services&)>& adjust,
                  const ZKIStartInfoSource* stages = &Tables::Get().Source)
    {
        ZKIngameContext::Services s;
        s.Host = &host;
        s.Presentation = &presentation;
        s.Stages = stages;
        s.AITable = Tables::Get().AI.get();
        s.Items = Tables::Get().Items.get();
        s.Skills = Tables::Get().Skills.get();
        adjust(s);
        context.Wire(s);
    }

    // Sets the play up with the player's own actor played by its bot.
    engine::Status Setup(const ZKIngameStartInfo& start, int32_t seed, bool autoPlay = true)
    {
        engine::Status status = context.SetupGame(start, seed);
        if (!status)
            return status;
        if (autoPlay)
            if (ZKBlockAI* ai = context.GetBlockAI(start.MyActorId))
                ai->IsOn = true;
        context.GetGameMode()->OnStateEntered = [this](ZKIngameProcessKind kind)
        { visited.emplace_back(kind, context.GetActors().CurrentActorId); };
        return status;
    }

    bool Visited(ZKIngameProcessKind kind) const
    {
        for (const auto& [k, actor] : visited)
            if (k == kind)
                return true;
        return false;
    }
    int CountRequests(ZKIngameRequestKind kind) const
    {
        int n = 0;
        for (const ZKIngameRequest& r : host.Requests)
            n += r.Kind == kind ? 1 : 0;
        return n;
    }
    const ZKIngameRequest* FindRequest(ZKIngameRequestKind kind) const
    {
        for (const ZKIngameRequest& r : host.Requests)
            if (r.Kind == kind)
                return &r;
        return nullptr;
    }
    int CountRecorded(ZKPlayCommandKind kind)
    {
        int n = 0;
        for (const ZKPlayCommand& c : context.GetCommandQueue().GetRecorded())
            n += c.Kind == kind ? 1 : 0;
        return n;
    }

    // A start of the stage as the lobby makes it: one player, or in PvP the
    // player and a bot.
    static ZKIngameStartInfo MakeStart(uint32_t stageUid, int32_t turnLimit = 0, bool pvpBot = false)
    {
        ZKIngameStartInfo start;
        const ZKStageData* stage = Tables::Get().Source.FindStage(stageUid);
        if (stage == nullptr ||
            !ZKIngameStartInfoBuilder::FillSetting(start.Setting, *stage,
                                                   turnLimit > 0 ? turnLimit : stage->MaxMoveTurnCountNormal)
                 .ok())
            return start;
        start.FieldUID = 1;
        start.FieldLevel = 1;
        start.StageVersion = stage->Version;
        if (const auto hash = Tables::Get().Source.GetStageLayoutHash(*stage); hash.ok())
            start.StageChecksum = *hash;
        ZKIngamePlayerInfo me;
        me.ActorId = 1;
        me.AIRefID = 2;
        start.Players.push_back(me);
        if (pvpBot)
        {
            ZKIngamePlayerInfo bot;
            bot.ActorId = 2;
            bot.AIRefID = 1;
            start.Players.push_back(bot);
            start.GameKind = ZKIngameGameKind::PVP;
            start.IsBotMatch = true;
        }
        return start;
    }

    ZKIngameProcessKind Kind() const
    {
        return context.GetGameMode() ? context.GetGameMode()->CurrentKind() : ZKIngameProcessKind::None;
    }

    // Frames until the stage is left, the play stops in a state with nothing
    // to do, the condition holds, or the limit.
    template <class Until = bool (*)()>
    void RunToEnd(
        int maxFrames = 20000, Until until = [] { return false; })
    {
        const ZKIngameFrame frame;
        for (; frames < maxFrames && !host.HasLeft() && !until(); ++frames)
        {
            context.Update(frame);
            if (Kind() == ZKIngameProcessKind::None)
                break;
        }
    }
};
// The first orthogonal pair of movable blocks, scanning from the top left,
// whose swap does (or does not) make a match; merges and special swaps left
// out, and pairs holding a block of an avoided colour.
inline std::optional<std::pair<ZKGridPoint, ZKGridPoint>>
FindSwapPair(ZKIngameContext& context, bool matching, const std::vector<ZKBlockColor>& avoided = {})
{
    const auto avoid = [&](const ZKBlock* b)
    { return std::find(avoided.begin(), avoided.end(), b->GetMatchColor()) != avoided.end(); };
    ZKBoardModel& board = context.GetBoard();
    ZKMatchFinder& finder = context.GetMatchFinder();
    for (int y = 0; y < board.GetHeight(); ++y)
        for (int x = 0; x < board.GetWidth(); ++x)
            for (const ZKGridPoint d : {ZKGridPoint{1, 0}, ZKGridPoint{0, 1}})
            {
                const ZKGridPoint a{x, y};
                const ZKGridPoint b{x + d.x, y + d.y};
                if (b.x >= board.GetWidth() || b.y >= board.GetHeight())
                    continue;
                const ZKBlock* ba = board.GetBlock(a);
                const ZKBlock* bb = board.GetBlock(b);
                if (!ba || !bb || !ba->IsMovable() || !bb->IsMovable() || avoid(ba) || avoid(bb) ||
                    finder.IsMergePairAny(a, b) || finder.IsSwapPairAny(a, b))
                    continue;
                if (finder.CanSwap(a, b) == matching)
                    return std::pair{a, b};
            }
    return std::nullopt;
}
} // namespace ZKIngamePlayTest
