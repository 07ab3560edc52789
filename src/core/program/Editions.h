#pragma once
// The firm editions one build serves. The settings window's office list
// decides the edition: entries 0..2 are the offices of the default firm,
// 3..5 select the editions of three further firms; any other index counts as
// the default edition.
#include <array>
#include <string>
#include <vector>

#include "model/MainWindowState.h" // Rgb

namespace qo {

struct Model;

// The edition's logo as the windows paste it on a canvas: its picture name
// and its own size in pixels.
inline constexpr const char* kEditionLogoPicture = "Logo";
inline constexpr int kEditionLogoWidth = 132, kEditionLogoHeight = 40;

struct Edition {
    int Index;                 // 0 default edition, 3, 4, 5
    const char* Firm;          // the firm's name, also written in its logo
    const char* SeriesPrefix;  // put before each unit size in the size list
    bool LargeSizes;           // sizes 30 and 35 are offered
    Rgb Colour;                // background of frames, labels and windows
    const char* CaptionPrefix; // start of the main window's caption
    const char* WebAddress;    // the firm's home page behind the logo
    int OfficePair;            // office contact lines of the About box
    // Unit-family menu entries 0..8; nullptr leaves the caption as it was.
    std::array<const char*, 9> FamilyRu;
    std::array<const char*, 9> FamilyEn; // all nullptr: the Russian captions in both languages
    bool Family6Visible;
    // Project files: extension, header tag and the filters of the save and open dialogs.
    const char* FileExtension;
    const char* FileTag;
    const char* SaveFilter;
    const char* OpenFilter;
    const char* MailBox; // the firm's mailbox for price requests
};

// The edition of an office list index.
const Edition& EditionOf(int officeIndex);
// The edition in force: that of the settings window's office list.
const Edition& CurrentEdition(const Model& m);

// Whether the edition offers unit family `unitType` (0..8): every family its
// menu shows, its new-unit wizard lists or its settings' duct shape switches
// to, the second rectangular duct line (6) only where its menu shows it.
bool OffersFamily(const Edition& e, int unitType);
// Whether the edition offers the unit open: its family, and the family a
// duct line runs and lists its rectangular variants in (a round line of the
// second rectangular line's entry runs to that line's variants again).
bool OffersUnit(const Edition& e, const Model& m);

// The unit sizes of an edition, smallest first.
std::vector<int> EditionSizes(const Edition& e);
// The size number of a size list entry: the text after the edition's series
// prefix as a number (0 when there is none).
std::uint8_t SizeFromEntry(const Edition& e, const std::string& entry);

} // namespace qo
