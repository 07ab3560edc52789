// The project file's bytes: the layout of the common part and of every
// family block, the header of each edition, and reading back what was written.
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "platform/Cp1251.h"
#include "program/EditionCommands.h"

namespace qo {
namespace {

// The editions the round trip covers; edition 1 is checked only by the header test, where it
// writes the same header as edition 0.
constexpr int kEditions[] = {0, 3, 4, 5};

// The byte is read unsigned, so a Windows-1251 letter above 0x7F compares as, say, 0xD8 rather
// than a negative char, and at() throws past the end instead of reading beyond it.
std::uint8_t ByteAt(const std::string& b, std::size_t at) { return static_cast<std::uint8_t>(b.at(at)); }

// The four bytes are assembled least significant first, so the float is read little-endian
// whatever the host's byte order; bit_cast keeps the exact bit pattern.
float SingleAt(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{ByteAt(b, at + i)} << (8 * i);
    return std::bit_cast<float>(v);
}

// The same assembly over eight bytes gives the double the date field holds.
double DateAt(const std::string& b, std::size_t at)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t{ByteAt(b, at + i)} << (8 * i);
    return std::bit_cast<double>(v);
}

// The expected bytes of a text field: Windows-1251, padded with spaces to the width. A text longer
// than the width stays longer, so only texts that fit are compared this way.
std::string Padded(const std::string& utf8, std::size_t width)
{
    std::string s = Utf8ToCp1251(utf8);
    s.resize(width, ' ');
    return s;
}

// A project of the family whose every stored field holds a value of its own.
ProjectData Filled(std::uint8_t family, unsigned seed = 1)
{
    // A fixed seed gives the same project on every run; the round trip passes a different seed per
    // family and edition so their values differ.
    std::mt19937 random(seed);
    auto byte = [&] { return static_cast<std::uint8_t>(random() % 200); };
    // Singles are whole eighths from (0 - 5000) / 8 = -625 up to (19999 - 5000) / 8 = 1874.875,
    // all exact in a float, so decoded values can be compared by equality.
    auto single = [&] { return static_cast<float>(static_cast<int>(random() % 20000) - 5000) / 8.0f; };
    ProjectData d;
    d.Date = 46000.5 + seed;
    d.Project = {"Школа № " + std::to_string(seed), "ООО \"Заказчик\"", "Корпус 2", "ул. Ленина, 1"};
    d.Executor = {"TAVO", "Отдел продаж", "Иванов И.И.", "+7 495 000-00-00", "ivanov@tavo.example"};
    d.UnitType = family;
    d.AirFlowIn = {single(), single()};
    d.FreeP = {single(), single()};
    d.Designation = "П1";
    // The unit name is a sectional designation whatever the family; the file only stores it as
    // text.
    d.UnitName = "DOZ12L/K1/G1/V.3./K2/G2";
    d.Note = "Lw=72 Nном=5,5";
    switch (BlockOfFamily(family)) {
    case FamilyBlock::Sectional:
        // Positional initialisation: four random bytes, a fixed 5 and empty arrays, which the
        // loops below fill.
        d.sectional = {byte(), byte(), byte(), byte(), 5, {}, {}, {}, {}, {}};
        for (auto& v : d.sectional.SecType) v = byte();
        // Tiers cycle 0, 1, 2; the last test shows 2 is the highest tier the decoder takes.
        for (std::size_t i = 0; i < d.sectional.SecTier.size(); ++i) d.sectional.SecTier[i] = static_cast<std::uint8_t>(i % 3);
        for (auto& v : d.sectional.SecShift) v = byte() % 2;
        // Only indices 1 to 20 are filled, the 20 singles the layout test reads from offset 710.
        for (std::size_t i = 1; i <= 20; ++i) d.sectional.SecX1[i] = single();
        for (auto& place : d.sectional.EndOpt)
            for (auto& v : place) v = byte() % 2;
        break;
    case FamilyBlock::DuctLine:
        // Positional initialisation of the duct-line block: a random byte, a fixed 4, an array
        // filled below and two random bytes.
        d.duct = {byte(), 4, {}, byte(), byte()};
        for (auto& v : d.duct.SecType) v = byte();
        break;
    case FamilyBlock::MiniUnit: d.mini = {single(), single()}; break;
    case FamilyBlock::None: break;
    }
    // Only the sectional and duct-line blocks are followed by the element block; the mini unit's
    // and the blockless families' files end before it.
    if (BlockOfFamily(family) == FamilyBlock::Sectional || BlockOfFamily(family) == FamilyBlock::DuctLine) {
        ElementBlock& e = d.elements;
        // Elements are numbered from 1; slot 0 is left as initialised and, by the layout test, is
        // not stored.
        for (std::size_t n = 1; n <= kMaxElements; ++n) {
            for (auto* a : {&e.T1, &e.T2, &e.Tw1, &e.Tw2, &e.I1, &e.I2, &e.Eff}) (*a)[n] = single();
            for (auto* a : {&e.B1, &e.RH1, &e.RH2, &e.Rows}) (*a)[n] = byte();
            for (std::size_t o = 0; o < 3; ++o) e.Opt[n][o] = byte();
        }
    }
    return d;
}

// Sizes indexed by family. The common part ends at 641 (the note at 591 plus 50); the mini unit
// adds two singles, 649; the element block is 7 × 200 + 3 × 50 + 3 × 50 + 50 = 1750 bytes, so 806
// + 1750 = 2556 and 667 + 1750 = 2417. Family 9 has no size.
TEST(ProjectFile, FileSizeFollowsTheFamily)
{
    const std::size_t sizes[] = {2556, 2417, 649, 2417, 641, 641, 2417, 2417, 2556};
    for (std::uint8_t family = 0; family <= 8; ++family) {
        SCOPED_TRACE(int(family));
        EXPECT_EQ(ProjectFileSize(family), sizes[family]);
        EXPECT_EQ(EncodeProject(Filled(family), 0).size(), sizes[family]);
    }
    EXPECT_EQ(ProjectFileSize(9), 0u);
}

TEST(ProjectFile, HeaderCarriesTheEditionTagAndMajorMinorVersion)
{
    EXPECT_EQ(ProgramVersion(), "2.4.450");
    const struct {
        int edition;
        const char* header;
    } cases[] = {{0, "TAVOZEFA2.4     "}, {1, "TAVOZEFA2.4     "}, {3, "QIRZEFA2.4      "},
                 {4, "OMBZEFA2.4      "}, {5, "SALMIKZEFA2.4   "}};
    // The header is 16 bytes: the edition's tag, "ZEFA", the major and minor version, then spaces;
    // edition 1 writes edition 0's tag.
    for (const auto& c : cases) EXPECT_EQ(EncodeProject(Filled(4), c.edition).substr(0, 16), c.header);
}

// Four 50-byte project texts from 24 end at 224, five executor texts end at 474; then the family
// byte, four singles at 475 to 490 and three 50-byte texts ending at 641.
TEST(ProjectFile, CommonPartLiesAtItsOffsets)
{
    const ProjectData d = Filled(0);
    const std::string b = EncodeProject(d, 0);
    EXPECT_EQ(DateAt(b, 16), d.Date);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(b.substr(24 + 50 * i, 50), Padded(d.Project[i], 50));
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(b.substr(224 + 50 * i, 50), Padded(d.Executor[i], 50));
    // Filled(0) is of family 0, so the family byte is 0.
    EXPECT_EQ(ByteAt(b, 474), 0);
    EXPECT_EQ(SingleAt(b, 475), d.AirFlowIn[0]);
    EXPECT_EQ(SingleAt(b, 479), d.AirFlowIn[1]);
    EXPECT_EQ(SingleAt(b, 483), d.FreeP[0]);
    EXPECT_EQ(SingleAt(b, 487), d.FreeP[1]);
    EXPECT_EQ(b.substr(491, 50), Padded(d.Designation, 50));
    EXPECT_EQ(b.substr(541, 50), Padded(d.UnitName, 50));
    EXPECT_EQ(b.substr(591, 50), Padded(d.Note, 50));
    // Cyrillic text is one Windows-1251 byte per letter: "Ш" is 0xD8.
    EXPECT_EQ(ByteAt(b, 24), 0xD8);
}

TEST(ProjectFile, SectionalBlockLiesAtItsOffsets)
{
    const ProjectData d = Filled(8);
    const std::string b = EncodeProject(d, 0);
    const SectionalBlock& s = d.sectional;
    // In the file Combo3 comes before Combo2.
    EXPECT_EQ(ByteAt(b, 641), s.Combo1);
    EXPECT_EQ(ByteAt(b, 642), s.Combo3);
    EXPECT_EQ(ByteAt(b, 643), s.Combo2);
    EXPECT_EQ(ByteAt(b, 644), s.PropCombo1);
    EXPECT_EQ(ByteAt(b, 645), s.NSec);
    // SecType holds 22 entries (0 to 21) at 646 to 667; tiers and shifts hold 21 each at 668 and
    // 689; 20 singles fill 710 to 789; the 16 end-option bytes fill 790 to 805, so the element
    // block starts at 806.
    for (std::size_t i = 0; i <= 21; ++i) EXPECT_EQ(ByteAt(b, 646 + i), s.SecType[i]);
    for (std::size_t i = 0; i <= 20; ++i) {
        EXPECT_EQ(ByteAt(b, 668 + i), s.SecTier[i]);
        EXPECT_EQ(ByteAt(b, 689 + i), s.SecShift[i]);
    }
    for (std::size_t i = 1; i <= 20; ++i) EXPECT_EQ(SingleAt(b, 710 + 4 * (i - 1)), s.SecX1[i]);
    for (std::size_t tier = 0; tier < 2; ++tier)
        for (std::size_t place = 0; place < 8; ++place) EXPECT_EQ(ByteAt(b, 790 + 8 * tier + place), s.EndOpt[place][tier]);
}

// The element block at its start in the file: 806 after the sectional
// block, 667 after the duct-line block.
void ExpectElementBlock(const std::string& b, std::size_t at, const ElementBlock& e)
{
    // Seven float arrays of 50 elements, 200 bytes apart, then three byte arrays of 50 from 1400,
    // three option rows from 1550 and the rows from 1700; element n lies at n - 1.
    const ElementData::PerElement* singles[] = {&e.T1, &e.T2, &e.Tw1, &e.Tw2, &e.I1, &e.I2, &e.Eff};
    for (std::size_t a = 0; a < 7; ++a)
        for (std::size_t n = 1; n <= 50; ++n) EXPECT_EQ(SingleAt(b, at + 200 * a + 4 * (n - 1)), (*singles[a])[n]);
    const ElementData::PerElementByte* bytes[] = {&e.B1, &e.RH1, &e.RH2};
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t n = 1; n <= 50; ++n) EXPECT_EQ(ByteAt(b, at + 1400 + 50 * a + (n - 1)), (*bytes[a])[n]);
    for (std::size_t o = 0; o < 3; ++o)
        for (std::size_t n = 1; n <= 50; ++n) EXPECT_EQ(ByteAt(b, at + 1550 + 50 * o + (n - 1)), e.Opt[n][o]);
    for (std::size_t n = 1; n <= 50; ++n) EXPECT_EQ(ByteAt(b, at + 1700 + (n - 1)), e.Rows[n]);
}

