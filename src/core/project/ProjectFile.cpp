/*
 * Encodes and decodes the project file: a 16-byte header holding the edition tag and version,
 * followed by fixed-width fields in one fixed order. The field order is written once, in Fields
 * and its helpers, and three visitors walk it. Writer appends bytes, Reader takes them back and
 * records the first refused number, and Locator records where each number field lies. The
 * unit-type byte decides which family block follows the common part, and so the exact file size,
 * which DecodeProject checks before reading past the header. Texts are Windows-1251 padded with
 * blanks; numbers are stored low byte first.
 */
#include "project/ProjectFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "numbers/Numbers.h"
#include "platform/Cp1251.h"
#include "platform/OleDate.h"
#include "program/EditionCommands.h"
#include "program/Editions.h"

namespace qo {
namespace {

constexpr std::size_t kHeaderWidth = 16;
constexpr std::size_t kTextWidth = 50;
constexpr std::size_t kCommonSize = 641;
constexpr std::size_t kElementBlockSize = 1750;
// Common writes UnitType at this offset: 16 header bytes + 8 date bytes + 450 bytes of project and
// executor texts (nine 50-byte fields) = 474.
constexpr std::size_t kFamilyByteOffset = 474;

const LangText kElementWord{"элемент", "element"};
const LangText kSideWords[] = {{"приток", "supply"}, {"вытяжка", "exhaust"}};
const LangText kPositionWord{"позиция", "position"};

// The date label writes the dates of the years 100 to 9999.
const NumberFieldName kDateField{{"Дата сохранения", "Date saved"}, {nullptr, nullptr}, false, kFirstOleDate - 1, kEndOleDate};
const NumberFieldName kAirFlowField{{"Расход воздуха, м3/ч", "Air flow, m3/h"}, {nullptr, nullptr}, true};
const NumberFieldName kFreePressureField{{"Свободный напор, Па", "Free pressure, Pa"}, {nullptr, nullptr}, true};
const NumberFieldName kSectionStartField{{"Начало секции по x, мм", "Section start x, mm"}, kPositionWord};
const NumberFieldName kAirInField{{"Температура воздуха на входе, °C", "Air inlet temperature, °C"}, kElementWord};
const NumberFieldName kAirOutField{{"Температура воздуха на выходе, °C", "Air outlet temperature, °C"}, kElementWord};
const NumberFieldName kCarrierInField{{"Температура теплоносителя на входе, °C", "Heat carrier inlet temperature, °C"},
                                      kElementWord};
const NumberFieldName kCarrierOutField{{"Температура теплоносителя на выходе, °C", "Heat carrier outlet temperature, °C"},
                                       kElementWord};
const NumberFieldName kEnthalpyInField{{"Энтальпия воздуха на входе", "Air inlet enthalpy"}, kElementWord};
const NumberFieldName kEnthalpyOutField{{"Энтальпия воздуха на выходе", "Air outlet enthalpy"}, kElementWord};
const NumberFieldName kEfficiencyField{{"Эффективность, % или мощность, кВт", "Efficiency, % or power, kW"}, kElementWord};

const LangText kFieldWord{"Поле \"", "Field \""};
const LangText kNotTaken{" не принято: ", " is not taken: "};
const LangText kFileSize{"Размер файла ", "The file holds "};
const LangText kBytesOfFamily{" байт, у проекта этого типа установки ", " bytes, a project of its unit type "};
const LangText kBytesTooFew{" байт, меньше, чем у любого проекта", " bytes, fewer than any project"};

// Appends fields to the file's bytes.
class Writer {
public:
    std::string bytes;

    void Byte(const std::uint8_t& v) { bytes.push_back(static_cast<char>(v)); }
    // The float's bit pattern is stored low byte first, so 1.0f (0x3F800000) becomes the bytes 00
    // 00 80 3F.
    void Single(const float& v, const NumberFieldName&, int) { Unsigned(std::bit_cast<std::uint32_t>(v), 4); }
    void Date(const double& v, const NumberFieldName&) { Unsigned(std::bit_cast<std::uint64_t>(v), 8); }
    void Text(const std::string& v, std::size_t width)
    {
        std::string field = Utf8ToCp1251(v);
        // resize cuts a longer text at 50 bytes and pads a shorter one with blanks; AsStoredText
        // and FillsTextField reproduce that cut for callers.
        field.resize(width, ' ');
        bytes += field;
    }

private:
    void Unsigned(std::uint64_t v, int size)
    {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
};

// Takes fields from the file's bytes; the size has been checked before. A
// number field whose value its box does not take (NaN, an infinity, a
// number beyond the field's limits) is kept as the first one refused.
class Reader {
public:
    // Only a reference to the bytes is kept, so they must outlive the reader; reading starts just
    // after the header.
    explicit Reader(const std::string& b) : bytes_(b) {}

