/*
 * Decides which data sheets carry the acoustic table and prints it. The acoustic window's
 * calculation runs first, so that its headings and cells hold this unit's values; the sheet then
 * copies them at tabs 14 apart.
 */
#include "sheets/AcousticTable.h"

#include "model/UnitFamily.h"

namespace qo {

bool HasAcousticTable(const Model& m)
{
    const UnitFamily family = Family(m);
    const bool withTable = family == UnitFamily::Monoblock || family == UnitFamily::RectangularLine ||
                           family == UnitFamily::SecondRectangularLine || family == UnitFamily::RoundLine;
    return withTable && SelectionShown(m);
}

void PrintAcousticTable(Model& m, SheetWriter& out, SheetAcoustics& acoustic, int headingTab)
{
    acoustic.mnuAcoustic_Click(m);
    Canvas& page = out.Target();
    out.SetFont(12, true);
    out.Tab(headingTab).Text(out.Lang("Акустические данные", "Acoustic data")).EndLine();
    out.SetFont(9, false);
    page.font.underline = true;
    for (int i = 1; i <= 10; ++i) out.Tab(14 * i).Text(acoustic.Heading(i - 1));
    page.font.underline = false;
    for (const AcousticRow row : {AcousticRow::Inlet, AcousticRow::Outlet, AcousticRow::Surroundings}) {
        for (int i = 0; i <= 10; ++i) {
            const AcousticCell cell = acoustic.Cell(row, i);
            // A cell the window hides prints nothing, so its tab's column stays blank in that row.
            if (cell.visible) out.Tab(14 * i).Text(cell.caption);
        }
    }
}

} // namespace qo
