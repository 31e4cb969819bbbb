#include "ZKGeneratorRefill.h"

#include "ZKBlockGenerator.h"

bool ZKGeneratorRefill::StepDownAll()
{
    return m_generator.StepDownAll();
}
