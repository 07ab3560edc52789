#pragma once
// What the main window shows that other operations set: the status label and
// the enabled state of the commands that depend on results, the family menu,
// the input frame, the lists and the drawing surfaces. The window reads these
// after every operation. Arrays of controls keep their control index
// (Text4[s] is Text4(s), Toolbar1Button[11] is button 11).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/ControlState.h"
#include "model/FanChartModel.h"
#include "model/SaveOffer.h"
#include "model/UnitFamily.h"
#include "platform/Canvas.h"

namespace qo {

// A colour as red, green, blue.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A progress bar: its range and value.
struct ProgressState {
    int Min = 0, Max = 100, Value = 0;
};

struct MainWindowState {
    std::string Caption; // the window's caption

    std::string Label4;                   // status label text
    QbColor Label4Color = QbColor::Black; // status label colour
    // Save offered, in the menu and as toolbar button 3; set only by
    // SetSaveOffered (model/SaveOffer.h).
    SaveOffer mnuSaveEnabled;
    bool mnuRunEnabled = true;
    bool mnuAcousticEnabled = false;
    bool mnuRaschEnabled = false;

    // Unit-family menu, entries 0..8; entry 0 is built checked, entries 1,
    // 2, 5, 6 and 7 hidden, entry 5 (axial fans) also disabled.
    std::array<MenuEntryState, 9> mnuU = MakeFamilyMenu();
    ControlState mnuAdd, mnuMove0, mnuDel0, mnuProp, mnuPrint, mnuEdit, mnuR, mnuOptions;
    bool mnuRaschVisible = true;
    ControlState Toolbar1;
    // Buttons 1..16; Save (button 3) shows mnuSaveEnabled instead.
    std::array<ControlState, 17> Toolbar1Button{};

    // Input frame and its side selectors, the compact-unit panel.
    ControlState Frame2, Frame6, Frame8;
    std::array<FrameState, 2> Frame7{};

    // Lists: Combo1 upper-tier service side, Combo2 unit size, Combo3
    // lower-tier service side, Combo4 upper-tier side on the compact panel,
    // Combo5 family option, Combo6 view of the compact drawing.
    ListState Combo1, Combo2, Combo3, Combo4 = Hidden<ListState>(), Combo5, Combo6;
    // The family whose entries Combo5 holds, kept by every fill of the list
    // (shell/FamilyOptions.h); none before the first.
    std::optional<UnitFamily> OptionListFamily;

    LabelState Label7, Label8, Label14, Label15, Label16, Label19 = Hidden<LabelState>();
    // Captions of the two sides: "Прит. нижн.", "Приток", "Выт. верх."; the
    // upper tier's caption is hidden until a two-tier unit shows it.
    LabelState Label1, Label18, Label20 = Hidden<LabelState>();
    std::array<TextBoxState, 2> Text4{{{{}, "10000"}, {{}, "10000"}}};   // air flow, m3/h
    std::array<TextBoxState, 2> Text13{{{{}, "100"}, {{}, "100"}}};      // free pressure, Pa
    std::array<TextBoxState, 2> Text12{{{{true, false}, "0"}, {{true, false}, "0"}}}; // throttling, Pa
    std::array<TextBoxState, 2> Text1{{{{true, false}, "0"}, {{true, false}, "0"}}};  // coil velocity
    std::array<TextBoxState, 2> Text6{{{{true, false}, "0"}, {{true, false}, "0"}}};  // main velocity
    std::array<TextBoxState, 2> Text7{{{{true, false}, "0"}, {{true, false}, "0"}}};
    // Result boxes per side: static pressure Pa, working air flow m3/h,
    // pressure loss in the unit Pa, free pressure Pa; unit length and mass.
    std::array<TextBoxState, 2> Text2{}, Text3{}, Text9{}, Text10{};
    TextBoxState Text5, Text11;

