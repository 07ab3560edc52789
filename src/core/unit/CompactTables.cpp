/*
 * Fills the compact unit's tables from the section catalogue. The end-element grid gets flexible
 * inserts and dampers per place and tier, then roof panels. The section grid gets one catalogue
 * row per position, chosen by size, code and variant key. The chosen fan variant supplies the
 * motor, drive and velocities. CompactTables holds the run's state: the end counts per kind, a
 * mass summed over end rows and section rows, and the positions without a catalogue row, which Run
 * returns. Run's order matters: slots are placed before their rows are written, and Sections sets
 * AreaFan before ChosenVariant reads it.
 */
#include "unit/CompactTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/AirHelpers.h"
#include "model/SectionCodes.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "program/Editions.h"
#include "program/MsgWork.h"
#include "texts/LangText.h"
#include "unit/DamagedSections.h"
#include "unit/DrawU2.h"
#include "unit/ElementComposition.h"
#include "unit/Layout.h"
#include "unit/UnitSpan.h"

namespace qo {

namespace {

constexpr LangText kSupplyTableHeader{"<Наименование |>N, кВт|<L, dB(A)", "<Name |>N, kW|<L, dB(A)"};
constexpr LangText kExhaustTableHeader{"<Наименование (вытяжка)|>N, кВт|<L, dB(A)", "<Name (exhaust)|>N, kW|<L, dB(A)"};
constexpr LangText kCompactSectionHeaderOneTier{"^##|<Секция|<Наименование|>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>dP, Па|",
                                         "^##|<Section|<Name|>W, mm|>H, mm|>L, mm|>Mass, kg|>dP, Pa|"};
constexpr LangText kCompactSectionHeaderTwoTier{
    "^##|<Секция|<Наименование|>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>dP, Па|>Прит./выт.|>|",
    "^##|<Section|<Name|>W, mm|>H, mm|>L, mm|>Mass, kg|>dP, Pa|>Supply/Exhaust|>|"};
constexpr LangText kCompactEndHeader{"^##|<Конц. элемент|<Наименование |>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>Кол.",
                              "^##|<End elements|<Name |>W, mm|>H, mm|>L, mm|>Mass, kg|>Qty."};
constexpr LangText kSupplyStream{"Прит.", "Supply"};
constexpr LangText kExhaustStream{"Выт.", "Exhaust"};
constexpr const char* kRoof = "Крыша";

// Catalogue section codes under which the end elements are listed; their count index is 0 for
// inserts and 1 for dampers.
constexpr int kFlexibleInsert = 19, kDamper = 20;

// The series word of the edition's designations.
const char* SeriesWord(int edition)
{
    switch (edition) {
    case 3: return "SERUBAN ";
    case 4: return "CYB ";
    case 5: return "OB ";
    default: return "JXO ";
    }
}

bool IsFanSection(int code) { return code == 1 || code == 13 || code == 14 || code == 57; }

class CompactTables {
public:
    explicit CompactTables(Model& m) : m_(m), s_(m.sections), rs_(m.catalogue.RsSec.get()), lang_(m.unit.LangEng) {}

    std::vector<int> Run()
    {
        // End slots and lengths start empty on each run, so an end box cleared since the last run
        // leaves no slot behind.
        chkFan(m_);
        s_.EndCode = {};
        s_.EndL = {};
        GridContents& ends = s_.Tables.MSFlexGrid2;
        ends.SetHeader(kCompactEndHeader.In(lang_), 8);
        ends.SetRows(1);
        // When this reports true, only the end grid's header stays and no position counts as
        // missing.
        if (ShowNoDamagedSections(m_)) return {};
        EndCodes();
        for (int code : {kFlexibleInsert, kDamper}) EndRows(code);
        Sections();
        if (SelectionShown(m_)) {
            // Side 1 is handled only for a two-tier unit, and both sides come after Sections,
            // which sets the AreaFan used for velocities.
            for (int side = 0; side <= (s_.TwoTier != 0 ? 1 : 0); ++side) ChosenVariant(side);
            ThrottlingCaption();
        }
        PosShift(m_);
        if (m_.view.add.Check3 != 0) Roof();
        DrawU2(m_);
        return missing_;
    }

private:
    // Slot is the end code placed at a place and tier, and Box is the user's choice for it.
    // EndCodes maps box indices to slot places, swapping 0 with 1 and 4 with 5.
    std::uint8_t& Slot(int place, int tier) { return s_.EndCode[static_cast<std::size_t>(place)][static_cast<std::size_t>(tier)]; }
    bool Box(int place, int tier) const { return s_.EndOpt[static_cast<std::size_t>(place)][static_cast<std::size_t>(tier)] == 1; }

