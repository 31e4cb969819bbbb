/*
 * Keeps the intro's services in slots that can be replaced. Consent, login and local save fall
 * back to a default made at first use, while the error box and the hooks stay empty until they are
 * set. The default consent and login answer through the dispatch queue and not inside the call, so
 * callers meet the same order as with a service that takes time. Rely on a returned service
 * reference only until its slot is replaced or reset, and fetch it anew for each use.
 */
#include "ZKLoginServices.h"

#include "ZKDispatchQueue.h"
#include "ZKLocalDataBoot.h"

namespace
{
// No ads, so no consent to ask: fine, no form.
class LocalConsent final : public ZKIConsentService
{
public:
    void RequestUpdate(std::function<void(const std::string&, bool)> done) override
    {
        m_kept = true;
        // No error and no form required: the login scene takes this as a full answer and never
        // calls ShowForm.
        ZKDispatchQueue::Post([done = std::move(done)] { done({}, false); });
    }
    void ShowForm(std::function<void()> dismissed) override { ZKDispatchQueue::Post(std::move(dismissed)); }
    bool Reset() override
    {
        m_kept = false;
        return true;
    }
    bool IsInformationKept() const override { return m_kept; }

private:
    bool m_kept = false;
};

// Until the player data exists every start is a new player's.
class LocalLogin final : public ZKILoginService
{
public:
    bool HasValidAccount() const override { return m_account; }
    void CreateAccount(std::function<void(bool)> done) override
    {
        // Set at once and not with the answer, so HasValidAccount is already true when done runs.
        // It lives in memory only and is gone with this object.
        m_account = true;
        ZKDispatchQueue::Post([done = std::move(done)] { done(true); });
    }
    void Login(std::function<void(const LoginResult&)> done) override
    {
        // Fills ok and newPlayer only. The level to enter keeps its default of 0, so the login
        // scene does not take the new player's way into a stage.
        ZKDispatchQueue::Post([done = std::move(done)] { done({true, true}); });
    }

private:
    bool m_account = false;
};

class BootLocalSave final : public ZKILocalSaveService
{
public:
    ZKLocalSaveState Load() override { return ZKLocalDataBoot::Load(); }
};

std::shared_ptr<ZKIConsentService>& ConsentSlot()
{
    static std::shared_ptr<ZKIConsentService> s;
    return s;
}
std::shared_ptr<ZKILoginService>& LoginSlot()
{
    static std::shared_ptr<ZKILoginService> s;
    return s;
}
std::shared_ptr<ZKILocalSaveService>& LocalSaveSlot()
{
    static std::shared_ptr<ZKILocalSaveService> s;
    return s;
}
ZKLoginServices::IntroHooks& IntroHooksSlot()
{
    static ZKLoginServices::IntroHooks s;
    return s;
}
ZKLoginServices::ErrorBox& ErrorBoxSlot()
{
    static ZKLoginServices::ErrorBox s;
    return s;
}
} // namespace

ZKIConsentService& ZKLoginServices::Consent()
{
    if (!ConsentSlot())
        ConsentSlot() = std::make_shared<LocalConsent>();
    return *ConsentSlot();
}

ZKILoginService& ZKLoginServices::Login()
{
    if (!LoginSlot())
        LoginSlot() = std::make_shared<LocalLogin>();
    return *LoginSlot();
}

ZKILocalSaveService& ZKLoginServices::LocalSave()
{
    if (!LocalSaveSlot())
        LocalSaveSlot() = std::make_shared<BootLocalSave>();
    return *LocalSaveSlot();
}

void ZKLoginServices::SetLocalSave(std::shared_ptr<ZKILocalSaveService> service)
{
    LocalSaveSlot() = std::move(service);
}

void ZKLoginServices::SetIntroHooks(IntroHooks hooks)
{
    IntroHooksSlot() = std::move(hooks);
}

const ZKLoginServices::IntroHooks& ZKLoginServices::GetIntroHooks()
{
    return IntroHooksSlot();
}

void ZKLoginServices::SetErrorBox(ErrorBox box)
{
    ErrorBoxSlot() = std::move(box);
}

bool ZKLoginServices::ShowErrorBox(const std::string& title, const std::string& message, bool keepOpen,
                                   std::function<void()> confirmed)
{
    // The confirm callback is dropped uncalled here, so a caller that waits for it has to look at
    // the return value first.
    if (!ErrorBoxSlot())
        return false;
    ErrorBoxSlot()(title, message, keepOpen, std::move(confirmed));
    return true;
}

void ZKLoginServices::SetConsent(std::shared_ptr<ZKIConsentService> service)
{
    ConsentSlot() = std::move(service);
}

void ZKLoginServices::SetLogin(std::shared_ptr<ZKILoginService> service)
{
    LoginSlot() = std::move(service);
}

void ZKLoginServices::Reset()
{
    // Dropping a default also drops its state: the next Login() makes a LocalLogin without an
    // account. The error box is left as it was set.
    ConsentSlot().reset();
    LoginSlot().reset();
    LocalSaveSlot().reset();
    IntroHooksSlot() = {};
}
