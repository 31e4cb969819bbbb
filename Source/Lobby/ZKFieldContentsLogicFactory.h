#pragma once

#include "ZKFieldContentsController.h"

#include <memory>

// The controller of each tab kind; none for a kind outside the ten tabs.
struct ZKFieldContentsLogicFactory
{
    static std::unique_ptr<ZKFieldContentsController> Create(ZKFieldContentsType kind);
};
