// A duct-line fan without sound data in its series gets no levels: the
// acoustic window and the sheet's acoustic table read "нет данных" instead of
// numbers made from a row the series does not have, or from the series
// loaded before.
#include <gtest/gtest.h>

#include "acoustics/Acoustic.h"
#include "core/shell/LoaderFixture.h"
#include "sheets/ChannelSheetWindows.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

using test::LoaderTest;

class NoSoundData : public LoaderTest {
protected:
    // The round line of the sample catalogue after a rectangular one, with
    // one fan and the listed variant of catalogue row `fan`.
    void RoundLineWithFan(int fan)
    {
        ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
        m.view.settings.Combo1 = 1; // round ducts
        ASSERT_EQ(mnuU_Click(m, prompt, 7), LoadResult::Ok);
        ASSERT_EQ(Family(m), UnitFamily::RoundLine);
        m.sections.NSec = 1;
        m.sections.SecType[1] = duct::kFan;
        m.series.ListFan[1] = static_cast<std::uint8_t>(fan);
        m.view.main.List2.List = {m.series.CatName[static_cast<std::size_t>(fan)]};
        m.view.main.List2.ListIndex = 0;
        m.view.main.Text2[0].Text = "200";
        m.run.Set(Verdict::Valid);
    }
};

TEST_F(NoSoundData, FanWithoutSoundRowsHasNoLevels)
{
    RoundLineWithFan(6);
    ASSERT_EQ(m.series.CatName[6], "VIR 315");
    // A series without sound rows for fan 6, as the loader leaves one.
    m.series.CatSnd[6] = {};
    m.series.CatSndFilled[6] = 0;
    EXPECT_TRUE(mnuAcoustic_Click(m)); // the window opens, on no levels
    EXPECT_FALSE(m.view.acoustic.rows.has_value());
    EXPECT_FALSE(m.view.acoustic.inletShown);

    ModelSheetWindows sheet;
    m.run.PrnMode = 1;
    sheet.mnuAcoustic_Click(m);
    for (const AcousticRow row : {AcousticRow::Outlet, AcousticRow::Surroundings}) {
        EXPECT_EQ(sheet.Cell(row, 1).caption, "нет данных");
        for (int i = 2; i <= 10; ++i) EXPECT_EQ(sheet.Cell(row, i).caption, "") << i;
    }
}

TEST_F(NoSoundData, FanWithSoundRowsHasItsLevels)
{
    RoundLineWithFan(1);
    EXPECT_TRUE(mnuAcoustic_Click(m));
    ASSERT_TRUE(m.view.acoustic.rows.has_value());
    EXPECT_GT(m.view.acoustic.rows->outlet[7], 30.0f);
}

// A row the series fills only in part has no levels either.
TEST_F(NoSoundData, PartlyFilledRowHasNoLevels)
{
    RoundLineWithFan(1);
    m.series.CatSndFilled[1] = static_cast<std::uint8_t>(m.series.CatSndFilled[1] & ~SoundPositionBit(4));
    EXPECT_TRUE(mnuAcoustic_Click(m));
    EXPECT_FALSE(m.view.acoustic.rows.has_value());
}

} // namespace
} // namespace qo
