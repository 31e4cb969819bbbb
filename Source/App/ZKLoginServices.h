#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The ads consent service: an update of the consent information, then the
// form when one is required. The answers come on a later frame.
class ZKIConsentService
{
public:
    virtual ~ZKIConsentService() = default;
    // done(error text; empty when fine, formRequired)
    virtual void RequestUpdate(std::function<void(const std::string& error, bool formRequired)> done) = 0;
    virtual void ShowForm(std::function<void()> dismissed) = 0;
    // Forgets the consent given, so the next update asks again; false when
    // the service keeps none to forget.
    virtual bool Reset() { return false; }
    // Whether an update has answered since the start or the last reset.
    virtual bool IsInformationKept() const { return false; }
};

// Login and account creation; the player-data and request work implement it.
class ZKILoginService
{
public:
    virtual ~ZKILoginService() = default;
    struct LoginResult
    {
        bool ok = false;
        bool newPlayer = true; // no stage cleared yet
        // The level a new player is sent into; 0 when there is none to enter.
        int32_t nextStageLevel = 0;
    };
    virtual bool HasValidAccount() const = 0;
    virtual void CreateAccount(std::function<void(bool ok)> done) = 0;
    virtual void Login(std::function<void(const LoginResult&)> done) = 0;
};

// What the login's load step found of the local save.
enum class ZKLocalSaveState
{
    Loaded,
    // Damaged: moved aside; a new account follows once the player knows.
    Unreadable,
    // Could not be read though it may be intact: nothing may replace it.
    ReadFailed,
};

// Reads the local save into the local data manager.
class ZKILocalSaveService
{
public:
    virtual ~ZKILocalSaveService() = default;
    virtual ZKLocalSaveState Load() = 0;
};

// The services the login scene uses; stand-ins until the real ones come.
class ZKLoginServices final
{
public:
    // The global error box, which the UI shows: title, message, whether it
    // stays open when confirmed, and what the confirm does.
    using ErrorBox = std::function<void(const std::string& title, const std::string& message, bool keepOpen,
                                        std::function<void()> confirmed)>;
    // What the game around the intro does: when the intro is set up (a
    // restart through it closes what was left open) and once its login started.
    struct IntroHooks
    {
        std::function<void()> SetUp;
        std::function<void()> LoginStarted;
        // The save files were read, before the login overwrites the
        // previous login's time.
        std::function<void()> SaveLoaded;
        // Whether an interrupted Merge Match play may be resumed now: the
        // game clock is set and the season has time left for it. None: never.
        std::function<bool()> CanResumeMergeMatch;
    };

    static ZKIConsentService& Consent();
    static ZKILoginService& Login();
    // The boot's local data manager by default.
    static ZKILocalSaveService& LocalSave();
    static void SetConsent(std::shared_ptr<ZKIConsentService> service);
    static void SetLogin(std::shared_ptr<ZKILoginService> service);
    static void SetLocalSave(std::shared_ptr<ZKILocalSaveService> service);
    static void SetErrorBox(ErrorBox box);
    static void SetIntroHooks(IntroHooks hooks);
    static const IntroHooks& GetIntroHooks();
    // False when no UI shows the box; the caller decides then.
    static bool ShowErrorBox(const std::string& title, const std::string& message, bool keepOpen,
                             std::function<void()> confirmed);
    static void Reset();
};
