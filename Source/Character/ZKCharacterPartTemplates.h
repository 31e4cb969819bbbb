#pragma once

#include "ZKCharacterRenderTypes.h"

#include "engine/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{
class TemplateLibrary;
}
class ZKItemCategory;

// The part templates of the game's own character: one skeleton rig shared by
// every part (so parts animate in step), each part adding its slots with the
// pictures of its look and skins "N" and "T".
namespace ZKCharacterPartTemplates
{
// The look number at the end of a template path; the default look for none.
int LookOf(std::string_view path);
std::shared_ptr<const engine::SkeletonData> BuildData(ZKCharacterRenderType type, int look, ZKAvatarStateType pose);
// A template per costume, guitar and accessory item path in the table; the
// parts come without a render object, so the loader gives each its pose.
void Register(engine::TemplateLibrary& templates, const ZKItemCategory& items);
// One template at the path, for a part of that kind, look and pose.
void RegisterPart(engine::TemplateLibrary& templates, std::string path, ZKCharacterRenderType type,
                  ZKAvatarStateType pose);
// The manager's template (its effect containers and anchors).
void RegisterManager(engine::TemplateLibrary& templates);
} // namespace ZKCharacterPartTemplates
