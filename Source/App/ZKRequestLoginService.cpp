#include "ZKRequestLoginService.h"

#include "ZKLocalDataManager.h"
#include "ZKRequestSender.h"

bool ZKRequestLoginService::HasValidAccount() const
{
    return !m_data.Account.UserData.UserID.empty();
}

void ZKRequestLoginService::CreateAccount(std::function<void(bool ok)> done)
{
    ZKRequestSender::CreateAccount(
        [done = std::move(done)](const ZKRequestRecordPtr& response)
        {
            if (done)
                done(response && response->IsSuccess);
        });
}

void ZKRequestLoginService::Login(std::function<void(const LoginResult&)> done)
{
    ZKRequestSender::Login(
        [this, done = std::move(done)](const ZKRequestRecordPtr& response)
        {
            LoginResult result;
            result.ok = response && response->IsSuccess;
            result.newPlayer = m_data.Account.UserData.BestClearStageLevel == 0;
            if (done)
                done(result);
        });
}
