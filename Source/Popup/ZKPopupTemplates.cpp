#include "ZKPopupTemplates.h"

#include "ZKPopup_AlbumDecoComplete.h"
#include "ZKPopup_AppEvaluateRequest.h"
#include "ZKPopup_BugFixReward.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_DecorateNoStar.h"
#include "ZKPopup_MusicPlayReward.h"
#include "ZKPopup_SNSGetDirect.h"
#include "ZKPopup_Setting.h"
#include "ZKPopup_SummerEventOpen.h"
#include "ZKUISummerEventDailyRewardItemObject.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_IngameEnterNew.h"
#include "ZKPopup_IngameFailed.h"
#include "ZKPopup_IngamePause.h"
#include "ZKPopup_PvpUserInfo.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_ItemListGetResult.h"
#include "ZKPopup_StaminaShort.h"

void ZKPopupTemplates::Register(engine::TemplateLibrary& library)
{
    ZKPopup_Common::RegisterTemplate(library);
    ZKPopup_ItemGetResult::RegisterTemplate(library);
    ZKPopup_ItemListGetResult::RegisterTemplate(library);
    ZKPopup_IngameEnterNew::RegisterTemplate(library);
    ZKPopup_IngameClearNew::RegisterTemplate(library);
    ZKPopup_IngameFailed::RegisterTemplate(library);
    ZKPopup_StaminaShort::RegisterTemplate(library);
    ZKPopup_IngamePause::RegisterTemplate(library);
    ZKPopup_PvpUserInfo::RegisterTemplate(library);
    ZKPopup_BugFixReward::RegisterTemplate(library);
    ZKPopup_MusicPlayReward::RegisterTemplate(library);
    ZKPopup_DecorateNoStar::RegisterTemplate(library);
    ZKPopup_SummerEventOpen::RegisterTemplate(library);
    ZKPopup_AppEvaluateRequest::RegisterTemplate(library);
    ZKPopup_SNSGetDirect::RegisterTemplate(library);
    ZKUISummerEventDailyRewardItemObject::RegisterTemplate(library);
    ZKPopup_Setting::RegisterTemplates(library);
    ZKPopup_AlbumDecoComplete::RegisterTemplate(library);
}