    // There is no bounds test here: DecodeProject reads only when the size equals the family's
    // exact size.
    void Byte(std::uint8_t& v) { v = static_cast<std::uint8_t>(bytes_[at_++]); }
    void Single(float& v, const NumberFieldName& field, int index)
    {
        v = std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(4)));
        Check(v, field, index);
    }
    void Date(double& v, const NumberFieldName& field)
    {
        v = std::bit_cast<double>(Unsigned(8));
        Check(v, field, 0);
    }
    void Text(std::string& v, std::size_t width)
    {
        // Blanks are dropped at both ends, so a text saved with leading or trailing blanks comes
        // back without them.
        v = Unpadded(Cp1251ToUtf8(bytes_.substr(at_, width)));
        at_ += width;
    }

    const RefusedNumber& Refused() const { return refused_; }

private:
    std::uint64_t Unsigned(int size)
    {
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i) v |= std::uint64_t{static_cast<std::uint8_t>(bytes_[at_++])} << (8 * i);
        return v;
    }
    void Check(double v, const NumberFieldName& field, int index)
    {
        // Both limits are exclusive: a value equal to either one is refused.
        const bool taken = v > field.below && v < field.above; // NaN is not
        // Only the first refusal is kept; later fields are still read into the data, refused or
        // not.
        if (!taken && refused_.field == nullptr) refused_ = {&field, index, v};
    }
    const std::string& bytes_;
    std::size_t at_ = kHeaderWidth;
    RefusedNumber refused_;
};

// Walks the fields to find where each number field lies.
class Locator {
public:
    std::vector<NumberFieldAt> fields;

    void Byte(const std::uint8_t&) { ++at_; }
    void Single(const float&, const NumberFieldName& field, int index) { Number(4, field, index); }
    void Date(const double&, const NumberFieldName& field) { Number(8, field, 0); }
    void Text(const std::string&, std::size_t width) { at_ += width; }

private:
    void Number(std::size_t size, const NumberFieldName& field, int index)
    {
        // The offset counts from the file's start, header included: the date of the common part
        // lies at offset 16, size 8.
        fields.push_back({at_, size, &field, index});
        at_ += size;
    }
    std::size_t at_ = kHeaderWidth;
};

// Every field after the header, in file order; the same walk writes and reads.
template <typename IO, typename Data> void Bytes(IO& io, Data& values, std::size_t from, std::size_t to)
{
    // Both bounds are inclusive, so Bytes(io, v, 0, 21) walks 22 entries.
    for (std::size_t i = from; i <= to; ++i) io.Byte(values[i]);
}
template <typename IO, typename Data>
void Singles(IO& io, Data& values, std::size_t from, std::size_t to, const NumberFieldName& field)
{
    for (std::size_t i = from; i <= to; ++i) io.Single(values[i], field, static_cast<int>(i));
}

template <typename IO, typename Block> void Elements(IO& io, Block& e)
{
    // Each number array is walked whole before the next, so the file groups values by kind, not by
    // element. Each element takes 35 bytes (seven 4-byte numbers, three bytes, three options and
    // one row count), and the 1750-byte block holds 50 elements.
    const std::pair<decltype(&e.T1), const NumberFieldName*> singles[] = {
        {&e.T1, &kAirInField},      {&e.T2, &kAirOutField},      {&e.Tw1, &kCarrierInField}, {&e.Tw2, &kCarrierOutField},
        {&e.I1, &kEnthalpyInField}, {&e.I2, &kEnthalpyOutField}, {&e.Eff, &kEfficiencyField}};
    for (const auto& [values, field] : singles) Singles(io, *values, 1, kMaxElements, *field);
    for (auto* bytes : {&e.B1, &e.RH1, &e.RH2}) Bytes(io, *bytes, 1, kMaxElements);
    // Options are stored option by option (option 0 of every element, then option 1, then option
    // 2), the reverse of the data's element-first indexing.
    for (std::size_t option = 0; option < 3; ++option)
        for (std::size_t el = 1; el <= kMaxElements; ++el) io.Byte(e.Opt[el][option]);
    Bytes(io, e.Rows, 1, kMaxElements);
}