// The duct-line block at 641: Combo5, NSec, 22 SecType bytes at 643 to 664, Combo6 at 665 and
// Combo7 at 666, which puts the element block at 667.
TEST(ProjectFile, ElementBlockFollowsTheSectionalAndTheDuctLineBlock)
{
    for (std::uint8_t family : {0, 8}) {
        const ProjectData d = Filled(family);
        ExpectElementBlock(EncodeProject(d, 0), 806, d.elements);
    }
    for (std::uint8_t family : {1, 3, 6, 7}) {
        const ProjectData d = Filled(family);
        const std::string b = EncodeProject(d, 0);
        EXPECT_EQ(ByteAt(b, 641), d.duct.Combo5);
        EXPECT_EQ(ByteAt(b, 642), d.duct.NSec);
        for (std::size_t i = 0; i <= 21; ++i) EXPECT_EQ(ByteAt(b, 643 + i), d.duct.SecType[i]);
        EXPECT_EQ(ByteAt(b, 665), d.duct.Combo6);
        EXPECT_EQ(ByteAt(b, 666), d.duct.Combo7);
        ExpectElementBlock(b, 667, d.elements);
    }
}

// The mini unit's block is just these two singles, which is why its file ends at 649.
TEST(ProjectFile, MiniUnitKeepsItsHeaterTemperatures)
{
    const ProjectData d = Filled(2);
    const std::string b = EncodeProject(d, 0);
    EXPECT_EQ(SingleAt(b, 641), d.mini.T1);
    EXPECT_EQ(SingleAt(b, 645), d.mini.T2);
}

