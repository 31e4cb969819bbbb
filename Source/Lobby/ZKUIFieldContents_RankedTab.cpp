/*
 * Runs a ranked tab's visible life: Show starts the sync and draws before the object is activated,
 * and Update then redraws whenever the restarted repeat comes due.
 */
#include "ZKUIFieldContents_RankedTab.h"

#include "engine/Object.h"
#include "engine/World.h"

void ZKUIFieldContents_RankedTab::Show()
{
    StartSync();
    UpdateUIState();
    GetObject().SetActive(true);
    m_shown = true;
    m_repeat.Restart();
    OnShown();
}

void ZKUIFieldContents_RankedTab::Hide(bool)
{
    m_shown = false;
    GetObject().SetActive(false);
}

void ZKUIFieldContents_RankedTab::Destroy()
{
    Hide(true);
    GetObject().Destroy();
}

void ZKUIFieldContents_RankedTab::Update()
{
    if (m_shown && m_repeat.Step(static_cast<float>(GetWorld().GetClock().GetDeltaTime())))
        UpdateUIState();
}
