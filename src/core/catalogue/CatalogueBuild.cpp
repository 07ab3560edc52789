#include "catalogue/CatalogueBuild.h"

#include <array>
#include <string>

#include "catalogue/AvailabilityRules.h"
#include "model/Numbers.h"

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

} // namespace

void BuildCatalogueTrees(const Model& m, CatalogueTrees& trees)
{
    const bool compact = m.UnitType == 8;
    const bool english = m.LangEng == 1;
    const std::string rootKey = compact ? "JXO" : "QO";
    constexpr std::array<CatalogueTreeId, 3> kIds{CatalogueTreeId::Lower, CatalogueTreeId::Both, CatalogueTreeId::Upper};
    for (CatalogueTreeId id : kIds) {
        trees[id].Clear();
        trees[id].Add(0, rootKey, CatalogueTreeTitle(id, english, compact));
    }

    if (Recordset* rs = m.RsSec.get()) {
        const int designationField = compact ? CompactDesignationField(m.Nastr.Combo2) : kFieldDesignation;
        const int nameField = !english ? kFieldNameRu : (compact ? kFieldNameEnCompact : kFieldNameEn);
        std::string caption; // a group without a caption keeps the one before it
        if (rs->RecordCount() > 0) rs->MoveFirst();
        for (int r = 1; r <= rs->RecordCount(); ++r, rs->MoveNext()) {
            const double size = rs->Field(kFieldSize).toDouble();
            if (compact ? size == 0 : size != m.SizeNo) continue;
            const int group = CInt(rs->Field(kFieldGroup).toDouble());
            const int code = CInt(rs->Field(kFieldCode).toDouble());
            if (const char* c = CatalogueGroupCaption(group, english, compact)) caption = c;
            const std::string text = rs->Field(designationField).toText() + " " + rs->Field(nameField).toText();
            const RowPlacement p = PlaceCatalogueRow(m, group, code);
            if (p.lower) PlaceInTree(trees[CatalogueTreeId::Lower], group, code, caption, text);
            if (p.both) PlaceInTree(trees[CatalogueTreeId::Both], group, code, caption, text);
            if (p.upper) PlaceInTree(trees[CatalogueTreeId::Upper], group, code, caption, text);
        }
    }

    for (CatalogueTreeId id : kIds) {
        trees[id].ResetMarks();
        trees[id].lastClicked = 1;
    }
}

} // namespace qo
