#pragma once

// Registers every table and record class of the game data with the meta
// registry, so readers can create them from the names files carry. Safe to
// call any number of times.
void ZKRegisterGameDataTypes();
