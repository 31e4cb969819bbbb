#pragma once

// Registers every table and record class of the game data with the meta
// registry, so readers can create them from the names files carry. Safe to
// call any number of times.
void ZKRegisterGameDataTypes();

// Plugs the game-data tables into the data-table manager (their single
// instances are set after every load) and tells the table tool that stages
// are exported as files of their own.
void ZKRegisterGameDataTables();
