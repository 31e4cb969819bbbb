#pragma once

// The player data's part of the boot: the local data manager is made and its
// three files read at the boot's local-data step, written each frame once
// the boot is done, written at once when the application is paused or quits,
// and written and released at teardown.
namespace ZKLocalDataBoot
{
void Register();
// For the purchase manager, once it exists: call right after a purchase or a
// store reward is booked, so the change is on disk before anything else runs.
void WriteNow();
} // namespace ZKLocalDataBoot
