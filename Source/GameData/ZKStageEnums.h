#pragma once

#include "ZKTagEnumMeta.h"

#include <cstdint>

// The enumerations of a stage record, stored as their signed 32-bit values.

#define ZK_STAGE_MODE_MEMBERS(X) X(MoveTurn, 0) X(Puzzle, 1) X(MergeMatch, 2) X(Pvp, 3)
ZK_TAG_ENUM(ZKStageMode, ZK_STAGE_MODE_MEMBERS)

// The difficulty label of a stage.
#define ZK_STAGE_TYPE_MEMBERS(X) X(Normal, 0) X(Hard, 1) X(Super, 2)
ZK_TAG_ENUM(ZKStageType, ZK_STAGE_TYPE_MEMBERS)

#define ZK_STAGE_RULE_MEMBERS(X) X(None, 0) X(MakeFirecracker, 1)
ZK_TAG_ENUM(ZKStageRule, ZK_STAGE_RULE_MEMBERS)

#define ZK_MISSION_KIND_MEMBERS(X) X(Collect, 0)
ZK_TAG_ENUM(ZKMissionKind, ZK_MISSION_KIND_MEMBERS)
