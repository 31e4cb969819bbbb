#pragma once

// The references of the content tables that must name a row of another
// table: items, reward drops, sounds and decorations. Checked after every
// load (and by the table checker) against the tables that are loaded; a
// table that is not loaded is not checked against. Nothing is changed.

class ZKTagLinkReport;

void ZKCheckContentLinks(ZKTagLinkReport& report);