    void Place(int place, int tier, int code)
    {
        Slot(place, tier) = static_cast<std::uint8_t>(code);
        // Every placement is counted, so that EndRows knows how many of each kind to list and to
        // weigh.
        ++count_[code == kFlexibleInsert ? 0 : 1];
    }

    void EndCodes()
    {
        for (int t = 0; t < 2; ++t) {
            if (Box(1, t)) Place(0, t, kFlexibleInsert);
            if (Box(0, t)) Place(1, t, kDamper);
            if (Box(2, t)) Place(2, t, kDamper);
            if (Box(3, t)) Place(3, t, kFlexibleInsert);
            for (int i = 1; i <= s_.NSec; ++i) {
                const std::size_t p = static_cast<std::size_t>(i);
                const int code = s_.SecType[p];
                const int f = s_.FanPos[s_.SecSide[p]];
                // Only sections 14, 18 and 53 on this tier whose side has a fan get end elements
                // beside them.
                if (s_.SecTier[p] != t || f == 0 || (code != 14 && code != 18 && code != 53)) continue;
                const float fanX = s_.SecX1[static_cast<std::size_t>(f)];
                // A section counts as right of its side's fan when it is on stream 0 at or beyond
                // the fan's X, on stream 1 strictly beyond it, or on any other stream value. So a
                // stream-0 section level with the fan is right, and a stream-1 one is left.
                const bool right = (s_.SecStream[p] != 0 || s_.SecX1[p] >= fanX) && (s_.SecStream[p] != 1 || s_.SecX1[p] > fanX);
                if (right) {
                    if (Box(6, t)) Place(6, t, kDamper);
                    if (Box(7, t)) Place(7, t, kFlexibleInsert);
                } else {
                    if (Box(4, t)) Place(5, t, kDamper);
                    if (Box(5, t)) Place(4, t, kFlexibleInsert);
                }
            }
        }
    }

    std::string NameOf(const Recordset& r) const
    {
        return FieldText(r, lang_ == 1 ? compact_section_column::kNameEn : section_column::kNameRu);
    }
    std::string DesignationOf(const Recordset& r) const { return FieldText(r, CompactDesignationColumn(CurrentEdition(m_).Index)); }

    void EndRows(int code)
    {
        const int counter = count_[code == kFlexibleInsert ? 0 : 1];
        // A kind that was never placed gets no row.
        if (counter == 0) return;
        GridContents& grid = s_.Tables.MSFlexGrid2;
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        // All slots holding the code share this one grid row, and each slot also keeps its own
        // designation and extents for the drawing.
        ForEachSectionRow(rs_, code, m_.unit.SizeNo, [&](const Recordset& r) {
            for (int place = 0; place < 8; ++place) {
                for (int t = 0; t < 2; ++t) {
                    if (Slot(place, t) != code) continue;
                    grid.At(row, 0) = std::to_string(row);
                    grid.At(row, 1) = DesignationOf(r);
                    grid.At(row, 2) = NameOf(r);
                    for (int k = 0; k < 4; ++k) grid.At(row, 3 + k) = FieldText(r, section_column::kWidth + k);
                    const std::size_t p = static_cast<std::size_t>(place), tier = static_cast<std::size_t>(t);
                    s_.EndName[p][tier] = grid.At(row, 1);
                    s_.EndL[p][tier] = CInt(FieldNumber(r, section_column::kLength));
                    s_.EndH[p][tier] = CInt(FieldNumber(r, section_column::kHeight));
                    s_.EndW[p][tier] = CInt(FieldNumber(r, section_column::kWidth));
                }
            }
        });
        // The mass column (6) counts once per placed element: 12.5 kg with three dampers adds 37.5
        // kg.
        if (const auto mass = ParseNumber(grid.At(row, 6))) mass_ += static_cast<float>(*mass) * static_cast<float>(counter);
        grid.At(row, 7) = std::to_string(counter);
    }

    // Row 0 is the header, so a side is listed once its variant table holds at least one variant.
    bool Listed(int side) const { return s_.Tables.MSFlexGrid3[static_cast<std::size_t>(side)].Rows() >= 2; }

