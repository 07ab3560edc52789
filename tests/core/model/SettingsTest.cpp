/*
 * Tests Settings, a reader over a SettingsStore whose fields hold the raw text of number boxes,
 * the state of checks and the index of lists. Each accessor returns a SettingValue carrying the
 * value and a SettingFault. The settings object made at the start of the last test sees every
 * later change to the store, so it reads the store at each call rather than keeping what it found
 * when built. The two tables pair each accessor with the store field it must read, and the first
 * test walks them both ways.
 */
#include "model/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace qo {
namespace {

using NumberBox = std::string SettingsStore::*;
using NumberAccessor = SettingValue<float> (Settings::*)() const;
using ByteAccessor = SettingValue<std::uint8_t> (Settings::*)() const;

// Each number setting and the box it reads.
const struct {
    // Called as (Settings(store).*accessor)(), so each check builds a fresh reader over the store
    // it has just filled.
    NumberAccessor accessor;
    // A pointer to a SettingsStore string field; the test writes through store.*box. Each box
    // appears once in the table, which the cross-check below relies on.
    NumberBox box;
} kNumberSettings[] = {
    {&Settings::HeaterAirIn, &SettingsStore::Text2},
    {&Settings::HeaterAirOut, &SettingsStore::Text5},
    {&Settings::HeaterWaterIn, &SettingsStore::Text7},
    {&Settings::HeaterWaterOut, &SettingsStore::Text6},
    {&Settings::CoolerAirIn, &SettingsStore::Text11},
    {&Settings::CoolerAirOut, &SettingsStore::Text10},
    {&Settings::CoolerWaterIn, &SettingsStore::Text8},
    {&Settings::CoolerWaterOut, &SettingsStore::Text9},
    {&Settings::RefrigerantTemperature, &SettingsStore::Text12},
    {&Settings::PermittedThrottlingDuctLines, &SettingsStore::Text17},
    {&Settings::PermittedThrottlingCompactUnits, &SettingsStore::Text18},
    {&Settings::FlowDeviationBelowDuctLines, &SettingsStore::Text3},
    {&Settings::FlowDeviationAboveDuctLines, &SettingsStore::Text4},
    {&Settings::FlowDeviationBelowCompactUnits, &SettingsStore::Text20},
    {&Settings::FlowDeviationAboveCompactUnits, &SettingsStore::Text19},
    {&Settings::FlowDeviationBelowDirectDrive, &SettingsStore::Text16},
    {&Settings::FlowDeviationAboveDirectDrive, &SettingsStore::Text15},
};

// Kept apart from kNumberSettings because these accessors return SettingValue<std::uint8_t>, a
// different member-function type.
const struct {
    ByteAccessor accessor;
    NumberBox box;
} kByteSettings[] = {
    {&Settings::CoolerInletHumidity, &SettingsStore::Text13},
    {&Settings::RecirculationShare, &SettingsStore::Text14},
};

TEST(Settings, EachSettingReadsItsOwnBox)
{
    for (const auto& setting : kNumberSettings) {
        SettingsStore store;
        store.*setting.box = "123,25";
        // "123,25" reads with a comma as decimal separator. 123.25 is exact in binary, so exact
        // float equality holds.
        EXPECT_EQ((Settings(store).*setting.accessor)().value, 123.25f);
        // No other number setting reads that box.
        for (const auto& other : kNumberSettings) {
            // Comparing member pointers skips only the setting itself. Every other number accessor
            // must then miss 123.25, which catches two settings reading the same box.
            if (other.box != setting.box) {
                EXPECT_NE((Settings(store).*other.accessor)().value, 123.25f);
            }
        }
    }
    for (const auto& setting : kByteSettings) {
        SettingsStore store;
        // 77 is whole and within a byte, so no rounding or overflow can mask a wrong box.
        store.*setting.box = "77";
        EXPECT_EQ((Settings(store).*setting.accessor)().value, 77);
        for (const auto& other : kByteSettings) {
            if (other.box != setting.box) {
                EXPECT_NE((Settings(store).*other.accessor)().value, 77);
            }
        }
    }
}

TEST(Settings, NumberBoxConvertsToSinglePrecision)
{
    const struct {
        const char* text;
        float value;
        SettingFault fault;
    } cases[] = {
        {"28,5", 28.5f, SettingFault::None},       {"28.5", 28.5f, SettingFault::None},
        {" -26 ", -26, SettingFault::None},        {"020", 20, SettingFault::None},
        {"3e38", 3e38f, SettingFault::None},       {"0.1", 0.1f, SettingFault::None},
        {"", 0, SettingFault::NotANumber},         {"abc", 0, SettingFault::NotANumber},
        {"12abc", 0, SettingFault::NotANumber},    {"1,2,3", 0, SettingFault::NotANumber},
        {"1e39", 0, SettingFault::Overflow},       {"-1e39", 0, SettingFault::Overflow},
    };
    // Every faulty case expects value 0. 3e38 still fits single precision, while 1e39 and -1e39
    // are beyond it and give Overflow, not NotANumber. Ok() must be true exactly when the fault is
    // None.
    for (const auto& c : cases) {
        SettingsStore store;
        store.Text2 = c.text;
        const SettingValue<float> v = Settings(store).HeaterAirIn();
        EXPECT_EQ(v.value, c.value) << c.text;
        EXPECT_EQ(v.fault, c.fault) << c.text;
        EXPECT_EQ(v.Ok(), c.fault == SettingFault::None) << c.text;
    }
}

TEST(Settings, PerCentBoxConvertsToByteWithHalvesToEven)
{
    const struct {
        const char* text;
        std::uint8_t value;
        SettingFault fault;
    } cases[] = {
        {"45", 45, SettingFault::None},          {"44,5", 44, SettingFault::None},
        {"45.5", 46, SettingFault::None},        {"-0,4", 0, SettingFault::None},
        {"255", 255, SettingFault::None},        {"255,5", 0, SettingFault::Overflow},
        {"-1", 0, SettingFault::Overflow},       {"1e39", 0, SettingFault::Overflow},
        {"", 0, SettingFault::NotANumber},       {"45%", 0, SettingFault::NotANumber},
    };
    // Halves go to the even byte: 44,5 gives 44 and 45.5 gives 46. -0,4 rounds to 0 and is
    // accepted. 255,5 would round to 256, one past a byte, so it is Overflow, as are -1 and 1e39.
    // A trailing "%" is NotANumber.
    for (const auto& c : cases) {
        SettingsStore store;
        store.Text13 = c.text;
        const SettingValue<std::uint8_t> v = Settings(store).CoolerInletHumidity();
        EXPECT_EQ(v.value, c.value) << c.text;
        EXPECT_EQ(v.fault, c.fault) << c.text;
    }
}

TEST(Settings, ChecksAndListsGiveTheirStateAndIndex)
{
    SettingsStore store;
    const Settings settings(store);
    // An untouched store gives false for both checks, DuctShape::None for the duct shape, and -1
    // for the office and language indexes.
    EXPECT_FALSE(settings.CarryRecoveryOutlet());
    EXPECT_FALSE(settings.UniqueDesignationFileNames());
    EXPECT_EQ(settings.ChannelDuctShape(), DuctShape::None);
    EXPECT_EQ(settings.OfficeIndex(), -1);
    EXPECT_EQ(settings.Language(), -1);

    // A check value of 1 reads as true, and a list value comes back unchanged as the index.
    store.Check1 = 1;
    store.Check3 = 1;
    store.Combo2 = 4;
    store.Combo3 = 1;
    EXPECT_TRUE(settings.CarryRecoveryOutlet());
    EXPECT_TRUE(settings.UniqueDesignationFileNames());
    EXPECT_EQ(settings.OfficeIndex(), 4);
    EXPECT_EQ(settings.Language(), 1);
    const DuctShape shapes[] = {DuctShape::Rectangular, DuctShape::Round, DuctShape::Both};
    // List indexes 0, 1 and 2 map in that order to Rectangular, Round and Both.
    for (int index = 0; index < 3; ++index) {
        store.Combo1 = index;
        EXPECT_EQ(settings.ChannelDuctShape(), shapes[index]);
    }
}

} // namespace
} // namespace qo
