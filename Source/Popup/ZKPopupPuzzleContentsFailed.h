#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

class ZKUISound;

class ZKPopupArgs_PuzzleContentsFailed final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PuzzleContentsFailed() : ZKPopupArgs(ZKPopupType::PuzzleContentsFailed) {}
    // The mission blocks still on the board when the play failed.
    int32_t RemainBlockCount = 0;
};

// A puzzle contents play failed: the mission blocks left and the tickets.
// Retry confirms while a ticket is owned (the caller ends the play and enters
// the level again), else it opens the ticket refill; giving up closes. The
// back key does nothing: the player chooses.
class ZKPopupPuzzleContentsFailed final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PuzzleContentsFailed";
    static constexpr uint32_t FailedTextId = 902143;
    static constexpr uint32_t RemainTextId = 902144;
    static constexpr uint32_t RetryTextId = 902145;
    static constexpr uint32_t GiveUpTextId = 902146;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool Open(int32_t remainBlockCount, std::function<void()> retry, std::function<void()> giveUp);

    engine::Handle<ZKUISound> m_FailedSound;
    engine::Handle<engine::ui::Label> m_NeedChoco;
    engine::Handle<engine::ui::Label> m_RemainBlockCount;

    void UpdateUIState();
    void OnClickShowRetry();
    void OnClickGiveUp() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool TryClose() override { return true; }
};
