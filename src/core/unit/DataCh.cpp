#include "unit/DataCh.h"

#include "model/AirHelpers.h"
#include "model/ResultsReset.h"
#include "model/SaveOffer.h"
#include "model/SectionCodes.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/OleDate.h"
#include "program/Editions.h"
#include "unit/CompactTables.h"
#include "unit/Designation.h"
#include "unit/ElementComposition.h"
#include "unit/FanSectDim.h"
#include "unit/StatusFamily.h"
#include "unit/SupplyPickWait.h"
#include "unit/ThrottlingRow.h"
#include "unit/UnsavedChanges.h"

namespace qo {

namespace {

float Velocity(float L, float F) { return F == 0 ? 0.0f : VelLF(L, F); }

} // namespace

void ForgetChosenRows(Model& m)
{
    const SectionList& s = m.sections;
    for (int i = 1; i <= s.NSec; ++i)
        for (int j = 1; j < 4; ++j) {
            const std::uint8_t e = s.ElmNo[i][j];
            if (e != 0 && !section::IsMixingElement(s.SecType[i], j)) m.elements.ElmRows[e] = 0;
        }
}

namespace {

// Sectional units: the shown wheel's speed, throttling boxes, composition,
// the coil rows when a calculation chose them (the element calculation
// since the last reset, or the opened project's), and the velocities of the
// entered flows. False when a flow box is not a number.
bool ResetSectional(Model& m, bool rowsChosen)
{
    MainWindowState& w = m.view.main;
    // The chart of the wheel the properties window shows starts from its
    // top speed.
    m.circuits.FanN[0] = static_cast<float>(m.circuits.FanNmax[m.circuits.CurSide]);
    for (TextBoxState& box : w.Text12) box.Text = "0";
    // No fan is throttled without a run: the row goes with the run's throttling.
    ShowThrottlingRow(m);
    ElmtChart(m);
    if (rowsChosen) ForgetChosenRows(m);
    // The designation names no fan, motor or coil rows without a calculation.
    NameUst(m);
    for (int side = 0; side < 2; ++side) {
        const auto L = ParseSingle(w.Text4[side].Text);
        if (!L) return false;
        const float F = Fmin(m, m.unit.SizeNo);
        w.Text1[side].Text = Format(Velocity(*L, F), 1);
        w.Text6[side].Text = Format(Velocity(*L, m.sections.AreaFan), 1);
    }
    return true;
}

void ResetChannel(Model& m)
{
    m.view.main.mnuRaschEnabled = false;
    // The throttling is the chart's result of the last calculation.
    for (TextBoxState& box : m.view.main.Text12) box.Text.clear();
    ShowFamilyInStatus(m);
    GridContents& ends = m.sections.Tables.MSFlexGrid2;
    ends.SetHeader(m.unit.LangEng == 0 ? "^##|<Конц. элемент|<Наименование |>|>|>Длина, мм|>Масса, кг|>|"
                                       : "^##|<End elements|<Name |>|>|>Length, mm|>Mass, kg|>|",
                   8);
    for (GridContents* grid : {&m.sections.Tables.MSFlexGrid1, &ends})
        if (grid->Rows() > 1) grid->SetRows(1);
}

void ResetCompact(Model& m, Invalidation why)
{
    MainWindowState& w = m.view.main;
    // The mounting list is disabled only while a suspended section under
    // both tiers holds it at "Подвесной": the hold follows the sections,
    // also while the windows are being filled (the properties window filled
    // again in another language invalidates the unit), so that the section
    // going later releases the mounting it held. The unit keeps the hold,
    // not the list: other holds disable the list too (the wait for the
    // supply pick, a window closed over it).
    const bool mountingHeld = m.sections.MountingHeld;
    const bool suspended = m.sections.TwoTier == 1 && m.sections.SecType[m.sections.PosRec] == 54;
    m.sections.MountingHeld = suspended;
    w.Combo5.Enabled = !suspended;
    for (auto* boxes : {&w.Text12, &w.Text1, &w.Text6})
        for (TextBoxState& box : *boxes) box.Text.clear();
    ElmtChart(m);
    m.unit.SizeNo = 1;
    Fmin(m, 1);
    if (m.sections.TwoTier == 1 && m.run.FormFill != 1) {
        const int mounting = suspended ? 1 : 0;
        const bool changed = w.Combo5.ListIndex != mounting;
        w.Combo5.ListIndex = mounting;
        if (suspended) w.Combo6.ListIndex = 1;
        // A new mounting is a change of the family option, which invalidates.
        if (changed) DataCh(m, why);
    } else if (mountingHeld && m.run.FormFill != 1 && w.Combo5.ListIndex != 0) {
        // The suspended section gone with the upper tier (the unit of one
        // tier left): the mounting it held goes with it, to the floor-standing
        // unit the family starts with.
        w.Combo5.ListIndex = 0;
        DataCh(m, why);
    }
    ClearVariantTables(m);
    // The section table names the sections of the unit without a chosen
    // variant, as the choice of an empty variant table leaves it.
    if (m.sections.NSec > 0) GridUnitT8(m);
    NameUst(m);
}

} // namespace

void DataCh(Model& m, Invalidation why)
{
    MainWindowState& w = m.view.main;
    const bool hadResults = SelectionShown(m);
    m.run.Set(Verdict::NotCalculated);
    w.Combo6.ListIndex = 0;
    if (m.run.PropTabSw == 1 || m.run.PropElmSw == 1) return;
    SetSaveOffered(m, true);
    // The change empties the variant tables the supply would be picked from.
    EndSupplyPickWait(m);
    if (why == Invalidation::UserChange) MarkUnitChanged(m);
    w.Label4 = m.unit.LangEng == 0 ? "Расчёт не был проведён!" : "Stop!";
    w.Label4Color = QbColor::LightRed;
    // A change empties the progress bar with the results it stood for; the
    // end of a run sets it for the results the run leaves.
    if (m.run.InCalc == 0) w.ProgressBar1.Value = w.ProgressBar1.Min;
    m.run.InCalc = 0;
    m.view.props.Command3Enabled = true;
    w.mnuRunEnabled = true;
    w.mnuAcousticEnabled = false;
    w.Toolbar1Button[16].Enabled = true;
    w.List2.Enabled = false;
    // The fan chart area shows no chart: the edition's back colour and logo.
    w.Picture3BackColor = CurrentEdition(m).Index == 5 ? Colour(159, 165, 161) : Colour(0, 0, 128);
    w.ClearPicture3(true);
    // The drawings show results as well (the duct line's frame names the
    // variant, its mass and sizes): results there were are taken off both
    // surfaces.
    if (hadResults) {
        ++w.Picture1Redraws;
        ++w.Picture2Redraws;
    }
    w.Text6[0].Text.clear();
    w.Text1[0].Text.clear();
    m.view.props.Command2Enabled = true;
    // The fan sections are as long and heavy as the catalogue gives them
    // until a run chooses their fans.
    CatalogueFanSections(m);
    // Every result of the last run goes at once with what the windows show
    // of it.
    const bool rowsChosen = m.elements.ChainWorked || m.elements.RowsOpened;
    ClearRunResults(m);
    switch (Family(m)) {
    case UnitFamily::Sectional:
        if (!ResetSectional(m, rowsChosen)) return;
        break;
    case UnitFamily::Monoblock: case UnitFamily::MiniSupply: case UnitFamily::RectangularLine:
    case UnitFamily::RoofFan: case UnitFamily::SecondRectangularLine: case UnitFamily::RoundLine:
        ResetChannel(m);
        break;
    case UnitFamily::Compact: ResetCompact(m, why); break;
    case UnitFamily::AxialFan: ShowFamilyInStatus(m); break;
    }
    m.view.info.Label2 = OleDateNow();
}

} // namespace qo
