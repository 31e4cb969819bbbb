/*
 * Describes a table of actor rows, each a UID and a name, kept in a map with uint32_t keys and
 * searched by UID.
 */
#pragma once

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "ZKTagRowLookup.h"

#include <cstdint>
#include <string>

#define ZK_ACTOR_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, Name, "Name")
/* Not final, unlike the album and achievement records, so more specific actor records can derive
   from it. */
class ZKActorData : public ZKTagData
{
    ZK_TAG_CLASS(ZKActorData, ZKTagData, "ActorData", ZK_ACTOR_DATA_FIELDS)
};

#define ZK_ACTOR_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKActorData)
class ZKActorCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKActorCategory, ZKTagCategory, "ActorCategory", ZK_ACTOR_CATEGORY_FIELDS)

public:
    ZKActorCategory() : ZKTagCategory("ActorCategory") {}

    /* Hands the row out as const: callers can read an actor but not change the table through this
       pointer. */
    const ZKActorData* GetDataByUID(uint32_t uid) const { return ZKFindRow(Datas, uid); }
};
