/*
 * Turns a pattern kind into a new pattern object that the caller owns. The cases are generated
 * from the shared pattern list, so the header of each class named there has to be included here.
 */
#include "ZKMatchPatternFinderFactory.h"

#include "ZKMatchPatternList.h"

#include "ZKMatchPatternFinder_ActiveSelf.h"
#include "ZKMatchPatternFinder_ActiveSwap.h"
#include "ZKMatchPatternFinder_Cross5.h"
#include "ZKMatchPatternFinder_Line2Merge.h"
#include "ZKMatchPatternFinder_Line2Swap.h"
#include "ZKMatchPatternFinder_Line2x2.h"
#include "ZKMatchPatternFinder_Line3.h"
#include "ZKMatchPatternFinder_Line4.h"
#include "ZKMatchPatternFinder_Line5.h"
#include "ZKMatchPatternFinder_RightAngle5.h"
#include "ZKMatchPatternFinder_Tree5.h"

std::unique_ptr<ZKMatchPattern> ZKMatchPatternFinderFactory::Create(ZKMatchPatternKind kind) const
{
    switch (kind)
    {
// For the list entry Line3 this yields the case ZKMatchPatternKind::Line3, which returns a new
// ZKMatchPatternFinder_Line3.
#define ZK_CREATE_PATTERN(k, cls)                                                                            \
    case ZKMatchPatternKind::k:                                                                              \
        return std::make_unique<cls>();
        ZK_MATCH_PATTERNS(ZK_CREATE_PATTERN)
#undef ZK_CREATE_PATTERN
    default:
        return nullptr;
    }
}
