#pragma once
// The printers a data sheet can go to: the platform's printers in the order
// it lists them and, as on current desktops, printing to a PDF file, which
// every machine offers, with a printer installed or not.
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <string>

class QPrinter;
class QWidget;

namespace qo::gui {

// The entry of the printer list that writes a PDF file.
QString PdfFileEntry();

// The platform's printer names, then the PDF file entry.
QStringList SheetPrinterNames();

// The entry of names to select at first: the platform's default printer,
// or the first entry when the default is not among them.
int CurrentPrinterIndex(const QStringList& names);

// A platform printer whose driver the platform does not know (the PDF
// entry always has one).
bool PrinterDriverMissing(const QString& name);

// The message of a print whose pages could not be opened on the printer:
// for a PDF writer the file that could not be written; otherwise `printerFailed`.
std::string PrintFailedText(const QPrinter& printer, int langEng, const std::string& printerFailed);

// Sets printer up for the list entry name: that printer, or a PDF file
// writer for the PDF entry; A4 paper in the orientation.
void SetUpPrinter(QPrinter& printer, const QString& name, QPageLayout::Orientation orientation);

// The PDF file a sheet is printed to, asked in the desktop's save dialog
// ("Печать в файл PDF") with `offered` as the proposed name; the dialog asks
// before an existing file is replaced. "" when the user cancels.
QString AskPdfFile(QWidget* parent, int langEng, const QString& offered);

// The fonts the sheets name, given installed fonts of the same metrics with
// Cyrillic: "Arial" a sans, "Times new roman cyr" a serif.
void UseSheetFonts();

} // namespace qo::gui
