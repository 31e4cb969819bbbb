/*
 * Runs a short-lived points text on a timer. Create builds the object hidden, Initialize stores
 * the end callback, and StartDirect sets the words and restarts the clock; showing the object is a
 * separate SetActive call. Update then adds up the world clock until m_Duration is reached, hides
 * the object and calls back.
 */
#include "ZKGradePointPlusObject.h"

#include "ZKHudBuild.h"
#include "ZKUIHelper.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

ZKGradePointPlusObject* ZKGradePointPlusObject::Create(engine::Object& parent)
{
    engine::Object* root = ZKHudBuild::Child(parent, "UIGradePointPlusObject", {}, false);
    auto* text = root->AddComponent<ZKGradePointPlusObject>();
    text->m_Label = ZKHudBuild::AddLabel(*root, "Label", 30, {200, 40}, {}, 60);
    text->m_Label.Get()->SetColor({1.0f, 0.85f, 0.2f, 1});
    return text;
}

bool ZKGradePointPlusObject::Initialize(FinishCallback callback)
{
    if (!callback)
        return false;
    m_callback = std::move(callback);
    return true;
}

void ZKGradePointPlusObject::StartDirect(std::string text)
{
    if (engine::ui::Label* label = m_Label.Get())
        label->SetText(std::move(text));
    // Starting again from 0 lets one object serve text after text; with the old time kept, a
    // second run would end on its first Update.
    m_elapsed = 0;
}

void ZKGradePointPlusObject::SetActive(bool on)
{
    ZKUIHelper::SetActive(&GetObject(), on);
}

void ZKGradePointPlusObject::SetParent(engine::Object& parent)
{
    ZKUIHelper::SetParent(&GetObject(), &parent);
}

void ZKGradePointPlusObject::Update()
{
    m_elapsed += GetWorld().GetClock().GetDeltaTime();
    if (m_elapsed < m_Duration)
        return;
    // Hidden first, so a callback that shows it again for the next points keeps it.
    GetObject().SetActive(false);
    if (m_callback)
        m_callback(*this);
}
