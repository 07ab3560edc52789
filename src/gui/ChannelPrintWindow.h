#pragma once
// The print window of the monoblock, mini supply, duct-line and roof-fan
// units (frmPrintVOV): the page box, printer set-up, zoom, whole-page and
// actual-size buttons, copy, the page display, Print and Cancel, the width
// toggle and the viewer with its scroll bars. Its state and handlers are the
// core's (sheets/ChannelPrintWindow.h); the sheet is drawn into the hidden
// page picture by the core renderer and the viewer paints a part of it. The
// printer's page is drawn by the same renderer (DrawSheet), so that the
// printed page is the page the window shows, at the printer's resolution.
#include <QDialog>
#include <QImage>

#include "QtCanvas.h"
#include "model/Model.h"
#include "platform/Prompt.h"
#include "sheets/ChannelPrintWindow.h"
#include "sheets/SheetResultWindows.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace qo::gui {

class PageViewerBox;

class ChannelPrintWindow : public QDialog {
public:
    // `printer` is the program's printer object; `pictures` gives the
    // pictures the sheet pastes by name: the logo, and those the main
    // window's drawing pastes.
    ChannelPrintWindow(Model& m, Prompt& prompt, QPrinter& printer, SheetElementResults& rasch,
                       SheetAcoustics& acoustic, QtCanvas::PictureSource pictures, QWidget* parent = nullptr);

    const ChannelPrintState& State() const { return s_; }
    const QImage& PagePicture() const { return page_; }

    void Check1_Click();
    void Command1_Click(); // print: hides the window, the request stays
    void Command2_Click(); // cancel: closes the window
    void Command3_Click(); // printer set-up
    void Command4_Click(); // width toggle
    void Command5_Click(); // zoom in
    void Command6_Click(); // zoom out
    void Command7_Click(); // whole page
    void Command8_Click(); // actual size
    void Command9_Click(); // copy the page picture

    // Runs the page set-up on the printer: portrait, then its page.
    PrinterPage PrinterPageNow();
    // Draws the sheet on `page`, a page of the printable page's size: the
    // page picture, or the printer's page.
    void DrawSheet(Canvas& page);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    void PrintKan();  // the sheet into the page picture, then the viewer
    void ShowState(); // the state onto the controls

    Model& m_;
    Prompt& prompt_;
    QPrinter& printer_;
    SheetElementResults& rasch_;
    SheetAcoustics& acoustic_;
    QtCanvas::PictureSource pictures_;
    ChannelPrintState s_;
    QImage page_;

    QFrame* frame2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLabel* check1Caption_ = nullptr;
    QPushButton *command1_ = nullptr, *command2_ = nullptr, *command3_ = nullptr, *command4_ = nullptr;
    QPushButton *command5_ = nullptr, *command6_ = nullptr, *command7_ = nullptr;
    QPushButton *command10_ = nullptr, *command11_ = nullptr;
    QLineEdit *text1_ = nullptr, *text2_ = nullptr;
    PageViewerBox* viewer_ = nullptr;
    QScrollBar *hScroll_ = nullptr, *vScroll_ = nullptr;
};

// Pixels of the page picture per twip: the page picture is kept at twice
// the screen's resolution, so that the zoomed preview stays legible.
inline constexpr double kPagePixelsPerTwip = 192.0 / 1440.0;

} // namespace qo::gui
