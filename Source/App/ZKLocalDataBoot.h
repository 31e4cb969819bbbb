#pragma once

#include "ZKLoginServices.h"

// The player data's part of the boot: the local data manager is made at the
// boot's local-data step, its three files read by the login's load step
// (again at each restart through the intro), written each frame once
// the boot is done, written at once when the application is paused or quits,
// and written and released at teardown.
namespace ZKLocalDataBoot
{
void Register();
// Clears the manager and reads the three files; Loaded when no manager runs.
ZKLocalSaveState Load();
// For the purchase manager, once it exists: call right after a purchase or a
// store reward is booked, so the change is on disk before anything else runs.
void WriteNow();
} // namespace ZKLocalDataBoot
