#pragma once

#include <vector>

class ZKTagClassMeta;

// The content tables (items, rewards, shop, chests, daily rewards, quests,
// achievements, collections, albums, fields, loading, stories, sounds,
// contents-common, TriPeaks, tutorials).

// Registers every record and table class of the content tables with the meta
// registry, the kinds held through a base included. Safe to call repeatedly.
void ZKRegisterContentTypes();

// The table classes and the kinds held through a base: every content class
// is one of these or reached from their members.
std::vector<const ZKTagClassMeta*> ZKContentRootClasses();

// Registers the content tables with the data-table manager under their names
// (so each single instance is set after every load) and the post-load step
// that builds what each table derives from its own rows (collection maps,
// album decoration links, endless fields) and reports the ids that name
// no row (ZKContentLinkCheck.h), and how the table compiler
// writes each TriPeaks stage and tutorial to a file of its own. Safe to call
// repeatedly.
void ZKRegisterContentTables();
