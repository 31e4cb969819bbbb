#pragma once

#include "ZKInputHelper.h"
#include "ZKInputLocker.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every character advances half the pixel size.
class ZKHalfSizeMetrics final : public engine::ui::TextMetrics
{
public:
    engine::Vector2 Measure(std::string_view, std::string_view text, int pixelSize) override
    {
        float n = 0;
        for (const char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                n += 1;
        return {n * static_cast<float>(pixelSize) * 0.5f, static_cast<float>(pixelSize)};
    }
};

// A fresh world with the persistent input helper and the input locker, a
// 720 x 1280 UI (one unit per pixel) with one camera and one panel, and the
// pointer input over it. Frames are 0.1 s unless told.
class ZKUITest : public ::testing::Test
{
protected:
    ZKUITest()
    {
        world.MakeCurrent();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        helperObject = world.CreateObject("InputHelper");
        helper = helperObject->AddComponent<ZKInputHelper>();
        lockerObject = ZKInputLocker::Create();
        locker = lockerObject ? lockerObject->GetComponent<ZKInputLocker>() : nullptr;
        rootObject = world.CreateObject("UI Root");
        uiRoot = rootObject->AddComponent<engine::ui::UIRoot>();
        camera = world.CreateObject("Camera", rootObject)->AddComponent<engine::ui::UICamera>();
        panel = world.CreateObject("Panel", rootObject)->AddComponent<engine::ui::Panel>();
        input = std::make_unique<engine::ui::UIInput>(*rootObject, *uiRoot);
    }
    void Frames(int n, double dt = 0.1)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    // A hit widget under the panel at a UI point.
    engine::ui::Widget* HitWidget(const std::string& name, engine::Vector3 position = {})
    {
        engine::Object* o = world.CreateObject(name, &panel->GetObject());
        o->GetTransform().SetLocalPosition(position);
        auto* widget = o->AddComponent<engine::ui::Widget>();
        widget->SetDimensions(100, 100);
        widget->SetHitTarget(true);
        return widget;
    }
    void Pointer(engine::InputEvent::Kind kind, float x, float y)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = {360 + x, 640 - y};
        e.pointer = 1;
        input->Process(e, world.GetClock().GetTimeAsDouble());
    }
    bool Back() { return helper->Dispatch(ZKInputEventType::Escape); }
    bool Pause() { return helper->Dispatch(ZKInputEventType::Pause); }
    // The panel clips a hard-edged region at the origin and scrolls along one
    // axis without momentum, so a test moves it by exact amounts.
    engine::ui::ScrollView* ClippedScrollView(engine::Vector2 size, engine::ui::ScrollView::Movement movement)
    {
        panel->SetClipping(engine::ui::Clipping::SoftClip);
        panel->SetClipSize(size);
        panel->SetClipSoftness({0, 0});
        auto* view = panel->GetObject().AddComponent<engine::ui::ScrollView>();
        view->SetMovement(movement);
        view->SetDragEffect(engine::ui::ScrollView::DragEffect::None);
        return view;
    }

    engine::World world;
    engine::Object* helperObject = nullptr;
    ZKInputHelper* helper = nullptr;
    engine::Object* lockerObject = nullptr;
    ZKInputLocker* locker = nullptr;
    engine::Object* rootObject = nullptr;
    engine::ui::UIRoot* uiRoot = nullptr;
    engine::ui::UICamera* camera = nullptr;
    engine::ui::Panel* panel = nullptr;
    std::unique_ptr<engine::ui::UIInput> input;
};

// A back-key handler that notes what it hears and takes it when told.
class ZKRecordingHandler final : public ZKInputEventHandler
{
public:
    explicit ZKRecordingHandler(bool takes = true) : m_takes(takes) {}
    bool OnInputEvent(ZKInputEventType event) override
    {
        heard.push_back(event);
        return m_takes;
    }
    std::vector<ZKInputEventType> heard;

private:
    bool m_takes;
};
