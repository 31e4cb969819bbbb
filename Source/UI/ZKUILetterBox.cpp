/*
 * Copies the letterbox template and returns its component, or null without a copy.
 */
#include "ZKUILetterBox.h"

#include "ZKUITemplate.h"

ZKUILetterBox* ZKUILetterBox::Create()
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
    return object ? object->GetComponent<ZKUILetterBox>() : nullptr;
}
