#pragma once

#include "ZKLoadFunctionList.h"

#include <cstddef>
#include <vector>

// A load list driven by hand, one RunFrame per frame: the tools and the
// tests use it where no scene load process runs.
class ZKSimpleLoadList final : public ZKLoadFunctionList
{
public:
    void AddLoadFunction(ZKLoadStepRoutine routine) override { m_steps.push_back(std::move(routine)); }

    // Resumes the current step once; false once every step has finished.
    bool RunFrame()
    {
        if (m_current >= m_steps.size())
            return false;
        if (m_steps[m_current]())
            ++m_current;
        return true;
    }
    // Frames until every step has finished.
    int RunAll()
    {
        int frames = 0;
        while (RunFrame())
            ++frames;
        return frames;
    }

    size_t GetStepCount() const { return m_steps.size(); }
    size_t GetStepsDone() const { return m_current; }

private:
    std::vector<ZKLoadStepRoutine> m_steps;
    size_t m_current = 0;
};
