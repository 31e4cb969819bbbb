/*
 * Adds to the shared level screen a button that asks the popup service for the ladder game, and
 * reads the levels per theme from the common contents table.
 */
#include "ZKUIFieldContents_TriPeaks.h"

#include "ZKContentsTables.h"
#include "ZKHudBuild.h"
#include "ZKLobbyPopups.h"
#include "ZKLobbyServices.h"
#include "ZKPopupText.h"

#include "engine/ui/Sprite.h"

void ZKUIFieldContents_TriPeaks::BuildScreen(engine::Object& root, uint32_t titleTextId, const std::string& title)
{
    ZKUIFieldContents_ModeLevels::BuildScreen(root, titleTextId, title);
    // At the foot of the card, under the ad-skip tickets: clear of the levels.
    engine::ui::Sprite* ladder = ZKHudBuild::AddTextButton(
        root, "Button_LadderGame", "UI_Button_Blue", {300, 76}, {0, -420, 0},
        ZKPopupText::Get(LadderTextId, "Ladder game"), 30,
        []
        {
            // The service is looked up at the press, not at the build, so a press with no service
            // then simply does nothing.
            ZKLobbyPopupCall call;
            call.Popup = ZKLobbyPopup::LadderGame;
            if (ZKILobbyPopups* popups = ZKLobbyServices::Get().Popups)
                popups->Open(call);
        });
    m_LadderButton = &ladder->GetObject();
}

int32_t ZKUIFieldContents_TriPeaks::LevelsPerTheme() const
{
    const ZKContentsCommonCategory* common = ZKContentsTables::Common();
    // Without the common table the count is 0.
    return common ? common->TriPeaksLevelCountPerTheme : 0;
}
