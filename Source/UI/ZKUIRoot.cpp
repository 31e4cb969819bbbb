/*
 * Builds the UI root from its template and keeps a handle to the one made last, which Instance
 * returns until FreeInstance clears it.
 */
#include "ZKUIRoot.h"

#include "ZKUITemplate.h"

#include "engine/Transform.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

namespace
{
engine::Handle<ZKUIRoot> s_instance;
}

ZKUIRoot* ZKUIRoot::Create()
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
    if (!object)
        return nullptr;
    object->SetName("UI Root");
    s_instance = object->GetComponent<ZKUIRoot>();
    return s_instance.Get();
}

ZKUIRoot* ZKUIRoot::Instance()
{
    return s_instance.Get();
}

void ZKUIRoot::FreeInstance()
{
    // Forgets the instance; nothing here destroys its object.
    s_instance.Reset();
}

void ZKUIRoot::SetCameraFarMode(bool far)
{
    engine::ui::UICamera* camera = m_UICamera.Get();
    if (!camera)
        return;
    const float clip = far ? static_cast<float>(m_UICameraClipFar) : 0.0f;
    // Set only on a change, so repeating a mode does not touch the camera.
    if (camera->GetFarClip() != clip)
        camera->SetFarClip(clip);
}

void ZKUIRoot::Start()
{
    GetTransform().SetLocalPosition(m_LocalPosition);
}
