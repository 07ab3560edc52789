#include "sheets/ChannelSheet.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "channel/CompositionGrids.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/OleDate.h"
#include "sheets/AcousticTable.h"
#include "sheets/CompositionTable.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetPages.h"
#include "sheets/SheetTexts.h"
#include "sheets/ThermalBlock.h"

namespace qo {
namespace {

constexpr const char* kPrintProblems = "Возможны проблемы с печатью! ";

// The firm word of the program line.
std::string FirmWord(int edition)
{
    switch (edition) {
    case 3: return "'QIR'";
    case 4: return "'OMB'";
    default: return "'TAVO'";
    }
}

// The footer's version line; the channel sheet puts a second blank before
// " Ziz. " in the editions of the further firms.
std::string ChannelFooterVersionLine(const Model& m)
{
    std::string line = FooterVersionLine(m);
    const int edition = SheetEdition(m);
    if (edition == 3 || edition == 4) line.insert(line.find(" Ziz. "), " ");
    return line;
}

// A number typed into a box, 0 when the box holds none.
float BoxNumber(const TextBoxState& box) { return ParseSingle(box.Text).value_or(0.0f); }

class SheetDrawing {
public:
    SheetDrawing(Model& m, ChannelPrintState& s, Canvas& page, const ChannelSheetContext& c)
        : m_(m), s_(s), page_(page), c_(c), out_(page, m.unit.LangEng), edition_(SheetEdition(m)), valid_(SelectionShown(m))
    {
    }

    void Draw()
    {
        PageLine();
        ProgramLines();
        Logo();
        Project();
        InputAndWorkingValues();
        ChartAndCoils();
        DrawingAndTables();
        Acoustics();
        Footer();
    }

private:
    const char* Lang(const char* ru, const char* en) const { return out_.Lang(ru, en); }
    void Font(double size, bool bold) { out_.SetFont(size, bold); }
    double ScaleWidth() const { return page_.ScaleWidth(); }

    void PageLine()
    {
        page_.font.name = "arial";
        page_.font.italic = false;
        page_.font.underline = false;
        Font(9, false);
        out_.Tab(115).Text("Страница ").Num(1).Text(" из ").Text(s_.Text2).EndLine();
    }

    void ProgramLines()
    {
        const std::string firm = FirmWord(edition_);
        out_.Tab(0);
        if (out_.English()) out_.Text(firm).Text(" Fans and AHU selection program ");
        else out_.Text("Программа подбора вентиляционного оборудования фирмы " + firm);
        out_.EndLine();
        // The logo of edition 3 stands beside these lines, the others' below them.
        if (edition_ >= 0 && edition_ <= 4) PrintOfficeLines(out_, m_, edition_, edition_ == 3 ? LogoLeft() : ScaleWidth());
        // A selection shown with a problem in an element prints the problem
        // the status label reports, not the success mark.
        if (!valid_ || ElementProblemShown(m_)) {
            Font(14, true);
            const std::string status = valid_ ? m_.view.main.Label4 : Lang("Внимание! Расчёт не произведён.", "Attention! Selection is not success!");
            out_.Tab(25).Text(status).EndLine();
        } else {
            out_.Text("************").EndLine();
        }
        out_.EndLine();
    }

    // Pasted beside the lines above without moving the text position; the
    // logo of edition 3 stands higher and further right, as far as the
    // page's edges let it.
    void Logo()
    {
        const double y = page_.CurrentY - (edition_ == 3 ? 5 : 2) * out_.TH();
        PasteLogo(page_, LogoLeft(), y, c_.logoWidth / 4, c_.logoHeight / 4);
    }
    // Where the logo's left edge stands: its place, moved left as far as
    // the logo must to end on the page.
    double LogoLeft() const
    {
        const double w = c_.logoWidth;
        return std::min(ScaleWidth() - (edition_ == 3 ? 0.23 : 0.3) * w, ScaleWidth() - w / 4);
    }

    void Project()
    {
        Font(10, true);
        for (int i : {0, 2}) {
            const std::string label = ShownCaption("frmInfo", "Label1_" + std::to_string(i), m_.unit.LangEng);
            out_.Text(label).Text(" ").Text(m_.view.info.Text1.at(static_cast<std::size_t>(i))).EndLine();
        }
        // An uncalculated unit has no designation; its line stays empty.
        const std::string designation = SheetDesignation(m_);
        designationLeft_ = ScaleWidth() - 1.2 * page_.TextWidth(designation);
        page_.CurrentX = designationLeft_;
        if (!designation.empty()) out_.Text(designation);
        out_.EndLine();
        designationLine_ = out_.TH();
    }

    void InputAndWorkingValues()
    {
        Font(12, true);
        const std::string working = Lang("Рабочие параметры", "Working data");
        // The headings share the designation's line; a designation so long
        // that it reaches over them (the status text before a calculation)
        // keeps its line to itself.
        if (designationLeft_ >= out_.ColumnLeft(51) + page_.TextWidth(working)) page_.CurrentY -= designationLine_;
        if (out_.English()) out_.Text("").Tab(27).Text("Input data");
        else out_.Text("Исходные данные").Tab(27).Text("Заданные данные");
        // The working data are the run's: an uncalculated unit has none.
        if (valid_) out_.Tab(51).Text(working);
        out_.EndLine();

        const MainWindowState& w = m_.view.main;
        const int lang = m_.unit.LangEng;
        Font(9, false);
        // The entered flow is read like the working values: a box that holds
        // no number prints 0 rather than failing the sheet.
        out_.Text(ShownCaption("frmQO", "Label2", lang)).Tab(43).Text("L = ").Num(BoxNumber(w.Text4[0]));
        if (valid_) out_.Tab(81).Num(BoxNumber(w.Text3[0]));
        out_.EndLine();
        out_.Text(ShownCaption("frmQO", "Label9", lang)).Tab(43).Text("P= ").Text(w.Text13[0].Text);
        if (valid_) {
            out_.Tab(81).Num(BoxNumber(w.Text10[0])).Text(Lang(" (Дорегулирование ", " (Add. Press.Drop "));
            out_.Text(w.Text12[0].Text).Text(Lang(" Па)", " Pa)"));
        }
        out_.EndLine();
    }

