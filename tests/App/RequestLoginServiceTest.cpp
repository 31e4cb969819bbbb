// The login scene's login service over the request processor.

#include "ZKRequestLoginService.h"
#include "ZKRequestTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;

// Handlers that answer as the real ones do on these points: account creation
// gives an id, a login without an account is refused.
struct LoginWorld
{
    // The service is built from a reference into the world's data, and members are initialised in
    // declaration order, so the world has to stay declared above it.
    ZKRequestTestWorld world;
    ZKRequestLoginService service{*world.data};
    std::vector<std::string> sent;

    // Both handlers capture this and write to the members, so the object must stay where it was
    // built: a copied or moved one would leave them pointing at the old place.
    LoginWorld()
    {
        world.processor->Register<Kind::CreateAccount>(
            [this](ZKRequestFrame<Kind::CreateAccount>& frame)
            {
                sent.push_back("create");
                // This ID is what the login handler looks at, so creation is what turns a refused
                // login into an accepted one.
                world.data->Account.UserData.UserID = "n1";
                world.data->MarkAccountDirty();
                frame.GetResponse().ID = "n1";
            });
        world.processor->Register<Kind::Login>(
            [this](ZKRequestFrame<Kind::Login>& frame)
            {
                sent.push_back("login");
                if (world.data->Account.UserData.UserID.empty())
                    frame.Refuse(ZKLoginResponse::Error::NetworkLoginFailed);
            });
    }
};
} // namespace

TEST(RequestLoginService, ADeviceWithoutAnAccountCreatesOneAndThenLogsIn)
{
    LoginWorld w;
    EXPECT_FALSE(w.service.HasValidAccount());
    ZKILoginService::LoginResult result;
    bool created = false;
    w.service.CreateAccount([&](bool ok) { created = ok; });
    ASSERT_TRUE(created);
    EXPECT_TRUE(w.service.HasValidAccount());
    w.service.Login([&](const ZKILoginService::LoginResult& r) { result = r; });
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.newPlayer);
    EXPECT_EQ(w.sent, (std::vector<std::string>{"create", "login"}));
}

TEST(RequestLoginService, ARefusedLoginIsAFailureAndAClearedStageMakesAnOldPlayer)
{
    LoginWorld w;
    ZKILoginService::LoginResult result;
    // Starts as true so that the check below passes only if the callback really ran and reported a
    // failure.
    result.ok = true;
    w.service.Login([&](const ZKILoginService::LoginResult& r) { result = r; });
    EXPECT_FALSE(result.ok);

    // Setting the ID by hand gets past the refusal without a create request. Best cleared stage 3
    // then gives next stage 4.
    w.world.data->Account.UserData.UserID = "n2";
    w.world.data->Account.UserData.BestClearStageLevel = 3;
    w.service.Login([&](const ZKILoginService::LoginResult& r) { result = r; });
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.newPlayer);
    EXPECT_EQ(result.nextStageLevel, 4);
}
