#pragma once

namespace engine
{
class TemplateLibrary;
}

// The UI framework's own object templates (input locker, error box, UI root,
// letterbox, texture light), built in code with every editor field set. Real
// template files at the same paths replace them.
class ZKUIDefaultTemplates final
{
public:
    static void Register(engine::TemplateLibrary& library);
};
