#include "AlbumTestSupport.h"

#include "ZKAnalytics.h"
#include "ZKUIAlbumItemList.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"

#include <algorithm>

TEST_F(AlbumSceneTest, TheAlbumCardsShowLockAndProgressAndOnlyAnOpenOtherAlbumIsChosen)
{
    states[0]->State = ZKAlbumState::Open;
    states[1]->State = ZKAlbumState::Lock;
    uint32_t current = 1;
    ZKAlbumServices& s = ZKAlbumServices::Get();
    s.CurrentAlbumUID = [&] { return current; };
    s.AlbumStates = [this]
    {
        std::vector<ZKAlbumItemState*> out;
        for (auto& st : states)
            out.push_back(st.get());
        return out;
    };
    int changed = 0;
    ZKUIAlbumItemList* list = ZKUIAlbumItemList::Create(*root);
    list->Initialize([&] { ++changed; });
    list->UpdateUIState();
    ASSERT_EQ(list->GetCards().size(), 2u);
    const ZKUIAlbumItemObject* first = list->GetCards()[0].Get();
    const ZKUIAlbumItemObject* second = list->GetCards()[1].Get();
    EXPECT_EQ(first->GetObject().GetName(), "001");
    EXPECT_EQ(second->GetObject().GetName(), "002");
    EXPECT_EQ(first->m_DecoMakingSliderLabel.Get()->GetText(), "1 / 4");
    EXPECT_TRUE(first->m_OpenGroup.Get()->IsActiveSelf()) << "pieces are left";
    EXPECT_TRUE(first->m_CompleteGroup.Get()->IsActiveSelf()) << "the current album";
    EXPECT_TRUE(second->m_LockGroup.Get()->IsActiveSelf());

    auto recorder = std::make_shared<ZKAnalytics::Recorder>();
    auto previous = ZKAnalytics::SetSink(recorder);
    // The current album, and a locked one, send nothing.
    list->OnItemClick(1);
    list->OnItemClick(2);
    EXPECT_TRUE(calls.empty());
    // An open album that is not the current one becomes it.
    states[1]->State = ZKAlbumState::Open;
    list->OnItemClick(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"change 2"}));
    EXPECT_EQ(changed, 1);
    // Only the accepted choice is logged, with the album chosen.
    ZKAnalytics::SetSink(previous);
    ASSERT_EQ(recorder->GetEvents().size(), 1u);
    const ZKAnalytics::Event& chosen = recorder->GetEvents()[0];
    EXPECT_EQ(chosen.name, "usr_SelectAlbum");
    const auto album = std::find_if(chosen.parameters.begin(), chosen.parameters.end(),
                                    [](const auto& p) { return p.first == "AlbumUID"; });
    ASSERT_NE(album, chosen.parameters.end());
    EXPECT_EQ(album->second, "2");
}
