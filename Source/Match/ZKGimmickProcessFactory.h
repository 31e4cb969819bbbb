#pragma once

#include "ZKGimmickProcess.h"

#include <memory>

// Makes the gimmick processes of a play, each initialised with the same
// references.
class ZKGimmickProcessFactory final
{
public:
    // False, storing nothing, without board, actor manager or block process.
    bool Init(const ZKGimmickProcess::References& refs);
    void Release();
    // A process of the kind, or none for any other kind or when its Init fails.
    std::unique_ptr<ZKGimmickProcess> Create(ZKGimmickProcessKind kind) const;

private:
    ZKGimmickProcess::References m_refs;
    bool m_ready = false;
};
