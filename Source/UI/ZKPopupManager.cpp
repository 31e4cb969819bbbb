/*
 * Opens, layers and closes popups by kind. OpenPopup finds or creates the object, gives it the
 * args, pushes it on the stack, shows it and lifts its panel over the other open ones. A closing
 * popup reports back through the listener passed to Initialize, which takes it off the stack and
 * ends the blur once the stack is empty. The stack's size thus drives both the blur and the choice
 * of an open animation.
 */
#include "ZKPopupManager.h"

#include "ZKIPopupBlur.h"
#include "ZKPopupObject.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"

#include "engine/ui/Widget.h"

#include <algorithm>

ZKPopupManager::ZKPopupManager()
{
    m_stack.reserve(8);
}

ZKPopupManager::~ZKPopupManager()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool ZKPopupManager::Initialize()
{
    if (!m_initialized)
    {
        m_initialized = true;
        m_released = false;
        s_instance = this;
    }
    return true;
}

bool ZKPopupManager::SetPopupParent(engine::Object* parent)
{
    if (!parent)
        return false;
    m_parent = parent;
    return true;
}

void ZKPopupManager::Release()
{
    if (!m_initialized)
        return;
    if (s_instance == this)
        s_instance = nullptr;
    m_parent.Reset();
    for (auto& [type, popup] : m_popups)
        if (ZKPopupObject* p = popup.Get())
            p->Release();
    m_popups.clear();
    m_stack.clear();
    // The popups still hold a listener that points here; with this set, OnPopupClosing ignores
    // their closes until Initialize runs again.
    m_released = true;
    m_initialized = false;
}

ZKPopupObject* ZKPopupManager::GetPopup(ZKPopupType type) const
{
    const auto it = m_popups.find(type);
    return it == m_popups.end() ? nullptr : it->second.Get();
}

bool ZKPopupManager::IsPopupShown(ZKPopupType type) const
{
    const ZKPopupObject* popup = GetPopup(type);
    return popup && popup->IsShow();
}

ZKPopupObject* ZKPopupManager::CreatePopup(ZKPopupType type)
{
    ZKPopupObject* popup = m_table.Instantiate(type);
    if (!popup)
        return nullptr;
    popup->SetParent(m_parent.Get());
    // Hidden before anything else, so OpenPopup sees it as not shown and takes the first-show
    // path.
    popup->GetObject().SetActive(false);
    // A stored handle that yields null counts as no popup, and its entry is replaced.
    if (!GetPopup(type))
        m_popups[type] = popup;
    // The popup is already stored when this fails, so the next OpenPopup finds it and tries to
    // initialize it again instead of making another.
    if (!popup->Initialize([this](ZKPopupObject& p, float duration) { OnPopupClosing(p, duration); }))
        return nullptr;
    return popup;
}

bool ZKPopupManager::OpenPopup(const std::shared_ptr<ZKPopupArgs>& args)
{
    if (!m_parent || !args || args->PopupType == ZKPopupType::None)
        return false;
    ZKPopupObject* popup = GetPopup(args->PopupType);
    if (!popup)
        popup = CreatePopup(args->PopupType);
    else if (!popup->DoInit() &&
             !popup->Initialize([this](ZKPopupObject& p, float duration) { OnPopupClosing(p, duration); }))
        popup = nullptr;
    if (!popup)
        return false;
    // Read before Show, which activates the object.
    const bool shown = popup->IsShow();
    popup->SetData(args);
    if (!shown)
    {
        // Pushed before Show so that the count includes this popup: the first one open passes 1,
        // which lets it animate, and a second passes 2 and skips the animation.
        PushPopup(*popup);
        if (popup->Show(GetOpenPopupCount()))
        {
            LayerOverOpenPopups(*popup);
            return true;
        }
        // Undoes the push, and with it the blur if no other popup is open.
        std::erase(m_stack, engine::Handle<ZKPopupObject>(popup));
        BlurOffIfEmpty(0);
        return false;
    }
    // An open popup is refreshed in place with its new args; order 0 plays no open animation, and
    // its layer stays as it is.
    if (popup->Show(0))
        return true;
    OnPopupClosing(*popup, 0);
    return false;
}

