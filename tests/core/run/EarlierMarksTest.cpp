// What a compact unit shows belongs to the unit as it stands: no row of an
// earlier composition in its section table, no table caption as its
// designation, no pressure-drop curve for a size no run chose.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "core/run/CompactUnits.h"
#include "model/RunResults.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/Prompt.h"
#include "platform/RecordingCanvas.h"
#include "properties/PropCharts.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "unit/DataCh.h"
#include "channel/StartingUnit.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using MarksComposition = std::initializer_list<test::PlacedCompact>;

// One stream; two streams through each heat-recovery kind; two levels through
// a recuperator with the upper fan alone.
const MarksComposition kMarksOneStream{{3, 0, 0}, {12, 0, 1}, {13, 0, 2}};
const MarksComposition kMarksTwoStreams{{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}};
const MarksComposition kMarksTwoStreamsRegenerator{{3, 0, 0}, {44, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}};
const MarksComposition kMarksUpperFanOnly{{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {3, 1, 0}, {13, 1, 2}};

Model InvalidatedUnit(const MarksComposition& sections, int language)
{
    Model m = test::CompactUnit(sections);
    m.unit.LangEng = static_cast<std::uint8_t>(language);
    DataCh(m, Invalidation::Recalculation);
    return m;
}

// Runs the unit; a two-stream unit takes the first supply variant.
void CalculateWithFirstSupply(Model& m, Prompt& prompt)
{
    if (mnuRun_Click(m, prompt) == RunOutcome::AwaitingSupplyPick) PickVariant(m, prompt, 0);
}

// After delete-all, the unit left shows what a one-stream unit of its one
// fan section shows when composed afresh: every cell of both tables and the
// designation, whatever the calculated unit before it showed (its stream
// column among them).
TEST(EarlierMarks, DeleteAllLeavesTheTablesOfAFreshUnit)
{
    for (int language : {0, 1})
    for (const MarksComposition* before : {&kMarksOneStream, &kMarksTwoStreams, &kMarksTwoStreamsRegenerator}) {
        SCOPED_TRACE(testing::Message() << "language " << language << ", " << before->size() << " sections");
        ScriptedPrompt prompt;
        const Model fresh = InvalidatedUnit({{13, 0, 0}}, language);
        Model calculated = InvalidatedUnit(*before, language);
        CalculateWithFirstSupply(calculated, prompt);
        ASSERT_TRUE(SelectionShown(calculated));
        mnuDelAll_Click(calculated, prompt);
        ASSERT_EQ(calculated.sections.NSec, 1);
        EXPECT_EQ(calculated.sections.Tables.MSFlexGrid1.Cells, fresh.sections.Tables.MSFlexGrid1.Cells);
        EXPECT_EQ(calculated.sections.Tables.MSFlexGrid2.Cells, fresh.sections.Tables.MSFlexGrid2.Cells);
        EXPECT_EQ(calculated.view.main.StatusBar1Panel[1], fresh.view.main.StatusBar1Panel[1]);
    }
}

// The designation in the status bar is a unit's, never a caption of a table
// the window shows (the captions read from the tables themselves), before a
// run and after it, for every place of the fans.
TEST(EarlierMarks, TheDesignationIsNoTableCaption)
{
    for (int language : {0, 1})
    for (const MarksComposition* sections : {&kMarksOneStream, &kMarksTwoStreams, &kMarksUpperFanOnly}) {
        SCOPED_TRACE(testing::Message() << "language " << language << ", " << sections->size() << " sections");
        ScriptedPrompt prompt;
        Model m = InvalidatedUnit(*sections, language);
        for (bool run : {false, true}) {
            if (run) CalculateWithFirstSupply(m, prompt);
            const std::string designation = m.view.main.StatusBar1Panel[1];
            const SectionTables& t = m.sections.Tables;
            for (const GridContents* grid : {&t.MSFlexGrid1, &t.MSFlexGrid2, &t.MSFlexGrid3[0], &t.MSFlexGrid3[1]})
                for (const std::string& caption : grid->Rows() > 0 ? grid->Cells[0] : std::vector<std::string>()) {
                    if (caption.empty()) continue;
                    EXPECT_NE(designation, caption) << (run ? "after the run" : "before a run");
                }
        }
    }
}

// The light-red pressure-drop curve of the element chart.
std::size_t DropCurveLines(const Model& m)
{
    RecordingCanvas canvas;
    ElmtChartProp(m, canvas);
    std::size_t lines = 0;
    for (const Drawn& d : canvas.OfKind(Primitive::Line))
        if (d.colour == Colour(QbColor::LightRed)) ++lines;
    return lines;
}

// Shows element `slot` of section `position` on the properties window's chart.
void ChartElement(Model& m, int position, int slot, const std::vector<ElementEntry>& entries)
{
    m.sections.CurSec = static_cast<std::uint8_t>(position);
    m.view.props.Combo7.List.clear();
    for (const ElementEntry& e : entries) m.view.props.Combo7.List.push_back(e.name);
    m.view.props.Combo7.ListIndex = slot;
}

// The section codes the compact catalogue offers (its end elements and
// accessories aside), as its own table lists them.
std::set<int> CatalogueSectionCodes(const Model& m)
{
    constexpr int kEndElementGroup = 10;
    std::set<int> codes;
    Recordset& sections = *m.catalogue.RsSec;
    for (sections.MoveFirst(); !sections.EOF_(); sections.MoveNext())
        if (FieldNumber(sections, section_column::kGroup) != kEndElementGroup)
            codes.insert(static_cast<int>(FieldNumber(sections, section_column::kCode)));
    return codes;
}

// Every element of every section the catalogue offers draws no curve while
// the unit has no size of its own (before a run, and after a change), and
// the coil of a calculated unit does.
TEST(EarlierMarks, NoDropCurveWithoutACalculatedSize)
{
    const Model catalogue = test::CompactUnit(kMarksOneStream);
    const std::set<int> codes = CatalogueSectionCodes(catalogue);
    ASSERT_GT(codes.size(), 10u);
    for (int code : codes) {
        const std::vector<ElementEntry> entries = ElementEntries(static_cast<std::uint8_t>(code), 0);
        const bool spans = code == 42 || code == 43 || code == 44 || code == 54 || code == 55;
        Model m = spans ? test::CompactUnit({{code, 2, 0}, {13, 0, 1}, {13, 1, 1}}) : test::CompactUnit({{code, 0, 0}, {13, 0, 1}});
        DataCh(m, Invalidation::UserChange);
        for (int slot = 0; slot < static_cast<int>(entries.size()); ++slot) {
            if (entries[static_cast<std::size_t>(slot)].page == kFanPage) continue;
            ChartElement(m, 1, slot, entries);
            EXPECT_EQ(DropCurveLines(m), 0u) << "code " << code << ", " << entries[static_cast<std::size_t>(slot)].name;
        }
    }
    ScriptedPrompt prompt;
    Model calculated = test::CompactUnit(kMarksTwoStreams);
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "after a change" : "calculated");
        CalculateWithFirstSupply(calculated, prompt);
        if (changed) DataCh(calculated, Invalidation::UserChange);
        ChartElement(calculated, 3, 0, ElementEntries(12, 0));
        EXPECT_EQ(DropCurveLines(calculated) > 0, !changed) << "the heater";
        ChartElement(calculated, 2, 0, ElementEntries(42, 0));
        EXPECT_EQ(DropCurveLines(calculated) > 0, !changed) << "the recuperator";
    }
}

} // namespace
} // namespace qo
