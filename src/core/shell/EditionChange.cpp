#include "shell/EditionChange.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "charts/SeriesCatalogues.h"
#include "inputs/MainInputs.h"
#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "shell/FamilyLoaders.h"
#include "shell/FamilyOptions.h"
#include "shell/StartProg.h"
#include "unit/CompactTables.h"
#include "unit/DataCh.h"
#include "unit/DrawU2.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// The lists StartProg refills without a selection whose entries do not
// depend on the edition: the unit keeps what they show.
constexpr ListState MainWindowState::*kKeptLists[] = {&MainWindowState::Combo1, &MainWindowState::Combo3,
                                                      &MainWindowState::Combo4, &MainWindowState::Combo6};

// The tables of the family's catalogue that differ by edition: the motors of
// sectional and compact units and the designations of the series.
void ReopenEditionTables(Model& m)
{
    const int edition = CurrentEdition(m).Index;
    Database* db = m.catalogue.DbMain.get();
    switch (Family(m)) {
    case UnitFamily::Sectional:
        if (auto motors = db->OpenRecordset(MotorTable(edition))) m.catalogue.RsMotor = motors;
        break;
    case UnitFamily::Compact:
        if (auto motors = db->OpenRecordset(MotorTable(edition))) m.catalogue.RsEngineD = motors;
        FanChartJXO(m);
        break;
    case UnitFamily::MiniSupply: FanChartCOQ(m); break;
    case UnitFamily::RoofFan: FanChartDY(m); break;
    case UnitFamily::Monoblock: case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine:
    case UnitFamily::RoundLine:
        FanChartVOV(m);
        break;
    case UnitFamily::AxialFan: break;
    }
}

// The family option list names the series of the edition in force (the
// duct lines' "Кан. VOV" / "Кан. IQ"): the list the loader filled, which a
// duct line keeps when its run moves it to the family of its variant, takes
// the same family's entries of the new edition. The entry chosen stays
// where the new list has it, else its first entry is chosen with its handler.
void RenewEditionOptions(Model& m)
{
    ListState& options = m.view.main.Combo5;
    const int kept = options.ListIndex;
    if (!RenameFamilyOptions(m) || (kept >= 0 && kept < static_cast<int>(options.List.size()))) return;
    options.ListIndex = -1;
    SelectFamilyOption(m, 0);
}

} // namespace

int NearestSizeEntry(const std::vector<int>& offered, int size)
{
    int nearest = -1;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i)
        if (nearest < 0 || std::abs(offered[i] - size) < std::abs(offered[nearest] - size)) nearest = i;
    return nearest;
}

void ApplyEditionToTheUnit(Model& m)
{
    // A unit the edition of the office chosen lacks (the second rectangular
    // line, also run round) keeps the edition it belongs to: the settings' OK either
    // replaces it with a duct line or puts the office back.
    if (m.catalogue.DbMain && !OffersUnit(CurrentEdition(m), m)) return;
    MainWindowState& w = m.view.main;
    // The main window shows the edition of its last StartProg.
    const Edition& before = EditionOf(w.Image1Logo);
    const std::string sizeEntry = w.Combo2.SelectedText();
    int kept[std::size(kKeptLists)];
    for (std::size_t i = 0; i < std::size(kKeptLists); ++i) kept[i] = (w.*kKeptLists[i]).ListIndex;
    StartProg(m);
    for (std::size_t i = 0; i < std::size(kKeptLists); ++i) {
        ListState& list = w.*kKeptLists[i];
        if (kept[i] < static_cast<int>(list.List.size())) list.ListIndex = kept[i];
    }
    const Edition& now = CurrentEdition(m);
    const int size = sizeEntry.empty() ? -1 : NearestSizeEntry(EditionSizes(now), SizeFromEntry(before, sizeEntry));
    if (now.Index == before.Index || !m.catalogue.DbMain) {
        // The same entries, or no unit loaded yet: nothing of a unit changes.
        w.Combo2.ListIndex = size;
        return;
    }
    ReopenEditionTables(m);
    const bool changed = UnitChanged(m);
    RenewEditionOptions(m);
    // A size chosen anew runs its handler, which renews the section tables
    // and the drawing and clears the results. The edition is the program's
    // setting, not a change the user made to the unit: whether the unit has
    // unsaved changes stays as it was.
    if (size >= 0) SelectUnitSize(m, size);
    else DataCh(m, Invalidation::Recalculation);
    if (Family(m) == UnitFamily::Compact) {
        GridUnitT8(m);
        DrawU2(m);
    }
    if (!changed) ClearUnitChanged(m);
}

} // namespace qo
