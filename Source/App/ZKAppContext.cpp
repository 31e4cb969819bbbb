/*
 * Holds the one app context, built on the first call.
 */
#include "ZKAppContext.h"

ZKAppContext& ZKAppContext::Get()
{
    static ZKAppContext context;
    return context;
}
