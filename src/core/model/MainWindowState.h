#pragma once
// What the main window shows that other operations set: the status label and
// the enabled state of the commands that depend on results, the family menu,
// the input frame, the lists and the drawing surfaces. The window reads these
// after every operation. Arrays of controls keep their control index
// (Text4[s] is Text4(s), Toolbar1Button[11] is button 11).
#include <array>
#include <string>

#include "model/ControlState.h"
#include "platform/Canvas.h"

namespace qo {

struct MainWindowState {
    std::string Label4;                   // status label text
    QbColor Label4Color = QbColor::Black; // status label colour
    bool mnuSaveEnabled = true;
    bool mnuRunEnabled = true;
    bool mnuAcousticEnabled = false;
    bool mnuRaschEnabled = false;

    // Unit-family menu, entries 0..8; entry 5 (axial fans) is built hidden
    // and disabled, entry 7 hidden.
    std::array<MenuEntryState, 9> mnuU = MakeFamilyMenu();
    ControlState mnuAdd, mnuMove0, mnuDel0, mnuProp, mnuPrint, mnuEdit, mnuR, mnuOptions;
    bool mnuRaschVisible = true;
    ControlState Toolbar1;
    std::array<ControlState, 17> Toolbar1Button{}; // buttons 1..16

    // Input frame and its side selectors, the compact-unit panel.
    ControlState Frame2, Frame6, Frame8;
    std::array<FrameState, 2> Frame7{};

    // Lists: Combo1 upper-tier service side, Combo2 unit size, Combo3
    // lower-tier service side, Combo4 upper-tier side on the compact panel,
    // Combo5 family option, Combo6 view of the compact drawing.
    ListState Combo1, Combo2, Combo3, Combo4 = Hidden<ListState>(), Combo5, Combo6;

    LabelState Label7, Label8, Label14, Label15, Label16, Label19 = Hidden<LabelState>();
    std::array<TextBoxState, 2> Text4{{{{}, "10000"}, {{}, "10000"}}};   // air flow, m3/h
    std::array<TextBoxState, 2> Text13{{{{}, "100"}, {{}, "100"}}};      // free pressure, Pa
    std::array<TextBoxState, 2> Text12{{{{true, false}, "0"}, {{true, false}, "0"}}}; // throttling, Pa
    std::array<TextBoxState, 2> Text1{{{{true, false}, "0"}, {{true, false}, "0"}}};  // coil velocity
    std::array<TextBoxState, 2> Text6{{{{true, false}, "0"}, {{true, false}, "0"}}};  // main velocity
    std::array<TextBoxState, 2> Text7{{{{true, false}, "0"}, {{true, false}, "0"}}};

    std::array<ControlState, 2> MSFlexGrid3{}; // variant tables of the compact units
    ControlState Picture1, Picture2, Picture3; // unit drawing, duct-line drawing, fan chart
    std::array<std::string, 5> StatusBar1Panel{}; // panels 1..4

private:
    template <typename T> static T Hidden()
    {
        T c;
        c.Visible = false;
        return c;
    }
    static std::array<MenuEntryState, 9> MakeFamilyMenu()
    {
        std::array<MenuEntryState, 9> menu{};
        menu[5].Visible = false;
        menu[5].Enabled = false;
        menu[7].Visible = false;
        return menu;
    }
};

} // namespace qo
