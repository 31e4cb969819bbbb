#pragma once

#include "ZKTriPeaksTypes.h"

#include <vector>

// One recorded board change.
struct ZKTriPeaksCommand
{
    ZKTriPeaksCommandType type = ZKTriPeaksCommandType::None;
    int32_t value = 0;
    int32_t valueExt = 0;
    bool operator==(const ZKTriPeaksCommand&) const = default;
};

// The board's records, newest last: undo pops them in reverse.
class ZKTriPeaksCommandQueue final
{
public:
    bool Push(ZKTriPeaksCommandType type, int32_t value, int32_t valueExt);
    // Null when empty.
    const ZKTriPeaksCommand* Peek() const;
    // False when empty; else the newest command leaves into `out`.
    bool Pop(ZKTriPeaksCommand& out);
    int32_t GetCount() const { return static_cast<int32_t>(m_CommandList.size()); }
    // The i-th oldest; null outside the list.
    const ZKTriPeaksCommand* Get(int32_t i) const;
    bool Clear();

private:
    std::vector<ZKTriPeaksCommand> m_CommandList;
};
