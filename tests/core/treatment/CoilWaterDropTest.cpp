// Water-side pressure drop of sectional-unit coils from "Teploobm" and of
// duct-line coils from their built-in polynomials.
#include "treatment/CoilWaterDrop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueFiles.h"

namespace qo {
namespace {

// The fixture builds a temporary "Qo" catalogue holding a small Teploobm table and points RsTeplo
// at it for unit size 12, so dPchart looks up rows by size, model and row count.
class CoilWaterDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cat.Build("Qo", R"sql(
            CREATE TABLE Teploobm (id INTEGER, size INTEGER, model TEXT, c4 REAL, c3 REAL, c2 REAL, c1 REAL, c0 REAL,
                                   rows INTEGER, conn1 TEXT, conn2 TEXT);
            -- size 12 heater, 2 rows: 2 G^2 + 1 (kPa)
            INSERT INTO Teploobm VALUES (1, 12, 'N1', 0, 0, 2.0, 0, 1.0, 2, 'G1', 'G1 out');
            -- a later row of the same key is never reached
            INSERT INTO Teploobm VALUES (2, 12, 'N1', 0, 0, 9.0, 9.0, 9.0, 2, 'late', 'late');
            -- size 12 heater, 3 rows: an empty G^2 coefficient counts as 0: G^3 + 4 G
            INSERT INTO Teploobm VALUES (3, 12, 'N1', 0, 1.0, NULL, 4.0, 0.02, 3, 'G2', 'G2 out');
            -- size 12 cooler, 4 rows: a steep coil, 100 kPa at 10 m3/h
            INSERT INTO Teploobm VALUES (4, 12, 'C1', 0, 0, 1.0, 0, 0, 4, 'G3', 'G3 out');
            -- freon cooler, queried at zero flow
            INSERT INTO Teploobm VALUES (5, 12, 'C2', 0, 0, 0, 0, 3.5, 3, '16', '28');
        )sql");
        db = OpenCatalogue(cat.path(), "Qo");
        // If the catalogue cannot be opened, SetUp stops here and no test reaches OpenRecordset on
        // a null database.
        ASSERT_TRUE(db);
        m.catalogue.RsTeplo = db->OpenRecordset("Teploobm");
        m.unit.SizeNo = 12;
    }

    test::TempCatalogue cat;
    std::shared_ptr<Database> db;
    Model m;
    ScriptedPrompt prompt;
};

TEST_F(CoilWaterDropTest, FirstMatchingRowGivesTheQuarticAndTheConnections)
{
    // Row 1 gives 2·3² + 1 = 19 kPa at 3 m3/h. Row 2 has the same key but coefficients of 9, so
    // getting 19 shows the first match wins. Its connections land in element 5's slots.
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "N1", 2, 3.0f, 5), 19.0f);
    EXPECT_EQ(m.elements.ElmConn1[5], "G1");
    EXPECT_EQ(m.elements.ElmConn2[5], "G1 out");
    // The freon row is queried at zero flow, so only its c0 of 3.5 is left.
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "C2", 3, 0.0f, 6), 3.5f);
    EXPECT_EQ(m.elements.ElmConn1[6], "16");
    EXPECT_EQ(m.elements.ElmConn2[6], "28");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(CoilWaterDropTest, EmptyCoefficientCountsAsZero)
{
    // At G = 2, row 3 gives 1·8 for the cube, 0 for the NULL square, 4·2 for the linear term and
    // 0.02 for the constant, 16.02 in all.
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "N1", 3, 2.0f, 1), static_cast<float>(8.0 + 8.0 + 0.02));
}

