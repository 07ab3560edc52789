#include "sheets/LineForms.h"

#include "model/UnitFamily.h"
#include "sheets/SheetValues.h"
#include "sheets/TextWrap.h"

namespace qo {

std::uint8_t SectionBlock::Code() const { return PositionValue(m.sections.SecType, i); }

bool SectionBlock::Sectional() const { return Family(m) == UnitFamily::Sectional; }

void TitleLine(const SectionBlock& b, const std::string& title)
{
    SheetWriter& w = b.w;
    Canvas& c = w.Target();
    std::vector<std::string> lines;
    w.CloseBlock();
    w.Step([&] {
        w.Tab(w.X);
        // The next column of the list starts where its lines in normal
        // weight stand; a blank before it stays free.
        const double room = w.RoomInColumn();
        w.SetBold(true);
        const std::string name = PositionValue(b.m.sections.SecName, b.i);
        lines = WrapText(c, SheetWriter::IntegerPrintForm(b.i) + ". " + name + title, room);
        // The title goes to the next column with the first line of its
        // block, where the lines in normal weight start.
        if (w.KeepInColumn(static_cast<int>(lines.size()) + 1)) {
            w.SetBold(false);
            w.Tab(w.X);
            w.SetBold(true);
        }
        if (lines.size() == 1) w.Num(b.i).Text(". ").Text(name).Text(title).EndLine();
        else w.Text(lines.front()).EndLine();
        w.OpenBlock(lines.front());
    });
    // A title wider than its column goes on on the lines below it.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        w.LineStep();
        w.Step([&] {
            w.SetBold(false);
            w.Tab(w.X);
            w.SetBold(true);
            w.Text(lines[k]).EndLine();
        });
    }
    w.LineStep();
    w.SetBold(false);
}

void ParamLine(SheetWriter& w, const std::string& label, const std::function<std::string()>& value)
{
    std::vector<std::string> lines;
    w.Step([&] {
        const std::string text = value();
        w.Tab(w.X).Text(label).TabOnLine(w.ValueColumn());
        const double room = w.RoomInColumn();
        lines = w.Target().TextWidth(text) > room ? WrapText(w.Target(), text, room) : std::vector<std::string>{text};
        w.Text(lines.front()).EndLine();
    });
    // A value wider than its room goes on at the value column of the lines below.
    for (std::size_t k = 1; k < lines.size(); ++k) {
        w.LineStep();
        w.Step([&] { w.Tab(w.X).TabOnLine(w.ValueColumn()).Text(lines[k]).EndLine(); });
    }
    w.LineStep();
}

void ColumnText(SheetWriter& w, const std::string& text)
{
    std::vector<std::string> lines;
    w.Step([&] {
        w.Tab(w.X);
        const double room = w.RoomInColumn();
        lines = w.Target().TextWidth(text) > room ? WrapText(w.Target(), text, room) : std::vector<std::string>{text};
    });
    for (const std::string& line : lines) {
        w.Step([&] { w.Tab(w.X).Text(line).EndLine(); });
        w.LineStep();
    }
    if (lines.empty()) w.LineStep();
}

void PressureDropLine(const SectionBlock& b, DropLabel label)
{
    const char* russian = "Потери давл., Па";
    ParamLine(b.w, label == DropLabel::Russian ? russian : b.w.Lang(russian, "Press. drop, Pa"),
              [&] { return OneDecimal(PositionValue(b.m.sections.SecDP, b.i)); });
}

void SubHeadingHere(SheetWriter& w, const std::string& text)
{
    // The sub-heading goes to the next column with the first line under it.
    if (w.KeepInColumn(2)) w.Tab(w.X);
    w.SetBold(true);
    w.Step([&] { w.Text(text).EndLine(); });
    w.LineStep();
    w.SetBold(false);
}

void SubHeading(SheetWriter& w, const std::string& text)
{
    CursorPlacement(w);
    SubHeadingHere(w, text);
}

void CursorPlacement(SheetWriter& w) { w.Tab(w.X); }

} // namespace qo
