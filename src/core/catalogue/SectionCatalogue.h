#pragma once
// The section catalogue window's state and the operations its controls
// run: activation, marking a node, two-level mode. The window shows this
// state; the main window's reactions come through CatalogueHost.
#include <cstdint>
#include <functional>

#include "catalogue/CatalogueTree.h"
#include "model/Model.h"

namespace qo {

// What the catalogue window asks of the main window.
struct CatalogueHost {
    std::function<void()> enableFamilyOptions; // enable the family option list
    std::function<void()> drawing;             // rebuild the section tables and redraw the unit
    std::function<void()> formResize;          // fit the main window's areas again
};

struct SectionCatalogue {
    CatalogueTrees trees;
    int tabCount = 1;         // 1 lower tier only, 2 with the upper-tier tab
    bool twoLevelBusy = false; // two-level mode is being set
};

// Activation after the language switch: the trees built from nothing,
// two-level mode, and, with the reserve fan with damper, the lower tab only.
// The caller then selects the lower tab (SelectTierTab).
void ActivateCatalogue(Model& m, SectionCatalogue& s, const CatalogueHost& host);

// Two-level mode from the two-level box, the marks of the two-tier tree
// and the tiers of the unit; adds or removes the upper-tier tab.
void TwoLevelMode(Model& m, SectionCatalogue& s, const CatalogueHost& host);

// The two-level box clicked to value (0 or 1).
void ClickTwoLevelBox(Model& m, SectionCatalogue& s, const CatalogueHost& host, std::uint8_t value);

// A double click in a tree: marks or unmarks its last clicked node, keeps
// the exclusive groups exclusive; in the two-tier tree also runs two-level mode.
void MarkCatalogueNode(Model& m, SectionCatalogue& s, const CatalogueHost& host, CatalogueTreeId tree);

// A click on node `index` of a tree: records it as the last clicked node.
// Returns the section code whose picture to show, 0 for the logo.
int ClickCatalogueNode(SectionCatalogue& s, CatalogueTreeId tree, int index);

} // namespace qo
