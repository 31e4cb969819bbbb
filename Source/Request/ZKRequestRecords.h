#pragma once

// Every request and response record of the kind list.
#include "ZKAccountRecords.h"
#include "ZKShopRecords.h"
#include "ZKStageRecords.h"

// A kind of the list without both its classes fails here.
#define ZK_REQUEST_COMPLETE(value, member, stem)                                                             \
    static_assert(sizeof(ZK##stem##Request) > 0 && sizeof(ZK##stem##Response) > 0);
ZK_REQUEST_KINDS(ZK_REQUEST_COMPLETE)
#undef ZK_REQUEST_COMPLETE