// A popup is drawn, and takes presses, whole above every popup opened before
// it: its widgets' depths alone would mix with theirs.
void ZKPopupManager::LayerOverOpenPopups(ZKPopupObject& popup) const
{
    engine::Object& root = popup.GetObject();
    auto* layer = root.GetComponent<engine::ui::Panel>();
    if (!layer)
        layer = root.AddComponent<engine::ui::Panel>();
    const engine::Object* parent = root.GetParent();
    const auto* below = parent ? parent->GetComponentInParent<engine::ui::Panel>() : nullptr;
    // Above the highest open one: one reopened over a popup opened after its
    // last showing must not tie with it. Its band is its own, or the highest
    // open one's, so a popup opened over a raised one is not hidden under it.
    int top = below ? below->GetDepth() : 0;
    int band = popup.SortingBand();
    for (const engine::Handle<ZKPopupObject>& open : m_stack)
        if (const ZKPopupObject* other = open.Get(); other && other != &popup)
            if (const auto* otherLayer = other->GetObject().GetComponent<engine::ui::Panel>())
            {
                top = std::max(top, otherLayer->GetDepth());
                band = std::max(band, otherLayer->GetSortingOrder());
            }
    // Over a parent panel at depth 3 and open popups at 4 and 6, top is 6 and this one gets 7. The
    // popup's own old depth is left out of the search, so reopening it alone does not make it
    // climb.
    layer->SetDepth(top + 1);
    // The popup's inner panels move with it and keep their order among themselves.
    if (const int shift = band - layer->GetSortingOrder(); shift != 0)
    {
        // With band 20 and the layer at order 0 the shift is 20, so an inner panel at 1 moves to
        // 21.
        std::vector<engine::ui::Panel*> panels;
        root.GetComponentsInChildren<engine::ui::Panel>(panels, true);
        for (engine::ui::Panel* panel : panels)
            panel->SetSortingOrder(panel->GetSortingOrder() + shift);
    }
}

void ZKPopupManager::PushPopup(ZKPopupObject& popup)
{
    const engine::Handle<ZKPopupObject> handle(&popup);
    // A popup already on the stack keeps its place and is not entered twice.
    if (std::find(m_stack.begin(), m_stack.end(), handle) == m_stack.end())
        m_stack.push_back(handle);
    BlurOnIfFirst();
}

bool ZKPopupManager::ClosePopup(ZKPopupType type)
{
    ZKPopupObject* popup = GetPopup(type);
    if (!popup || !popup->IsShow())
        return false;
    popup->CloseWithNoResponse();
    return true;
}

bool ZKPopupManager::CloseAllPopups()
{
    // Gathered first, so that hooks run by a close may change m_popups without disturbing the walk
    // over it.
    std::vector<ZKPopupObject*> shown;
    for (auto& [type, popup] : m_popups)
        if (ZKPopupObject* p = popup.Get(); p && p->IsShow())
            shown.push_back(p);
    for (ZKPopupObject* p : shown)
        p->CloseWithNoResponse();
    // Unlike BlurOffIfEmpty, this asks neither the scene nor the stack.
    if (m_blur)
        m_blur->BlurOffImmediate();
    return true;
}

bool ZKPopupManager::UpdatePopup(ZKPopupType type, const std::shared_ptr<ZKPopupArgs>& args)
{
    ZKPopupObject* popup = GetPopup(type);
    if (!popup)
        return false;
    popup->UpdateDirect(args);
    return true;
}

ZKPopupType ZKPopupManager::GetTopPopupType() const
{
    // MaxCount means that nothing is open; None means a top entry that is gone or has no args.
    if (m_stack.empty())
        return ZKPopupType::MaxCount;
    const ZKPopupObject* top = m_stack.back().Get();
    return top ? top->GetPopupType() : ZKPopupType::None;
}

void ZKPopupManager::OnPopupClosing(ZKPopupObject& popup, float duration)
{
    if (m_released)
        return;
    std::erase(m_stack, engine::Handle<ZKPopupObject>(&popup));
    BlurOffIfEmpty(duration);
}

bool ZKPopupManager::SceneTakesBlur() const
{
    if (m_sceneTakesBlur)
        return m_sceneTakesBlur();
    // Without a scene manager the answer is no, and no blur is played.
    const auto* scenes = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    return scenes && scenes->CurrentSceneType() != ZKSceneType::Intro;
}

void ZKPopupManager::BlurOnIfFirst()
{
    // Runs right after a push, so a size of 1 means the first popup; later ones leave the blur as
    // it is.
    if (m_blur && SceneTakesBlur() && m_stack.size() == 1)
        m_blur->PlayBlurOnDirect(ZKPopupObject::IsNeedUseUIRootFarType());
}

void ZKPopupManager::BlurOffIfEmpty(float duration)
{
    if (m_blur && SceneTakesBlur() && m_stack.empty())
        m_blur->PlayBlurOffDirect(duration);
}
