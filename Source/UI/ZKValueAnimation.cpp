/*
 * Shows a whole number on a label, either at once or through a counter that Update advances by the
 * frame's delta, with each value the counter reports going through Show.
 */
#include "ZKValueAnimation.h"

#include "ZKUINumberText.h"

#include "engine/World.h"
#include "engine/ui/Label.h"

void ZKValueAnimation::InitOnce()
{
    // Runs before the first value, so a first animation reads the 0 written here and not the
    // label's placeholder text.
    if (m_initialized)
        return;
    m_initialized = true;
    Show(0);
}

void ZKValueAnimation::Show(int64_t value)
{
    engine::ui::Label* label = m_Label.Get();
    if (!label)
        return;
    const std::string grouped = ZKUINumberText::Grouped(value);
    label->SetText(m_ShowUnsigned && value >= 0 ? "+" + grouped : grouped);
}

void ZKValueAnimation::Set(int64_t value)
{
    InitOnce();
    // Stops a running count, which would otherwise overwrite the new value on the next step.
    m_counter.Reset();
    Show(value);
}

void ZKValueAnimation::Clear()
{
    m_counter.Reset();
    Show(0);
}

void ZKValueAnimation::PlayAnimation(int64_t target)
{
    InitOnce();
    // Without a label or a readable number the count starts at its target.
    int64_t start = target;
    if (m_ShowUnsigned)
        start = 0;
    else if (const engine::ui::Label* label = m_Label.Get())
        if (const auto read = ZKUINumberText::ParseGrouped(label->GetText()))
            start = *read;
    m_counter.Start(start, target, m_DurationTime);
}

void ZKValueAnimation::Update()
{
    Step(GetWorld().GetClock().GetDeltaTime());
}

void ZKValueAnimation::Step(float delta)
{
    m_counter.Run(delta, m_DurationTime, m_callback, [this](int64_t value) { Show(value); });
}
