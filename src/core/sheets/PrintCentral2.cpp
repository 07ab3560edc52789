#include "sheets/PrintCentral2.h"

#include "model/UnitFamily.h"
#include "sheets/DriveNote.h"
#include "sheets/OtherFamiliesBody.h"
#include "sheets/SectionList.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetTexts.h"
#include "sheets/SheetUnitData.h"
#include "sheets/TwoPageSheet.h"
#include "unit/OpenedUnitName.h"

namespace qo {
namespace {

bool SectionalBody(const Model& m)
{
    const UnitFamily f = Family(m);
    return f == UnitFamily::Sectional || f == UnitFamily::Compact;
}

// Back onto the text line just ended, so that the next items share it.
void BackOneLine(SheetWriter& w) { w.Target().CurrentY -= w.TH(); }

// The noise table's columns: the row labels, a character's width clear of
// the first band; the exhaust set 51 columns right of the supply set, a
// character's width clear of the supply set's "L, дБ(A)".
constexpr int kNoiseLabelTab = 2;
constexpr int kExhaustSet = 51;

void TwoPageTitleBlock(TwoPageSheetWriter& w, const Model& m, const SheetChoices& choices)
{
    Canvas& c = w.Target();
    // The logo stands at the right beside the office line and the designation.
    const double logoLeft = c.ScaleWidth() - 0.3 * choices.logoWidth;
    w.Step([&] {
        w.SetFont(10, false);
        PrintOfficeLines(w, m, SheetEdition(m), logoLeft);
    });
    w.Step([&] {
        w.SetFont(12, false);
        w.Text(TwoPageDesignation(m, choices)).EndLine();
    });
    w.Step([&] { PasteLogo(c, logoLeft, c.CurrentY - 410, 0.3 * choices.logoWidth, 0.3 * choices.logoHeight); });
    w.Step([&] {
        if (m.view.main.mnuRunEnabled || SelectionShown(m)) w.Text(m.view.main.Label4).EndLine();
    });
    w.Step([&] {
        w.SetFont(10, false);
        if (!SectionalBody(m)) return;
        const std::vector<std::string> note = DriveNote(m, 0);
        for (const std::string& line : note) w.Text(line).EndLine();
        if (note.empty()) w.EndLine();
    });
    w.Step([&] { TitleRule(w); });
}

void ObjectBlock(SheetWriter& w, const Model& m)
{
    w.Step([&] {
        w.SetFont(14, true);
        w.Text("Объект").Tab(59).Text("Выполнил").EndLine();
        w.SetFont(9, false);
    });
    for (std::size_t i = 0; i < 4; ++i)
        w.Step([&] { w.Text(" ").Text(m.view.info.Text1.at(i)).Tab(95).Text(" ").Text(m.view.info.Text8.at(i)).EndLine(); });
    w.EndLine();
}

// Given, actual and general data of the unit; each row one text line.
void CharacteristicsBlock(SheetWriter& w, const Model& m, const SheetChoices& choices)
{
    const auto& main = m.view.main;
    bool two = false;
    w.Step([&] { two = TwoStreams(m); });
    const bool sectional = Family(m) == UnitFamily::Sectional;
    w.Step([&] {
        w.SetFont(14, true);
        w.Text(two ? "Характеристики установки (Прит. / Выт.):" : "Характеристики установки:").EndLine();
        w.SetFont(12, true);
        w.Text("Задано:").Tab(30).Text("Фактически:");
        // The general data's heading stands over the first of them: the size
        // (column 89 of the rows) of a sectional unit, else the length and
        // the mass at column 118 of the rows.
        if (sectional) {
            w.Tab(70);
        } else {
            w.SetFont(10, false);
            const double length = w.ColumnLeft(118);
            w.SetFont(12, true);
            w.Target().CurrentX = length;
        }
        w.Text("Общие сведения:").EndLine();
        w.SetFont(10, false);
    });
    w.Step([&] {
        w.Text(ShownCaption("frmQO", "Label2", 0)).Tab(34).Text(main.Text4[0].Text).Tab(54).Text(main.Text3[0].Text).EndLine();
        if (two) {
            BackOneLine(w);
            w.Tab(43).Text(main.Text4[1].Text).Tab(63).Text(main.Text3[1].Text).EndLine();
        }
        if (sectional) {
            BackOneLine(w);
            w.Tab(89).Text(ShownCaption("frmQO", "Label5", 0)).Tab(107).Num(m.unit.SizeNo).EndLine();
        }
    });
    w.Step([&] {
        w.Text(ShownCaption("frmQO", "Label9", 0)).Tab(34).Text(main.Text13[0].Text).EndLine();
        if (two) {
            BackOneLine(w);
            w.Tab(43).Text(main.Text13[1].Text).EndLine();
        }
        BackOneLine(w);
        w.Tab(54).Text(main.Text10[0].Text).EndLine();
        if (two) {
            BackOneLine(w);
            w.Tab(63).Text(main.Text10[1].Text).EndLine();
        }
        BackOneLine(w);
        w.Tab(118).Text("Длина, м").Tab(131).Text(main.Text5.Text).EndLine();
    });
    w.Step([&] {
        w.Text(PowerLabel(m, 0)).Tab(54).Text(main.Text7[0].Text).EndLine();
        if (two) {
            BackOneLine(w);
            w.Tab(63).Text(main.Text7[1].Text).EndLine();
        }
        BackOneLine(w);
        if (Family(m) != UnitFamily::Sectional && m.series.CoilFlag1 == 0) {
            w.Tab(118).Text(ShownCaption("frmQO", "Label13", 0)).Tab(131).Text(WholeMass(m));
        } else {
            w.Tab(89).Text("Сторона обсл.").Tab(107).Text(main.Combo3.SelectedText());
            w.Tab(118).Text(ShownCaption("frmQO", "Label13", 0)).Tab(131).Text(WholeMass(m)).EndLine();
        }
    });
    // The price under the general data, on the page; the main window of
    // this version shows no price, so its value is empty.
    if (choices.prices) w.Step([&] { w.EndLine().Tab(89).Text("Цена").EndLine(); });
    if (sectional) w.Step([&] { w.Text(ShownCaption("frmProp", "Frame8", 0)).Tab(50).Text(SelectionMethod(m)).EndLine(); });
    w.EndLine();
}

// The noise table of the calculated unit; an uncalculated one has no levels
// and prints none.
void NoiseTable(TwoPageSheetWriter& w, const Model& m)
{
    if (!SelectionShown(m)) return;
    Canvas& c = w.Target();
    bool two = false;
    w.Step([&] { two = TwoStreams(m); });
    w.Step([&] {
        w.LineStep();
        w.EndLine().EndLine();
        c.CurrentY = w.lowestLine;
        w.blockSize = 50;
        w.LineStep();
        w.SetFont(14, true);
        w.EndLine().Text("Сведения по шуму").EndLine();
        w.SetFont(10, false);
        // Each set of a two-stream unit under the name of its stream.
        if (two) w.Tab(14).Text("Приток").Tab(kExhaustSet + 14).Text("Вытяжка").EndLine();
        w.Tab(14).Text(kSoundBandHeader[0]);
        if (two) w.Tab(kExhaustSet + 14).Text(kSoundBandHeader[0]);
    });
    for (const SoundTableRow& row : kSoundTableRows) {
        w.Step([&] {
            w.Tab(kNoiseLabelTab).Text(row.twoPage);
            double top = c.CurrentY;
            for (int b = 3; b <= 9; ++b) {
                c.CurrentY = top;
                SoundLevel(w.Tab(5 * b - 1), m, row, 0, b).EndLine();
                if (two) {
                    c.CurrentY = top;
                    SoundLevel(w.Tab(kExhaustSet + 5 * b - 1), m, row, 1, b).EndLine();
                }
                top = c.CurrentY - w.TH();
            }
            BackOneLine(w);
            SoundLevel(w.Tab(50), m, row, 0, 0).EndLine();
            if (two) {
                BackOneLine(w);
                SoundLevel(w.Tab(kExhaustSet + 50), m, row, 1, 0);
            }
        });
    }
}

void SectionalSheet(TwoPageSheetWriter& w, const Model& m, const SheetChoices& choices)
{
    Canvas& c = w.Target();
    CharacteristicsBlock(w, m, choices);
    w.Step([&] {
        // Across the page, as high as the sheet moves down past it.
        PasteUnitDrawing(m, c, UserRect{0, c.CurrentY, c.ScaleWidth() - kDrawingRightRoom, kPastedDrawingHalfHeight});
        c.CurrentY += kPastedDrawingHalfHeight;
    });
    PrintSectionList(m, w);
    PrintEndElements(m, w);
    NoiseTable(w, m);
}

} // namespace

SheetRun PrintCentral2(Model& m, SheetPages& pages, const SheetChoices& choices, SheetWindows windows)
{
    TwoPageSheetWriter w(m, pages, choices);
    w.StartPage();
    TwoPageTitleBlock(w, m, choices);
    ObjectBlock(w, m);
    if (SectionalBody(m)) {
        SectionalSheet(w, m, choices);
    } else {
        m.run.PrnMode = 1;
        w.Step([&] {
            w.lowestLine = 0;
            w.SetFont(10, false);
            w.bandTop = w.Target().CurrentY - w.TH();
            w.LineStep();
        });
        OtherFamiliesBody(w, m, windows);
        m.run.PrnMode = 0;
    }
    return SheetRun{w.Page(), w.PendingError()};
}

} // namespace qo
