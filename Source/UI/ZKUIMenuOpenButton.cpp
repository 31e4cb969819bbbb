/*
 * Switches the button's object on request and hides its alarm group on waking.
 */
#include "ZKUIMenuOpenButton.h"

#include "ZKUIHelper.h"

#include "engine/ui/Tween.h"

void ZKUIMenuOpenButton::SetActive(bool active)
{
    ZKUIHelper::SetActive(&GetObject(), active);
}

void ZKUIMenuOpenButton::Awake()
{
    ZKUIHelper::SetActive(m_MenuOpenAlarmGroup.Get(), false);
}
