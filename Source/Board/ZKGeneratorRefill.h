#pragma once

#include "ZKIBoardRefill.h"

class ZKBlockGenerator;

// The play's block generator as the block loop's fall and refill.
class ZKGeneratorRefill final : public ZKIBoardRefill
{
public:
    explicit ZKGeneratorRefill(ZKBlockGenerator& generator) : m_generator(generator) {}
    bool StepDownAll() override;

private:
    ZKBlockGenerator& m_generator;
};
