#pragma once

// The shipped sample tables the skill demonstration is shown from, read
// once, and the demonstration's services over them.

#include "ZKItemData.h"
#include "ZKSampleTableReader.h"
#include "ZKSkillCategory.h"
#include "ZKSkillExplainContext.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"

#include <memory>
#include <string>
#include <vector>

namespace ZKSkillExplainTest
{
template <class T> std::unique_ptr<T> ReadTable(const char* file)
{
    return ZKReadSampleTable<T>(file);
}

struct Tables
{
    std::unique_ptr<ZKStageCategory> Stages = ReadTable<ZKStageCategory>("TagRoot_StageCategory.txt");
    std::unique_ptr<ZKSkillCategory> Skills = ReadTable<ZKSkillCategory>("TagRoot_SkillCategory.txt");
    std::unique_ptr<ZKItemCategory> Items = ReadTable<ZKItemCategory>("TagRoot_ItemCategory.txt");

    static Tables& Get()
    {
        static Tables tables = []
        {
            Tables t;
            // The sample stages take their seed from the clock; the tests fix
            // one, so what a turn does is the same on every run.
            for (const auto& [uid, row] : t.Stages->Datas)
                if (row && row->RandomSeed == 0)
                    row->RandomSeed = 20261231;
            return t;
        }();
        return tables;
    }

    std::vector<uint32_t> SkillUids() const
    {
        std::vector<uint32_t> uids;
        for (const auto& [uid, row] : Skills->Datas)
            uids.push_back(uid);
        return uids;
    }

    ZKSkillExplainContext::Services Services(const ZKSkillCategory* skills = nullptr) const
    {
        ZKSkillExplainContext::Services s;
        ZKStageCategory* stages = Stages.get();
        s.FindStage = [stages](uint32_t uid) { return stages->GetStageByUID(uid); };
        s.Skills = skills != nullptr ? skills : Skills.get();
        s.Items = Items.get();
        return s;
    }
};
} // namespace ZKSkillExplainTest
