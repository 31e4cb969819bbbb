/*
 * Passes account creation and login to the request sender and turns each response into the small
 * result the caller expects.
 */
#include "ZKRequestLoginService.h"

#include "ZKGameConstants.h"
#include "ZKLocalDataManager.h"
#include "ZKRequestSender.h"

#include <algorithm>
#include <cstdint>

bool ZKRequestLoginService::HasValidAccount() const
{
    return !m_data.Account.UserData.UserID.empty();
}

void ZKRequestLoginService::CreateAccount(std::function<void(bool ok)> done)
{
    ZKRequestSender::CreateAccount(
        [done = std::move(done)](const ZKRequestRecordPtr& response)
        {
            // A null response counts as a failure, and an empty callback is allowed.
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
            // The level fields are filled even when the login failed. With a best level of 0 the
            // next is 1; with best and last both 120 it stays 120. A last level of 0 or less means
            // no cap.
            const int32_t last = ZKGameConstants::Table.MaxNormalFieldLevel;
            result.nextStageLevel = std::min(m_data.Account.UserData.BestClearStageLevel + 1,
                                             last > 0 ? last : INT32_MAX);
            if (done)
                done(result);
        });
}