    // The catalogue fan chosen for `side`: the supply's from the supply
    // table's tag, the exhaust's from the selected row of its table.
    int ChosenFan(int side) const
    {
        if (side == 0) return static_cast<int>(Val(s_.Tables.MSFlexGrid3Tag));
        const auto& fans = m_.series.StreamFans[1];
        const int row = s_.Tables.MSFlexGrid3Row[1];
        // Table row 1 is the first fan in StreamFans, hence row - 1; a row outside the list gives
        // fan 0.
        return row >= 1 && row <= static_cast<int>(fans.size()) ? fans[static_cast<std::size_t>(row - 1)] : 0;
    }

    float RunningSpeed(int fan, int side) const
    {
        if (fan < 1 || fan > SeriesCatalogue::kRows) return 0;
        const std::int16_t regulated = m_.series.CatInt3[static_cast<std::size_t>(side)][static_cast<std::size_t>(fan)];
        // A regulated speed from CatInt3 wins; otherwise column 6 of the catalogue is used. A fan
        // outside 1..kRows gives 0.
        return regulated != 0 ? static_cast<float>(regulated) : m_.series.CatData[static_cast<std::size_t>(fan)][6];
    }

    void Connections(std::uint8_t e, const char* in, const char* out)
    {
        m_.elements.ElmConn1[e] = in;
        m_.elements.ElmConn2[e] = out;
    }

    // The variant key of position i (step by step as the sections come).
    float Key(std::size_t i, float previous)
    {
        const int side = s_.SecSide[i];
        // A position on an unlisted side reuses the key of the position before it.
        if (!Listed(side)) return previous;
        const int code = s_.SecType[i];
        const std::uint8_t e1 = s_.ElmNo[i][1];
        ElementData& el = m_.elements;
        switch (code) {
        case 10: case 12:
            Connections(e1, "G1", "G1");
            return el.ElmRows[e1];
        case 11: {
            static const std::array<std::array<const char*, 2>, 9> kByes{{{nullptr, nullptr}, {"12", "16"}, {"16", "22"}, {"16", "22"},
                                                                          {"16", "22"}, {"16", "28"}, {"22", "28"}, {"28", "35"}, {"28", "35"}}};
            const int size = m_.unit.SizeNo;
            // Unit sizes 1..8 select the connection pair. Any other size sets no connections but
            // still keys on the row count.
            if (size >= 1 && size <= 8) Connections(e1, kByes[static_cast<std::size_t>(size)][0], kByes[static_cast<std::size_t>(size)][1]);
            return el.ElmRows[e1];
        }
        case 1: case 13: case 14: case 57: {
            const int f = ChosenFan(side);
            m_.circuits.FanN[static_cast<std::size_t>(side)] = RunningSpeed(f, side);
            if (code != 1) return static_cast<float>(f);
            const std::uint8_t e2 = s_.ElmNo[i][2];
            Connections(e2, "G1", "G1");
            // Code 1 keys on the fan and on its element 2's rows: fan 5 with 3 rows gives 5 + 23 =
            // 28, and with 2 rows gives 5.
            return static_cast<float>(f + (el.ElmRows[e2] - 2) * 23);
        }
        case 48: return el.ElmEff[e1];
        default: return static_cast<float>(compact_section_column::FixedVariantKey(code));
        }
    }

