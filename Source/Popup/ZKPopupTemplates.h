#pragma once

namespace engine
{
class TemplateLibrary;
}

// The code-built templates of every popup of this area, unless the world
// already holds one at a popup's path.
namespace ZKPopupTemplates
{
void Register(engine::TemplateLibrary& library);
}
