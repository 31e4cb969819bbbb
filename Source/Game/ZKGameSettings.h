#pragma once

// The settings, the language list, the sign-in prompt and the terms joined
// to the booted game: the options, the backend's sign-in (a confirmed
// sign-out holds input for 2 s first), the language switch through the
// string tables and the restart, the login's terms step, and the field's
// "Settings" button until the lobby carries its own.
namespace ZKGameSettings
{
inline constexpr float SignOutLockSeconds = 2.0f;
inline constexpr const char* SignOutLockKey = "DelaySignout";
void Register();
// Once a frame: the field's button, and a sign-out that waits out its lock.
void Update();
// The field's button (tests press it).
void PressSettingsButton();
// The confirmed sign-out: input locked, then the backend signs out.
void SignOutWithDelay();
bool IsSignOutWaiting();
} // namespace ZKGameSettings
