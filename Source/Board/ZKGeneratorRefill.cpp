/*
 * Passes the block loop's fall and re-roll calls on to the generator.
 */
#include "ZKGeneratorRefill.h"

#include "ZKBlockGenerator.h"

bool ZKGeneratorRefill::StepDownAll()
{
    return m_generator.StepDownAll();
}

bool ZKGeneratorRefill::RerollMatchedGroups(const std::vector<ZKMatchedGroup*>& groups)
{
    // The null test short-circuits before *m_finder is dereferenced.
    return m_finder && m_generator.RerollNewBlockMatches(groups, *m_finder);
}