TEST_F(CoilWaterDropTest, UnlistedCoilGetsTheFloorAndKeepsItsConnections)
{
    m.elements.ElmConn1[2] = "kept";
    // Each unmatched lookup returns the 0.1 floor and writes no connection: a wrong row count, a
    // lowercase model, size 20, and finally no recordset at all.
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "N1", 4, 3.0f, 2), 0.1f); // no row of 4 rows
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "n1", 2, 3.0f, 2), 0.1f); // text keys compare exactly
    m.unit.SizeNo = 20;
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "N1", 2, 3.0f, 2), 0.1f);
    EXPECT_EQ(m.elements.ElmConn1[2], "kept");
    m.catalogue.RsTeplo.reset();
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "N1", 2, 3.0f, 2), 0.1f);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(CoilWaterDropTest, SmallDropIsRaisedToTheFloor)
{
    // At zero flow only c0 = 0.02 remains, which is below the floor, so 0.1 is returned.
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "N1", 3, 0.0f, 1), 0.1f); // c0 = 0.02
}

TEST_F(CoilWaterDropTest, EightyKilopascalsPassAndMoreIsRefusedWithOneWarningPerRun)
{
    // With c2 = 1 on the 4-row cooler, √80 squared gives 80 kPa. The expected value squares the
    // float in double, as the drop is computed, so exactly 80 passes.
    const float g80 = static_cast<float>(std::sqrt(80.0));
    EXPECT_FLOAT_EQ(dPchart(m, prompt, "C1", 4, g80, 3), static_cast<float>(static_cast<double>(g80) * g80));
    EXPECT_TRUE(prompt.shown.empty());

    // At 10 m3/h the drop is 100 kPa, over the limit: the call returns 0, shows one exclamation
    // warning, sets dPWarn and clears CalcOk.
    EXPECT_EQ(dPchart(m, prompt, "C1", 4, 10.0f, 3), 0.0f);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "Потери давления по теплоносителю (хладоносителю) превышают 80кПа. Рекомендуется поменять типоразмер "
              "установки или установить дополнительный теплообменник.");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(m.run.dPWarn, 1);
    EXPECT_EQ(m.run.CalcOk(), 0);

    // Setting the verdict back to Valid shows that dPWarn, not the verdict, holds back a second
    // warning, while each new over-limit drop still clears CalcOk.
    m.run.Set(Verdict::Valid);
    EXPECT_EQ(dPchart(m, prompt, "C1", 4, 12.0f, 4), 0.0f);
    EXPECT_EQ(prompt.shown.size(), 1u); // no second warning in the same run
    EXPECT_EQ(m.run.CalcOk(), 0);             // but the element problem is reported again
}

TEST_F(CoilWaterDropTest, WarningFollowsTheLanguage)
{
    // LangEng 1 switches to the English warning, raised by the same 100 kPa duty as above.
    m.unit.LangEng = 1;
    dPchart(m, prompt, "C1", 4, 10.0f, 3);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Pressure drop is too high (>80kPa). Change  size or adding new coil.");
}

TEST(ChannelCoilWaterDrop, PolynomialsAndFloor)
{
    // The first argument is the flow and the second the model. At flow 0 only the constant term is
    // left, and at flow 2 the terms add as c0 + c1·2 + c2·4.
    EXPECT_FLOAT_EQ(dPwwn(0, 10), static_cast<float>(0.159558305168616));
    EXPECT_FLOAT_EQ(dPwwn(2, 10), static_cast<float>(0.159558305168616 + 0.0762705453732337 * 2 + 0.718429483167824 * 4));
    EXPECT_FLOAT_EQ(dPwwn(1, 20), static_cast<float>(-0.151595950720207 + 4.79033135439295 - 3.4121272266184
                                                     + 1.10413292011458 - 0.0790990360295325));
    // model 2 has a sixth-degree term
    EXPECT_FLOAT_EQ(dPwwn(1, 2), static_cast<float>(0.000284406505784318 + 4.86176689050626 - 11.5704766772687
                                                    + 16.6803606934845 + 1.90597691386938 - 10.4332921206951
                                                    + 3.82963485922664));
    // The duct-line floor is 0.01, against 0.1 for sectional coils. Model 25 has no polynomial,
    // and model 7's negative constant at zero flow is raised to the floor.
    EXPECT_FLOAT_EQ(dPwwn(3, 25), 0.01f); // no such model
    EXPECT_FLOAT_EQ(dPwwn(0, 7), 0.01f);  // a negative constant is raised to the floor
}

} // namespace
} // namespace qo
