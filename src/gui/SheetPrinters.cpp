/*
 * Builds the list of print destinations and sets a printer up for the chosen one.
 * SheetPrinterNames gives the platform's printers plus one PDF entry, and CurrentPrinterIndex
 * picks the entry to select first. The PDF entry is recognised everywhere by comparing a name with
 * PdfFileEntry's text. SetUpPrinter then switches the QPrinter between native output and a PDF
 * file, whose path the caller sets afterwards with the name AskPdfFile returns.
 */
#include "SheetPrinters.h"

#include <QFileDialog>
#include <QFont>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "texts/LangText.h"
#include "texts/PrintTexts.h"

namespace qo::gui {

QString PdfFileEntry()
{
    return QStringLiteral("PDF");
}

QStringList SheetPrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(PdfFileEntry());
    return names;
}

int CurrentPrinterIndex(const QStringList& names)
{
    const int index = static_cast<int>(names.indexOf(QPrinterInfo::defaultPrinterName()));
    // indexOf gives -1 when the default printer is not in the list, so the first entry is selected
    // instead.
    return index < 0 ? 0 : index;
}

bool PrinterDriverMissing(const QString& name)
{
    if (name == PdfFileEntry()) return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // An unknown printer name gives a null info, which counts as a missing driver, as does an
    // empty make and model.
    return info.isNull() || info.makeAndModel().isEmpty();
}

std::string PrintFailedText(const QPrinter& printer, int langEng, const std::string& printerFailed)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) return PdfNotWrittenText(langEng, printer.outputFileName().toStdString());
    return printerFailed;
}

void SetUpPrinter(QPrinter& printer, const QString& name, QPageLayout::Orientation orientation)
{
    if (name == PdfFileEntry()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
    }
    // A4 and the orientation are set again on every call, for PDF and native output alike.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
}

QString AskPdfFile(QWidget* parent, int langEng, const QString& offered)
{
    static constexpr LangText kPdfTitle{"Печать в файл PDF", "Print to a PDF file"};
    return QFileDialog::getSaveFileName(parent, QString::fromUtf8(kPdfTitle.In(langEng)), offered,
                                        QStringLiteral("PDF (*.pdf)"));
}

void UseSheetFonts()
{
    // Qt tries the substitutes in the order listed when a sheet asks for a family that is not
    // installed.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                                         QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times new roman cyr"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
}

} // namespace qo::gui
