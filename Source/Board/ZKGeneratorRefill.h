#pragma once

#include "ZKIBoardRefill.h"

class ZKBlockGenerator;
class ZKIMoveFinder;

// The play's block generator as the block loop's fall and refill.
class ZKGeneratorRefill final : public ZKIBoardRefill
{
public:
    // Without a finder nothing is re-rolled.
    explicit ZKGeneratorRefill(ZKBlockGenerator& generator, ZKIMoveFinder* finder = nullptr)
        : m_generator(generator), m_finder(finder)
    {
    }
    bool StepDownAll() override;
    bool RerollMatchedGroups(const std::vector<ZKMatchedGroup*>& groups) override;

private:
    ZKBlockGenerator& m_generator;
    ZKIMoveFinder* m_finder;
};