    void Sections()
    {
        GridContents& grid = s_.Tables.MSFlexGrid1;
        grid.SetHeader(s_.TwoTier == 0 ? kCompactSectionHeaderOneTier.In(lang_) : kCompactSectionHeaderTwoTier.In(lang_), 10);
        // Every row is written anew: nothing of an earlier unit's rows stays.
        grid.SetRows(1);
        grid.SetRows(s_.NSec + 1);
        m_.run.InCalc = 0;
        // A listed variant is a selection's success. An empty table is no
        // result: before any run the unit is not calculated, and a run that
        // found nothing has reported so itself. A problem in an element is
        // one of a listed selection: without one the unit stays uncalculated,
        // whatever elements an earlier run marked.
        const bool listed = Listed(m_.circuits.CurSide);
        if (listed) {
            MsgWork(m_, 1);
        } else {
            m_.run.Set(Verdict::NotCalculated); // not valid, no problem shown
        }
        for (int i = 1; i <= s_.NSec; ++i)
            if (listed && s_.SecFlagK[static_cast<std::size_t>(i)] == 1) ReportElementProblem(m_, i);
        float key = 0, length = 0;
        for (int i = 1; i <= s_.NSec; ++i) {
            const std::size_t p = static_cast<std::size_t>(i);
            // Key runs before the catalogue lookup because KeyFits compares rows with it. Along
            // the way it also sets connections and the side's FanN.
            key = Key(p, key);
            const int code = s_.SecType[p];
            const bool found = ScanFirst(rs_, section_column::kRowCounter, [&](const Recordset& r) {
                return FieldNumber(r, section_column::kSize) == m_.unit.SizeNo && FieldNumber(r, section_column::kCode) == code &&
                       KeyFits(r, p, key);
            }, [&](const Recordset& r) { Row(i, code, key, r, length); });
            if (!found) {
                // A missing row is returned only while results are valid, and warned of only while
                // a variant is listed.
                if (ResultsValid(m_)) missing_.push_back(i);
                if (listed) MsgWork(m_, 2);
            }
            if (s_.TwoTier != 0) grid.At(i, 8) = (s_.SecStream[p] == 0 ? kSupplyStream : kExhaustStream).In(lang_);
        }
        // AreaFan is taken from element 1's area after all rows are written, ahead of
        // ChosenVariant's velocities.
        s_.AreaFan = s_.ElmArea[1][1];
        // Lengths are summed in mm, so 3450 mm goes into the box as 3450 / 1000 = 3.45.
        m_.view.main.Text5.Text = SingleText(length / 1000);
        m_.view.main.Text11.Text = SingleText(mass_);
    }

    // Whether catalogue row `r` is the variant of position p with key `key`.
    // Before a selection is shown any row of the section's size is. An
    // element that failed has no key (a cooler short of power keeps no row
    // count, an electric heater no power step): its row is the section's at
    // the chosen size, so the table still names it under the problem.
    bool KeyFits(const Recordset& r, std::size_t p, float key) const
    {
        if (!SelectionShown(m_) || (key == 0 && s_.SecFlagK[p] == 1)) return true;
        return static_cast<float>(FieldNumber(r, compact_section_column::kVariantKey)) == key;
    }

    void Row(int i, int code, float key, const Recordset& r, float& length)
    {
        GridContents& grid = s_.Tables.MSFlexGrid1;
        const std::size_t p = static_cast<std::size_t>(i);
        const int edition = CurrentEdition(m_).Index;
        const char* word = SeriesWord(edition);
        const std::string designation = FieldText(r, CompactDesignationColumn(edition));
        std::string name;
        grid.At(i, 0) = std::to_string(i);
        if (!UnitSizeKnown(m_)) {
            // With the unit size unknown, the name carries the variant key after a dot, and the
            // size in the designation is a placeholder ("x.x " for edition 5).
            name = designation + "." + FieldText(r, compact_section_column::kVariantKey);
            grid.At(i, 1) = std::string(word) + (edition == 5 ? "x.x " : "xx-xx ") + name;
        } else {
            name = " " + designation;
            // A heater or electric heater with a non-zero key gets "/" and the key appended to its
            // name.
            if (key != 0 && (code == section::kHeater || code == section::kElectricHeater)) name += "/" + SingleText(key);
            if (IsFanSection(code)) {
                const int side = s_.SecSide[p];
                const GridContents& variants = s_.Tables.MSFlexGrid3[static_cast<std::size_t>(side)];
                const int row = s_.Tables.MSFlexGrid3Row[static_cast<std::size_t>(side)];
                // A fan section takes its name from column 0 of its side's chosen variant row. Row
                // 0 (the header) and rows past the table give an empty name.
                grid.At(i, 1) = row >= 1 && row < variants.Rows() ? variants.At(row, 0) : std::string();
            } else if (edition == 5) {
                grid.At(i, 1) = "OB " + m_.series.SizeText + " " + name;
            } else {
                // ChanSize is capped at kSizes before it indexes SizeTab.
                const auto& size = m_.series.SizeTab[std::min<std::size_t>(m_.unit.ChanSize, SeriesCatalogue::kSizes)];
                grid.At(i, 1) = std::string(word) + std::to_string(size[0]) + "-" + std::to_string(size[1]) + name;
            }
        }
        s_.ElmName[p][1] = FieldText(r, section_column::kDesignation);
        s_.SecName[p] = name;
        const float width = static_cast<float>(FieldNumber(r, section_column::kWidth));
        const float height = static_cast<float>(FieldNumber(r, section_column::kHeight));
        const float sectionLength = static_cast<float>(FieldNumber(r, section_column::kLength));
        // Other extents of the section (another size) are laid out anew, so
        // that the drawing's boxes and its dimensions read the same extents.
        if (s_.SecW[p] != width || s_.SecH[p] != height || s_.SecL[p] != sectionLength) s_.LayoutOk = 0;
        s_.SecW[p] = width;
        s_.SecH[p] = height;
        s_.SecL[p] = sectionLength;
        grid.At(i, 2) = NameOf(r);
        for (int k = 0; k < 4; ++k) grid.At(i, 3 + k) = FieldText(r, section_column::kWidth + k);
        // Fan sections 13, 14 and 57 show no pressure drop, while code 1 does.
        grid.At(i, 7) = code == 13 || code == 14 || code == 57 ? std::string() : Format(s_.SecDP[p], 1);
        // Before a selection is shown, the extents, mass and dP cells are blanked, but length and
        // mass still add to the totals.
        if (!SelectionShown(m_))
            for (int col = 3; col <= 7; ++col) grid.At(i, col).clear();
        length += static_cast<float>(FieldNumber(r, section_column::kLength));
        mass_ += static_cast<float>(FieldNumber(r, section_column::kMass));
    }

