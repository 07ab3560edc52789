/*
 * Composes the status-bar designation of a unit and reads the fan drive back out of one. For a
 * sectional unit the Designation builder walks the sections in list order. Each Position writes
 * the stream-start end elements, a tier prefix, the section's name with its fan, mixing or row
 * codes, and then its stream-end elements. It may also close the first air path with a "+" joint
 * and write the recovery section that begins the second. Separator keeps a single "/" between
 * pieces, and part_ carries which air path is being written from one position to the next. Compact
 * units take their name from the section and variant tables instead, and NameUst puts the result
 * in status panel 1.
 */
#include "unit/Designation.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "unit/DamagedSections.h"
#include "unit/Exchange.h"
#include "unit/StatusFamily.h"

namespace qo {
namespace {

// True when c equals one of the listed codes; an empty list gives false.
bool In(int c, std::initializer_list<int> codes)
{
    for (int code : codes)
        if (c == code) return true;
    return false;
}

// The designation of a sectional unit, built step by step along its air paths.
class Designation {
public:
    // part_ is set to 0 only here, so each Build needs a fresh object, as NameUst makes one per
    // call.
    explicit Designation(Model& m) : m_(m), s_(m.sections) {}

    std::string Build()
    {
        // Positions append to this start text; the service-side letter is L when Combo3 shows its
        // first entry and P otherwise.
        text_ = m_.view.main.Combo2.SelectedText() + (m_.view.main.Combo3.ListIndex == 0 ? "L" : "P");
        const int count = s_.NSec;
        for (int i = 1; i <= count; ++i) Position(i);
        // The name at PosResFan is appended after all positions, directly after whatever separator
        // the last position left.
        if (s_.PosResFan != 0) text_ += Name(s_.PosResFan);
        // The last position's Separator leaves a slash; it is dropped so the text ends on a name,
        // e.g. "…/V1.0.P63.R/" becomes "…/V1.0.P63.R".
        if (EndsWith("/")) text_.pop_back();
        return text_;
    }

private:
    enum class Call { Start, End };

    // Per-position values; positions past the list read as empty.
    int Type(int i) const { return At(s_.SecType, i); }
    int Tier(int i) const { return At(s_.SecTier, i); }
    int Stream(int i) const { return At(s_.SecStream, i); }
    int Side(int i) const { return At(s_.SecSide, i); }
    const std::string& Name(int i) const
    {
        static const std::string kNone;
        return i >= 0 && i < static_cast<int>(s_.SecName.size()) ? s_.SecName[static_cast<std::size_t>(i)] : kNone;
    }
    template <typename A> static int At(const A& a, int i)
    {
        return i >= 0 && i < static_cast<int>(a.size()) ? static_cast<int>(a[static_cast<std::size_t>(i)]) : 0;
    }
    // L and R ask FindNeighbour with direction 0 and 1 for the neighbour of p on a tier; the
    // callers treat 0 as no neighbour on that side, which is where a stream starts or ends.
    int L(int tier, int p) const { return FindNeighbour(m_, 0, tier, p); }
    int R(int tier, int p) const { return FindNeighbour(m_, 1, tier, p); }
    int RecType() const { return Type(s_.PosRec); }
    // The row count the calculation left for the element in this slot of section i, as decimal
    // text; after ForgetChosenRows it reads 0.
    std::string Rows(int i, int slot) const
    {
        const int e = s_.ElmNo[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)];
        return std::to_string(m_.elements.ElmRows[static_cast<std::size_t>(e)]);
    }

    bool EndsWith(const std::string& tail) const
    {
        return text_.size() >= tail.size() && text_.compare(text_.size() - tail.size(), tail.size(), tail) == 0;
    }
    // Repeated calls between pieces leave one slash ("A" becomes "A/", and another call changes
    // nothing); a trailing "/3" also counts as separated.
    void Separator()
    {
        if (!EndsWith("/") && !EndsWith("/3")) text_ += "/";
    }

    // End element k looked up on tier T, with its tier prefix.
    void End(int k, int tier)
    {
        // Only tiers 0 and 1 have end slots; a slot whose code is 0 writes nothing, not even a
        // prefix.
        if (tier != 0 && tier != 1) return;
        if (s_.EndCode[static_cast<std::size_t>(k)][static_cast<std::size_t>(tier)] == 0) return;
        // The "3" follows the tier of the position being written (current_), not the tier
        // argument, so a tier-1 end element can get both "3" and "2".
        if (s_.PosHum != 0 && Tier(current_) == 0) text_ += "3";
        if (tier == 1) text_ += "2";
        text_ += s_.EndName[static_cast<std::size_t>(k)][static_cast<std::size_t>(tier)];
    }

