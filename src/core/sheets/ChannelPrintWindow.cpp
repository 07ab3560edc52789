/*
 * Keeps the channel print window's state in step with the printer and the user's buttons.
 * Activation runs the page set-up, which sizes the hidden page picture to the printer's paper and
 * copies its scale to the viewer, then forces the wide layout and the whole-page view. The zoom
 * buttons step Zoom by one within kZoomMin..kZoomMax and re-enable each other. The print button
 * and closing the window set and clear the model's PrnMode.
 */
#include "sheets/ChannelPrintWindow.h"

#include "numbers/Numbers.h"

namespace qo {

namespace {

struct PageCaptions {
    const char* ru;
    const char* en;
    // Pointer to the caption member this entry fills, so that one loop sets every
    // language-dependent caption.
    std::string ChannelPrintState::*control;
};

// The captions that follow the language; every other caption and tooltip
// keeps its Russian text.
constexpr PageCaptions kCaptions[] = {
    {"Печать", "Print", &ChannelPrintState::Command1Caption},
    {"Отмена", "Exit", &ChannelPrintState::Command2Caption},
    {"Всё", "All", &ChannelPrintState::Command7Caption},
    {"Настройки принтера", "Settings", &ChannelPrintState::Command3Caption},
    {"Исходные данные, рабочие параметры, технические данные", "Input data, working data, description",
     &ChannelPrintState::Check1Caption},
};

void WideLayout(ChannelPrintState& s)
{
    s.Layout = 1;
    // The viewer whole with its scroll bar, however large the window made it.
    s.Width = kPicture2Left + s.Picture2.Width + kViewerRightRoom;
    s.Command4Caption = "<<";
    s.Frame2Visible = true;
}

} // namespace

void PageSetupKan(ChannelPrintState& s, const Model& m, const PrinterPage& printer)
{
    for (const auto& c : kCaptions) s.*c.control = m.unit.LangEng == 1 ? c.en : c.ru;

    s.Picture1.Width = CLng(printer.Width);
    s.Picture1.Height = CLng(printer.Height);
    s.Picture1.ScaleWidth = printer.ScaleWidth;
    s.Picture1.ScaleHeight = printer.ScaleHeight;
    s.Picture1.ScaleTop = printer.ScaleTop;
    s.Picture1.ScaleLeft = printer.ScaleLeft;

    s.Picture2.ScaleWidth = s.Picture1.ScaleWidth;
    s.Picture2.ScaleHeight = s.Picture1.ScaleHeight;

    s.HScroll1.Min = CInt(s.Picture1.ScaleLeft);
    // Scroll ranges run in hundreds of page units: a scale width of 11906 gives a maximum of 119.
    s.HScroll1.Max = CInt(s.Picture1.ScaleWidth / 100);
    s.VScroll1.Min = CInt(s.Picture1.ScaleTop);
    s.VScroll1.Max = CInt(s.Picture1.ScaleHeight / 100);

    s.Zoom = 1;
}

void Form_Activate(ChannelPrintState& s, const Model& m, const PrinterPage& printer)
{
    PageSetupKan(s, m, printer);
    // The activation shows the wide layout whole: flag, width, toggle
    // caption and the zoom frame agree whatever the window was left with.
    WideLayout(s);
    Command7_Click(s);
}

void Check1_Click(ChannelPrintState& s)
{
    s.Check1 = true;
}

void Command1_Click(Model& m)
{
    m.run.PrnMode = 1;
}

void Command4_Click(ChannelPrintState& s)
{
    if (s.Layout == 1) {
        s.Layout = 0;
        // Narrow width: 3135 · 1.2 + 120 = 3882 twips, which leaves room for the first frame only.
        s.Width = static_cast<float>(kFrame1Width * 1.2 + kFrame1Left);
        s.Command4Caption = ">>";
        s.Frame2Visible = false;
    } else {
        WideLayout(s);
    }
}

void Command5_Click(ChannelPrintState& s)
{
    s.Zoom += 1;
    s.Command6Enabled = true;
    // The clamp comes after the step, so the click that would pass 10 leaves Zoom at 10 and
    // disables zoom-in.
    if (s.Zoom > kZoomMax) {
        s.Zoom = kZoomMax;
        s.Command5Enabled = false;
    }
}

void Command6_Click(ChannelPrintState& s)
{
    s.Zoom -= 1;
    s.Command5Enabled = true;
    if (s.Zoom < kZoomMin) {
        s.Zoom = kZoomMin;
        s.Command6Enabled = false;
    }
}

void Command7_Click(ChannelPrintState& s)
{
    s.Zoom = 1;
    s.Picture2.ScaleTop = s.Picture1.ScaleTop;
    s.Picture2.ScaleLeft = s.Picture1.ScaleLeft;
    s.Command5Enabled = true;
    s.Command6Enabled = false;
    s.VScroll1.Value = 0;
    s.HScroll1.Value = 0;
}

void Command8_Click(ChannelPrintState& s)
{
    // Actual size is the page picture's width over the viewer's, for example 11906 / 3015 ≈ 3.95.
    // Both zoom buttons are enabled because the result may lie outside 1..10.
    s.Zoom = static_cast<float>(s.Picture1.Width / s.Picture2.Width);
    s.Command5Enabled = true;
    s.Command6Enabled = true;
}

void Form_QueryUnload(Model& m)
{
    m.run.PrnMode = 0;
}

} // namespace qo