template <typename IO, typename Data> void Common(IO& io, Data& d)
{
    io.Date(d.Date, kDateField);
    for (auto& text : d.Project) io.Text(text, kTextWidth);
    for (auto& text : d.Executor) io.Text(text, kTextWidth);
    io.Byte(d.UnitType);
    Singles(io, d.AirFlowIn, 0, 1, kAirFlowField);
    Singles(io, d.FreeP, 0, 1, kFreePressureField);
    io.Text(d.Designation, kTextWidth);
    io.Text(d.UnitName, kTextWidth);
    io.Text(d.Note, kTextWidth);
}

template <typename IO, typename Block> void Sectional(IO& io, Block& s)
{
    io.Byte(s.Combo1);
    io.Byte(s.Combo3);
    io.Byte(s.Combo2);
    io.Byte(s.PropCombo1);
    io.Byte(s.NSec);
    // The sectional block is 165 bytes: 5 single bytes + 22 types + 21 tiers + 21 shifts + 20
    // starts × 4 + 16 end options.
    Bytes(io, s.SecType, 0, 21);
    Bytes(io, s.SecTier, 0, 20);
    Bytes(io, s.SecShift, 0, 20);
    Singles(io, s.SecX1, 1, 20, kSectionStartField);
    // End options are stored tier by tier across the eight places, the reverse of their
    // place-first indexing.
    for (std::size_t tier = 0; tier < 2; ++tier)
        for (std::size_t place = 0; place < 8; ++place) io.Byte(s.EndOpt[place][tier]);
}

template <typename IO, typename Block> void DuctLine(IO& io, Block& b)
{
    // The duct block is 26 bytes: four single bytes and 22 element types.
    io.Byte(b.Combo5);
    io.Byte(b.NSec);
    Bytes(io, b.SecType, 0, 21);
    io.Byte(b.Combo6);
    io.Byte(b.Combo7);
}

template <typename IO, typename Data> void Fields(IO& io, Data& d)
{
    Common(io, d);
    // Common has already filled UnitType, so Reader picks the block from the byte it has just
    // read. Families 4 and 5 and any unknown value end the file after the common part.
    switch (BlockOfFamily(d.UnitType)) {
    case FamilyBlock::Sectional:
        Sectional(io, d.sectional);
        Elements(io, d.elements);
        break;
    case FamilyBlock::DuctLine:
        DuctLine(io, d.duct);
        Elements(io, d.elements);
        break;
    case FamilyBlock::MiniUnit:
        io.Single(d.mini.T1, kAirInField, 1);
        io.Single(d.mini.T2, kAirOutField, 1);
        break;
    case FamilyBlock::None: break;
    }
}

// The header test: the trimmed header without its last two characters (the
// point and a one-digit minor version) is the tag and the major version.
bool HeaderAccepted(const std::string& header, int editionIndex)
{
    const std::string trimmed = Unpadded(header);
    // A trimmed header shorter than two characters cannot hold a tag and a version.
    if (trimmed.size() < 2) return false;
    // Only the tag and the major version are compared, so a file from another minor version of the
    // same major version is accepted.
    return trimmed.substr(0, trimmed.size() - 2) ==
           std::string(EditionOf(editionIndex).FileTag) + std::to_string(ProgramMajorVersion());
}

