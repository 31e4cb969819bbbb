#include "ZKGameParts.h"

#include "ZKBootLoadProcess.h"
#include "ZKCharacterBoot.h"
#include "ZKGameHud.h"
#include "ZKGamePlatform.h"
#include "ZKGamePopups.h"
#include "ZKGameRequestBoot.h"
#include "ZKGameScreen.h"
#include "ZKGameSettings.h"
#include "ZKIngameEffectScene.h"
#include "ZKIngameViewPorts.h"
#include "ZKUIBootSteps.h"

void ZKGameParts::Register()
{
    ZKGameScreen::RegisterSceneParts();
    ZKBootLoadProcess::RegisterBuiltInSteps();
    ZKUIBootSteps::Register();
    ZKGameHud::Register();
    ZKIngameEffectScene::Register();
    ZKIngameViewPorts::Register();
    ZKGamePlatform::Register();
    ZKGameSettings::Register();
    ZKGamePopups::Register(&ZKGameRequestBoot::PendingReward);
    ZKCharacterBoot::Register();
}