    void SectionText(int i)
    {
        Separator();
        if (Tier(i) == 1) text_ += "2";
        text_ += Name(i);
    }

    // An opening on the side of a section: damper and flexible insert in the
    // order of an air path that starts (flag 0) or ends (flag 1) there.
    void Opening(int i, int flag, int first, int second)
    {
        const int tier = Tier(i);
        // Flag 0 writes first then second, flag 1 second then first; e.g. UpperLeft with flag 1
        // writes slot 4 and then slot 5, with separators around them.
        Separator();
        if (flag == 0) End(first, tier);
        Separator();
        End(second, tier);
        Separator();
        if (flag == 1) End(first, tier);
    }
    void UpperRight(int i, int flag) { Opening(i, flag, 6, 7); }
    void UpperLeft(int i, int flag) { Opening(i, flag, 5, 4); }

    void StreamEnd(int p, int flag, Call call)
    {
        const int c = Type(p);
        const bool later = part_ != 0;
        // Tier and side start as the section's own; codes 42/55, 43/56 and 44 to 47 take them from
        // the flag and from part_ instead, e.g. code 43 with flag 0 gives tier 1 before the joint
        // and tier 0 after it.
        int tier = Tier(p), side = Stream(p);
        if (In(c, {42, 55})) {
            tier = flag == 0 ? 1 : 0;
            side = later ? 1 : 0;
        } else if (In(c, {43, 56})) {
            tier = flag == 0 ? (later ? 0 : 1) : (later ? 1 : 0);
            side = later ? 1 : 0;
        } else if (In(c, {44, 45, 46, 47})) {
            tier = later ? 1 : 0;
            side = later ? 1 : 0;
        }
        // With a non-zero side and a recovery code other than 43 or 56, start and end swap: a
        // Start call then reaches the last-section slots and an End call the first-section slots.
        // Side 0 with Start gives place 1.
        const bool swapped = side != 0 && !In(RecType(), {43, 56});
        const int place = (call == Call::Start) != swapped ? 1 : 2;
        Separator();
        // A tier outside 0 and 1 leaves only the separator written above.
        if (tier != 0 && tier != 1) return;
        // Slots 0 and 1 are written only when p is the tier's first section, slots 2 and 3 only
        // when it is the last; flag 0 gives 0 then 1 at the start and 3 then 2 at the end, flag 1
        // the reverse.
        if (s_.TierFirst[static_cast<std::size_t>(tier)] == p && place == 1) {
            if (flag == 0) End(0, tier);
            Separator();
            End(1, tier);
            Separator();
            if (flag == 1) End(0, tier);
        }
        if (s_.TierLast[static_cast<std::size_t>(tier)] == p && place == 2) {
            Separator();
            if (flag == 1) End(2, tier);
            Separator();
            End(3, tier);
            Separator();
            if (flag == 0) End(2, tier);
        }
    }

    void Fan(int i, int c)
    {
        const auto side = static_cast<std::size_t>(Side(i));
        m_.circuits.CurSide = static_cast<std::uint8_t>(side);
        const int drive = m_.circuits.FanDes[side];
        if (In(c, {13, 14})) {
            // Codes 13 and 14 write a length code instead of rows unless the drive is 4: up to
            // 1100 gives ".0.", exactly 1625 ".1.", and any other length ".2.", e.g. 1400 gives
            // ".2.".
            const float length = s_.SecL[static_cast<std::size_t>(i)];
            if (drive == 4) text_ += Name(i) + ".";
            else text_ += Name(i) + (length <= 1100 ? ".0." : length == 1625 ? ".1." : ".2.");
        } else {
            text_ += Name(i) + "." + Rows(i, 2) + ".";
        }
        const std::string& mark = m_.circuits.FanMark[side];
        const std::string firstTwo = mark.substr(0, 2);
        switch (drive) {
        // A belt drive ends with the number of the selected fan, as its fan page shows it.
        case 4: text_ += (mark.empty() ? std::string() : mark.substr(mark.size() - 1)) + firstTwo + "." + std::to_string(m_.circuits.FanB24[side]); break;
        // Drives 1 to 3 write "P", the first two characters of FanMark and a letter; any other
        // drive value adds no drive code, and an empty FanMark contributes nothing.
        case 1: text_ += "P" + firstTwo + ".R"; break;
        case 2: text_ += "P" + firstTwo + ".N"; break;
        case 3: text_ += "P" + firstTwo + ".S"; break;
        default: break;
        }
        // The motor suffix appears only while Run is disabled, and DataCh enables Run on
        // invalidation. Its second number is MotF6 divided by 100, so 1500 gives "x15".
        if (!m_.view.main.mnuRunEnabled)
            text_ += "-" + SingleText(m_.circuits.MotN[side]) + "x" + SingleText(m_.circuits.MotF6[side] / 100.0f);
        // Codes 2 and 14 also write an opening: on a supply stream the right one as a path start,
        // otherwise the left one as a path end.
        if (c == 2 || c == 14) {
            if (Stream(i) == 0) UpperRight(i, 0);
            else UpperLeft(i, 1);
        }
    }

