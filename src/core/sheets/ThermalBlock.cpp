#include "sheets/ThermalBlock.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/Settings.h"
#include "model/UnitFamily.h"

#include "numbers/Numbers.h"

namespace qo {
namespace {

// The edition whose two-page sheet prints the groups in pairs side by side.
constexpr int kPairedEdition = 5;

// The kinds of group, by element code and option (rule table).
enum class Group { None, Water, Direct, Recuperator, Mixing };

Group GroupOf(int code, int option)
{
    if ((code == 4 || code == 3) && option == 0) return Group::Water;
    if (code == 10) return Group::Water;
    if (code == 11) return Group::Mixing;
    if ((code == 4 || code == 3) && option == 1) return Group::Direct;
    if (code == 7) return Group::Recuperator;
    return Group::None;
}

// A print item of a group line: a text or a number in the print form.
using LineValue = std::variant<std::string, float>;

// One line of a group: what stands at columns A, B and C. A line left open
// ends with no line break; the next line's tab to column A starts a new one.
struct GroupLine {
    std::string a;
    std::optional<LineValue> b, c;
    bool open = false;
};

GroupLine AtA(std::string a) { return {std::move(a), std::nullopt, std::nullopt, false}; }
GroupLine AtAB(std::string a, LineValue b, std::optional<LineValue> c = std::nullopt) { return {std::move(a), b, c, false}; }
GroupLine AtAC(std::string a, LineValue c) { return {std::move(a), std::nullopt, c, false}; }
// A heading left open: the next line's tab to column A starts a new line.
GroupLine OpenHeading(std::string a) { return {std::move(a), std::nullopt, std::nullopt, true}; }

class GroupPrinter {
public:
    GroupPrinter(SheetWriter& out, SheetElementResults& rasch, int position)
        : out_(out), rasch_(rasch), position_(position)
    {
    }

    // "LabelN" as the results window shows it.
    std::string L(int n) const { return rasch_.Label(n); }
    // "LabelN, a blank": a caption before its value.
    std::string Caption(int n) const { return L(n) + " "; }
    // The group's first line: the position and the element's kind.
    GroupLine Title() const { return AtA(std::to_string(position_) + ". " + L(17)); }
    // Its second line: the designation.
    GroupLine Designation() const { return AtA(Caption(2) + L(18)); }

    // Prints the lines at columns A = 81, B = 111 and C = 124, moved by
    // `shift`, and an empty line.
    void Print(const std::vector<GroupLine>& lines, double shift)
    {
        for (const GroupLine& line : lines) {
            out_.Tab(81 + shift);
            out_.Text(line.a);
            if (line.b) {
                out_.Tab(111 + shift);
                Put(*line.b);
            }
            if (line.c) {
                out_.Tab(124 + shift);
                Put(*line.c);
            }
            if (!line.open) out_.EndLine();
        }
        out_.EndLine();
    }

private:
    void Put(const LineValue& item)
    {
        if (const auto* text = std::get_if<std::string>(&item)) out_.Text(*text);
        else out_.Num(std::get<float>(item));
    }

