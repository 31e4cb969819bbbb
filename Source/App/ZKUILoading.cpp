#include "ZKUILoading.h"

#include "ZKAppEnvironment.h"
#include "ZKInputHelper.h"
#include "ZKLoadingData.h"
#include "ZKSharedRandom.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTransformUtil.h"
#include "ZKUILoadingObject.h"

#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace
{
engine::Handle<ZKUILoading> s_instance;

engine::Object* Child(engine::Object& parent, const char* name, bool active)
{
    engine::Object* o = parent.GetWorld().CreateObject(name, &parent);
    o->SetActive(active);
    return o;
}

void BuildScreen(engine::Object& root)
{
    auto* screen = root.AddComponent<ZKUILoading>();
    screen->m_uiRoot = root.AddComponent<engine::ui::UIRoot>();
    screen->m_PreLoadingGroup = Child(root, "PreLoadingGroup", false);
    engine::Object* runtime = Child(root, "RuntimeLoadingGroup", false);
    screen->m_RuntimeLoadingGruop = runtime;
    screen->m_WidgetAlpha = runtime->AddComponent<engine::ui::Widget>();
    screen->m_LoadingObjectParent = Child(root, "LoadingObjectParent", true);
    screen->m_PreLoadingShowAnimationName = "PreLoading_Show";
    screen->m_PreLoadingHideAnimationName = "PreLoading_Hide";
    screen->m_PreLoadingAnimation = {{"PreLoading_Show", 0.1f}, {"PreLoading_Hide", 0.1f}};
}

using Piece = ZKUILoadingObject::PicturePiece;
const std::string kBlocks = ZKUILoading::LogoAtlasPath;
const std::string kCommon = "Atlas/CommonUIAtlas";

// The logo: three of the game's blocks in a row on the cream plate.
void BuildLogoObject(engine::Object& root)
{
    auto* logo = root.AddComponent<ZKUILoadingObject>();
    logo->m_ShowAnimationName = "Loading_Show";
    logo->m_HideAnimationName = "Loading_Hide";
    logo->m_Animation = {{"Loading_Show", 0.25f}, {"Loading_Hide", 0.25f}};
    const float top = ZKAppEnvironment::GetReferenceHeight() * 0.3f;
    logo->m_Picture = {{kBlocks, "item_Red", {240, top + 40, 120, 120}},
                       {kBlocks, "item_Yellow", {360, top + 40, 120, 120}},
                       {kBlocks, "item_Sky", {300, top + 150, 120, 120}}};
}

// A picture of a scene change: its pieces on the panel the screen draws
// between 20% and 65% of the height.
void BuildChangePicture(engine::Object& root, std::vector<Piece> pieces)
{
    auto* picture = root.AddComponent<ZKUILoadingObject>();
    picture->m_Picture = std::move(pieces);
}

std::vector<Piece> Row(const std::vector<std::pair<std::string, std::string>>& sprites, float y, float size)
{
    std::vector<Piece> row;
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    float x = (w - size * static_cast<float>(sprites.size())) / 2;
    for (const auto& [atlas, sprite] : sprites)
    {
        row.push_back({atlas, sprite, {x, y, size, size}});
        x += size;
    }
    return row;
}

// The pictures the shipped loading table names, by template path.
const std::vector<std::pair<std::string, std::vector<Piece>>>& ChangePictures()
{
    static const std::vector<std::pair<std::string, std::vector<Piece>>> pictures = []
    {
        const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
        const float y = h * 0.2f + 150;
        return std::vector<std::pair<std::string, std::vector<Piece>>>{
            {"Prefab/Loading/Ingame_Early",
             Row({{kBlocks, "item_Red"}, {kBlocks, "item_Red"}, {kBlocks, "item_Red"}}, y, 150)},
            {"Prefab/Loading/Ingame_Later",
             Row({{kBlocks, "item_Purple"}, {kBlocks, "item_CandyBombExt"}, {kBlocks, "item_Green"}}, y,
                 150)},
            {"Prefab/Loading/Ingame_Tall",
             Row({{kBlocks, "item_Sky"}, {kBlocks, "item_Orange"}, {kBlocks, "item_Yellow"}}, y, 150)},
            {"Prefab/Loading/Field",
             Row({{kCommon, "Icon_Star"}, {kCommon, "Icon_Heart"}, {kCommon, "Icon_Star"}}, y, 150)},
        };
    }();
    return pictures;
}
} // namespace