    // An uncalculated unit has neither chart nor coil results: no heading
    // stands over the blank, and the drawing follows the inputs.
    void ChartAndCoils()
    {
        chartY_ = page_.CurrentY;
        if (!valid_) return;
        const UnitFamily family = Family(m_);
        const bool unit = family == UnitFamily::Monoblock || family == UnitFamily::MiniSupply;
        Font(12, true);
        out_.Text(unit ? Lang("Характеристика установки", "Unit diagram") : Lang("Характеристика вентилятора", "Fan diagram"));
        out_.EndLine();
        chartY_ = page_.CurrentY;

        if (HasCoilBlock(m_)) {
            page_.CurrentY -= out_.TH(); // back to the heading's line
            out_.Tab(51).Text(Lang("Характеристики нагревателей (охладителей)", "Coils Description")).EndLine();
            Font(8, false);
            // Beside the chart, clear of it.
            PrintTTX(m_, out_, c_.rasch, kSheetPictureWidth);
        }

        PasteFanChart(m_, page_, UserRect{0, chartY_, kSheetPictureWidth, kSheetPictureHeight});
        chartY_ += HiMetric(kSheetPictureHeight) / 2;
    }

    void DrawingAndTables()
    {
        Font(12, true);
        page_.CurrentY = chartY_;
        out_.EndLine().EndLine();
        out_.Tab(0).Text(Lang("Чертёж, геометрические данные, масса", "Picture, dimensions, mass")).EndLine();
        out_.EndLine();
        const double drawY = page_.CurrentY;
        PasteDuctSurface(m_, page_, UserRect{0, drawY - out_.TH(), kSheetPictureWidth, kSheetPictureHeight});

        Font(8.1, false);
        // An uncalculated line lists its elements as composed; the
        // variant's models, sizes and drops are the run's.
        const GridContents composition = valid_ ? m_.sections.Tables.MSFlexGrid1 : ComposedGrid(m_);
        PrintCompositionTable(out_, composition, drawY + HiMetric(kSheetPictureHeight) / 2 - out_.TH());
        EndElements();
    }

    void EndElements()
    {
        const GridContents& grid = m_.sections.Tables.MSFlexGrid2;
        const int rows = std::min(grid.Rows(), 255);
        if (rows <= 1) return;
        out_.Text(Lang("Концевые элементы", "End elements")).EndLine();
        for (int r = 1; r < rows; ++r) {
            out_.Num(r).Text(". ").Text(grid.At(r, 1)).Text(" ").Text(grid.At(r, 2));
            out_.Tab(52).Text(grid.At(r, 5)).Tab(67).Text(grid.At(r, 6)).EndLine();
        }
    }

    // Duct lines and monoblock units with valid results: the sound power
    // table of the acoustic window, filled for the sheet.
    void Acoustics()
    {
        if (!HasAcousticTable(m_)) return;
        out_.EndLine();
        PrintAcousticTable(m_, out_, c_.acoustic, 0);
    }

    void Footer()
    {
        Font(7, false);
        // At the start of its own line two text heights above the page's
        // end, whatever line the acoustic table left open.
        page_.CurrentX = 0;
        page_.CurrentY = page_.ScaleHeight() - 2 * out_.TH();
        out_.Tab(3).Text(ShortDateText(c_.now)).Text(" ").Text(ChannelFooterVersionLine(m_)).EndLine();
    }

    Model& m_;
    ChannelPrintState& s_;
    Canvas& page_;
    const ChannelSheetContext& c_;
    ChannelSheetWriter out_;
    int edition_;
    bool valid_; // the run's selection is shown (valid, or with a problem in an element)
    double chartY_ = 0;
    double designationLeft_ = 0, designationLine_ = 0; // the designation's left edge and line height
};

SheetError ErrorOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SheetFault& fault) {
        return {fault.Number(), fault.what()};
    } catch (const std::out_of_range&) {
        return {kSubscriptOutOfRange, "Subscript out of range"};
    } catch (const std::exception& other) {
        return {kInvalidCall, other.what()};
    } catch (...) {
        return {kInvalidCall, "Invalid procedure call"};
    }
}

} // namespace

std::optional<SheetError> PrintKan(Model& m, ChannelPrintState& s, Canvas& page, const ChannelSheetContext& c)
{
    s.Text2 = "1";
    s.Text1 = "1";
    s.Command10Enabled = false;
    s.Command11Enabled = false;

    m.run.PrnMode = 1;
    const PictureGeometry& p = s.Picture1;
    page.Scale(p.ScaleLeft, p.ScaleTop, p.ScaleLeft + p.ScaleWidth, p.ScaleTop + p.ScaleHeight);
    page.BackColor = QbColor::White;
    page.ForeColor = QbColor::Black;
    page.Clear();

    std::optional<SheetError> error;
    try {
        SheetDrawing(m, s, page, c).Draw();
    } catch (...) {
        // The first failing step ends the drawing; the print request it
        // held is withdrawn and the failure reported once.
        error = ErrorOf(std::current_exception());
        c.prompt.Show(kPrintProblems + std::to_string(error->number) + " " + error->description);
    }
    m.run.PrnMode = 0;
    return error;
}

} // namespace qo
