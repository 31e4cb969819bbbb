/*
 * Shows the languages in a two-column grid and carries out the change to a chosen one.
 * OnInitialize creates one row per offered language, and a tapped row passes its language to
 * OnLanguageChosen. That ignores the current language and asks for confirmation for another. The
 * confirmation starts ChangeLanguageRoutine, which stores the language, reloads the texts and
 * restarts the game, with the frame ends between the steps and input locked until just before the
 * restart.
 */
#include "ZKPopup_SelectLanguageList.h"

#include "ZKAppContext.h"
#include "ZKAppEnvironment.h"
#include "ZKInputLocker.h"
#include "ZKLanguageFontTable.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupText.h"
#include "ZKSettingServices.h"
#include "ZKUITemplate.h"
#include "ZKUITextTranslation.h"

#include "engine/Platform.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdio>

namespace
{
namespace PB = ZKPopupBuild;
using B = ZKHudBuild;
using engine::Object;
using P = ZKPopup_SelectLanguageList;
using R = ZKPopup_SelectLanguageListItem;

// Sizes both row backgrounds, the name label and the grid's cells, so a change here moves them
// together.
constexpr engine::Vector2 RowSize{280, 84};

void BuildRow(Object& root)
{
    auto* row = root.AddComponent<R>();
    engine::ui::Sprite* off = B::AddSprite(root, "BG_Unselect", B::CommonAtlas, "UI_Button_Grey", RowSize, {}, 20);
    off->SetHitTarget(true);
    B::AddButton(*off, [row = engine::Handle<R>(row)]
                 {
                     if (R* r = row.Get(); r && !ZKPopupRequest::IsInputLocked())
                         r->OnClickEnter();
                 });
    // Drawn at depth 21 over the grey sprite at 20, which stays active beneath it. Selecting a row
    // therefore only switches the green sprite, and the grey one keeps taking the taps.
    engine::ui::Sprite* on = B::AddSprite(root, "BG_Select", B::CommonAtlas, "UI_Button_Green", RowSize, {}, 21);
    engine::ui::Label* name = B::AddLabel(root, "Label_Name", 32, {RowSize.x - 20, RowSize.y - 12}, {}, 30);
    name->SetColor({1, 1, 1, 1});
    row->m_LanguageUnselectBG = off;
    row->m_LanguageSelectBG = on;
    row->m_LanguageName = name;
}

void Build(Object& root)
{
    auto* popup = root.AddComponent<P>();
    Object& panel = PB::Panel(root, {640, 1000});
    ZKUITextTranslation::Attach(PB::Caption(panel, "Label_Title", 44, {540, 60}, {0, 440, 0}), P::Texts::Title,
                                "Language");
    Object* gridObject = B::Child(panel, "Grid", {0, 375, 0});
    auto* grid = gridObject->AddComponent<engine::ui::Grid>();
    grid->SetArrangement(engine::ui::Grid::Arrangement::Horizontal);
    grid->SetMaxPerLine(2);
    // A cell is the row plus a gap: 280 + 20 = 300 wide and 84 + 14 = 98 high, so two per line
    // take 600 of the panel's 640.
    grid->SetCellSize(RowSize.x + 20, RowSize.y + 14);
    grid->SetPivot(engine::ui::Pivot::Top);
    // Sorting goes by object name, which is why OnInitialize gives the rows numbers as names.
    grid->SetSorting(engine::ui::ChildSorting::Alphabetic);
    popup->m_Grid = grid;
    Object* close = PB::TextButton(panel, "Button_Close", "UI_Button_Red", {0, -430, 0}, "Close",
                                   PB::On(popup, &P::OnClickClose));
    ZKUITextTranslation::Attach(close->FindChild("Label")->GetComponent<engine::ui::Label>(), P::Texts::Close,
                                "Close");
}
} // namespace

void ZKPopup_SelectLanguageListItem::RegisterTemplate(engine::TemplateLibrary& library)
{
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_SelectLanguageListItem";
    library.Register(TemplatePath, std::move(node), BuildRow);
}

ZKPopup_SelectLanguageListItem* ZKPopup_SelectLanguageListItem::Create(engine::Object& parent)
{
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath, &parent);
    return object ? object->GetComponent<R>() : nullptr;
}

std::string ZKPopup_SelectLanguageListItem::FontName(ZKLanguage language)
{
    // Each language gets a font name of its own, so registering the face for one row does not
    // replace the face of another.
    return "Font_Language_" + std::string(ZKLanguageName(language));
}

void ZKPopup_SelectLanguageListItem::Initialize(ZKLanguage language, std::function<void(ZKLanguage)> callback)
{
    // Stored before the label is checked, so a row without a label still answers taps and
    // highlights correctly.
    m_language = language;
    m_callback = std::move(callback);
    engine::ui::Label* name = m_LanguageName.Get();
    if (!name)
        return;
    name->SetText(std::string(ZKAppEnvironment::GetLanguageName(language)));
    // Each name in its own script's face, whatever the game's language is.
    engine::Platform* platform = ZKAppContext::Get().Platform;
    const ZKLanguageFontTable::Font font = ZKLanguageFontTable::GetSystemFont(language);
    // The label switches only when the platform accepted the font; otherwise it keeps the one it
    // has. Both calls must use the same FontName.
    if (platform && platform->SetNamedFont(FontName(language), ZKAppContext::Get().FontFolder / font.file, font.face))
        name->SetFont(FontName(language));
}

