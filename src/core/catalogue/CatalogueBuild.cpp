#include "catalogue/CatalogueBuild.h"

#include <array>
#include <string>

#include "catalogue/AvailabilityRules.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"

namespace qo {
namespace {

void PlaceInTree(CatalogueTree& tree, int group, int code, const std::string& caption, const std::string& text)
{
    const std::string groupKey = "b" + std::to_string(group);
    int groupNode = tree.Find(groupKey);
    if (groupNode == 0) groupNode = tree.Add(1, groupKey, caption);
    const std::string key = "a" + std::to_string(code);
    if (tree.Find(key) != 0) return;
    const int node = tree.Add(groupNode, key, text);
    tree.Node(node).tag = std::to_string(group);
}

// The rows the catalogue offers: those of the unit size, or for compact units
// every row with a size (whatever the unit size).
RowPredicate OfferedRow(const Model& m, bool compact)
{
    if (compact) return [](const Recordset& row) { return FieldNumber(row, section_column::kSize) != 0; };
    const int size = m.unit.SizeNo;
    return [size](const Recordset& row) { return RowMatches(row, {FieldKey(section_column::kSize, size)}); };
}

} // namespace

void BuildCatalogueTrees(const Model& m, CatalogueTrees& trees)
{
    const bool compact = Family(m) == UnitFamily::Compact;
    const bool english = m.unit.LangEng == 1;
    const std::string rootKey = compact ? "JXO" : "QO";
    constexpr std::array<CatalogueTreeId, 3> kIds{CatalogueTreeId::Lower, CatalogueTreeId::Both, CatalogueTreeId::Upper};
    for (CatalogueTreeId id : kIds) {
        trees[id].Clear();
        trees[id].Add(0, rootKey, CatalogueTreeTitle(id, english, compact));
    }

    const int designationField =
        compact ? CompactDesignationColumn(Settings(m.view.settings).OfficeIndex()) : section_column::kDesignation;
    const int nameField = !english ? section_column::kNameRu : (compact ? compact_section_column::kNameEn : section_column::kNameEn);
    std::string caption; // a group without a caption keeps the one before it
    // Every row offered is placed in catalogue order; a tree keeps the node of
    // the first row of a code and ignores later rows of that code.
    ScanLast(m.catalogue.RsSec.get(), section_column::kRowCounter, OfferedRow(m, compact), [&](const Recordset& row) {
        const int group = CInt(FieldNumber(row, section_column::kGroup));
        const int code = CInt(FieldNumber(row, section_column::kCode));
        if (const char* c = CatalogueGroupCaption(group, english, compact)) caption = c;
        const std::string text = FieldText(row, designationField) + " " + FieldText(row, nameField);
        const RowPlacement p = PlaceCatalogueRow(m, group, code);
        if (p.lower) PlaceInTree(trees[CatalogueTreeId::Lower], group, code, caption, text);
        if (p.both) PlaceInTree(trees[CatalogueTreeId::Both], group, code, caption, text);
        if (p.upper) PlaceInTree(trees[CatalogueTreeId::Upper], group, code, caption, text);
    });

    for (CatalogueTreeId id : kIds) {
        trees[id].ResetMarks();
        trees[id].lastClicked = 1;
    }
}

} // namespace qo
