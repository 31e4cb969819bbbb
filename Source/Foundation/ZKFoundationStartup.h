#pragma once

#include "ZKSingleton.h"
#include "ZKSingletonObjectNames.h"

#include "engine/World.h"

#include <string>

class ZKMessageBus;

// The few joins between the foundation and the engine, made once at start:
// - ZKTimeUtil's engine clock reads the current world's clock (ZKWorldClock);
// - ZKMessageSender finds the bus in the single-instance slot of ZKMessageBus;
// - the bus made by CreateMessageBus counts delays in the world's scaled time.
// Disconnect undoes all three; tests that install their own sources call it.
class ZKFoundationStartup final
{
public:
    static void Connect();
    static void Disconnect();

    // The boot's first manager: the global bus in its slot, installed as the
    // receivers' bus. A second call keeps the bus that is there.
    static ZKMessageBus* CreateMessageBus();

    // What the entry object of the first scene does: an empty object named
    // "SceneFrameworkManager" handed to the holder, which renames it to the
    // manager's type name and keeps it across scene loads. With a live manager
    // already present nothing is made.
    template <class TSceneFrameworkManager>
    static TSceneFrameworkManager* CreateSceneFrameworkManager(engine::World& world)
    {
        using Holder = ZKSingleton<TSceneFrameworkManager>;
        if (!Holder::Exists())
            Holder::CreateOnObject(
                world.CreateObject(std::string(ZKSingletonObjectName::SceneFrameworkManagerSeed)));
        return Holder::Instance();
    }
};
