/*
 * Shows one shared error box, made from its template on the first Show and reused afterwards. Show
 * fills in the texts, buttons and callback and then activates the box, whose OnEnable puts it last
 * in the input helper's handlers. The click methods hand the answer to the stored callback and
 * close the box.
 */
#include "ZKUIGlobalError.h"

#include "ZKInputHelper.h"
#include "ZKInputLocker.h"
#include "ZKUIHelper.h"
#include "ZKUIRoot.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"

#include "engine/World.h"
#include "engine/ui/Label.h"

namespace
{
engine::Handle<ZKUIGlobalError> s_instance;

// Only the UI root's tree is drawn and takes the pointer: a box made beside
// it would hold the game's input while no one could see it.
void HangUnderUIRoot(ZKUIGlobalError& box)
{
    // Runs on each Show, so a box made while there was no UI root is attached by a later one.
    ZKUIRoot* ui = ZKUIRoot::Instance();
    if (!ui)
        return;
    // The topmost ancestor is moved, not the box itself, so whatever the template wraps around the
    // box comes along. If the box already hangs under the UI root, the climb ends at the root and
    // nothing moves.
    engine::Object* top = &box.GetObject();
    while (top->GetParent())
        top = top->GetParent();
    if (top != &ui->GetObject())
        top->GetTransform().SetParent(&ui->GetObject().GetTransform(), false);
}
} // namespace

ZKUIGlobalError* ZKUIGlobalError::Instance()
{
    return s_instance.Get();
}

bool ZKUIGlobalError::IsActive()
{
    const ZKUIGlobalError* box = Instance();
    return box && box->GetObject().IsActiveInHierarchy();
}

void ZKUIGlobalError::Show(const std::string& title, const std::string& message, ButtonType type,
                           bool keepOpen, Callback callback)
{
    if (!Instance())
    {
        engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
        if (!object)
            return;
        object->SetKeepAlive();
        s_instance = object->GetComponentInChildren<ZKUIGlobalError>(true);
        // Without the component s_instance stays empty, so the next Show instantiates the template
        // again.
        if (!s_instance)
            return;
    }
    ZKUIGlobalError& box = *Instance();
    HangUnderUIRoot(box);
    if (engine::ui::Label* label = box.m_Title.Get())
        label->SetText(title);
    if (engine::ui::Label* label = box.m_Context.Get())
        label->SetText(message);
    // A Show on an open box replaces the earlier callback without calling it.
    box.m_callback = std::move(callback);
    box.m_keepOpen = keepOpen;
    // The position in m_ButtonGroup is the ButtonType value: YesNo is 1, so entry 1 is shown and
    // entry 0 hidden.
    for (size_t i = 0; i < box.m_ButtonGroup.size(); ++i)
        ZKUIHelper::SetActive(box.m_ButtonGroup[i].Get(),
                              static_cast<int32_t>(i) == static_cast<int32_t>(type));
    box.m_type = type;
    box.GetWorld().GetClock().SetTimeScale(1.0f);
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        locker->UnLockAll();
    ZKUIHelper::SetActive(&box.GetObject(), true);
}

void ZKUIGlobalError::ShowError(const std::string& title, const std::string& message, bool keepOpen,
                                Callback callback)
{
    Show(title, message, ButtonType::Confirm, keepOpen, std::move(callback));
}

void ZKUIGlobalError::OnEnable()
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->AddLast(this);
    for (const auto& label : m_LocalLabels)
        if (ZKUITextTranslation* t = label.Get())
            t->UpdateText();
}

void ZKUIGlobalError::OnDisable()
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->Remove(this);
}

// Takes the box out of the input helper here too, so that no pointer to it stays there.
void ZKUIGlobalError::OnDestroy()
{
    OnDisable();
}

void ZKUIGlobalError::Deactivate()
{
    ZKUIHelper::SetActive(&GetObject(), false);
}

void ZKUIGlobalError::OnClickConfirm()
{
    // A copy, since a box kept open needs its callback for the next press. Otherwise the box is
    // closed before the call, so a callback that opens it again finds it open afterwards.
    Callback taken = m_callback;
    if (!m_keepOpen)
    {
        m_callback = nullptr;
        Deactivate();
    }
    if (taken)
        taken(true);
}

void ZKUIGlobalError::OnClickClose()
{
    // A confirm box has no negative answer: closing it counts as confirming, and m_keepOpen
    // applies as well.
    if (m_type == ButtonType::Confirm)
    {
        OnClickConfirm();
        return;
    }
    Callback taken = std::move(m_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_callback = nullptr;
    if (taken)
        taken(false);
    Deactivate();
}
