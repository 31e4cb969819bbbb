#pragma once

#include "ZKLoginServices.h"

class ZKLocalDataManager;

// The login scene's login over the request processor: a device without an
// account creates one, then logs in; the save tells whether an account is
// there and whether the player has cleared a stage yet.
class ZKRequestLoginService final : public ZKILoginService
{
public:
    explicit ZKRequestLoginService(const ZKLocalDataManager& data) : m_data(data) {}

    bool HasValidAccount() const override;
    void CreateAccount(std::function<void(bool ok)> done) override;
    void Login(std::function<void(const LoginResult&)> done) override;

private:
    const ZKLocalDataManager& m_data;
};
