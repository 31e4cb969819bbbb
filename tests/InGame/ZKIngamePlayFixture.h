#pragma once

// The shipped sample tables read once, and a context wired over them with the
// headless host and presentation: the parts a whole headless play needs.

#include "ZKAICategory.h"
#include "ZKGameDataTypes.h"
#include "ZKHeadlessIngameHost.h"
#include "ZKHeadlessPresentation.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagTextReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace ZKIngamePlayTest
{
template <class T> std::unique_ptr<T> ReadTable(const char* file)
{
    ZKRegisterGameDataTypes();
    const std::filesystem::path p = std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / file;
    std::ifstream in(p, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto table = ZKTagTextReader().ReadCategory(text, p.string());
    if (!table.ok())
        return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(table->release()));
}

struct Tables
{
    std::unique_ptr<ZKStageCategory> Stages = ReadTable<ZKStageCategory>("TagRoot_StageCategory.txt");
    std::unique_ptr<ZKAICategory> AI = ReadTable<ZKAICategory>("TagRoot_AICategory.txt");
    ZKTableStartInfoSource Source{Stages.get(), nullptr};

    static Tables& Get()
    {
        static Tables tables;
        return tables;
    }
};

// One context over the sample tables.
struct Play
{
    ZKHeadlessIngameHost host;
    ZKHeadlessPresentation presentation;
    ZKIngameContext context;
    int frames = 0;

    Play()
    {
        Tables& t = Tables::Get();
        ZKIngameContext::Services s;
        s.Host = &host;
        s.Presentation = &presentation;
        s.Stages = &t.Source;
        s.AITable = t.AI.get();
        context.Wire(s);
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
    // to do, or the limit.
    void RunToEnd(int maxFrames = 20000)
    {
        const ZKIngameFrame frame;
        for (; frames < maxFrames && !host.HasLeft(); ++frames)
        {
            context.Update(frame);
            if (Kind() == ZKIngameProcessKind::None)
                break;
        }
    }
};
} // namespace ZKIngamePlayTest
