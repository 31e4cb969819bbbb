/*
 * Drives a colour or an alpha from a tween's progress onto a target found on the object itself.
 * GetValue and SetValue on both classes call Cache first, so the target is searched for on first
 * use and kept in a handle. Begin starts an alpha tween from the value the target has now.
 */
#include "TweenColorGradient.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>

void TweenColorGradient::Cache()
{
    if (mCached)
        return;
    // Set before the search, so a search that finds nothing is remembered too and a widget added
    // later is not picked up.
    mCached = true;
    engine::Object& o = GetObject();
    if (auto* w = o.GetComponent<engine::ui::Widget>())
        mWidget = w;
    else if (auto* r = o.GetComponent<engine::Renderer>())
        mRenderer = r;
    else if (auto* child = o.GetComponentInChildren<engine::ui::Widget>())
        mWidget = child;
}

engine::Color TweenColorGradient::GetValue()
{
    Cache();
    if (engine::ui::Widget* w = mWidget.Get())
        return w->GetColor();
    if (engine::Renderer* r = mRenderer.Get())
        if (const engine::Material* m = r->GetMaterial())
            return m->color;
    return {0, 0, 0, 1};
}

void TweenColorGradient::SetValue(engine::Color c)
{
    Cache();
    if (engine::ui::Widget* w = mWidget.Get())
        w->SetColor(c);
    else if (engine::Renderer* r = mRenderer.Get())
        if (engine::Material* m = r->GetMaterial())
            m->color = c;
}

void TweenIntensity::Cache()
{
    if (mCached)
        return;
    // A renderer without a material is passed over here, and the search goes on to the children.
    mCached = true;
    engine::Object& o = GetObject();
    if (auto* s = o.GetComponent<engine::ui::Sprite>())
        mSprite = s;
    else if (auto* r = o.GetComponent<engine::Renderer>(); r && r->GetMaterial())
        mRenderer = r;
    else if (auto* child = o.GetComponentInChildren<engine::ui::Sprite>())
        mSprite = child;
}

float TweenIntensity::GetValue()
{
    Cache();
    if (!mSprite)
        if (engine::Renderer* r = mRenderer.Get())
            if (const engine::Material* m = r->GetMaterial())
                return m->color.a;
    return 0;
}

void TweenIntensity::SetValue(float v)
{
    Cache();
    if (mSprite)
        return;
    if (engine::Renderer* r = mRenderer.Get())
        if (engine::Material* m = r->GetMaterial())
            m->color.a = v;
}

void TweenIntensity::OnSample(float factor)
{
    // Clamped so an overshooting curve stays within the ends: from 0.2 to 0.8, a factor of 1.3
    // gives 0.8.
    SetValue(from + (to - from) * std::clamp(factor, 0.0f, 1.0f));
}

TweenIntensity* TweenIntensity::Begin(engine::Object& object, float duration, float intensity)
{
    auto* t = object.GetComponent<TweenIntensity>();
    if (!t)
        t = object.AddComponent<TweenIntensity>();
    t->SetDuration(duration);
    t->SetDelay(0);
    t->SetStyle(Style::Once);
    // Read before anything below can sample the tween and overwrite the current alpha.
    t->from = t->GetValue();
    t->to = std::max(intensity, 0.0f);
    t->PlayForward();
    t->ResetToBeginning();
    if (duration <= 0)
    {
        t->Sample(1);
        t->SetEnabled(false);
    }
    return t;
}
