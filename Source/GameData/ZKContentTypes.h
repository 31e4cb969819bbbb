#pragma once

// The content tables (items, rewards, shop, chests, daily rewards, quests,
// achievements, collections, albums, fields, loading, stories, sounds,
// contents-common, TriPeaks, tutorials).

// Registers every record and table class of the content tables with the meta
// registry, the kinds held through a base included. Safe to call repeatedly.
void ZKRegisterContentTypes();

// Registers the content tables with the data-table manager under their names
// (so each single instance is set after every load) and the post-load step
// that builds the collection lookups. Safe to call repeatedly.
void ZKRegisterContentTables();
