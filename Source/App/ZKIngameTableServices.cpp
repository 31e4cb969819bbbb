/*
 * Points a play's services at the shared property data and table categories. Only these six fields
 * are written, so whatever else the caller put in the services stays, and each result is stored as
 * it comes, without a check.
 */
#include "ZKIngameTableServices.h"

#include "ZKAICategory.h"
#include "ZKContentsCommonData.h"
#include "ZKGamePropertyData.h"
#include "ZKItemData.h"
#include "ZKSingleton.h"
#include "ZKSkillCategory.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTutorialData.h"

void ZKIngameTableServices::Fill(ZKIngameContext::Services& services)
{
    services.Properties = ZKSingleton<ZKGamePropertyData>::Instance();
    services.AITable = ZKTagCategoryInstance<ZKAICategory>::Get();
    services.Items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    services.Skills = ZKTagCategoryInstance<ZKSkillCategory>::Get();
    services.ContentsCommon = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    services.Tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
}