// What makes the file hold no unit a window can hold: more sections than a
// unit has, or a tier that is none of lower, upper or both; none when it
// holds one.
RefusedNumber UnitNotHeld(const ProjectData& d)
{
    const auto refused = [](const CodeField& field, std::size_t position, std::uint8_t value) {
        return RefusedNumber{&field.name, static_cast<int>(position), static_cast<double>(value)};
    };
    switch (BlockOfFamily(d.UnitType)) {
    case FamilyBlock::Sectional:
        // NSec bounds the tier loop, so it is tested first; tiers 0, 1 and 2 pass.
        if (d.sectional.NSec > kMaxSections) return refused(CodeField::SectionCount, 0, d.sectional.NSec);
        for (std::size_t i = 1; i <= d.sectional.NSec; ++i)
            if (d.sectional.SecTier[i] > 2) return refused(CodeField::SectionTier, i, d.sectional.SecTier[i]);
        return {};
    case FamilyBlock::DuctLine:
        if (d.duct.NSec > kMaxChannelElements) return refused(CodeField::ElementCount, 0, d.duct.NSec);
        return {};
    default: return {};
    }
}

} // namespace

const CodeField CodeField::SectionCode{{{"Код секции", "Section code"}, kPositionWord}};
const CodeField CodeField::ElementCode{{{"Код элемента", "Element code"}, kPositionWord}};
const CodeField CodeField::ExhaustDirection{{{"Направление вытяжки", "Exhaust direction"}}};
const CodeField CodeField::ServiceSide{{{"Сторона обслуживания", "Service side"}}};
const CodeField CodeField::UnitSize{{{"Типоразмер", "Unit size"}}};
const CodeField CodeField::FanWheel{{{"Колесо вентилятора", "Fan wheel"}}};
const CodeField CodeField::Mounting{{{"Исполнение", "Mounting"}}};
const CodeField CodeField::CounterFlanges{{{"Контрфланцы", "Counter-flanges"}}};
const CodeField CodeField::FlexibleInserts{{{"Мягкие вставки", "Flexible inserts"}}};
const CodeField CodeField::FirstHeating{{{"1-й подогрев", "First heating"}}};
const CodeField CodeField::SecondHeating{{{"2-й подогрев", "Second heating"}}};
const CodeField CodeField::UnitType{{{"Тип установки", "Unit type"}}};
const CodeField CodeField::SectionCount{{{"Число секций", "Number of sections"}}};
const CodeField CodeField::ElementCount{{{"Число элементов", "Number of elements"}}};
const CodeField CodeField::SectionTier{{{"Ярус секции", "Section tier"}, kPositionWord}};

