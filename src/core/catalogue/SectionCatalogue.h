#pragma once
// The section catalogue window's state and the operations its controls
// run: activation, marking a node, two-level mode. The window shows this
// state; the main window's reactions come through CatalogueHost.
#include <cstdint>

#include "catalogue/CatalogueTree.h"
#include "model/Model.h"

namespace qo {

struct SectionCatalogue {
    CatalogueTrees trees;
    int tabCount = 1;         // 1 lower tier only, 2 with the upper-tier tab
    bool twoLevelBusy = false; // two-level mode is being set
};

// Activation after the language switch: the trees built from nothing,
// two-level mode, and, with the reserve fan with damper, the lower tab only.
// The caller then selects the lower tab (SelectTierTab).
void ActivateCatalogue(Model& m, SectionCatalogue& s);

// Two-level mode from the two-level box, the marks of the two-tier tree
// and the tiers of the unit; adds or removes the upper-tier tab. Leaving
// two-level mode enables the main window's family option list.
void TwoLevelMode(Model& m, SectionCatalogue& s);

// The two-level box clicked to value (0 or 1).
void ClickTwoLevelBox(Model& m, SectionCatalogue& s, std::uint8_t value);

// A double click in a tree: marks or unmarks its last clicked node, keeps
// the exclusive groups exclusive; in the two-tier tree also runs two-level mode.
void MarkCatalogueNode(Model& m, SectionCatalogue& s, CatalogueTreeId tree);

// A click on node `index` of a tree: records it as the last clicked node.
// Returns the section code whose picture to show, 0 for the logo.
int ClickCatalogueNode(SectionCatalogue& s, CatalogueTreeId tree, int index);

} // namespace qo