void ZKUILoading::RegisterDefaultTemplates(engine::TemplateLibrary& library)
{
    engine::TemplateNode screen;
    screen.name = "UILoading";
    library.Register(TemplatePath, screen, BuildScreen);
    engine::TemplateNode logo;
    logo.name = "LogoLoadingObject";
    library.Register(LogoObjectPath, logo, BuildLogoObject);
    for (const auto& [path, pieces] : ChangePictures())
    {
        engine::TemplateNode node;
        node.name = path.substr(path.rfind('/') + 1);
        library.Register(path, node, [&pieces](engine::Object& root) { BuildChangePicture(root, pieces); });
    }
}

ZKUILoading* ZKUILoading::Create(engine::World& world)
{
    engine::TemplateLibrary& templates = world.GetTemplates();
    if (!templates.Find(TemplatePath))
        RegisterDefaultTemplates(templates);
    engine::Object* object = templates.Instantiate(TemplatePath);
    ZKUILoading* screen = object ? object->GetComponent<ZKUILoading>() : nullptr;
    if (!screen)
    {
        engine::Log::Error("the loading screen's template holds no loading screen");
        if (object)
            world.DestroyImmediate(object);
        return nullptr;
    }
    object->SetKeepAlive();
    screen->m_madeByCreate = true;
    s_instance = screen;
    return screen;
}

ZKUILoadingObject* ZKUILoading::GetLoadingObject() const
{
    return m_loadingObject.Get();
}

ZKUILoading* ZKUILoading::Get()
{
    return s_instance.Get();
}

void ZKUILoading::Awake()
{
    s_instance = this;
}

void ZKUILoading::OnEnable()
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->AddLast(this);
}

void ZKUILoading::OnDisable()
{
    if (ZKInputHelper* helper = ZKInputHelper::Instance())
        helper->Remove(this);
}

void ZKUILoading::OnDestroy()
{
    OnDisable();
    if (m_madeByCreate && s_instance.Get() == this)
        s_instance.Reset();
}

bool ZKUILoading::OnInputEvent(ZKInputEventType event)
{
    switch (event)
    {
    case ZKInputEventType::Pause:
        return true;
    case ZKInputEventType::Escape:
        return IsActive();
    }
    return false;
}

void ZKUILoading::SetLoadingType(ZKLoadingType type)
{
    if (type == m_type)
    {
        if (ZKUILoadingObject* present = GetLoadingObject())
            present->InitUI();
        return;
    }
    m_type = type;
    if (type == ZKLoadingType::Logo || type == ZKLoadingType::Intro)
    {
        ShowLoadingObject(LogoObjectPath);
        return;
    }
    const ZKLoadingCategory* table = m_table ? m_table : ZKTagCategoryInstance<ZKLoadingCategory>::Get();
    const ZKLoadingGroupData* group = table ? table->GetDataByType(static_cast<int32_t>(type)) : nullptr;
    if (!group)
        return;
    const std::function<float()> draw = m_draw ? m_draw : std::function<float()>(ZKSharedRandom::Draw);
    if (const ZKLoadingData* row = group->ChooseLoading(0, draw))
        ShowLoadingObject(row->LoadingPrefab);
}

void ZKUILoading::DestroyLoadingObject()
{
    if (ZKUILoadingObject* present = GetLoadingObject())
    {
        present->SetActive(false);
        GetWorld().Destroy(&present->GetObject());
    }
    m_loadingObject.Reset();
}

void ZKUILoading::ShowLoadingObject(const std::string& templatePath)
{
    DestroyLoadingObject();
    engine::TemplateLibrary& templates = GetWorld().GetTemplates();
    if (!templates.Find(templatePath))
    {
        engine::Log::Warning("no loading picture at '" + templatePath + "'");
        return;
    }
    engine::Object* object = templates.Instantiate(templatePath);
    ZKUILoadingObject* picture = object ? object->GetComponent<ZKUILoadingObject>() : nullptr;
    if (!picture)
    {
        if (object)
            GetWorld().Destroy(object);
        return;
    }
    if (engine::Object* parent = m_LoadingObjectParent.Get())
        ZKTransformUtil::SetParentAndReset(&parent->GetTransform(), &object->GetTransform());
    picture->SetActive(true);
    picture->InitUI();
    m_loadingObject = picture;
}

void ZKUILoading::DestroyIntroLoadingObject()
{
    if (m_type != ZKLoadingType::Logo && m_type != ZKLoadingType::Intro)
        return;
    m_type = ZKLoadingType::None;
    DestroyLoadingObject();
}