std::string Unpadded(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-blank text gives an empty string.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string AsStoredText(const std::string& text)
{
    std::string field = Utf8ToCp1251(text);
    // Follows Writer::Text without the padding and Reader::Text's trimming, so the result equals
    // what a save and a later open give back.
    field.resize(std::min(field.size(), kTextWidth));
    return Unpadded(Cp1251ToUtf8(field));
}

// At 50 bytes or more, the stored field may have lost the end of the text.
bool FillsTextField(const std::string& text) { return Utf8ToCp1251(text).size() >= kTextWidth; }

FamilyBlock BlockOfFamily(int unitType)
{
    switch (unitType) {
    case 0: case 8: return FamilyBlock::Sectional;
    case 1: case 3: case 6: case 7: return FamilyBlock::DuctLine;
    case 2: return FamilyBlock::MiniUnit;
    default: return FamilyBlock::None;
    }
}

std::size_t ProjectFileSize(int unitType)
{
    // Values outside 0..8 give 0, which DecodeProject reports as a refused unit type. Sectional
    // files are 641 + 165 + 1750 = 2556 bytes, duct-line files 2417 and mini files 649.
    if (unitType < 0 || unitType > 8) return 0;
    switch (BlockOfFamily(unitType)) {
    case FamilyBlock::Sectional: return kCommonSize + 165 + kElementBlockSize;
    case FamilyBlock::DuctLine: return kCommonSize + 26 + kElementBlockSize;
    case FamilyBlock::MiniUnit: return kCommonSize + 8;
    case FamilyBlock::None: break;
    }
    return kCommonSize;
}

std::size_t LargestProjectFileSize()
{
    std::size_t largest = 0;
    // Given the sizes below, the largest is the sectional size, 2556 bytes.
    for (int family = 0; family <= 8; ++family) largest = std::max(largest, ProjectFileSize(family));
    return largest;
}

std::string ProjectHeader(int editionIndex)
{
    // Tag, major version, a point and the minor version, padded with blanks to 16 bytes; a longer
    // header is cut to 16.
    std::string header = std::string(EditionOf(editionIndex).FileTag) + std::to_string(ProgramMajorVersion()) + "." +
                         std::to_string(ProgramMinorVersion());
    header.resize(kHeaderWidth, ' ');
    return header;
}

std::string EncodeProject(const ProjectData& data, int editionIndex)
{
    Writer writer;
    writer.bytes = ProjectHeader(editionIndex);
    Fields(writer, data);
    return writer.bytes;
}

DecodeResult DecodeProject(const std::string& bytes, int editionIndex)
{
    DecodeResult result;
    // A file shorter than the header, or whose header carries another edition's tag or another
    // major version, is foreign.
    if (bytes.size() < kHeaderWidth || !HeaderAccepted(bytes.substr(0, kHeaderWidth), editionIndex)) {
        result.status = DecodeStatus::ForeignHeader;
        return result;
    }
    // A file too short to reach the family byte returns the result as it starts, with no expected
    // size set; WrongSizeText reports an expected size of 0 as fewer bytes than any project.
    if (bytes.size() <= kFamilyByteOffset) return result;
    const std::uint8_t family = static_cast<std::uint8_t>(bytes[kFamilyByteOffset]);
    result.expectedSize = ProjectFileSize(family);
    if (result.expectedSize == 0) {
        result.status = DecodeStatus::Refused;
        result.refused = {&CodeField::UnitType.name, 0, static_cast<double>(family)};
        return result;
    }
    // Any size other than the family's exact one returns before reading, so the reader never runs
    // past the end.
    if (bytes.size() != result.expectedSize) return result;
    Reader reader(bytes);
    Fields(reader, result.data);
    // A refusal of the unit's structure (section count, tier or element count) outranks a refused
    // number.
    result.refused = UnitNotHeld(result.data);
    if (!result.refused.field) result.refused = reader.Refused();
    result.status = result.refused.field ? DecodeStatus::Refused : DecodeStatus::Ok;
    return result;
}

std::vector<NumberFieldAt> ProjectNumberFields(int unitType)
{
    ProjectData data;
    // Only the family decides the layout; the default values are never read.
    data.UnitType = static_cast<std::uint8_t>(unitType);
    Locator locator;
    // as_const makes the data const, so the fields bind to Locator's const-reference parameters.
    Fields(locator, std::as_const(data));
    return locator.fields;
}

std::string RefusedCodeText(const CodeField& field, int position, int value, int langEng)
{
    return RefusedNumberText({&field.name, position, static_cast<double>(value)}, langEng);
}

std::string WrongSizeText(std::size_t size, std::size_t expected, int langEng)
{
    const std::string head = kFileSize.In(langEng) + std::to_string(size);
    if (expected == 0) return head + kBytesTooFew.In(langEng);
    return head + kBytesOfFamily.In(langEng) + std::to_string(expected);
}

const NumberFieldName& AirFlowField() { return kAirFlowField; }
const NumberFieldName& FreePressureField() { return kFreePressureField; }

std::string RefusedNumberText(const RefusedNumber& refused, int langEng)
{
    if (refused.field == nullptr) return {};
    const NumberFieldName& f = *refused.field;
    std::string text = kFieldWord.In(langEng) + std::string(f.name.In(langEng)) + "\"";
    // Fields kept by side name supply (0) or exhaust (1). Other indexed fields add their word and
    // the index, so a refused inlet temperature of element 3 reads: Field "Air inlet temperature,
    // °C", element 3, is not taken: NaN.
    if (f.bySide && refused.index >= 0 && refused.index < static_cast<int>(std::size(kSideWords)))
        text += ", " + std::string(kSideWords[refused.index].In(langEng));
    else if (f.indexWord.ru)
        text += ", " + std::string(f.indexWord.In(langEng)) + " " + std::to_string(refused.index);
    const double v = refused.value;
    // NaN and infinities get fixed spellings, so ShortNumberText is given only finite values.
    const std::string value = std::isnan(v) ? "NaN" : std::isinf(v) ? (v > 0 ? "+Inf" : "-Inf") : ShortNumberText(v);
    return text + "," + kNotTaken.In(langEng) + value;
}

} // namespace qo
