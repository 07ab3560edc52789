/*
 * Prints the end-element table from MSFlexGrid2, skipping heading row 0. On the one-page sheet it
 * is a column section; on the multi-page sheet it is a band. Each element gets a numbered line
 * with its designation and name, plus a size text built from a SizeForm chosen by unit family,
 * language and sheet, ending in the quantity and a pieces word. A table with only its heading row
 * prints nothing.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "model/UnitFamily.h"
#include "sheets/SectionList.h"
#include "sheets/TextWrap.h"

namespace qo {
namespace {

// Columns of the end-element table.
enum Column { kDesignation = 1, kName = 2, kWidth = 3, kHeight = 4, kLength = 5, kQuantity = 7,
              kInnerWidth = 8, kInnerHeight = 9 };

// Compared with the name column to pick the roof's length form.
const char* kRoof = "Крыша";

// The items of an element's size: the internal section, or the roof's length.
struct SizeForm {
    const char* lead;
    Column first;
    const char* between;
    Column second;
    const char* beforeQuantity;
    const char* pieces;
};

// A roof on a Russian one-page sheet of a non-sectional unit prints "l=<length>мм, <qty>шт.".
// Sectional units print inner height x inner width with "(b) ". Others print width x height with
// "(h) ", so an English sheet with 500, 300 and quantity 2 gives "int. dim. 500x300(h) 2pcs".
SizeForm SizeFormOf(const Model& m, const SheetWriter& w, const std::string& name)
{
    const bool sectional = Family(m) == UnitFamily::Sectional;
    // The Russian two-page lead starts with a space, because there it follows the name on the same
    // line.
    const char* lead = w.English() ? "int. dim. " : (w.OnePage() ? "внутр. сеч. " : " внутр. сеч. ");
    const char* pieces = w.English() ? "pcs" : "шт.";
    if (w.OnePage() && !w.English() && !sectional && name == kRoof)
        return {"l=", kLength, "мм, ", kLength, nullptr, pieces};
    if (sectional) return {lead, kInnerHeight, "x", kInnerWidth, "(b) ", pieces};
    return {lead, kWidth, "x", kHeight, "(h) ", pieces};
}

void PrintSize(const GridContents& table, int r, const SizeForm& form, SheetWriter& w)
{
    w.Text(form.lead).Text(table.At(r, form.first)).Text(form.between);
    // Only forms that set beforeQuantity print a second column; the roof form sets none.
    if (form.beforeQuantity) w.Text(table.At(r, form.second)).Text(form.beforeQuantity);
    w.Text(table.At(r, kQuantity)).Text(form.pieces);
}

} // namespace

void PrintEndElements(const Model& m, SheetWriter& w)
{
    const GridContents& table = m.sections.Tables.MSFlexGrid2;
    if (table.Rows() <= 1) return;
    const auto nameLine = [&](int r) {
        w.Num(r).Text(". " + table.At(r, kDesignation) + " " + table.At(r, kName));
    };
    if (w.OnePage()) {
        w.Tab(w.X);
        w.SetFont(11, true);
        w.Text(w.Lang("Концевые элементы", "End elements")).EndLine();
        w.LineStep();
        w.SetFont(8, false);
        for (int r = 1; r < table.Rows(); ++r) {
            // A name wider than its column goes on on the lines below it.
            std::vector<std::string> lines;
            w.Step([&] {
                w.Tab(w.X);
                // The same text nameLine prints, built here so that wrapping can measure it.
                const std::string name = SheetWriter::IntegerPrintForm(r) + ". " + table.At(r, kDesignation) + " " +
                                         table.At(r, kName);
                lines = WrapText(w.Target(), name, w.RoomInColumn());
                // A name that fits goes through nameLine; a wrapped one prints its pre-split
                // pieces.
                if (lines.size() == 1) nameLine(r);
                else w.Text(lines.front());
                w.EndLine();
            });
            for (std::size_t k = 1; k < lines.size(); ++k) {
                w.LineStep();
                w.Step([&] { w.Tab(w.X).Text(lines[k]).EndLine(); });
            }
            w.LineStep();
            w.Step([&] {
                const SizeForm form = SizeFormOf(m, w, table.At(r, kName));
                w.Tab(w.X);
                PrintSize(table, r, form, w);
                w.EndLine();
            });
            w.LineStep();
        }
        return;
    }
    // The heading goes to the next page with its first elements.
    w.KeepOnPage(static_cast<int>(std::min(table.Rows(), 6)) + 3);
    w.OpenBand();
    w.SetFont(12, true);
    w.EndLine();
    w.Text("Концевые элементы").EndLine();
    w.SetFont(10, false);
    // The first element goes 1.5 line heights below the lowest line printed, with the band's top
    // one line above it.
    w.Target().CurrentY = w.lowestLine + 1.5 * w.TH();
    w.bandTop = w.Target().CurrentY - w.TH();
    for (int r = 1; r < table.Rows(); ++r) {
        w.Step([&] {
            const SizeForm form = SizeFormOf(m, w, table.At(r, kName));
            w.Tab(w.X);
            // On the multi-page sheet the name and the size share one line.
            nameLine(r);
            PrintSize(table, r, form, w);
            w.EndLine();
        });
    }
}

} // namespace qo