    SheetWriter& out_;
    SheetElementResults& rasch_;
    int position_;
};

std::vector<GroupLine> WaterLines(const Model& m, const GroupPrinter& p, int e, bool cooler)
{
    const ElementData& d = m.elements;
    std::vector<GroupLine> lines{p.Title(), p.Designation(), AtAB("", std::string("Воздух:"), std::string("Вода:")),
                                 AtAB(p.Caption(3), d.ElmT1[e], d.ElmTw1[e]),
                                 AtAB(p.Caption(4), d.ElmT2[e], d.ElmTw2[e])};
    if (cooler) {
        lines.push_back(AtAB("Отн. вл. н., % ", static_cast<float>(d.ElmRH1[e])));
        lines.push_back(AtAB("Отн. вл. к., % ", static_cast<float>(d.ElmRH2[e])));
    }
    lines.push_back(AtAB(p.Caption(5), p.L(16)));
    lines.push_back(AtAB(p.Caption(20), p.L(19), p.L(21)));
    lines.push_back(AtAB(p.L(6) + " (кПа) ", p.L(12), p.L(15)));
    return lines;
}

std::vector<GroupLine> DirectLines(const Model& m, const GroupPrinter& p, int e, int code)
{
    const UnitFamily family = Family(m);
    const bool mini = family == UnitFamily::MiniSupply;
    std::vector<GroupLine> lines{p.Title()};
    if (!mini) lines.push_back(p.Designation());
    lines.push_back(OpenHeading("Воздух:"));
    lines.push_back(AtAC(p.Caption(3), p.L(8)));
    lines.push_back(AtAC(p.Caption(4), p.L(11)));
    lines.push_back(AtAC("Треб. мощность, кВт ", p.L(16)));
    if (code == 3 && family == UnitFamily::RectangularLine) {
        // A heater without a stage has no stage's power to print.
        const float stage = m.elements.ElmEff[e];
        lines.push_back(AtAC("Мощн. калорифера, кВт ", stage > 0 ? LineValue{stage} : LineValue{std::string()}));
    }
    if (mini) {
        const SeriesCatalogue& cat = m.series;
        // Slots and rows count from 1; the selected variant's catalogue row.
        const int slot = m.view.main.List2.ListIndex + 1;
        if (slot < 1 || slot >= static_cast<int>(cat.ListFan.size())) IndexFault();
        const int row = cat.ListFan[static_cast<std::size_t>(slot)];
        if (row < 1) IndexFault();
        lines.push_back(AtAC("Мощн. калорифера, кВт ", cat.CatData.at(static_cast<std::size_t>(row))[1]));
    }
    if (code == 4) {
        lines.push_back(AtAC("Отн. вл. н., % ", p.L(36)));
        lines.push_back(AtAC("Отн. вл. к., % ", p.L(39)));
    }
    if (!mini) {
        lines.push_back(AtAC(p.Caption(20), p.L(19)));
        lines.push_back(AtAC(p.Caption(6), p.L(12)));
    }
    return lines;
}

std::vector<GroupLine> RecuperatorGroupLines(const GroupPrinter& p)
{
    return {p.Title(),
            p.Designation(),
            OpenHeading("Воздух (приток):"),
            AtAC(p.Caption(3), p.L(8)),
            AtAC(p.Caption(4), p.L(11)),
            AtAC(p.Caption(35), p.L(34)),
            OpenHeading("Воздух (вытяжка):"),
            AtAC(p.Caption(26), p.L(27)),
            AtAC(p.Caption(31), p.L(28))};
}

std::vector<GroupLine> MixingLines(const GroupPrinter& p)
{
    return {p.Title(),
            p.Designation(),
            OpenHeading("Воздух:"),
            AtAC(p.Caption(3), p.L(8)),
            AtAC(p.Caption(4), p.L(11)),
            AtAC(p.Caption(43), p.L(42)),
            AtAC(p.Caption(32), p.L(41)),
            AtAC(p.Caption(6), p.L(12))};
}

// The lines of a group of the kind for the element at position i.
std::vector<GroupLine> GroupLines(const Model& m, const GroupPrinter& p, Group group, int i, int code)
{
    switch (group) {
    case Group::Water: return WaterLines(m, p, i, code == 4);
    case Group::Direct: return DirectLines(m, p, i, code);
    case Group::Recuperator: return RecuperatorGroupLines(p);
    case Group::Mixing: return MixingLines(p);
    case Group::None: break;
    }
    return {};
}

// The shift of the columns of a single group: 23, or more when column A
// (81 + shift) would start left of `clearOf` and one blank.
double SingleShift(SheetWriter& out, double clearOf)
{
    constexpr double kShift = 23, kColumnA = 81;
    const double firstClear = std::ceil((clearOf + out.Target().TextWidth(" ")) / out.ColumnWidth()) + 1;
    return clearOf > 0 ? std::max(kShift, firstClear - kColumnA) : kShift;
}

} // namespace

bool HasCoilBlock(const Model& m)
{
    const SeriesCatalogue& s = m.series;
    const bool coils = s.CoilFlag1 != 0 || s.CoilFlag2 != 0 || s.CoilFlag3 != 0 || m.sections.PosRec != 0;
    return coils && Family(m) != UnitFamily::RoofFan;
}

void PrintTTX(Model& m, SheetWriter& out, SheetElementResults& rasch, double clearOf)
{
    const bool paired = Settings(m.view.settings).OfficeIndex() == kPairedEdition;
    const std::optional<float> flow = ParseSingle(m.view.main.Text3[0].Text);
    if (!flow) throw SheetFault(13, "Type mismatch");
    m.series.DutyL = *flow / 3600;

    Canvas& target = out.Target();
    const std::uint8_t kept = m.sections.CurSec;
    const int n = m.sections.NSec;
    int groups = 0;
    double pairTop = 0, firstEnd = 0;
    const double single = SingleShift(out, clearOf);
    for (int i = 1; i <= n; ++i) {
        const int code = m.sections.SecType.at(static_cast<std::size_t>(i));
        const Group group = GroupOf(code, m.elements.ElmOpt.at(static_cast<std::size_t>(i))[0]);
        if (group == Group::None) continue;

        m.sections.CurSec = static_cast<std::uint8_t>(i);
        rasch.RaschTeplo(m);
        GroupPrinter p(out, rasch, i);
        const std::vector<GroupLine> lines = GroupLines(m, p, group, i, code);
        // In pairs, the second group of a pair starts level with the first,
        // right of it, and what follows goes on below the taller of the two.
        const bool second = paired && groups % 2 == 1;
        if (second) target.CurrentY = pairTop;
        out.KeepOnPage(static_cast<int>(lines.size()) + 1);
        if (second && target.CurrentY != pairTop) firstEnd = 0; // the pair goes on on a new page
        if (!second) pairTop = target.CurrentY;
        ++groups;
        p.Print(lines, !paired ? single : second ? 0 : -75);
        if (second) target.CurrentY = std::max(target.CurrentY, firstEnd);
        firstEnd = target.CurrentY;
    }
    out.SetFont(7, target.font.bold);
    out.EndLine().EndLine();
    m.sections.CurSec = kept;
}

} // namespace qo