    void Mixing(int i)
    {
        const int f = s_.FanPos[static_cast<std::size_t>(Side(i) & 1)];
        // Without a fan on the section's side (Side taken modulo 2), nothing is written, not even
        // the section's name.
        if (f == 0) return;
        const float xf = s_.SecX1[static_cast<std::size_t>(f)], xi = s_.SecX1[static_cast<std::size_t>(i)];
        const bool supply = Stream(i) == 0;
        // The order follows the fan's x against the section's and the stream; e.g. supply with the
        // fan further right writes the left opening, as a start, and then the name. Equal x writes
        // nothing.
        if (xf > xi) {
            if (supply) {
                UpperLeft(i, 0);
                SectionText(i);
            } else {
                SectionText(i);
                UpperLeft(i, 1);
            }
        } else if (xi > xf) {
            if (supply) {
                SectionText(i);
                UpperRight(i, 0);
            } else {
                UpperRight(i, 1);
                SectionText(i);
            }
        }
    }

    void Suffix(int i, int c)
    {
        // Two slots are joined without a separator, so rows 3 and 4 in slots 1 and 2 of code 8
        // read ".34"; codes outside these lists add nothing.
        if (In(c, {26, 28})) text_ += "." + Rows(i, 2);
        else if (In(c, {10, 11, 12})) text_ += "." + Rows(i, 1);
        else if (c == 27) text_ += "." + Rows(i, 3);
        else if (In(c, {8, 9})) text_ += "." + Rows(i, 1) + Rows(i, 2);
        else if (In(c, {32, 33, 34, 35})) text_ += "." + Rows(i, 2) + Rows(i, 3);
    }

    void Joint(int i, int c)
    {
        // A joint is written at most once, only for two-tier units and only while the first part
        // is still being written.
        if (s_.TwoTier != 1 || part_ != 0) return;
        // Only a section that follows in the list begins a second part: the
        // positions past the list hold what the editing left there.
        const bool followed = i < s_.NSec;
        const bool sideChanges = followed && Side(i + 1) != Side(i);
        const bool reserveTierChange = followed && RecType() == 46 && Tier(i + 1) != Tier(i) && Tier(i) != 2 &&
                                       Tier(i + 1) != 2 && (i + 2 > s_.NSec || Tier(i + 2) != 2);
        const bool lastOfS4 = c == 47 && R(0, i) == 0;
        // A joint follows i when the next section changes side; or when, with recovery code 46,
        // the tier changes between i and i+1 and no tier 2 is involved at i, i+1 or i+2; or when
        // code 47 has no right neighbour on tier 0.
        if (!sideChanges && !reserveTierChange && !lastOfS4) return;
        // The last character, normally the slash the position left, becomes "+", so "…/X/" turns
        // into "…/X+".
        text_.back() = '+';
        part_ = 1;
        const bool left = m_.view.main.Combo3.ListIndex == 0;
        const bool opposite = (s_.PosRec != 0 && In(RecType(), {42, 44, 45, 55})) ||
                              (s_.PosRec == 0 && Stream(s_.TierLast[0]) != Stream(s_.TierLast[1]));
        // The second part's letter is the first one's, flipped when opposite holds: left and not
        // opposite gives "L/", left and opposite gives "P/".
        text_ += (left != opposite) ? "L/" : "P/";
    }

