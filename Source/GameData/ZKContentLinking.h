#pragma once

// The facts the tables only imply, written down after every load: the
// well-known ids of ZKGameConstants, the last field levels, and into the item
// rows where each is obtained, its shop price and its collection. Reads the
// tables through their single instances; a table that is not loaded adds
// nothing. Ids that name nothing are skipped here: ZKCheckContentLinks
// reports them with their row.

void ZKLinkContentTables();
