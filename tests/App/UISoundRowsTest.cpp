// Every UI sound the game's templates make, and every sound id a screen plays
// by itself, names a row of the shipped sound table: an id that names no row
// (a text id typed in its place, or none at all) is a silent popup.
#include "ZKSoundTestEnv.h"

#include "ZKLobbyBoot.h"
#include "ZKPopupTemplateTable.h"
#include "ZKPopupTemplates.h"
#include "ZKPopup_AvatarPreview.h"
#include "ZKPopup_Closet.h"
#include "ZKPopup_DataSync.h"
#include "ZKPopup_LadderGame.h"
#include "ZKSoundData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldContents_MergeMatch.h"
#include "ZKUIFieldContents_PuzzleContents.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIFieldContents_TriPeaks.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUISound.h"
#if ZK_DEBUG_TOOLS
#include "ZKTestSceneFramework.h"
#endif

#include "engine/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
class UISoundRows : public ZKSoundTestEnv
{
};

// Each object's path from its template's root, to say which widget holds a sound.
std::string PathOf(const engine::Object& object, const engine::Object& root)
{
    std::string path = object.GetName();
    for (const engine::Object* o = &object; o != &root && o->GetParent(); o = o->GetParent())
        path = o->GetParent()->GetName() + "/" + path;
    return path;
}

TEST_F(UISoundRows, EveryUISoundOfEveryTemplateAndEveryScreenSoundNamesASoundRow)
{
    const ZKSoundCategory* sounds = ZKTagCategoryInstance<ZKSoundCategory>::Get();
    ASSERT_NE(sounds, nullptr);

    // The templates as the booted game registers them.
    engine::TemplateLibrary& library = m_world.GetTemplates();
    ZKUIDefaultTemplates::Register(library);
    ZKPopupTemplates::Register(library);
    ZKLobbyBoot::RegisterTemplates();
    ZKPopup_LadderGame::RegisterTemplate(library);
    ZKPopup_DataSync::RegisterTemplate(library);
    ZKPopup_AvatarPreview::RegisterTemplate(library);
    ZKPopup_Closet::RegisterTemplate(library);

    std::vector<std::string> paths = {ZKUIGoodsInfo::TemplatePath,
                                      ZKUIFieldMain::TemplatePath,
                                      ZKUIFieldContents_Home::TemplatePath,
                                      ZKUIFieldContents_MergeMatch::TemplatePath,
                                      ZKUIFieldContents_TriPeaks::TemplatePath,
                                      ZKUIFieldContents_Pvp::TemplatePath,
                                      ZKUIFieldContents_PuzzleContents::TemplatePath};
    const ZKPopupTemplateTable popups;
    for (int32_t k = 1; k < static_cast<int32_t>(ZKPopupType::MaxCount); ++k)
        if (const std::string& path = popups.GetPath(static_cast<ZKPopupType>(k)); !path.empty())
            paths.push_back(path);

    // Built under a closed shelf: the sounds are read as made, nothing wakes.
    engine::Object* shelf = m_world.CreateObject("Shelf");
    shelf->SetActive(false);
    std::vector<std::pair<uint32_t, std::string>> ids; // id, who plays it
    int built = 0;
    for (const std::string& path : paths)
    {
        if (!library.Find(path))
            continue;
        engine::Object* root = library.Instantiate(path, shelf);
        ASSERT_NE(root, nullptr) << path;
        ++built;
        std::vector<ZKUISound*> found;
        root->GetComponentsInChildren(found, true);
        for (const ZKUISound* sound : found)
            ids.emplace_back(sound->GetSoundID(), path + " " + PathOf(sound->GetObject(), *root));
    }
    EXPECT_GE(built, 60) << "every popup kind the game shows has a template";
    EXPECT_GE(ids.size(), 17u) << "the popups' and the mail button's sounds were found";
#if ZK_DEBUG_TOOLS
    ids.emplace_back(ZKTestSceneFramework::MusicSoundID, "the test scene's music");
#endif

    for (const auto& [id, who] : ids)
        EXPECT_NE(sounds->GetDataByUID(id), nullptr) << "no sound row for " << id << " (" << who << ")";
}
} // namespace
