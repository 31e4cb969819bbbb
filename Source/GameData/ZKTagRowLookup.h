#pragma once

#include "ZKTagMap.h"

#include <cstdint>
#include <memory>

// The row of a table's Datas map by uid; null when the table lacks it.
template <class Row> const Row* ZKFindRow(const ZKTagMap<uint32_t, std::unique_ptr<Row>>& rows, uint32_t uid)
{
    const auto* row = rows.Find(uid);
    return row ? row->get() : nullptr;
}