void ZKPopup_SelectLanguageListItem::UpdateSelectHighlight(ZKLanguage current)
{
    if (engine::ui::Sprite* on = m_LanguageSelectBG.Get())
        on->GetObject().SetActive(m_language == current);
    // Kept on for the selected row as well, since this sprite carries the button.
    if (engine::ui::Sprite* off = m_LanguageUnselectBG.Get())
        off->GetObject().SetActive(true);
}

void ZKPopup_SelectLanguageListItem::OnClickEnter()
{
    if (m_callback)
        m_callback(m_language);
}

void ZKPopup_SelectLanguageList::RegisterTemplate(engine::TemplateLibrary& library)
{
    // Rows are registered before the early return, because OnInitialize fails when it cannot
    // create one.
    R::RegisterTemplate(library);
    if (library.Find(TemplatePath))
        return;
    engine::TemplateNode node;
    node.name = "UIPopup_SelectLanguageList";
    node.active = false;
    library.Register(TemplatePath, std::move(node), Build);
}

bool ZKPopup_SelectLanguageList::CanShow(const ZKPopupArgs& args)
{
    return dynamic_cast<const ZKPopupArgs_SelectLanguageList*>(&args) != nullptr;
}

bool ZKPopup_SelectLanguageList::OnInitialize()
{
    engine::ui::Grid* grid = m_Grid.Get();
    if (!grid)
        return false;
    // Filipino has a name but is not offered.
    for (int i = 0; i < static_cast<int>(ZKLanguage::PHI); ++i)
    {
        // The loop index is cast to the language, so the values below PHI must run from 0 without
        // gaps.
        R* row = R::Create(grid->GetObject());
        if (!row)
            return false;
        char name[8];
        // Zero padding makes the alphabetic order match the numeric one: "002" comes before "010",
        // whereas "2" would come after "10".
        std::snprintf(name, sizeof name, "%03d", i);
        row->GetObject().SetName(name);
        row->Initialize(static_cast<ZKLanguage>(i),
                        [popup = engine::Handle<P>(this)](ZKLanguage language)
                        {
                            if (P* p = popup.Get())
                                p->OnLanguageChosen(language);
                        });
        m_rows.emplace_back(row);
    }
    return true;
}

bool ZKPopup_SelectLanguageList::OnShow(ZKPopupArgs&)
{
    UpdateUIState();
    return true;
}

void ZKPopup_SelectLanguageList::UpdateUIState()
{
    // The highlight is worked out from the current language at each show, so the rows hold no
    // selected state that could go stale.
    for (const auto& row : m_rows)
        if (R* r = row.Get())
            r->UpdateSelectHighlight(ZKAppEnvironment::GetLanguage());
    if (engine::ui::Grid* grid = m_Grid.Get())
        grid->Reposition();
}

void ZKPopup_SelectLanguageList::OnLanguageChosen(ZKLanguage language)
{
    // Picking the language already in use must not lead to a restart.
    if (language == ZKAppEnvironment::GetLanguage())
        return;
    ZKPopupOpener::OpenCommonPopup(
        ZKPopupText::Get(Texts::AskTitle, "Language"),
        ZKPopupText::Format(ZKPopupText::Get(Texts::AskBody, "Change the language to {0}? The game restarts."),
                            ZKAppEnvironment::GetLanguageName(language)),
        ZKCommonPopupButtonType::YesNo,
        [popup = engine::Handle<P>(this), language](ZKPopupArgs&)
        {
            // The popup may be gone by the time the question is answered; then no routine starts
            // and the language stays as it is.
            if (P* p = popup.Get())
                p->StartRoutine(p->ChangeLanguageRoutine(language));
        },
        nullptr, false);
}

engine::Routine ZKPopup_SelectLanguageList::ChangeLanguageRoutine(ZKLanguage language)
{
    ZKInputLocker* locker = ZKInputLocker::Instance();
    if (locker)
        locker->NetLock(LockKey);
    // Lets the current frame finish with the lock in place before the storing begins. The later
    // waits likewise put storing, reloading and restarting in separate frames.
    co_await engine::EndOfFrame{};
    const ZKSettingServices& s = ZKSettingServices::Get();
    if (s.StoreLanguage)
        s.StoreLanguage(language);
    co_await engine::EndOfFrame{};
    if (s.ReloadTexts)
        s.ReloadTexts(language);
    co_await engine::EndOfFrame{};
    // Fetched again because frames have passed since the lock was taken and the earlier pointer
    // may no longer hold. Unlocking comes before the restart so that the lock is not carried into
    // the intro.
    if (ZKInputLocker* l = ZKInputLocker::Instance())
        l->NetUnLock(LockKey);
    if (s.RestartToIntro)
        s.RestartToIntro();
    // Runs right after RestartToIntro returns, in the same step, as no wait lies between them.
    if (s.ApplyLanguageFont)
        s.ApplyLanguageFont();
}
