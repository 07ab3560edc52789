#pragma once
// The channel-unit print window's own state and handlers: the page set-up
// from the printer's page, the zoom buttons, the whole-page and actual-size
// views, the width toggle and the page box. The window shows this state on
// its controls and draws the sheet again where a handler says "redraws".
#include <cstdint>
#include <string>

#include "model/Model.h"

namespace qo {

// The printer page as the page set-up reads it, in twips: the paper's outer
// size, and the printable area's origin and extent in the printer's scale.
struct PrinterPage {
    double Width = 11906, Height = 16838;
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 11906, ScaleHeight = 16838;
};

// A picture box: its outer size in twips and the user scale laid over it.
struct PictureGeometry {
    double Width = 0, Height = 0;
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;
};

struct ScrollBarState {
    std::int16_t Min = 0, Max = 32767, Value = 0;
};

struct ChannelPrintState {
    float Zoom = 1;          // 1 shows the whole page width, z the page z times larger
    std::uint8_t Layout = 1; // 1 wide (the viewer column is shown), 0 narrow
    double Width = 7305;     // the window's width, twips

    std::string Command1Caption = "Печать";
    std::string Command2Caption = "Отмена";
    std::string Command3Caption = "Настройка принтера";
    std::string Command4Caption = ">>";
    std::string Command7Caption = "Всё";
    std::string Check1Caption = "Исходные данные, рабочие параметры, технические данные";
    bool Check1 = true; // page 1: input data, working data, technical data
    bool Frame2Visible = true;
    bool Command5Enabled = true, Command6Enabled = true; // zoom in, zoom out
    std::string Text1 = "1", Text2 = "1";                 // page number, page count
    bool Command10Enabled = false, Command11Enabled = false; // page back, forward

    // The page picture (hidden; as large as the printer page) and the viewer.
    PictureGeometry Picture1{3065, 4335, 0, 0, 3065, 4335};
    PictureGeometry Picture2{3015, 4335, 0, 0, 3015, 4335};
    ScrollBarState HScroll1, VScroll1;
};

// Designed geometry the toggle reads, twips.
inline constexpr double kFrame1Left = 120, kFrame1Width = 3135;
// The viewer's left edge, and the room right of it for its scroll bar.
inline constexpr double kPicture2Left = 3840, kViewerRightRoom = 450;
inline constexpr float kZoomMax = 10, kZoomMin = 1;

// The page set-up: captions by the language, the page picture as large as
// the printer's paper with the printer's scale over it, the viewer's scale
// equal to the page's, the scroll ranges in hundreds of page units, zoom 1.
// It neither redraws nor resets the scroll values. The printer is portrait.
void PageSetupKan(ChannelPrintState& s, const Model& m, const PrinterPage& printer);

// Each showing: the page set-up, the wide layout, the whole page; redraws.
void Form_Activate(ChannelPrintState& s, const Model& m, const PrinterPage& printer);
// The page box cannot be unticked; redraws.
void Check1_Click(ChannelPrintState& s);
// Print: asks the main window to print the page picture; the window hides.
void Command1_Click(Model& m);
// The width toggle between the wide and the narrow window.
void Command4_Click(ChannelPrintState& s);
// Zoom in and out by one, kept within 1..10; redraw.
void Command5_Click(ChannelPrintState& s);
void Command6_Click(ChannelPrintState& s);
// The whole page from its top-left corner; redraws.
void Command7_Click(ChannelPrintState& s);
// The page at its actual size (not held within 1..10); redraws.
void Command8_Click(ChannelPrintState& s);
// Closing the window, by any means, withdraws a print request.
void Form_QueryUnload(Model& m);

} // namespace qo
