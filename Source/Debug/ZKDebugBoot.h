#pragma once

namespace engine
{
struct InputEvent;
}

// Joins the developer tools to the booted game: the console's template, and
// the keys: F12 opens the console (or puts it away), typed text goes to the
// console's selected field.
namespace ZKDebugBoot
{
void Register();
void Unregister();
// What a key or text event does; true when the tools took it.
bool OnKey(const engine::InputEvent& event);
} // namespace ZKDebugBoot
