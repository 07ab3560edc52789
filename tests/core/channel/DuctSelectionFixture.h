#pragma once
// A duct line on a made-up series: every row a fan of flat pressure P0 up to
// its largest flow, each row its own size (rectangular line: size key in
// column 7) or the sizes of the family's fixed row map.
#include <initializer_list>
#include <utility>

#include "model/AirHelpers.h"
#include "model/Model.h"
#include "numbers/Numbers.h"

namespace qo::test {

struct DuctSeries {
    Model m;
    explicit DuctSeries(int family, int rows = 6)
    {
        m.unit.UnitType = static_cast<std::uint8_t>(family);
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo1 = family == 7 ? 1 : 0;
        m.view.settings.Combo2 = 0;
        m.view.settings.Text3 = "10";
        m.view.settings.Text4 = "10";
        m.view.settings.Text17 = "10000";
        m.view.main.Combo5.List = {"1", "2"};
        m.view.main.Combo5.ListIndex = 0;
        m.unit.RectangularFamily = family == 6 ? UnitFamily::SecondRectangularLine : UnitFamily::RectangularLine;
        m.run.NetK = RoAir(20);
        m.series.CatRows = static_cast<std::uint8_t>(rows);
        for (int r = 1; r <= rows; ++r) Row(r, r, 5000);
        // Sizes 1..7 at 1000 m3/h: 1.85, 3.47, 4.63, 5.56, 6.94, 11.1 and 0.9 m/s.
        const std::pair<int, int> sizes[] = {{60, 25}, {40, 20}, {30, 20}, {25, 20}, {20, 20}, {25, 10}, {100, 31}};
        for (std::size_t s = 0; s < std::size(sizes); ++s)
            m.series.SizeTab[s + 1] = {static_cast<std::int16_t>(sizes[s].first), static_cast<std::int16_t>(sizes[s].second)};
        Entered(1000, 300);
        Line({5});
    }
    // Row r: size key, flat pressure P0 up to Lmax, nominal speed 1000 rpm.
    void Row(int r, int sizeKey, float P0, float Lmax = 2000)
    {
        auto& d = m.series.CatData[static_cast<std::size_t>(r)];
        d = {};
        d[0] = Lmax;
        d[1] = P0;
        d[2] = 1000;
        d[7] = static_cast<float>(sizeKey);
        m.series.CatPoly[static_cast<std::size_t>(r)] = {0, 0, 0, 0, 0, 0, P0};
        m.series.CatName[static_cast<std::size_t>(r)] = "F" + std::to_string(r);
    }
    void Entered(float flow, float pressure)
    {
        m.circuits.AirFlowIn[0] = flow;
        m.view.main.Text4[0].Text = SingleText(flow);
        m.view.main.Text13[0].Text = SingleText(pressure);
    }
    // The line's element codes; element options (opt0) by position.
    void Line(std::initializer_list<int> codes, std::initializer_list<int> opt0 = {})
    {
        m.sections.NSec = 0;
        for (int code : codes) m.sections.SecType[++m.sections.NSec] = static_cast<std::uint8_t>(code);
        int i = 0;
        for (int o : opt0) m.elements.ElmOpt[static_cast<std::size_t>(++i)][0] = static_cast<std::uint8_t>(o);
        m.sections.CurSec = 1;
    }
};

} // namespace qo::test
