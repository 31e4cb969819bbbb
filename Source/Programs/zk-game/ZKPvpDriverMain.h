#pragma once

// `zk-game --pvp-driver ...`: one device's whole PvP match over a room
// service, without a window; answers the process's exit status.
int ZKPvpDriverMain(int argc, char** argv);
