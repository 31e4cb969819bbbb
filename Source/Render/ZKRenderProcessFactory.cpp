/*
 * Turns a render kind into its record or its processor through switches expanded from one kind
 * list, so a kind added to the list gets its case in all three methods. Which processor a kind has
 * comes from the ZKRenderProcessorOf trait at compile time, and void there means none. A kind
 * outside the list falls to the default case and yields null or false.
 */
#include "ZKRenderProcessFactory.h"

#include "ZKRenderProcessors.h"

#include <type_traits>

namespace
{
template <class T> std::unique_ptr<ZKRenderProcessor> Make()
{
    // The branch has to be chosen at compile time: with a plain if, make_unique<void> would be
    // instantiated too and the build would fail for a kind without a processor.
    if constexpr (std::is_void_v<T>)
        return nullptr;
    else
        return std::make_unique<T>();
}
} // namespace

std::unique_ptr<ZKRenderData> ZKRenderProcessFactory::CreateRenderData(ZKRenderKind kind)
{
    switch (kind)
    {
#define ZK_RENDER_DATA_CASE(name, number, fields)                                                            \
    case ZKRenderKind::name:                                                                                 \
        return std::make_unique<ZKRenderData_##name>();
        ZK_RENDER_KINDS(ZK_RENDER_DATA_CASE)
#undef ZK_RENDER_DATA_CASE
    default:
        return nullptr;
    }
}

std::unique_ptr<ZKRenderProcessor> ZKRenderProcessFactory::CreateProcessor(ZKRenderKind kind)
{
    switch (kind)
    {
#define ZK_RENDER_PROCESSOR_CASE(name, number, fields)                                                       \
    case ZKRenderKind::name:                                                                                 \
        return Make<ZKRenderProcessorOf<ZKRenderKind::name>::Type>();
        ZK_RENDER_KINDS(ZK_RENDER_PROCESSOR_CASE)
#undef ZK_RENDER_PROCESSOR_CASE
    default:
        return nullptr;
    }
}

bool ZKRenderProcessFactory::HasProcessor(ZKRenderKind kind)
{
    switch (kind)
    {
#define ZK_RENDER_HAS_CASE(name, number, fields)                                                             \
    case ZKRenderKind::name:                                                                                 \
        return !std::is_void_v<ZKRenderProcessorOf<ZKRenderKind::name>::Type>;
        ZK_RENDER_KINDS(ZK_RENDER_HAS_CASE)
#undef ZK_RENDER_HAS_CASE
    default:
        return false;
    }
}
