/*
 * Draws the end elements of one tier of a sectional unit. DrawSectionalTierEnds builds a TierEnds
 * from the tier's first and last sections and their outer x edges, then calls its drawers in a
 * fixed order according to the end codes of four slots: 0 and 1 at the left end, 2 and 3 at the
 * right end, with 0 and 3 outermost. The drawers change the sketch's pen and hatch. Each drawer
 * records the end it drew on in s.marks.EndLeftOn or s.marks.EndRightOn for this tier.
 */
#include "drawing/SectionalEnds.h"

namespace qo {
namespace {

struct TierEnds {
    UnitSketch& s;
    std::size_t t;
    int first, last;
    float xl, xr; // left end of the first section, right end of the last

    // The end tables are indexed first by slot and then by tier, so each lookup reads this tier's
    // column.
    int Code(int slot) const { return s.s().EndCode[static_cast<std::size_t>(slot)][t]; }
    float Length(int slot) const { return s.s().EndL[static_cast<std::size_t>(slot)][t]; }
    float Height(int slot) const { return s.s().EndH[static_cast<std::size_t>(slot)][t]; }
    // Length and height of a slot, or of the other slot when it holds no row.
    std::pair<float, float> Size(int slot, int otherSlot) const
    {
        // A height of zero marks a slot with no row; for example, InsertRight with slot 2 at
        // height 0 takes slot 1's length and height.
        const int used = Height(slot) == 0 ? otherSlot : slot;
        return {Length(used), Height(used)};
    }
    // Height of a strip over the end section: half of a section spanning both tiers.
    float StripHeight(int pos) const
    {
        const float h = s.s().SecH[SketchAt(pos)];
        // Tier 2 is a section spanning both tiers, so a 1800 mm high section gives a 900 mm strip.
        return s.s().SecTier[SketchAt(pos)] == 2 ? h / 2 : h;
    }
    void MarkLeft() { s.marks.EndLeftOn[t] = 1; }
    void MarkRight() { s.marks.EndRightOn[t] = 1; }

    // An end element drawn as a plain hatched box (code 19) beyond the inner slot.
    void EndBoxes()
    {
        const float y = s.y0 + 50;
        s.Pen(2);
        if (Code(0) == 19) {
            s.Hatch(true);
            // The outer box starts past the inner slot's length and runs leftwards (negative
            // width) by slot 0's own length.
            s.BoxBy(xl - Length(1), y, -Length(0), Height(0));
            MarkLeft();
            s.Hatch(false);
        }
        if (Code(3) == 19) {
            s.Hatch(true);
            s.BoxBy(xr + Length(2), y, Length(3), Height(3));
            MarkRight();
            s.Hatch(false);
        }
    }

    void StripRight()
    {
        const float h = StripHeight(last);
        s.Pen(1);
        s.Hatch(true);
        // The strip is 25 mm wide from the right end, with a negative height taking it back from
        // y0 + h to y0.
        s.BoxBy(xr, s.y0 + h, 25, -h);
        s.Hatch(false);
        MarkRight();
    }

    void StripLeft()
    {
        const float h = StripHeight(first);
        s.Pen(1);
        s.Hatch(true);
        // The left strip starts half an inset inside the section and runs 25 mm leftwards.
        s.BoxBy(xl + s.inset / 2, s.y0 + h, -25, -h);
        s.Hatch(false);
        MarkLeft();
    }

    void InsertRight()
    {
        const auto [le, he] = Size(2, 1);
        s.Pen(2);
        s.Hatch(true);
        s.BoxBy(xr, s.y0 + 55, le, he);
        MarkRight();
    }

    void InsertLeft()
    {
        const auto [le, he] = Size(1, 2);
        s.Pen(2);
        s.Hatch(true);
        s.BoxBy(xl, s.y0 + 55, -le, he);
        MarkLeft();
    }

    void DamperRight()
    {
        const auto [le, he] = Size(3, 0);
        s.Hatch(true);
        s.Pen(2);
        // With an insert (code 16) in the inner slot, an extra hatched box of the damper slot's
        // size stands 140 mm beyond the end; the caller then skips InsertRight.
        if (Code(3) == 20 && Code(2) == 16) s.BoxBy(xr + 140, s.y0 + 55, le, he);
        s.Hatch(false);
        s.BoxBy(xr, s.y0 + 55, le, he);
        s.Pen(1);
        // There are four blades at fifths of the height. For example, he = 1000 places them 200,
        // 400, 600 and 800 mm below y0, each with a 55 mm offset.
        for (int j = 1; j <= 4; ++j) {
            const float yj = s.y0 + j * he / 5;
            s.c.Circle(xr + 70, yj + 55, 30, kBlack);
            s.c.Line(xr + 15, yj + 110, xr + 110, yj + 5, kBlack);
        }
        MarkRight();
    }

    void DamperLeft()
    {
        const auto [le, he] = Size(0, 3);
        s.Hatch(true);
        s.Pen(2);
        if (Code(0) == 20 && Code(1) == 16) s.BoxBy(xl - 150, s.y0 + 55, -le, he);
        s.Hatch(false);
        // The left damper's outline is a fixed 140 mm wide, not the slot's length.
        s.BoxBy(xl, s.y0 + 55, -140, he);
        s.Pen(1);
        for (int j = 1; j <= 4; ++j) {
            const float yj = s.y0 + j * he / 5;
            s.c.Circle(xl - 80, yj + 55, 30, kBlack);
            s.c.Line(xl - 150, yj + 110, xl - 30, yj - 5, kBlack);
        }
        MarkLeft();
    }
};

} // namespace

void DrawSectionalTierEnds(UnitSketch& s, int t)
{
    const SectionList& sec = s.s();
    const int first = sec.TierFirst[static_cast<std::size_t>(t)], last = sec.TierLast[static_cast<std::size_t>(t)];
    const auto lastPos = SketchAt(last);
    TierEnds ends{s, static_cast<std::size_t>(t), first, last, sec.SecX1[SketchAt(first)], sec.SecX1[lastPos] + sec.SecL[lastPos]};
    ends.EndBoxes();
    // Codes 38 and 16 in an inner slot draw a strip.
    const auto strip = [](int code) { return code == 38 || code == 16; };
    if (strip(ends.Code(2))) ends.StripRight();
    if (strip(ends.Code(1))) ends.StripLeft();
    // Strips come first, then the insert or the damper. A damper (code 20) in the outer slot takes
    // the place of InsertRight or InsertLeft, because it draws the insert itself.
    if (ends.Code(2) == 16 && ends.Code(3) != 20) ends.InsertRight();
    if (ends.Code(3) == 20) ends.DamperRight();
    if (ends.Code(1) == 16 && ends.Code(0) != 20) ends.InsertLeft();
    if (ends.Code(0) == 20) ends.DamperLeft();
}

} // namespace qo
