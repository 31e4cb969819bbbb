#include "ZKIngameSceneParts.h"

#include "ZKHeadlessPresentation.h"

namespace
{
class SilentSound final : public ZKIIngameSound
{
public:
    bool Initialize() override { return true; }
    void Release() override {}
};

// No HUD and no popups yet: the pause button never shows, so no menu opens.
class BlankMainScreen final : public ZKIIngameMainScreen
{
public:
    void SetActive(bool) override {}
    void Initialize(Callback, Callback, ZKIIngameSound*, bool) override {}
    void Clear() override {}
    void ShowStoryFade(bool, float) override {}
    void SetTutorialFocus(bool, bool, const std::vector<ZKGridPoint>&, float) override {}
    void OpenPauseMenu(Callback) override {}
    bool IsPauseMenuShown() const override { return false; }
    void CloseAllPopups() override {}
};

class NoEffects final : public ZKIIngameEffectManager
{
public:
    void Initialize(ZKIIngameSound*, ZKIIngameMainScreen*) override {}
    void HideAllActive() override {}
    void Release() override {}
};

class NoTutorial final : public ZKIIngameTutorialController
{
public:
    bool IsStepRunning() const override { return false; }
    void OnSkipTutorial(uint32_t) override {}
    void Release() override {}
};

template <class Part, class Standin>
std::unique_ptr<Part> Make(const ZKIngameSceneParts::Factory<Part>& factory)
{
    if (factory)
        if (std::unique_ptr<Part> part = factory())
            return part;
    return std::make_unique<Standin>();
}
} // namespace

std::unique_ptr<ZKIIngameSound> ZKIngameSceneParts::CreateSound()
{
    return Make<ZKIIngameSound, SilentSound>(s_factories.Sound);
}

std::unique_ptr<ZKIIngameMainScreen> ZKIngameSceneParts::CreateMainScreen()
{
    return Make<ZKIIngameMainScreen, BlankMainScreen>(s_factories.MainScreen);
}

std::unique_ptr<ZKIIngameEffectManager> ZKIngameSceneParts::CreateEffectManager()
{
    return Make<ZKIIngameEffectManager, NoEffects>(s_factories.EffectManager);
}

std::unique_ptr<ZKIIngameTutorialController> ZKIngameSceneParts::CreateTutorialController()
{
    return Make<ZKIIngameTutorialController, NoTutorial>(s_factories.TutorialController);
}

std::unique_ptr<ZKIIngamePresentation> ZKIngameSceneParts::CreatePresentation()
{
    return Make<ZKIIngamePresentation, ZKHeadlessPresentation>(s_factories.Presentation);
}
