#pragma once
// The project file: one unit as a flat sequence of fixed-width little-endian
// fields. A common part (project texts, family, per-side inputs) is followed
// by the block of the unit family: sectional and compact units keep their
// section list and element parameters, duct lines their element codes and
// element parameters, the mini supply unit its heater temperatures, the
// single fans nothing more. Texts are Windows-1251, space-padded.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ElementData.h"
#include "model/SectionList.h"
#include "texts/LangText.h"

namespace qo {

// Per-element parameters, element numbers 1..50 (entry 0 unused); options
// 0..2 of each element.
struct ElementBlock {
    ElementData::PerElement T1{}, T2{}, Tw1{}, Tw2{}, I1{}, I2{}, Eff{};
    ElementData::PerElementByte B1{}, RH1{}, RH2{}, Rows{};
    Grid<std::uint8_t, kMaxElements + 1, 4> Opt{};
    bool operator==(const ElementBlock&) const = default;
};

struct SectionalBlock {
    std::uint8_t Combo1 = 0;     // exhaust direction list index
    std::uint8_t Combo3 = 0;     // service side list index
    std::uint8_t Combo2 = 0;     // unit size list index
    std::uint8_t PropCombo1 = 0; // fan wheel list index of the properties window
    std::uint8_t NSec = 0;
    std::array<std::uint8_t, 22> SecType{};
    std::array<std::uint8_t, 21> SecTier{};
    std::array<std::uint8_t, 21> SecShift{};
    std::array<float, 21> SecX1{}; // positions 1..20
    Grid<std::uint8_t, 8, 2> EndOpt{};
    bool operator==(const SectionalBlock&) const = default;
};

struct DuctLineBlock {
    std::uint8_t Combo5 = 0; // mounting (or series) list index
    std::uint8_t NSec = 0;
    std::array<std::uint8_t, 22> SecType{};
    std::uint8_t Combo6 = 0; // counter-flange list index
    std::uint8_t Combo7 = 0; // flexible-insert list index
    bool operator==(const DuctLineBlock&) const = default;
};

struct MiniUnitBlock {
    float T1 = 0, T2 = 0; // air in and out of element 1, degC
    bool operator==(const MiniUnitBlock&) const = default;
};

enum class FamilyBlock { Sectional, DuctLine, MiniUnit, None };

// The block a unit family keeps; None also for a byte that is no family.
FamilyBlock BlockOfFamily(int unitType);

struct ProjectData {
    double Date = 0; // OLE date of the save
    std::array<std::string, 4> Project{};  // name, customer, object, address
    std::array<std::string, 5> Executor{}; // organisation, department, person, telephone, e-mail
    std::uint8_t UnitType = 0;
    std::array<float, 2> AirFlowIn{}, FreeP{};
    std::string Designation, UnitName, Note;

    // Only the block of UnitType is written and read.
    SectionalBlock sectional;
    DuctLineBlock duct;
    MiniUnitBlock mini;
    ElementBlock elements; // with the sectional and duct-line blocks
    bool operator==(const ProjectData&) const = default;
};

// A text without the blanks before and after it, as a text field of the file
// gives back what it holds (the field pads a text with blanks).
std::string Unpadded(const std::string& text);

// A text as a text field of the file gives it back: cut to the field's width
// in the file's code page, without leading and trailing spaces.
std::string AsStoredText(const std::string& text);

// Whether a text read from a text field fills the field: it may be the start
// of a longer text, cut where the field ends.
bool FillsTextField(const std::string& text);

// The file size of a family's project, 0 for a byte that is no family (above 8).
std::size_t ProjectFileSize(int unitType);

// The largest file any family's project fills: a longer file is no project.
std::size_t LargestProjectFileSize();

// The 16 header characters of an edition: tag and major.minor version.
std::string ProjectHeader(int editionIndex);

// The file's bytes in the edition.
std::string EncodeProject(const ProjectData& data, int editionIndex);

// The numbers the boxes of the program show: a box writes a number of at
// most seven whole digits as it is (a larger one would take an exponent, as
// no value the program works with does).
inline constexpr double kBeyondShownNumbers = 1e7;

// A number field of the file as a message names it: what it holds and, for
// an array, what its index counts (indexWord.ru nullptr: no array); an array
// by air side names the side (supply, exhaust) in place of its index. The
// field takes the numbers strictly between its two limits, those a box of
// the program that shows it takes.
struct NumberFieldName {
    LangText name;
    LangText indexWord{nullptr, nullptr};
    bool bySide = false;
    double below = -kBeyondShownNumbers, above = kBeyondShownNumbers;
};

// A number field and the value it held that was not taken.
struct RefusedNumber {
    const NumberFieldName* field = nullptr; // nullptr: none
    int index = 0;
    double value = 0;
};

// "Поле "<name>", <index word> <index>, не принято: <value>" in the language
// (0 Russian, 1 English); a value that is no number reads NaN, +Inf or -Inf.
std::string RefusedNumberText(const RefusedNumber& refused, int langEng);

// A byte field that holds a catalogue code, a list's entry, a count or a
// tier, with the name a refusal gives it.
struct CodeField {
    NumberFieldName name;

    static const CodeField SectionCode, ElementCode, ExhaustDirection, ServiceSide, UnitSize, FanWheel, Mounting,
        CounterFlanges, FlexibleInserts, FirstHeating, SecondHeating, UnitType, SectionCount, ElementCount, SectionTier;
};

// A code or list entry the opened unit cannot take, as RefusedNumberText
// names a number: the field, its position for a code, and the value.
std::string RefusedCodeText(const CodeField& field, int position, int value, int langEng);

// A file whose size is not that of its unit's family: "Размер файла <size>
// байт, у проекта этого типа установки <expected>"; expected 0: the file
// is too short to tell its family.
std::string WrongSizeText(std::size_t size, std::size_t expected, int langEng);

// Where a number field of a family's file lies.
struct NumberFieldAt {
    std::size_t offset = 0, size = 0; // 4 a single, 8 a date
    const NumberFieldName* field = nullptr;
    int index = 0;
};

// Every number field the reader reads for the family's file, in file order.
std::vector<NumberFieldAt> ProjectNumberFields(int unitType);

// The names of the flow and pressure fields, which the open checks as their
// boxes do.
const NumberFieldName& AirFlowField();
const NumberFieldName& FreePressureField();

enum class DecodeStatus { Ok, ForeignHeader, WrongSize, Refused };

struct DecodeResult {
    DecodeStatus status = DecodeStatus::WrongSize;
    ProjectData data;          // filled when Ok
    RefusedNumber refused;     // with Refused: the first field that holds what no unit takes
    std::size_t expectedSize = 0; // with WrongSize: the size of the family's file, 0 when the file is too short to tell
};

// Reads a file of the edition. ForeignHeader: the header is not the
// edition's tag with the program's major version. WrongSize: the size does
// not match the family. Refused: the family byte is no family, the section
// count or a tier lies outside what a unit can hold, or a number field
// holds NaN, an infinity or a number beyond its limits, which no box of the
// program takes, whether or not the unit uses the field.
DecodeResult DecodeProject(const std::string& bytes, int editionIndex);

} // namespace qo
