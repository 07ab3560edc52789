#include "catalogue/CatalogueBuild.h"

#include <array>
#include <string>

#include "catalogue/AvailabilityRules.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueScan.h"

namespace qo {
namespace {

// Field numbers of the sections table.
constexpr int kFieldSize = 1;
constexpr int kFieldDesignation = 2;
constexpr int kFieldNameRu = 3;
constexpr int kFieldCode = 9;
constexpr int kFieldGroup = 11;
constexpr int kFieldNameEn = 15;        // sectional units
constexpr int kFieldNameEnCompact = 18; // compact units

// The designation field of the compact catalogue by edition index.
int CompactDesignationField(int edition)
{
    switch (edition) {
    case 3: return 15;
    case 4: return 16;
    case 5: return 17;
    default: return kFieldDesignation;
    }
}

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
    if (compact) return [](const Recordset& row) { return FieldNumber(row, kFieldSize) != 0; };
    const int size = m.unit.SizeNo;
    return [size](const Recordset& row) { return RowMatches(row, {FieldKey(kFieldSize, size)}); };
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

    const int designationField = compact ? CompactDesignationField(Settings(m.view.settings).OfficeIndex()) : kFieldDesignation;
    const int nameField = !english ? kFieldNameRu : (compact ? kFieldNameEnCompact : kFieldNameEn);
    std::string caption; // a group without a caption keeps the one before it
    // Every row offered is placed in catalogue order; a tree keeps the node of
    // the first row of a code and ignores later rows of that code.
    ScanLast(m.catalogue.RsSec.get(), RowCounter::Bits16, OfferedRow(m, compact), [&](const Recordset& row) {
        const int group = CInt(FieldNumber(row, kFieldGroup));
        const int code = CInt(FieldNumber(row, kFieldCode));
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
