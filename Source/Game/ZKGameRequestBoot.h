#pragma once

// The boot's contents step and player-logic step: the contents rules get the
// local data manager's save, the request processor is installed with the
// contents rules behind its handlers and the runtime modules behind its
// receivers, and the login scene and the in-game scene send through it. So a
// login, a heart spent on a stage and the gold of its clear reach the save.
namespace ZKGameRequestBoot
{
void Register();
} // namespace ZKGameRequestBoot
