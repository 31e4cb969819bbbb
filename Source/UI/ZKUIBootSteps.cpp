/*
 * Fills four boot steps, each with a pair of functions: one that builds its part of the UI and one
 * that takes it down again. The objects live in the file-level handles, and the popup manager in a
 * unique_ptr, so the second function of a pair finds what the first one made. The popups step
 * looks up the UI root through its instance, so it gets a popup parent only if the root step has
 * run before it. The three steps that create objects from templates call World() first, which puts
 * the built-in templates in place.
 */
#include "ZKUIBootSteps.h"

#include "ZKBootServices.h"
#include "ZKInputLocker.h"
#include "ZKLoginServices.h"
#include "ZKPopupManager.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIGlobalError.h"
#include "ZKUIGlobalTextureLight.h"
#include "ZKUILetterBox.h"
#include "ZKUIRoot.h"

#include "engine/TemplateLibrary.h"
#include "engine/World.h"

#include <memory>

namespace
{
std::unique_ptr<ZKPopupManager> s_popups;
engine::Handle<engine::Object> s_letterBox;
engine::Handle<engine::Object> s_light;
engine::Handle<engine::Object> s_locker;
engine::Handle<engine::Object> s_root;

// Gives the current world, or null when there is none. The input locker's path stands for the
// whole set of built-in templates: while it is found nothing is registered, so the steps can each
// call this without registering the set again.
engine::World* World()
{
    engine::World* world = engine::World::Current();
    // Template files at the same paths win over the built-in ones.
    if (world && !world->GetTemplates().Find(ZKInputLocker::TemplatePath))
        ZKUIDefaultTemplates::Register(world->GetTemplates());
    return world;
}

// Names the object and marks it keep-alive, then hands the same pointer back so that a step can
// store it in one expression. A null object passes through, leaving the step's handle empty.
engine::Object* Keep(engine::Object* object, const char* name)
{
    if (object)
    {
        object->SetName(name);
        object->SetKeepAlive();
    }
    return object;
}

void ShowLoginError(const std::string& title, const std::string& message, bool keepOpen,
                    std::function<void()> confirmed)
{
    // The box reports a bool, which is dropped here: the login code's callback runs whichever
    // value comes. An empty callback is skipped, since calling an empty std::function throws.
    ZKUIGlobalError::ShowError(title, message, keepOpen,
                               [confirmed = std::move(confirmed)](bool)
                               {
                                   if (confirmed)
                                       confirmed();
                               });
}

// Destroys the object at once and clears the handle. A handle that was never filled, or whose
// object is already gone, is only reset, so a teardown may follow a failed or skipped start.
void Drop(engine::Handle<engine::Object>& handle)
{
    if (engine::Object* o = handle.Get())
        o->GetWorld().DestroyImmediate(o);
    handle.Reset();
}
} // namespace

void ZKUIBootSteps::Register()
{
    ZKBootServices::Register(ZKBootStep::LetterBox,
                             {[]
                              {
                                  World();
                                  ZKUILetterBox* box = ZKUILetterBox::Create();
                                  ZKUIGlobalTextureLight* light = ZKUIGlobalTextureLight::CreateInstance();
                                  if (box)
                                      s_letterBox = Keep(&box->GetObject(), "LetterBox");
                                  // The light is made and kept even when the letter box could not
                                  // be created; it then just gets no parent here.
                                  if (light)
                                  {
                                      s_light = Keep(&light->GetObject(), "GlobalTextureLight");
                                      if (box)
                                          light->SetParent(box->m_GlobalLightParent.Get());
                                  }
                              },
                              []
                              {
                                  // The light sits under the letter box, so it goes first, while
                                  // its parent still exists.
                                  Drop(s_light);
                                  Drop(s_letterBox);
                              }});
    ZKBootServices::Register(ZKBootStep::InputAndAds, {[]
                                                       {
                                                           World();
                                                           s_locker =
                                                               Keep(ZKInputLocker::Create(), "InputLocker");
                                                       },
                                                       [] { Drop(s_locker); }});
    ZKBootServices::Register(ZKBootStep::UIRoot, {[]
                                                  {
                                                      World();
                                                      if (ZKUIRoot* root = ZKUIRoot::Create())
                                                          s_root = Keep(&root->GetObject(), "UI Root");
                                                      // Set even when no root was created, so login errors
                                                      // have a way to the screen regardless.
                                                      // ShowLoginError is a plain function and holds no
                                                      // state of this step.
                                                      ZKLoginServices::SetErrorBox(&ShowLoginError);
                                                  },
                                                  []
                                                  {
                                                      // Unhooked before the root is taken down, so no
                                                      // login error is sent to the box from here on.
                                                      ZKLoginServices::SetErrorBox(nullptr);
                                                      // The instance is released while the root object
                                                      // still exists; Drop then destroys the object
                                                      // itself.
                                                      ZKUIRoot::FreeInstance();
                                                      Drop(s_root);
                                                  }});
    ZKBootServices::Register(ZKBootStep::Popups, {[]
                                                  {
                                                      s_popups = std::make_unique<ZKPopupManager>();
                                                      s_popups->Initialize();
                                                      // Without a root the manager still runs, but no
                                                      // popup parent is set on it.
                                                      if (const ZKUIRoot* root = ZKUIRoot::Instance())
                                                          s_popups->SetPopupParent(root->PopupParent());
                                                  },
                                                  []
                                                  {
                                                      // Release runs before the manager is deleted, and
                                                      // the check covers a teardown without a start.
                                                      if (s_popups)
                                                          s_popups->Release();
                                                      s_popups.reset();
                                                  }});
}