    void SecondStreamRecovery(int i)
    {
        // Runs only after the joint and before the recovery is written, i.e. with part_ 1 and a
        // recovery section present.
        if (s_.PosRec == 0 || part_ != 1) return;
        const int rec = s_.PosRec;
        // A Pos45 section that differs from PosRec is the one written here, and its code decides
        // when; otherwise PosRec itself.
        const int r = s_.Pos45 != 0 && s_.Pos45 != rec ? s_.Pos45 : rec;
        const int d = Type(r);
        bool due = false;
        if (In(d, {42, 55})) due = L(1, i) == rec || R(0, i + 1) == rec;
        else if (In(d, {43, 56})) due = L(1, i + 1) == rec || R(0, i) == rec;
        else if (In(d, {44, 45})) due = L(1, i) == r || R(1, i) == r || R(1, i + 1) == r || (R(1, i) == 0 && s_.TierLast[1] == r);
        else if (d == 46) due = L(1, i + 1) == rec;
        // When not due at i, nothing is written and a later position may still find it due.
        if (!due) return;
        if (R(1, r) == 0) StreamEnd(r, 0, Call::Start);
        if (L(0, r) == 0) StreamEnd(r, 0, Call::Start);
        text_ += Name(r) + "/";
        // part_ 2 ends both the joint and this check for the remaining positions; the recovery's
        // own end elements follow only when it has no left neighbour on tier 1.
        part_ = 2;
        if (L(1, rec) == 0) StreamEnd(rec, 1, Call::End);
    }

    void Position(int i)
    {
        // current_ lets End take its "3" prefix from this position's tier.
        current_ = i;
        const int c = Type(i);
        Separator();
        int t = Tier(i);
        // For the start check a tier-2 section counts as tier 1 with codes 42, 43, 55, 56 and as
        // tier 0 with codes 44 to 46; other tier-2 codes ask the neighbours on tier 2.
        if (t == 2 && In(c, {42, 43, 55, 56})) t = 1;
        else if (t == 2 && In(c, {44, 45, 46})) t = 0;
        // A stream starts at i when a supply section has no left neighbour, an exhaust one has no
        // right neighbour, or, with recovery 43 or 56, an exhaust one has no left neighbour.
        const bool starts = (Stream(i) == 0 && L(t, i) == 0) || (Stream(i) == 1 && R(t, i) == 0) ||
                            (Stream(i) == 1 && L(t, i) == 0 && In(RecType(), {43, 56}));
        if (starts) StreamEnd(i, 0, Call::Start);
        Separator();
        // A tier-1 section gets "2", except at PosRec and with the mixing codes; otherwise, when
        // PosHum is set, any code but 62 gets "3", so no section gets both.
        if (Tier(i) == 1 && i != s_.PosRec && !In(c, {5, 6, 18, 25, 27})) text_ += "2";
        else if (s_.PosHum != 0 && c != 62) text_ += "3";

        if (In(c, {1, 2, 13, 14, 31})) Fan(i, c);
        else if (In(c, {5, 6, 18, 25, 27})) Mixing(i);
        else text_ += Name(i);
        Suffix(i, c);
        Separator();

        // For the end check tier 2 maps differently: 42, 55 and 44 to 47 to tier 0, 43 and 56 to
        // tier 1; a tier that stays 2 writes no end elements.
        int te = Tier(i);
        if (te == 2 && In(c, {42, 55, 44, 45, 46, 47})) te = 0;
        else if (te == 2 && In(c, {43, 56})) te = 1;
        if (te != 2 && (R(te, i) == 0 || (Stream(i) == 1 && L(te, i) == 0))) StreamEnd(i, 1, Call::End);
        // The joint and the recovery come after the end elements, so the "+" replaces the slash
        // that follows them.
        Joint(i, c);
        SecondStreamRecovery(i);
    }

    Model& m_;
    const SectionList& s_;
    std::string text_;
    // 0 in the first air path, 1 after the joint, 2 once the recovery section has been written.
    int part_ = 0;
    int current_ = 0;
};

std::string GridCell(const GridContents& grid, int row, int col)
{
    // A cell outside the grid gives empty text, so a fan position or a chosen row past the table's
    // size names nothing.
    if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols) return {};
    return grid.At(row, col);
}

