// The main window's data-sheet windows: the Print command opens them.
#include "MainWindow.h"
#include "SheetWindow.h"

namespace qo {

void MainWindow::ShowPrintV() { ShowSheetWindow(m_, prompt_, SheetKind::TwoPage, this); }

void MainWindow::ShowPrint() { ShowSheetWindow(m_, prompt_, SheetKind::OnePage, this); }

// The channel-unit sheet is still to come: the Print command stays disabled
// for those families (CommandsToCome), so nothing is shown or printed.
bool MainWindow::ShowPrintVOV() { return false; }

void MainWindow::PrintPic() {}

} // namespace qo