void ZKUILoading::SetActive(bool active)
{
    if (GetObject().IsActiveSelf() != active)
        GetObject().SetActive(active);
}

bool ZKUILoading::IsActive() const
{
    return GetObject().IsActiveSelf();
}

namespace
{
void SetGroup(const engine::Handle<engine::Object>& group, bool active)
{
    if (engine::Object* o = group.Get(); o && o->IsActiveSelf() != active)
        o->SetActive(active);
}
bool GroupActive(const engine::Handle<engine::Object>& group)
{
    const engine::Object* o = group.Get();
    return o && o->IsActiveSelf();
}
} // namespace

void ZKUILoading::ShowPreLoading()
{
    SetPreLoadingActive(true);
    m_playedPreLoading = m_PreLoadingShowAnimationName;
}

void ZKUILoading::HidePreLoading()
{
    SetPreLoadingActive(true);
    m_playedPreLoading = m_PreLoadingHideAnimationName;
}

void ZKUILoading::SetPreLoadingActive(bool active)
{
    SetGroup(m_PreLoadingGroup, active);
}

bool ZKUILoading::IsPreLoadingActive() const
{
    return GroupActive(m_PreLoadingGroup);
}

void ZKUILoading::SetRuntimeLoadingActive(bool active)
{
    SetGroup(m_RuntimeLoadingGruop, active);
}

bool ZKUILoading::IsRuntimeLoadingActive() const
{
    return GroupActive(m_RuntimeLoadingGruop);
}

float ZKUILoading::PreLoadingClip(const std::string& name) const
{
    const auto it = m_PreLoadingAnimation.find(name);
    return it == m_PreLoadingAnimation.end() ? 0.0f : it->second;
}

float ZKUILoading::GetPreLoadingShowDuration() const
{
    return PreLoadingClip(m_PreLoadingShowAnimationName);
}

float ZKUILoading::GetPreLoadingHideDuration() const
{
    return PreLoadingClip(m_PreLoadingHideAnimationName);
}

void ZKUILoading::ResetWidgetAlpha()
{
    if (engine::ui::Widget* widget = m_WidgetAlpha.Get())
        widget->SetAlpha(1.0f);
}

bool ZKUILoading::PlayShowAnimation()
{
    ZKUILoadingObject* picture = GetLoadingObject();
    return picture && picture->PlayShowAnimation();
}

bool ZKUILoading::PlayHideAnimation()
{
    ZKUILoadingObject* picture = GetLoadingObject();
    return picture && picture->PlayHideAnimation();
}

float ZKUILoading::GetShowAnimationDuration() const
{
    const ZKUILoadingObject* picture = GetLoadingObject();
    return picture ? picture->GetShowAnimationDuration() : 0.0f;
}

float ZKUILoading::GetHideAnimationDuration() const
{
    const ZKUILoadingObject* picture = GetLoadingObject();
    return picture ? picture->GetHideAnimationDuration() : 0.0f;
}

void ZKUILoading::SetLoadingProgress(float progress)
{
    if (ZKUILoadingObject* picture = GetLoadingObject())
        picture->SetLoadingProgress(progress);
}

void ZKUILoading::HideLoadingProgress()
{
    if (ZKUILoadingObject* picture = GetLoadingObject())
        picture->HideLoadingProgress();
}

int ZKUILoading::GetActiveRootHeight() const
{
    const engine::ui::UIRoot* root = m_uiRoot.Get();
    return root ? root->GetActiveHeight() : engine::ui::UIRoot::ManualHeight;
}

void ZKUILoading::SetParent(engine::Object* parent)
{
    if (parent)
        GetTransform().SetParent(&parent->GetTransform());
}

void ZKUILoading::Draw(engine::DrawList& list) const
{
    if (!GetObject().IsActiveInHierarchy())
        return;
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
    list.VerticalGradient({0, 0, w, h}, {255, 196, 92, 255}, {236, 110, 64, 255});
    if (const ZKUILoadingObject* picture = GetLoadingObject())
        picture->Draw(list, w, h, m_type == ZKLoadingType::Logo || m_type == ZKLoadingType::Intro,
                      IsRuntimeLoadingActive());
    // The curtain darkens while its show clip is the one played.
    if (IsPreLoadingActive() && m_playedPreLoading == m_PreLoadingShowAnimationName)
        list.Quad({0, 0, w, h}, {0, 0, 0, 96});
}
