#pragma once
// The print windows of the sectional and compact units' data sheets: the
// one-page landscape sheet (frmPrint) and the two-page portrait sheet of the
// grey edition (frmPrintV). Both list the printers, set A4 in their
// orientation, preview the sheet drawn on page images sized like the
// printer's page, copy a page to the clipboard and print the sheet by
// drawing it again on the printer. They are twins; the table of their
// differences is in the source.
#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <functional>
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/SheetPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QPushButton;

namespace qo {

class SheetWindow : public QDialog {
public:
    // Builds the window and draws the preview on the current printer.
    SheetWindow(Model& m, Prompt& prompt, SheetKind kind, QWidget* parent = nullptr);
    ~SheetWindow() override;

    void Combo1_Click();   // printer chosen: page set-up and drawing
    void Command1_Click(); // close
    void Command2_Click(); // print, then close
    void Command3_Click(); // copy the page shown to the clipboard
    void Command4_Click(); // previous page
    void Command5_Click(); // next page
    void Redraw();         // a check box or scroll bar changed

    // The PDF file to print to when the PDF entry is chosen; an empty
    // answer prints nothing. The desktop's save dialog unless a test puts
    // its own.
    std::function<QString()> AskPdfPath;
    // Puts a page image on the clipboard; false when it did not take it.
    // The desktop's clipboard unless a test puts its own.
    std::function<bool(const QImage&)> CopyToClipboard;

    // The preview's zoom, by steps from 0 (the whole page in the box); the
    // factor of the page's size in the box.
    void Zoom(int step);
    double ZoomFactor() const;

    const std::vector<QImage>& PageImages() const { return pages_; }
    int ShownPage() const; // 1.. the page the preview shows
    bool Printed() const { return printed_; }

private:
    void Build();
    SheetChoices Choices() const;
    void DrawPreview();
    void ShowPage();
    void FitPreview();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReportError(const SheetRun& run);

    Model& m_;
    Prompt& prompt_;
    ModelSheetWindows results_; // what the duct lines' body copies
    SheetKind kind_;
    QPrinter printer_;
    std::vector<QImage> pages_;
    bool printed_ = false;
    QWidget* preview_ = nullptr;
    QScrollArea* box_ = nullptr;
    QPushButton* zoomIn_ = nullptr;
    QPushButton* zoomOut_ = nullptr;
    int zoom_ = 0;
    QComboBox* printers_ = nullptr;
    QCheckBox* prices_ = nullptr;
    QCheckBox* fullCode_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLineEdit* pageNumber_ = nullptr;
};

// The Print command's windows, shown modally.
void ShowSheetWindow(Model& m, Prompt& prompt, SheetKind kind, QWidget* parent);

} // namespace qo
