#pragma once

#include "ZKLanguage.h"
#include "ZKPopupObject.h"
#include "ZKUIBase.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Grid;
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopupArgs_SelectLanguageList final : public ZKPopupArgs
{
public:
    ZKPopupArgs_SelectLanguageList() : ZKPopupArgs(ZKPopupType::SelectLanguageList) {}
};

// One language of the list, its name in its own script and font.
class ZKPopup_SelectLanguageListItem final : public ZKUIBase
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/SelectLanguageList/UIPopup_SelectLanguageListItem";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKPopup_SelectLanguageListItem* Create(engine::Object& parent);
    // The named font a row of that language draws its name with.
    static std::string FontName(ZKLanguage language);

    void Initialize(ZKLanguage language, std::function<void(ZKLanguage)> callback);
    void UpdateSelectHighlight(ZKLanguage current);
    void OnClickEnter();
    ZKLanguage GetLanguage() const { return m_language; }

    engine::Handle<engine::ui::Sprite> m_LanguageUnselectBG;
    engine::Handle<engine::ui::Sprite> m_LanguageSelectBG;
    engine::Handle<engine::ui::Label> m_LanguageName;

protected:
    bool OnInit() override { return true; }

private:
    ZKLanguage m_language = ZKLanguage::ENG;
    std::function<void(ZKLanguage)> m_callback;
};

// The display language: another language asks first, then is stored, the
// words are read again in it and the game restarts at the intro in its font.
class ZKPopup_SelectLanguageList final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_SelectLanguageList";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static constexpr const char* LockKey = "_ChangeLanguage";
    struct Texts
    {
        static constexpr uint32_t Title = 901250;
        static constexpr uint32_t AskTitle = 901251;
        static constexpr uint32_t AskBody = 901252;
        static constexpr uint32_t Close = 901253;
    };

    void OnClickClose() { Close(); }
    void OnLanguageChosen(ZKLanguage language);
    const std::vector<engine::Handle<ZKPopup_SelectLanguageListItem>>& GetRows() const { return m_rows; }

    engine::Handle<engine::ui::Grid> m_Grid;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override;

private:
    void UpdateUIState();
    engine::Routine ChangeLanguageRoutine(ZKLanguage language);

    std::vector<engine::Handle<ZKPopup_SelectLanguageListItem>> m_rows;
};
