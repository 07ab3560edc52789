#pragma once
// A sectional unit of size 12 with one coil section at position 1, and a
// small coil table "Teploobm" whose water-side drops are simple quadratics of
// the water flow: heaters 0.5 G^2 (2 rows) and 0.4 G^2 (3 rows), water
// coolers 0.5 G^2, freon coolers without a polynomial (raised to 0.1 kPa).
// Size 20 heaters drop 100 G^2 kPa, beyond the 80 kPa limit.
#include <gtest/gtest.h>

#include "model/Model.h"
#include "platform/CatalogueFiles.h"
#include "core/support/TempCatalogue.h"

namespace qo::test {

class CoilTestUnit {
public:
    CoilTestUnit()
    {
        catalogue_.Build("Qo", R"(
CREATE TABLE Teploobm (id INTEGER, size INTEGER, model TEXT, c4 REAL, c3 REAL, c2 REAL, c1 REAL, c0 REAL,
                       rows INTEGER, conn1 TEXT, conn2 TEXT);
INSERT INTO Teploobm VALUES
 (1, 12, 'N1', NULL, NULL, 0.5, NULL, NULL, 2, 'G 1 1/4', 'G 1 1/4'),
 (2, 12, 'N1', NULL, NULL, 0.4, NULL, NULL, 3, 'G 1 1/2', 'G 1 1/2'),
 (3, 12, 'C1', NULL, NULL, 0.5, NULL, NULL, 3, 'G 2', 'G 2'),
 (4, 12, 'C1', NULL, NULL, 0.5, NULL, NULL, 4, 'G 2', 'G 2'),
 (5, 12, 'C2', NULL, NULL, NULL, NULL, NULL, 3, '22', '35'),
 (6, 12, 'C2', NULL, NULL, NULL, NULL, NULL, 4, '28', '42'),
 (7, 20, 'N1', NULL, NULL, 100, NULL, NULL, 2, 'G 2', 'G 2'),
 (8, 20, 'N1', NULL, NULL, 100, NULL, NULL, 3, 'G 2', 'G 2');
)");
        db_ = OpenCatalogue(catalogue_.path(), "Qo");
        m.catalogue.RsTeplo = db_->OpenRecordset("Teploobm");
        m.unit.SizeNo = 12;
        m.sections.NSec = 1;
        m.sections.SecSide[1] = 0;
        m.sections.ElmNo[1][1] = 1;
    }

    // Air flow L (m3/h) of the supply circuit through a face area giving
    // velocity V (m/s) in slot 1 of section 1.
    void SetAir(float L, float V)
    {
        m.circuits.AirFlow[0] = L;
        m.sections.ElmArea[1][1] = static_cast<float>(L / 3600.0 / V);
    }

    // Element e failed with `flag` (1 heater, 2 cooler) and shows no results.
    void ExpectCoilFailed(int e, int flag) const
    {
        EXPECT_EQ(m.elements.CoilFlg[e], flag);
        EXPECT_EQ(m.elements.CoilQ[e], 0);
        EXPECT_EQ(m.elements.CoilGw[e], 0);
        EXPECT_EQ(m.elements.CoilDPw[e], 0);
        EXPECT_EQ(m.elements.CoilRes4[e], 0);
    }

    Model m;

private:
    TempCatalogue catalogue_;
    std::shared_ptr<Database> db_;
};

} // namespace qo::test
