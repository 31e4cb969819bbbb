/*
 * Holds one visit's tab controllers and passes the lobby's calls on to them. Loading, binding, the
 * ready call and teardown go to the whole list, while the frame update and the back key reach just
 * the current tab. Init fills the list, and Select moves m_current, a plain pointer into it.
 */
#include "ZKFieldContentsSwitcher.h"

#include "ZKFieldContentsLogicFactory.h"

bool ZKFieldContentsSwitcher::Init()
{
    for (int32_t kind = 0; kind < static_cast<int32_t>(ZKFieldContentsType::MaxCount); ++kind)
        if (auto controller = ZKFieldContentsLogicFactory::Create(static_cast<ZKFieldContentsType>(kind)))
            m_controllers.push_back(std::move(controller));
    return true;
}

void ZKFieldContentsSwitcher::AddLoadSteps(ZKSceneLoadFunctionList& list)
{
    for (auto& controller : m_controllers)
        controller->AddLoadSteps(list);
}

void ZKFieldContentsSwitcher::Bind(ZKUIFieldMain* main)
{
    for (auto& controller : m_controllers)
        controller->Bind(main);
}

void ZKFieldContentsSwitcher::OnFieldReady()
{
    for (auto& controller : m_controllers)
        controller->OnFieldReady();
}

bool ZKFieldContentsSwitcher::Select(ZKFieldContentsType kind)
{
    if (m_current && m_current->GetContentsType() == kind)
        return false;
    ZKFieldContentsType previous = ZKFieldContentsType::MaxCount;
    if (m_current)
    {
        // m_current still points at the old tab here, so GetCurrentType called from OnLeave gives
        // the tab being left.
        m_current->OnLeave(kind);
        previous = m_current->GetContentsType();
    }
    m_current = GetController(kind);
    // A kind without a controller leaves no tab current, and the next Select then passes MaxCount
    // as the previous kind.
    if (m_current)
        m_current->OnEnter(previous);
    return true;
}

ZKFieldContentsType ZKFieldContentsSwitcher::GetCurrentType() const
{
    return m_current ? m_current->GetContentsType() : ZKFieldContentsType::MaxCount;
}

ZKFieldContentsController* ZKFieldContentsSwitcher::GetController(ZKFieldContentsType kind) const
{
    for (const auto& controller : m_controllers)
        if (controller->GetContentsType() == kind)
            return controller.get();
    return nullptr;
}

bool ZKFieldContentsSwitcher::OnBackKey()
{
    return m_current && m_current->OnBackKey();
}

void ZKFieldContentsSwitcher::Update(float deltaSeconds)
{
    if (m_current)
        m_current->Tick(deltaSeconds);
}

void ZKFieldContentsSwitcher::Release()
{
    // Teardown runs over the whole list before any controller is destroyed.
    for (auto& controller : m_controllers)
        controller->Teardown();
    m_controllers.clear();
    m_current = nullptr;
}