std::string CompactDesignation(const Model& m)
{
    const SectionTables& t = m.sections.Tables;
    // Before a selection the supply fan's row names the unit; without a
    // supply fan no row does (row 0 is the table's captions).
    if (!SelectionShown(m)) {
        const int supplyFan = m.sections.FanPos[0];
        return supplyFan >= 1 ? GridCell(t.MSFlexGrid1, supplyFan, 1) : std::string();
    }
    // A table whose selection is still on its header has no variant chosen.
    const auto chosen = [&t](int side) {
        const int row = t.MSFlexGrid3Row[static_cast<std::size_t>(side)];
        return row >= 1 ? GridCell(t.MSFlexGrid3[static_cast<std::size_t>(side)], row, 0) : std::string();
    };
    if (m.sections.TwoTier != 1) return chosen(0);
    // With only one side chosen the "+" still joins them, e.g. "X" and nothing gives "X+"; with
    // neither chosen the result is empty.
    const std::string supply = chosen(0), exhaust = chosen(1);
    return supply.empty() && exhaust.empty() ? std::string() : supply + "+" + exhaust;
}

// The dot-separated fields of one part of a designation, without its motor
// suffix ("-7.5x15").
std::vector<std::string> Fields(const std::string& part)
{
    // Starts with one empty field, so an empty part yields one empty field and a trailing dot an
    // empty last one; e.g. "V1.0.P63.R-7.5x15" gives V1, 0, P63 and R.
    std::vector<std::string> fields(1);
    for (char c : part.substr(0, part.find('-'))) {
        if (c == '.') fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

bool AllDigits(const std::string& text)
{
    // An empty text counts as all digits, which lets a belt drive without a fan number (a trailing
    // dot) read as Belt.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The drive of one part: a section name, optionally its rows or length,
// then a letter with the first two characters of the wheel ("Z63", "P63"),
// and last the fan number (digits, possibly none) of a belt drive or the
// letter R, N or S of the others.
DesignatedDrive DriveOfPart(const std::vector<std::string>& f)
{
    // Fewer than three fields cannot hold a name, a wheel and a last field.
    if (f.size() < 3) return DesignatedDrive::None;
    const std::string& wheel = f[f.size() - 2];
    if (wheel.size() != 3 || std::isalpha(static_cast<unsigned char>(wheel[0])) == 0 || !AllDigits(wheel.substr(1)))
        return DesignatedDrive::None;
    // Digits, or nothing, in the last field mean a belt drive whatever the wheel letter; R, N or S
    // count only after a "P" wheel.
    if (AllDigits(f.back())) return DesignatedDrive::Belt;
    const bool other = wheel[0] == 'P' && (f.back() == "R" || f.back() == "N" || f.back() == "S");
    return other ? DesignatedDrive::Other : DesignatedDrive::None;
}

} // namespace

DesignatedDrive DriveOfDesignation(const std::string& designation)
{
    DesignatedDrive drive = DesignatedDrive::None;
    std::string part;
    // The index runs one past the end so the last part is judged too; each "/" or "+" closes a
    // part, and an empty part yields None.
    for (std::size_t i = 0; i <= designation.size(); ++i) {
        if (i < designation.size() && designation[i] != '/' && designation[i] != '+') {
            part += designation[i];
            continue;
        }
        const DesignatedDrive named = DriveOfPart(Fields(part));
        // A belt part wins at once, while Other is kept only until a later Belt, e.g.
        // "A/V1.0.P63.R/B.Z63.2" gives Belt.
        if (named == DesignatedDrive::Belt) return named;
        if (named == DesignatedDrive::Other) drive = named;
        part.clear();
    }
    return drive;
}

void NameUst(Model& m)
{
    // While a calculation runs the panel keeps its last text.
    if (m.run.InCalc != 0) return;
    // Section designations read from a damaged catalogue are not shown.
    if (SectionCatalogueDamaged(m)) {
        m.view.main.StatusBar1Panel[1].clear();
        return;
    }
    if (Family(m) != UnitFamily::Compact) {
        m.view.main.StatusBar1Panel[1] = Designation(m).Build();
        return;
    }
    // A compact unit that no fan row names (its supply fan deleted) is named
    // by its family, as it is when it opens without a variant.
    std::string name = CompactDesignation(m);
    if (name.empty()) ShowFamilyInStatus(m);
    else m.view.main.StatusBar1Panel[1] = std::move(name);
}

} // namespace qo
