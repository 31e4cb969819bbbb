#pragma once

#include "ZKRenderBlockState.h"
#include "ZKRenderBlockStateKind.h"
#include "ZKRenderBlockStateParam.h"

#include <array>
#include <memory>

class ZKIRenderBlockStateFactory;

// One render block's states and parameter records, one of each kind 1-21,
// made once by Build and reused for every change. A kind whose state no one
// has built yet holds a state that refuses every record.
class ZKRenderBlockStateTable final
{
public:
    ZKRenderBlockStateTable();
    ~ZKRenderBlockStateTable();
    ZKRenderBlockStateTable(const ZKRenderBlockStateTable&) = delete;
    ZKRenderBlockStateTable& operator=(const ZKRenderBlockStateTable&) = delete;

    bool Build(ZKIRenderBlockStateFactory* factory);
    bool Initialize(ZKRenderBlock* owner, const ZKRenderBlockServices* services);
    void Clear();

    // None outside kinds 1-21 and before Build.
    ZKRenderBlockState* GetState(ZKRenderBlockStateKind kind) const;
    ZKRenderBlockStateParam* GetParam(ZKRenderBlockStateKind kind) const;
    bool IsBuilt() const { return m_built; }

private:
    static size_t Slot(ZKRenderBlockStateKind kind) { return static_cast<size_t>(kind) - 1; }

    std::array<std::unique_ptr<ZKRenderBlockState>, ZKRenderBlockStateKindCount> m_states;
    std::array<std::unique_ptr<ZKRenderBlockStateParam>, ZKRenderBlockStateKindCount> m_params;
    bool m_built = false;
};