    // Motor, drive kind and velocities of the variant chosen for `side`.
    void ChosenVariant(int side)
    {
        const std::size_t s = static_cast<std::size_t>(side);
        const int f = ChosenFan(side);
        if (f < 1 || f > SeriesCatalogue::kRows) return;
        CircuitData& c = m_.circuits;
        Recordset* motors = m_.catalogue.RsEngineD.get();
        // When the motor row is not found, the side's motor fields keep what they held.
        if (MoveToRow(motors, m_.series.CatInt[static_cast<std::size_t>(f)][2])) {
            c.MotRec[s] = CInt(FieldNumber(*motors, motor_column::kSpeed));
            c.MotName[s] = FieldText(*motors, motor_column::kDesignation);
            c.MotN[s] = static_cast<float>(FieldNumber(*motors, motor_column::kPower));
            c.MotI[s] = static_cast<float>(FieldNumber(*motors, motor_column::kCurrent));
        }
        MainWindowState& w = m_.view.main;
        const bool regulated = m_.series.CatInt3[s][static_cast<std::size_t>(f)] != 0;
        c.FanDes[s] = regulated ? 1 : 2;
        // The throttling box keeps its row for every variant (a regulated
        // one is not throttled: its chart writes 0 Pa there), so that a
        // choice moves no row of the panel.
        w.Text12[s].Visible = true;
        // FanNo is a single value: in a two-tier unit, the exhaust's fan, handled second, is the
        // one that remains.
        m_.unit.FanNo = static_cast<std::int16_t>(f);
        const float least = Fmin(m_, m_.unit.SizeNo);
        // A zero area leaves the velocity box empty instead of computing with it.
        w.Text1[s].Text = least == 0 ? std::string() : Format(VelLF(c.AirFlow[s], least), 1);
        w.Text6[s].Text = s_.AreaFan == 0 ? std::string() : Format(VelLF(c.AirFlow[s], s_.AreaFan), 1);
    }

    // The throttling caption stands beside the throttling boxes shown (those
    // of motor-speed variants), also when they show 0 Pa.
    void ThrottlingCaption()
    {
        MainWindowState& w = m_.view.main;
        // The exhaust's box counts only in a two-tier unit.
        w.Label16.Visible = w.Text12[0].Visible || (s_.TwoTier != 0 && w.Text12[1].Visible);
    }

    void Roof()
    {
        GridContents& grid = s_.Tables.MSFlexGrid2;
        // Roof rows follow the end rows: one row with the main panel length and count, and a row
        // of one panel for any rest.
        const RoofPanels panels = RoofPanelsFor(RoofLength(m_));
        const auto add = [&](int length, int count) {
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            grid.At(row, 0) = std::to_string(row);
            grid.At(row, 2) = kRoof;
            grid.At(row, 5) = std::to_string(length);
            grid.At(row, 7) = std::to_string(count);
        };
        add(panels.length, panels.count);
        if (panels.restLength > 0) add(panels.restLength, 1);
    }

