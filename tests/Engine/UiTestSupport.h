#pragma once

#include "TestWorld.h"

#include "engine/Object.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

// Every code point advances half the pixel size; marks that join the letter
// before them take no room, like a shaping font.
class FakeMetrics final : public engine::ui::TextMetrics
{
public:
    engine::Vector2 Measure(std::string_view, std::string_view text, int pixelSize) override
    {
        float n = 0;
        for (size_t i = 0; i < text.size(); ++i)
        {
            const auto b = static_cast<unsigned char>(text[i]);
            if ((b & 0xC0) == 0x80)
                continue;
            // Thai vowel and tone marks (E0 B8 B1, E0 B8 B4..BA, E0 B9 87..8E) print over the letter.
            if (b == 0xE0 && i + 2 < text.size())
            {
                const auto b1 = static_cast<unsigned char>(text[i + 1]);
                const auto b2 = static_cast<unsigned char>(text[i + 2]);
                if ((b1 == 0xB8 && (b2 == 0xB1 || (b2 >= 0xB4 && b2 <= 0xBA))) ||
                    (b1 == 0xB9 && b2 >= 0x87 && b2 <= 0x8E))
                    continue;
            }
            n += 1;
        }
        return {n * static_cast<float>(pixelSize) * 0.5f, static_cast<float>(pixelSize)};
    }
};

// Writes each pointer event it hears as "<object>.<event>".
class EventJournal final : public engine::Component, public engine::ui::PointerHandler
{
public:
    explicit EventJournal(std::vector<std::string>* out = nullptr) : m_out(out) {}
    void OnPress(bool p) override { Note(p ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDoubleClick() override { Note("double"); }
    void OnHover(bool o) override { Note(o ? "hover" : "unhover"); }
    void OnDrag(engine::Vector2 d) override
    {
        Note("drag(" + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + ")");
    }
    void OnDragStart() override { Note("dragstart"); }
    void OnDragEnd() override { Note("dragend"); }
    void OnDragOver(engine::Object& dragged) override { Note("over<" + dragged.GetName()); }
    void OnSelect(bool s) override { Note(s ? "select" : "deselect"); }
    void OnScroll(float) override { Note("scroll"); }

private:
    void Note(const std::string& what)
    {
        if (m_out)
            m_out->push_back(GetObject().GetName() + "." + what);
    }
    std::vector<std::string>* m_out;
};

// A 720 x 1280 screen (one unit per pixel; screen centre is the UI's origin),
// one camera and one panel.
class UiTest : public WorldTest
{
protected:
    UiTest()
    {
        rootObject = world.CreateObject("UI Root");
        root = rootObject->AddComponent<engine::ui::UIRoot>();
        camera = world.CreateObject("Camera", rootObject)->AddComponent<engine::ui::UICamera>();
        panel = world.CreateObject("Panel", rootObject)->AddComponent<engine::ui::Panel>();
    }
    template <class W = engine::ui::Widget>
    W* Make(const std::string& name, engine::Vector3 pos, float w, float h, int depth = 0,
            engine::Object* parent = nullptr)
    {
        engine::Object* o = world.CreateObject(name, parent ? parent : &panel->GetObject());
        o->GetTransform().SetLocalPosition(pos);
        W* widget = o->AddComponent<W>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        return widget;
    }
    // A hit target that journals what it hears.
    engine::ui::Widget* Target(const std::string& name, engine::Vector3 pos, float w, float h, int depth = 0,
                               engine::Object* parent = nullptr)
    {
        engine::ui::Widget* widget = Make(name, pos, w, h, depth, parent);
        widget->SetHitTarget(true);
        widget->GetObject().AddComponent<EventJournal>(&events);
        return widget;
    }
    // UI point to screen pixel on the default screen.
    static engine::Vector2 Screen(float x, float y) { return {360 + x, 640 - y}; }

    std::vector<std::string> events;
    engine::Object* rootObject = nullptr;
    engine::ui::UIRoot* root = nullptr;
    engine::ui::UICamera* camera = nullptr;
    engine::ui::Panel* panel = nullptr;
};