    ListState List2;               // selection variants of the channel and compact units
    Colour Picture3BackColor = QbColor::Blue; // back colour of the fan chart area
    FanChartModel Picture3Chart;   // the fan chart the area shows
    bool Picture3Logo = false;     // with no chart shown, the edition's logo stands at the area's top left
    double Picture3FontSize = 8.25; // font size of the chart area, points; a regulator warning leaves 5
    // Two display choices of the channel charts: flow in m3/s (else m3/h),
    // total pressure in the axis caption (else static).
    bool ChartFlowPerSecond = false, ChartTotalPressure = false;
    std::int16_t VariantIdx = 0;   // the current variant, whose fan chart is drawn
    bool MousePointerBusy = false; // the window shows the busy pointer
    ProgressState ProgressBar1;    // progress of the variant walks
    std::uint8_t Image1Logo = 0;   // edition whose logo Image1 shows: 0, 3, 4 or 5
    Rgb FrameColour{0, 0, 128};    // background of frames, labels and windows of the edition

    // Variant tables of the compact units, hidden until a compact unit shows
    // them in the variant list's place (ShowVariantTable).
    std::array<ControlState, 2> MSFlexGrid3{Hidden<ControlState>(), Hidden<ControlState>()};
    ControlState Picture1, Picture2, Picture3; // unit drawing, duct-line drawing, fan chart
    // The user scale of Picture2 (from 0, 0): the duct-line drawing's frame
    // fits it to the line and the window keeps what the frame left; the
    // duct-line loaders derive the element cell size from it.
    float Picture2ScaleWidth = 6000, Picture2ScaleHeight = 2400;
    // Redraw numbers of the unit drawing (Picture1), the duct-line drawing or
    // roof-fan picture (Picture2) and the fan chart (Picture3): a redraw counts one up, and the window paints the surface
    // again when its number has changed since it last painted it.
    std::uint32_t Picture1Redraws = 0, Picture2Redraws = 0, Picture3Redraws = 0;
    std::array<std::string, 5> StatusBar1Panel{}; // panels 1..4

    // The exhaust results (Frame8) beside the supply results, and the
    // supply results' heading "Приток" (Label18), which only tells the two
    // apart: shown or hidden together, so that the status label below them
    // stands where it stood whichever way the unit came.
    void ShowExhaustResults(bool shown) { Frame8.Visible = Label18.Visible = shown; }

    // A compact unit's variant table shown or hidden: a shown table takes the
    // variant list's place, so the list is hidden while either table shows.
    void ShowVariantTable(std::size_t side, bool shown)
    {
        MSFlexGrid3[side].Visible = shown;
        List2.Visible = !MSFlexGrid3[0].Visible && !MSFlexGrid3[1].Visible;
    }

    // Clears the fan chart area: no chart; with `logo` the edition's logo at its top left.
    void ClearPicture3(bool logo)
    {
        Picture3Chart = FanChartModel{};
        Picture3Logo = logo;
        ++Picture3Redraws;
    }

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
        menu[0].Checked = true;
        for (int hidden : {1, 2, 5, 6, 7}) menu[hidden].Visible = false;
        menu[5].Enabled = false;
        return menu;
    }
};

// What a text box of the main window shows.
enum class MainBox : std::uint8_t {
    Input,        // entered by the user: air flow, free pressure
    Derived,      // worked out from the inputs, or set by the family's own reset: throttling, velocities
    Result,       // a result of the run: pressures, working flow, losses, power
    SeriesResult, // the length and mass of a series unit's chosen variant; a sectional unit's are the catalogue's
};

// Every text box of the main window with the window's name of its control
// and what it shows, in one list: f(name, box, kind) for each. The window
// shows these boxes; the reset of a run's results clears its results.
template <typename State, typename F> void ForEachMainBox(State& w, F&& f)
{
    const auto sides = [&](const char* name, auto& boxes, MainBox kind) {
        for (std::size_t s = 0; s < boxes.size(); ++s) f(name + std::string("_") + std::to_string(s), boxes[s], kind);
    };
    sides("Text4", w.Text4, MainBox::Input);
    sides("Text13", w.Text13, MainBox::Input);
    sides("Text12", w.Text12, MainBox::Derived);
    sides("Text1", w.Text1, MainBox::Derived);
    sides("Text6", w.Text6, MainBox::Derived);
    sides("Text7", w.Text7, MainBox::Result);
    sides("Text2", w.Text2, MainBox::Result);
    sides("Text3", w.Text3, MainBox::Result);
    sides("Text9", w.Text9, MainBox::Result);
    sides("Text10", w.Text10, MainBox::Result);
    f(std::string("Text5"), w.Text5, MainBox::SeriesResult);
    f(std::string("Text11"), w.Text11, MainBox::SeriesResult);
}

} // namespace qo