    Model& m_;
    SectionList& s_;
    Recordset* rs_;
    int lang_;
    std::array<int, 2> count_{}; // flexible inserts, dampers
    float mass_ = 0;
    std::vector<int> missing_;
};

} // namespace

void SelectSide(Model& m, int s)
{
    // The chosen side's frame turns light red and the other white; variant table 1 shows only for
    // the exhaust.
    m.circuits.CurSide = static_cast<std::uint8_t>(s);
    m.view.main.Frame7[static_cast<std::size_t>(s)].ForeColor = QbColor::LightRed;
    m.view.main.Frame7[static_cast<std::size_t>(1 - s)].ForeColor = QbColor::White;
    m.view.main.ShowVariantTable(1, s == 1);
}

void VariantTableHeader(Model& m, int side)
{
    const LangText& header = side == 0 ? kSupplyTableHeader : kExhaustTableHeader;
    m.sections.Tables.MSFlexGrid3[static_cast<std::size_t>(side)].SetHeader(header.In(m.unit.LangEng), 3);
}

void ClearVariantTables(Model& m)
{
    SectionTables& t = m.sections.Tables;
    for (int side = 0; side < 2; ++side) {
        VariantTableHeader(m, side);
        t.MSFlexGrid3[static_cast<std::size_t>(side)].SetRows(1);
        t.MSFlexGrid3Row[static_cast<std::size_t>(side)] = 0;
        m.series.StreamFans[static_cast<std::size_t>(side)].clear();
    }
    SelectSide(m, 0);
    // With no required supply flow, the reset stops after the tables. Otherwise the size returns
    // to 1, and the supply's pick and the layout follow.
    if (m.circuits.AirFlowIn[0] == 0) return;
    TakeEmptyTable(m);
    TakeChosenSize(m, 0);
    DimXY(m);
}

void TakeEmptyTable(Model& m)
{
    m.unit.SizeNo = 1;
    m.view.main.VariantIdx = 0;
    m.unit.ChanSize = 1;
}

void TakeChosenSize(Model& m, int side)
{
    const std::size_t s = static_cast<std::size_t>(side);
    if (side == 0) {
        m.unit.SupplyPick = m.unit.ChanSize;
        const auto& fans = m.series.StreamFans[0];
        // A negative VariantIdx counts as 0, and an index past the supply's fans leaves the tag
        // empty.
        const std::size_t chosen = static_cast<std::size_t>(std::max<int>(m.view.main.VariantIdx, 0));
        m.sections.Tables.MSFlexGrid3Tag = chosen < fans.size() ? std::to_string(fans[chosen]) : std::string();
    }
    Fmin(m, m.unit.SizeNo);
    // The working flow is the required flow raised by the duct lines' deviation: 5000 with 10 %
    // gives 5500.
    m.circuits.AirFlow[s] = m.circuits.AirFlowIn[s] * (1 + Settings(m.view.settings).FlowDeviationAboveDuctLines().value / 100);
    m.series.VariantSize = m.unit.ChanSize;
}

std::vector<int> GridUnitT8(Model& m) { return CompactTables(m).Run(); }

RoofPanels RoofPanelsFor(float L)
{
    RoofPanels best;
    float bestRest = 1;
    // Panel lengths are tried from 1000 down to 400 mm in steps of 100. A panel longer than L by
    // more than 100 mm is skipped when it would need zero panels, while L 700 still tries P 800
    // with n 0 and rest 700.
    for (int P = 1000; P >= 400; P -= 100) {
        const int n = static_cast<int>(Fix(L / P));
        if (L + 100 < P && n == 0) continue;
        const float rest = L - static_cast<float>(n * P);
        // A candidate replaces the best only when it needs at most one panel more, leaves a rest
        // of at least 500 mm and passes the length-minus-rest comparison. An n of 0 is recorded as
        // one panel.
        if (n <= best.count + 1 && (best.length - bestRest) > (P - rest) && rest >= 500) {
            best.length = P;
            bestRest = rest;
            best.count = n == 0 ? 1 : n;
        }
    }
    // The leftover, rounded half to even, is raised to the shortest panel length above it within
    // 100 mm: 430 becomes 500, 350 becomes 400, and 400 becomes 500. A leftover of 40 has no such
    // panel and stays 40.
    double r = RoundHalfEven(L - static_cast<float>(best.count * best.length));
    if (r >= 1) {
        for (int P = 1000; P >= 400; P -= 100)
            if (r < P && P <= r + 100) r = P;
        best.restLength = static_cast<int>(r);
    }
    return best;
}

} // namespace qo
