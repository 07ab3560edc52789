#include "sheets/PrintCentral.h"

#include <algorithm>

#include "platform/OleDate.h"
#include "platform/ViewCanvas.h"
#include "sheets/DataBlocks.h"
#include "sheets/DriveNote.h"
#include "sheets/SectionList.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetTexts.h"
#include "unit/OpenedUnitName.h"

namespace qo {
namespace {

// Room kept for the footer at the foot of the page, twips.
constexpr double kFooterRoom = 400;

// The one-page sheet's writer: the column flow of the section list, a
// column ended early where its next line would reach the unit drawing or,
// beside it, the footer, and a further page, with its own header and
// footer, when the next column would pass the right edge of the page. Every
// page is marked with its number.
class OnePageSheet : public OnePageSheetWriter {
public:
    OnePageSheet(const Model& m, SheetPages& pages, ViewCanvas& view, const SheetChoices& choices)
        : OnePageSheetWriter(view, m.unit.LangEng), m_(m), pages_(pages), view_(view), choices_(choices)
    {
    }

    void LineStep() override
    {
        const double x = X;
        OnePageSheetWriter::LineStep();
        if (X == x && Target().CurrentY + TH() > ColumnFoot()) EndColumn();
        if (X == x) return;
        NewColumnOnThisPage();
        OweBlockTitle();
    }

    bool KeepInColumn(int lines) override
    {
        const int columnLength = columnCounter >= 5 ? 33 : 16;
        const bool counted = lineCounter % columnLength + lines > columnLength;
        const bool reaches = Target().CurrentY + lines * TH() > ColumnFoot();
        // A column too short for the group from its top keeps it where it stands.
        if ((!counted && !reaches) || lineCounter % columnLength == 0) return false;
        NextColumn();
        OweBlockTitle();
        return true;
    }

    // Where the unit drawing stands on the first page.
    void DrawingAt(const DrawnExtent& drawing) { drawing_ = drawing; }

    void Footer();
    int Pages() const { return page_; }

private:
    // The lowest y the current column's lines may reach: the drawing's top
    // above the drawing (a column starting less than a character right of
    // it counts as above it), the footer's elsewhere.
    double ColumnFoot()
    {
        const double footer = Target().ScaleHeight() - kFooterRoom;
        const bool overDrawing = page_ == 1 && ListColumnLeft(X - 1) < drawing_.right;
        return overDrawing ? std::min(drawing_.top, footer) : footer;
    }
    // Left edge of a print column in the list's own font, whatever font the
    // line just ended was in (a bold title's columns are wider).
    double ListColumnLeft(double column)
    {
        const Font font = Target().font;
        SetFont(kListFontSize, false);
        const double left = ColumnLeft(column);
        Target().font = font;
        return left;
    }
    // Ends the column as its last line would: the line counter goes on to
    // the column's end, so that the next column has its full length.
    void EndColumn()
    {
        const int columnLength = columnCounter >= 5 ? 33 : 16;
        lineCounter += columnLength - 1 - lineCounter % columnLength;
        OnePageSheetWriter::LineStep();
    }
    void NextColumn()
    {
        EndColumn();
        NewColumnOnThisPage();
    }
    // A new column that would not fit beside the last starts a new page.
    void NewColumnOnThisPage()
    {
        if (ListColumnLeft(X + ColumnStep()) > Target().ScaleWidth()) NextPage();
    }
    void NextPage()
    {
        // The lines go on on the next page in their own font, not the footer's.
        const Font font = Target().font;
        Footer();
        view_.Retarget(pages_.StartPage(++page_));
        Target().CurrentX = 0;
        Target().CurrentY = 0;
        Header();
        Target().font = font;
        columnTop = Target().CurrentY;
        X = 1;
    }
    void Header();

