#pragma once

#include "ZKLobbyTemplates.h"
#include "ZKUIFieldContents_ModeRules.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class Object;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

// The shapes the mode tabs' code-built screens share, and their clock.
namespace ZKUIFieldContents_ModeBuild
{
// The tab's card under the goods bar with its title; returns the card.
engine::Object& Card(engine::Object& root, uint32_t titleTextId, const std::string& title, float height = 900);
engine::ui::Label* Text(engine::Object& parent, std::string name, int fontSize, engine::Vector2 size,
                        engine::Vector3 position, uint32_t textId = 0, std::string fallback = {});
// A coloured button with a caption; returns its object.
engine::Object* Button(engine::Object& parent, std::string name, std::string sprite, engine::Vector3 position,
                       engine::Vector2 size, uint32_t textId, std::string fallback, std::function<void()> onClick);
// A group shown only in one phase: a tinted strip with its words.
engine::Object* PhaseGroup(engine::Object& parent, std::string name, engine::Vector3 position, uint32_t textId,
                           std::string fallback, engine::Color tint);
void Show(const engine::Handle<engine::Object>& object, bool shown);
void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text);
// The words the ranked tabs share.
inline constexpr uint32_t RankTextId = 901814;
inline constexpr uint32_t RewardTextId = 901815;
inline constexpr uint32_t SyncingTextId = 901817;
// The game's own words of the two later phases.
inline constexpr uint32_t RewardCalculationOwnText = 901810;
inline constexpr uint32_t WaitNextSeasonOwnText = 901811;
// "{phase} : {time left}" in the device language.
std::string PhaseText(const ZKUIFieldContents_ModeRules::PhaseView& phase);

// A tab's screen, made once from its template and kept across visits.
template <class V> class Kept
{
public:
    static V* Create(engine::Object* parent)
    {
        if (V* kept = s_view.Get())
            return kept;
        V* view = ZKLobbyInstantiate<V>(V::TemplatePath, parent);
        if (view)
            s_view = view;
        return view;
    }
    static V* Get() { return s_view.Get(); }
    static void Free()
    {
        if (V* view = s_view.Get())
            view->Destroy();
        s_view.Reset();
    }
    static void Forget(const V* view)
    {
        if (s_view.Get() == view)
            s_view.Reset();
    }

private:
    static inline engine::Handle<V> s_view;
};

// Counts the world's frame time and answers true every `interval` seconds,
// at once after Restart.
class Repeat
{
public:
    explicit Repeat(float interval) : m_interval(interval) {}
    void Restart() { m_left = 0; }
    bool Step(float deltaSeconds);

private:
    float m_interval;
    float m_left = 0;
};
} // namespace ZKUIFieldContents_ModeBuild
