#pragma once

#include "ZKFieldContentsController.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKUIFieldContents_ModeLevels.h"
#include "ZKUIFieldContents_Pvp.h"
#include "ZKUIFieldMain.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

// The tabs other than home. Their own screens come with their tabs; until
// then a tab's container stays empty and the controller keeps the tab's rules.
class ZKFieldContentsPlainController : public ZKFieldContentsController
{
public:
    using ZKFieldContentsController::ZKFieldContentsController;

    void OnUpdate(float) override {}
    void OnLeave(ZKFieldContentsType) override {}
    void OnFieldReady() override {}
    bool OnBackKey() override { return false; }
    bool OnInitialize() override { return true; }
    void Release() override {}
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override;
    void OnEnter(ZKFieldContentsType) override {}
};

// The decoration tab: on entry, when a newer open album has an affordable
// decoration and another album is selected, it offers to move there.
// It also owns the album scene of the visit: set up behind the tabs at load,
// in decoration mode while the tab is shown.
class ZKAlbumDecoEditController final : public ZKFieldContentsPlainController
{
public:
    ZKAlbumDecoEditController() : ZKFieldContentsPlainController(ZKFieldContentsType::Deco) {}
    void OnEnter(ZKFieldContentsType previous) override;
    void OnLeave(ZKFieldContentsType next) override;
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override;
    void Release() override;
    // Where Yes in the prompt moves the album (the album scene sets it).
    static inline std::function<void(uint32_t albumUID)> MoveToAlbum;
};

// The costume, guitar and accessory tabs: their view is made at load (which
// clears the kind's new marks once), shown on entry, hidden on leaving and
// destroyed with the visit (the main screen that holds it stays).
class ZKUIFieldContents_Character;
class ZKFieldContentsCharacterController final : public ZKFieldContentsPlainController
{
public:
    using ZKFieldContentsPlainController::ZKFieldContentsPlainController;
    bool OnInitialize() override;
    void Release() override;
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override;
    void OnEnter(ZKFieldContentsType previous) override;
    void OnLeave(ZKFieldContentsType next) override;
    // A reward may bring new items: their marks light at once.
    void OnMessageProc(const ZKUIMessage& message) override;
    ZKUIFieldContents_Character* GetView() const;

private:
    engine::Handle<ZKUIFieldContents_Character> m_view;
};

// The album tab: its list of albums, made at load and refreshed on entry.
class ZKUIFieldContents_Album;
class ZKFieldContentsAlbumController final : public ZKFieldContentsPlainController
{
public:
    ZKFieldContentsAlbumController() : ZKFieldContentsPlainController(ZKFieldContentsType::Album) {}
    void Release() override;
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override;
    void OnEnter(ZKFieldContentsType previous) override;
    void OnLeave(ZKFieldContentsType next) override;

private:
    engine::Handle<ZKUIFieldContents_Album> m_view;
};

// The mode tabs that play the gold of a stage clear when the player comes
// back to them: at most once per pending entry, only while the UI is idle.
class ZKFieldContentsGoldFlightController : public ZKFieldContentsPlainController
{
public:
    static void LogMissingScreen(ZKFieldContentsType kind);
    static void SendTutorialTrigger(int32_t trigger);
    static void PutAwayTutorial(int32_t trigger);
    using ZKFieldContentsPlainController::ZKFieldContentsPlainController;
    ~ZKFieldContentsGoldFlightController() override { *m_alive = false; }
    void OnUpdate(float deltaSeconds) override;
    bool IsFlightPlaying() const { return m_playing; }

protected:
    // The level tabs' screen, whose cleared level the gold leaves from and
    // whose clear direction follows; none for the other tabs.
    virtual ZKUIFieldContents_ModeLevels* LevelScreen() const { return nullptr; }
    // Where the gold leaves from, in world space.
    virtual engine::Vector3 GoldFlightStart() const;

private:
    bool m_playing = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A mode tab whose screen V is made at its load step and shown on entry;
// entering also starts the tab's tutorial trigger (none: 0).
template <class V> class ZKFieldContentsModeTabController : public ZKFieldContentsGoldFlightController
{
public:
    ZKFieldContentsModeTabController(ZKFieldContentsType kind, int32_t tutorialTrigger)
        : ZKFieldContentsGoldFlightController(kind), m_trigger(tutorialTrigger)
    {
    }
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override
    {
        list.Add("FieldContents" + std::to_string(static_cast<int32_t>(GetContentsType())),
                 [this]
                 {
                     ZKUIFieldMain* main = GetFieldMain();
                     V* view = V::Create(main ? main->GetFieldContentsParent(GetContentsType()) : nullptr);
                     if (view)
                         view->Initialize();
                     else
                         LogMissingScreen(GetContentsType());
                     return true;
                 });
    }
    void OnEnter(ZKFieldContentsType) override
    {
        if (V* view = V::Get())
            view->Show();
        if (m_trigger != 0)
            SendTutorialTrigger(m_trigger);
    }
    void OnLeave(ZKFieldContentsType) override
    {
        if (V* view = V::Get())
            view->Hide(false);
        // The tab's lesson points at the tab's level: it does not follow to the next tab.
        if (m_trigger != 0)
            PutAwayTutorial(m_trigger);
    }
    void Release() override
    {
        if (V* view = V::Get())
            view->Hide(true);
    }

protected:
    ZKUIFieldContents_ModeLevels* LevelScreen() const override
    {
        if constexpr (std::is_base_of_v<ZKUIFieldContents_ModeLevels, V>)
            return V::Get();
        return nullptr;
    }

private:
    int32_t m_trigger = 0;
};

// PvP: as the other mode tabs; leaving forgets the rank shown before the
// last result and clears the new-open mark, as Merge Match does.
class ZKFieldContentsPvpController final : public ZKFieldContentsModeTabController<ZKUIFieldContents_Pvp>
{
public:
    ZKFieldContentsPvpController() : ZKFieldContentsModeTabController(ZKFieldContentsType::Pvp, 0) {}
    void OnLeave(ZKFieldContentsType next) override;
};

// Merge Match: its screen (ZKUIFieldContents_MergeMatch) shows on entry;
// leaving forgets the rank shown before the last result and clears the
// new-open mark.
class ZKFieldContentsMergeMatchController final : public ZKFieldContentsGoldFlightController
{
public:
    ZKFieldContentsMergeMatchController()
        : ZKFieldContentsGoldFlightController(ZKFieldContentsType::MergeMatch)
    {
    }
    void AddLoadSteps(ZKSceneLoadFunctionList& list) override;
    void OnEnter(ZKFieldContentsType previous) override;
    void OnLeave(ZKFieldContentsType next) override;
    void Release() override;
    static inline std::function<void()> ForgetRankBeforeResult;

protected:
    // The gold leaves from the tab's enter button.
    engine::Vector3 GoldFlightStart() const override;
};
