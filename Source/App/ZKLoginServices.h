#pragma once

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
    };
    virtual bool HasValidAccount() const = 0;
    virtual void CreateAccount(std::function<void(bool ok)> done) = 0;
    virtual void Login(std::function<void(const LoginResult&)> done) = 0;
};

// The services the login scene uses; stand-ins until the real ones come.
class ZKLoginServices final
{
public:
    static ZKIConsentService& Consent();
    static ZKILoginService& Login();
    static void SetConsent(std::shared_ptr<ZKIConsentService> service);
    static void SetLogin(std::shared_ptr<ZKILoginService> service);
    static void Reset();
};
