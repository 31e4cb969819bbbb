#include "ZKUIBlockSelectModeObject.h"

#include "engine/Object.h"
#include "engine/ui/Widget.h"

void ZKUIBlockSelectModeObject::Remember()
{
    if (!m_homeKnown)
    {
        m_homeKnown = true;
        m_homeParent = GetObject().GetParent();
    }
    RememberPanelDepth();
}

void ZKUIBlockSelectModeObject::RememberPanelDepth()
{
    if (const engine::ui::Panel* panel = m_Panel.Get(); panel && m_homePanelDepth == -1)
        m_homePanelDepth = panel->GetDepth();
}

void ZKUIBlockSelectModeObject::SetParent(engine::Object& parent)
{
    // The home depth is read before the lift changes it, so a part whose
    // panel came after its creation still gets its own depth back.
    Remember();
    engine::Transform& transform = GetTransform();
    if (!m_lifted)
    {
        m_homePosition = transform.GetLocalPosition();
        m_homeRotation = transform.GetLocalRotation();
        m_homeScale = transform.GetLocalScale();
    }
    m_lifted = &parent != m_homeParent.Get();
    transform.SetParent(&parent.GetTransform(), true);
}

void ZKUIBlockSelectModeObject::ReturnToParent()
{
    Remember();
    if (m_lifted)
    {
        engine::Object* home = m_homeParent.Get();
        if (!home)
        {
            // Its button is gone: nothing is left for it to stand for.
            GetObject().Destroy();
            return;
        }
        engine::Transform& transform = GetTransform();
        transform.SetParent(&home->GetTransform(), false);
        // Where it stood, even if its home moved while it was lifted.
        transform.SetLocalPosition(m_homePosition);
        transform.SetLocalRotation(m_homeRotation);
        transform.SetLocalScale(m_homeScale);
        m_lifted = false;
    }
    if (m_homePanelDepth != -1)
        SetPanelDepth(m_homePanelDepth);
}

void ZKUIBlockSelectModeObject::SetPanelDepth(int depth)
{
    if (engine::ui::Panel* panel = m_Panel.Get())
        panel->SetDepth(depth);
}

void ZKUIBlockSelectModeObject::MarkParentAsChanged()
{
    // The toolkit finds a widget's panel from the tree, so a new order is all it needs.
    NoteTreeChanged();
}

bool ZKUIBlockSelectModeObject::IsLifted() const
{
    return m_lifted;
}
