/*
 * Measures text for the sheet canvas from the Liberation TrueType files on disk. Each face's head,
 * hhea, hmtx and cmap tables are read once per file and kept in a static map for the life of the
 * program. A text's width is the sum of its characters' glyph advances, and the line height comes
 * from the face's ascender and descender. Both are turned from font units into device units
 * through the font's point size and the canvas's dots per inch.
 */
#include "core/support/SheetFontCanvas.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

namespace qo::test {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/liberation2/";

// The horizontal metrics of one TrueType face: the advance width of each
// character of the Basic Multilingual Plane and the line height, in font units.
class FaceMetrics {
public:
    explicit FaceMetrics(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw std::runtime_error("sheet font not installed: " + path);
        bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        const std::size_t head = Table("head"), hhea = Table("hhea"), hmtx = Table("hmtx");
        unitsPerEm_ = U16(head + 18);
        // The descender is stored as a negative signed value, so ascender minus descender adds the
        // two.
        lineHeight_ = static_cast<std::int16_t>(U16(hhea + 4)) - static_cast<std::int16_t>(U16(hhea + 6));
        // The number of long metrics; each hmtx record is 4 bytes (advance, then left side
        // bearing), so the advance of glyph g is at 4 * g.
        const unsigned metrics = U16(hhea + 34);
        for (unsigned g = 0; g < metrics; ++g) advances_.push_back(U16(hmtx + 4 * g));
        ReadCharacterMap(Table("cmap"));
    }

    double Em() const { return unitsPerEm_; }
    double LineHeight() const { return lineHeight_; }
    double Advance(char32_t c) const
    {
        const auto found = glyphs_.find(c);
        const unsigned glyph = found == glyphs_.end() ? 0 : found->second;
        // A character missing from the map measures as glyph 0. Glyphs past the last long metric
        // take the last advance, as TrueType lets the final record stand for the rest.
        return advances_.at(std::min<std::size_t>(glyph, advances_.size() - 1));
    }

private:
    unsigned U16(std::size_t at) const
    {
        if (at + 2 > bytes_.size()) throw std::runtime_error("font file cut short");
        return static_cast<unsigned>(static_cast<unsigned char>(bytes_[at])) << 8 |
               static_cast<unsigned char>(bytes_[at + 1]);
    }
    std::size_t U32(std::size_t at) const { return std::size_t{U16(at)} << 16 | U16(at + 2); }

    std::size_t Table(const std::string& tag) const
    {
        // The table count sits at offset 4. The 16-byte table records start at 12, and each holds
        // its table's offset at +8.
        const unsigned tables = U16(4);
        for (unsigned k = 0; k < tables; ++k) {
            const std::size_t record = 12 + 16 * std::size_t{k};
            if (std::string(bytes_.data() + record, 4) == tag) return U32(record + 8);
        }
        throw std::runtime_error("font file without table " + tag);
    }

    // The Windows Unicode map (platform 3, encoding 1), format 4: segments of
    // consecutive characters, each with a delta or an offset into the glyph list.
    void ReadCharacterMap(std::size_t cmap)
    {
        std::size_t map = 0;
        for (unsigned k = 0; k < U16(cmap + 2); ++k) {
            const std::size_t record = cmap + 4 + 8 * std::size_t{k};
            // If several records are platform 3, encoding 1, the last one wins.
            if (U16(record) == 3 && U16(record + 2) == 1) map = cmap + U32(record + 4);
        }
        if (map == 0 || U16(map) != 4) throw std::runtime_error("font file without a Unicode map");
        const unsigned segments = U16(map + 6) / 2;
        // End codes start at +14. A 2-byte pad separates them from the start codes, which are
        // followed by the deltas and then the range offsets, each array 2 * segments long.
        const std::size_t ends = map + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                          offsets = deltas + 2 * segments;
        for (unsigned s = 0; s < segments; ++s) {
            const unsigned end = U16(ends + 2 * s), start = U16(starts + 2 * s), delta = U16(deltas + 2 * s);
            const std::size_t offset = offsets + 2 * s;
            // Stops before 0xFFFF, the character that closes the last segment.
            for (unsigned c = start; c <= end && c != 0xFFFF; ++c) {
                // A nonzero range offset counts in bytes from its own position in the offset
                // array, not from the start of the table.
                unsigned glyph = U16(offset) == 0 ? c : U16(offset + U16(offset) + 2 * (c - start));
                // The delta wraps modulo 65536. For example, 'A' (65) with delta 0xFFE3 gives (65
                // + 65507) & 0xFFFF = 36.
                if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
                glyphs_[c] = glyph;
            }
        }
    }

    std::vector<char> bytes_;
    unsigned unitsPerEm_ = 2048;
    int lineHeight_ = 0;
    std::vector<unsigned> advances_;
    std::map<char32_t, unsigned> glyphs_;
};

std::string FileOf(const Font& font)
{
    std::string name = font.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Only names that begin with "times", in any case, map to the serif face; every other name
    // maps to the sans face.
    const std::string family = name.rfind("times", 0) == 0 ? "LiberationSerif" : "LiberationSans";
    return kFontFolder + family + (font.bold ? "-Bold.ttf" : "-Regular.ttf");
}

const FaceMetrics& Face(const Font& font)
{
    static std::map<std::string, FaceMetrics> faces;
    const std::string path = FileOf(font);
    auto found = faces.find(path);
    if (found == faces.end()) found = faces.emplace(path, FaceMetrics(path)).first;
    return found->second;
}

// The characters of a UTF-8 text.
std::vector<char32_t> Characters(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        // Continuation bytes are not checked, and a sequence cut short at the end of the text
        // yields only the bits that were read.
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = more == 0 ? lead : lead & (0x3F >> more);
        for (int n = 1; n <= more && k + static_cast<std::size_t>(n) < text.size(); ++n)
            c = c << 6 | (static_cast<unsigned char>(text[k + static_cast<std::size_t>(n)]) & 0x3F);
        out.push_back(c);
        k += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

} // namespace

bool SheetFontsInstalled()
{
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSerif-Regular.ttf",
                             "LiberationSerif-Bold.ttf"})
        if (!std::filesystem::exists(std::string(kFontFolder) + file)) return false;
    return true;
}

double SheetFontCanvas::DeviceTextWidth(const std::string& text) const
{
    const FaceMetrics& face = Face(font);
    double units = 0;
    for (const char32_t c : Characters(text)) units += face.Advance(c);
    // For example, an advance of 1139 at 2048 units per em, 10 pt and 96 dpi gives 1139 / 2048 *
    // 10 * 96 / 72 ≈ 7.42 device units.
    return units / face.Em() * font.size * dotsPerInch_ / 72.0;
}

double SheetFontCanvas::DeviceLineHeight() const
{
    const FaceMetrics& face = Face(font);
    return face.LineHeight() / face.Em() * font.size * dotsPerInch_ / 72.0;
}

} // namespace qo::test
