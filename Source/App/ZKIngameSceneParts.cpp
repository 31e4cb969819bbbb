#include "ZKIngameSceneParts.h"

#include "ZKAppEnvironment.h"
#include "ZKHeadlessPresentation.h"
#include "engine/Log.h"

namespace
{
class SilentSound final : public ZKIIngameSound
{
public:
    // True, so that StartSound logs no warning when there is simply no sound.
    bool Initialize() override { return true; }
    void Release() override {}
};

// No HUD yet. The back key's pause asks through the notice box, when one is
// registered, whether to give the stage up; the play waits while it is open.
class BlankMainScreen final : public ZKIIngameMainScreen
{
public:
    // The pause popup's title, and the stand-in's own question.
    static constexpr uint32_t PausedText = 900201;
    static constexpr uint32_t GiveUpText = 900726;

    // The notice's answer shares this flag and may outlive the screen; false tells it that `this`
    // is gone.
    ~BlankMainScreen() override { *m_alive = false; }
    void SetActive(bool) override {}
    void Initialize(Callback, Callback, ZKIIngameSound*, bool) override {}
    void Clear() override {}
    void ShowStoryFade(bool, float) override {}
    void SetTutorialFocus(bool, bool, const std::vector<ZKGridPoint>&, float) override {}
    void OpenPauseMenu(Callback onGiveUp) override
    {
        const auto& notice = ZKIngameSceneParts::Get().Notice;
        // Without a box nothing could ever clear m_paused; while one is open, a second back key
        // must not stack another.
        if (!notice || m_paused)
            return;
        // Set before the call: a box that answers at once clears it inside notice(), and setting
        // it afterwards would leave the play paused.
        m_paused = true;
        // The box may answer after the scene has gone.
        notice(ZKAppEnvironment::GetTextOr(PausedText, "Paused"),
               ZKAppEnvironment::GetTextOr(GiveUpText, "Give up and play this stage again?"), true,
               [this, alive = m_alive, onGiveUp = std::move(onGiveUp)](bool giveUp)
               {
                   if (!*alive)
                       return;
                   // Cleared on either answer and before onGiveUp, which thus finds the pause
                   // closed.
                   m_paused = false;
                   if (giveUp && onGiveUp)
                       onGiveUp();
               });
    }
    bool IsPauseMenuShown() const override { return m_paused; }
    void CloseAllPopups() override {}

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_paused = false;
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

std::unique_ptr<ZKIIngameSound> ZKIngameSceneParts::StartSound(const std::string& owner)
{
    std::unique_ptr<ZKIIngameSound> sound = CreateSound();
    // CreateSound leaves the sound unstarted; a false here comes only from a registered one.
    if (!sound->Initialize())
        engine::Log::Warning(owner + ": the in-game sound did not start");
    return sound;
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
