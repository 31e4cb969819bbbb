#include "ZKPopupSkillDemo.h"

#include "ZKIIngameEffectManager.h"
#include "ZKIIngameSound.h"
#include "ZKIngameSkillExplain.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKUISkillExplainSystem.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace
{
// The board sits 100 below its view's origin, as on the play screen.
constexpr float BoardDrop = 100.0f;
} // namespace

ZKPopupSkillDemo::ZKPopupSkillDemo() = default;

ZKPopupSkillDemo::~ZKPopupSkillDemo()
{
    // The demonstration lets go of its views before the views go.
    m_explain.reset();
    m_view.reset();
}

void ZKPopupSkillDemo::Initialize(engine::World& world, engine::Object* parent)
{
    if (m_explain || parent == nullptr)
        return;
    m_parent = parent;
    m_view = std::make_unique<ZKUISkillExplainSystem>(world, parent);
    if (engine::Object* board = m_view->GetRoot())
    {
        board->GetTransform().SetLocalScale({Scale, Scale, 1});
        board->GetTransform().SetLocalPosition({0, BoardDrop * Scale, 0});
    }
    m_explain = std::make_unique<ZKIngameSkillExplain>(*m_view);
    const ZKPopupServices& s = ZKPopupServices::Get();
    ZKIngameSkillExplain::Services services;
    if (s.SkillExplain)
        services.Play = s.SkillExplain();
    services.TopmostPopup = [] { return ZKPopupOpener::GetTopPopupType(); };
    m_explain->Initialize(services);
}

void ZKPopupSkillDemo::Setup(uint32_t skillUid, uint32_t itemUid, const engine::ui::Panel* popupLayer)
{
    if (!m_explain)
        return;
    m_explain->Setup(skillUid, itemUid);
    Lift(popupLayer);
}

void ZKPopupSkillDemo::Update(float delta, const engine::ui::Panel* popupLayer)
{
    if (!m_explain)
        return;
    m_explain->Update(delta);
    // A rebuilt board may have made layers of its own, and the popup's own
    // layer moves with the popups opened under it.
    if (m_explain->GetContext().GetBuildCount() != m_liftedBuild ||
        (popupLayer ? popupLayer->GetDepth() : 0) != m_liftedOver)
        Lift(popupLayer);
}

void ZKPopupSkillDemo::Clear()
{
    if (m_explain)
        m_explain->Clear();
}

void ZKPopupSkillDemo::Release()
{
    if (m_explain)
        m_explain->Release();
}

// The board's own layers carry the in-game depths, below the popup's layer:
// each is kept, in its order, just over it.
void ZKPopupSkillDemo::Lift(const engine::ui::Panel* popupLayer)
{
    engine::Object* demo = m_parent.Get();
    if (demo == nullptr || !m_explain)
        return;
    std::vector<engine::ui::Panel*> layers;
    demo->GetComponentsInChildren(layers, true);
    for (engine::ui::Panel* layer : layers)
    {
        const bool known = std::ranges::any_of(m_layers, [layer](const auto& kept) { return kept.first.Get() == layer; });
        if (!known)
            m_layers.emplace_back(layer, layer->GetDepth());
    }
    m_liftedOver = popupLayer ? popupLayer->GetDepth() : 0;
    // The floor's layer lies 100 under the blocks': counted from the lowest,
    // it too stays over the popup and its dark ground instead of under them.
    int lowest = 0;
    for (const auto& [layer, depth] : m_layers)
        if (layer.Get())
            lowest = std::min(lowest, depth);
    for (const auto& [layer, depth] : m_layers)
        if (engine::ui::Panel* p = layer.Get())
            p->SetDepth(m_liftedOver + 1 + depth - lowest);
    m_liftedBuild = m_explain->GetContext().GetBuildCount();
}