    const Model& m_;
    SheetPages& pages_;
    ViewCanvas& view_;
    const SheetChoices choices_;
    int page_ = 1;
    DrawnExtent drawing_;
};

// A further page starts with the unit's designation and the rule under it.
void OnePageSheet::Header()
{
    Step([&] {
        SetFont(12, true);
        Text(ShownDesignation(m_)).EndLine();
        TitleRule(*this);
    });
}

// The footer at the foot of the page: the date, the edition and version,
// and the page's number at the right edge.
void OnePageSheet::Footer()
{
    Canvas& c = Target();
    Step([&] {
        SetFont(7, false);
        c.CurrentX = 0;
        c.CurrentY = c.ScaleHeight() - 1.8 * TH();
        Tab(3).Text(ShortDateText(choices_.now) + " " + FooterVersionLine(m_));
        const std::string mark = Lang("Страница ", "Page ") + std::to_string(page_);
        c.CurrentX = std::max(c.CurrentX + 2 * c.TextWidth(" "), c.ScaleWidth() - c.TextWidth(mark));
        Text(mark).EndLine();
    });
}

// Title, office and asterisk lines, the logo, the designation and status,
// the drive note and the rule under them.
void TitleBlock(SheetWriter& w, const Model& m, const SheetChoices& choices)
{
    Canvas& c = w.Target();
    const int edition = SheetEdition(m);
    w.Step([&] {
        c.font.name = "Arial";
        w.SetFont(10, false);
        const char* firm = edition == 3 ? "'QIR'" : edition == 4 ? "'OMB'" : "'TAVO'";
        if (w.English()) w.Text(firm).Text(" Fans and AHU selection program ");
        else w.Text("Программа подбора вентиляционного оборудования фирмы ").Text(firm);
        w.EndLine();
    });
    // The logo stands beside the lines from the title down.
    const double logoLeft = c.ScaleWidth() - 0.41 * choices.logoWidth;
    if (edition >= 0 && edition <= 4) w.Step([&] { PrintOfficeLines(w, m, edition, logoLeft); });
    w.Step([&] { w.Text("************").EndLine(); });
    w.Step([&] {
        c.PaintPicture(kLogoPicture, logoLeft, c.CurrentY - 3 * w.TH(), 0.34 * choices.logoWidth, 0.34 * choices.logoHeight);
    });
    w.Step([&] {
        w.SetFont(12, true);
        w.Text(ShownDesignation(m)).EndLine();
        if (m.view.main.mnuRunEnabled || SelectionShown(m)) w.Text(m.view.main.Label4).EndLine();
    });
    w.Step([&] {
        w.SetFont(9, true);
        const std::vector<std::string> note = DriveNote(m, w.English() ? 1 : 0);
        for (const std::string& line : note) w.Text(line).EndLine();
        if (note.empty()) w.EndLine();
    });
    w.Step([&] { TitleRule(w); });
}

// The project and the executor, side by side.
void ProjectBlock(SheetWriter& w, const Model& m)
{
    const int lang = w.English() ? 1 : 0;
    const auto& info = m.view.info;
    w.Step([&] {
        w.SetFont(12, true);
        w.Text(ShownCaption("frmInfo", "Frame1", lang)).Tab(59).Text(ShownCaption("frmInfo", "Frame2", lang)).EndLine();
        w.SetFont(9, false);
    });
    for (std::size_t i = 0; i < 4; ++i) {
        w.Step([&] {
            const std::string n = std::to_string(i);
            w.Text(ShownCaption("frmInfo", "Label1_" + n, lang)).Text(" ").Text(info.Text1.at(i));
            w.Tab(95).Text(ShownCaption("frmInfo", "Label8_" + n, lang)).Text(" ").Text(info.Text8.at(i)).EndLine();
        });
    }
    w.EndLine();
}

} // namespace

SheetRun PrintCentral(const Model& m, SheetPages& pages, const SheetChoices& choices)
{
    Canvas& first = pages.StartPage(1);
    ViewCanvas view(first, ViewCanvas::ClearMode::KeepBelow);
    view.Scale(0, 0, first.ScaleWidth(), first.ScaleHeight());
    OnePageSheet w(m, pages, view, choices);
    // The drawing from 1/1.6 of the page down, kept above the footer.
    w.Step([&] {
        const double top = view.ScaleHeight() / 1.6;
        const double height = std::min(kDrawingHeight, view.ScaleHeight() - top - kFooterRoom);
        const UserRect box{0, top, std::min(kDrawingWidth, view.ScaleWidth() - kDrawingRightRoom), height};
        w.DrawingAt(PasteUnitDrawing(m, view, box));
    });
    TitleBlock(w, m, choices);
    ProjectBlock(w, m);
    DataBlocks(w, m, choices);
    PrintSectionList(m, w);
    PrintEndElements(m, w);
    w.Footer();
    return SheetRun{w.Pages(), w.PendingError()};
}

} // namespace qo