TEST(ProjectFile, EveryFamilyAndEditionReadsBackWhatWasWritten)
{
    for (int edition : kEditions)
        for (std::uint8_t family = 0; family <= 8; ++family) {
            SCOPED_TRACE(testing::Message() << "edition " << edition << " family " << int(family));
            const ProjectData d = Filled(family, family + 7u * static_cast<unsigned>(edition));
            // Encoded and decoded under the same edition; the whole ProjectData must compare
            // equal, so every stored field must survive.
            const DecodeResult read = DecodeProject(EncodeProject(d, edition), edition);
            ASSERT_EQ(read.status, DecodeStatus::Ok);
            EXPECT_EQ(read.data, d);
        }
}

// A text over 50 characters is cut to 50 on write, and outer blanks are dropped on read, so "
// Объект  " returns as "Объект" while 50 letters return whole.
TEST(ProjectFile, TextsAreCutToTheFieldAndLoseOuterBlanks)
{
    ProjectData d = Filled(4);
    const std::string fifty(50, 'A');
    d.Project[0] = fifty;
    d.Project[1] = fifty + "tail";
    d.Project[2] = "  Объект  ";
    const DecodeResult read = DecodeProject(EncodeProject(d, 0), 0);
    ASSERT_EQ(read.status, DecodeStatus::Ok);
    EXPECT_EQ(read.data.Project[0], fifty);
    EXPECT_EQ(read.data.Project[1], fifty);
    EXPECT_EQ(read.data.Project[2], "Объект");
}

// The cases show the check ignores blanks around the header and the minor digit, but refuses
// another major version, a two-digit minor such as "2.10", another edition's tag and an empty
// header; edition 2 takes edition 0's tag.
TEST(ProjectFile, HeaderTestComparesTagAndMajorVersionOnly)
{
    const struct {
        const char* header;
        int edition;
        DecodeStatus status;
    } cases[] = {
        {"TAVOZEFA2.4", 0, DecodeStatus::Ok},      {"TAVOZEFA2.9", 0, DecodeStatus::Ok},
        {"  TAVOZEFA2.0  ", 2, DecodeStatus::Ok},  {"TAVOZEFA3.4", 0, DecodeStatus::ForeignHeader},
        {"TAVOZEFA2.10", 0, DecodeStatus::ForeignHeader}, {"QIRZEFA2.4", 0, DecodeStatus::ForeignHeader},
        {"QIRZEFA2.4", 3, DecodeStatus::Ok},       {"OMBZEFA2.4", 4, DecodeStatus::Ok},
        {"SALMIKZEFA2.4", 5, DecodeStatus::Ok},    {"TAVOZEFA2.4", 5, DecodeStatus::ForeignHeader},
        {"", 0, DecodeStatus::ForeignHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        std::string b = EncodeProject(Filled(4), 0);
        std::string header = c.header;
        header.resize(16, ' ');
        b.replace(0, 16, header);
        EXPECT_EQ(DecodeProject(b, c.edition).status, c.status);
    }
}

// A file of the edition that holds no unit is told what does not fit: its
// size against its family's, or the byte that no unit takes, named.
TEST(ProjectFile, ASizeOrContentNoUnitHasIsNamed)
{
    // Each damaged copy changes one byte or the length of a file that decodes.
    const std::string sectional = EncodeProject(Filled(0), 0);
    std::string tooManySections = sectional;
    tooManySections[645] = static_cast<char>(kMaxSections + 1);
    std::string noTier = sectional;
    // Section 2's tier set to 3, one past the highest tier taken.
    noTier[668 + 2] = 3;
    std::string noFamily = EncodeProject(Filled(4), 0);
    // Family 9 has no file size, so it is refused as a field value rather than told as a wrong
    // size.
    noFamily[474] = 9;
    std::string longDuct = EncodeProject(Filled(3), 0);
    longDuct[642] = static_cast<char>(kMaxChannelElements + 1);
    std::string compactCount = EncodeProject(Filled(8), 0);
    compactCount[645] = static_cast<char>(255);
    const struct {
        std::string bytes;
        DecodeStatus status;
        std::string text; // in Russian, and in English
        std::string english;
    } cases[] = {
        {sectional.substr(0, 2555), DecodeStatus::WrongSize, "Размер файла 2555 байт, у проекта этого типа установки 2556",
         "The file holds 2555 bytes, a project of its unit type 2556"},
        {sectional + ' ', DecodeStatus::WrongSize, "Размер файла 2557 байт, у проекта этого типа установки 2556", ""},
        {sectional.substr(0, 641), DecodeStatus::WrongSize, "Размер файла 641 байт, у проекта этого типа установки 2556", ""},
        {sectional.substr(0, 100), DecodeStatus::WrongSize, "Размер файла 100 байт, меньше, чем у любого проекта",
         "The file holds 100 bytes, fewer than any project"},
        {tooManySections, DecodeStatus::Refused, "Поле \"Число секций\", не принято: 19",
         "Field \"Number of sections\", is not taken: 19"},
        {compactCount, DecodeStatus::Refused, "Поле \"Число секций\", не принято: 255", ""},
        {noTier, DecodeStatus::Refused, "Поле \"Ярус секции\", позиция 2, не принято: 3",
         "Field \"Section tier\", position 2, is not taken: 3"},
        {noFamily, DecodeStatus::Refused, "Поле \"Тип установки\", не принято: 9", "Field \"Unit type\", is not taken: 9"},
        {longDuct, DecodeStatus::Refused, "Поле \"Число элементов\", не принято: 11",
         "Field \"Number of elements\", is not taken: 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DecodeResult read = DecodeProject(c.bytes, 0);
        ASSERT_EQ(read.status, c.status);
        for (int lang : {0, 1}) {
            const std::string& expected = lang == 0 ? c.text : c.english;
            if (expected.empty()) continue;
            // Size texts are built from the byte count and the size the family byte calls for; a
            // file of 100 bytes ends before the family byte at 474, so it is told against no
            // family. An empty expectation skips that language.
            const std::string text = c.status == DecodeStatus::WrongSize
                                       ? WrongSizeText(c.bytes.size(), read.expectedSize, lang)
                                       : RefusedNumberText(read.refused, lang);
            EXPECT_EQ(text, expected);
        }
    }
}

// The largest count and the last tier a unit holds are taken: the limits
// are those of the windows, not one less.
TEST(ProjectFile, TheLargestCountAndTheUpperTierAreTaken)
{
    // The largest section count, with every section in tier 2, is taken.
    std::string sections = EncodeProject(Filled(0), 0);
    sections[645] = static_cast<char>(kMaxSections);
    for (std::size_t i = 1; i <= kMaxSections; ++i) sections[668 + i] = 2;
    EXPECT_EQ(DecodeProject(sections, 0).status, DecodeStatus::Ok);
    std::string line = EncodeProject(Filled(3), 0);
    // So is the largest duct-line element count.
    line[642] = static_cast<char>(kMaxChannelElements);
    EXPECT_EQ(DecodeProject(line, 0).status, DecodeStatus::Ok);
}

} // namespace
} // namespace qo
