#pragma once
// Sheets on the recording canvas for the tests of the section blocks: each
// writer remembers the texts drawn between its line steps, so that a test
// reads a block as the lines it stepped ("label<TAB>value").
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/RecordingCanvas.h"
#include "sheets/SheetWriter.h"

namespace qo::test {

// One stepped line: its texts joined, a tab ("\t") where an item starts away
// from the end of the previous one; the column and weight of its first text;
// the text lines its texts stand on (1 when all share the first one's line).
struct SteppedLine {
    std::string text;
    double column = 0;
    bool bold = false;
    int textLines = 1;
};

inline std::vector<SteppedLine> Segment(const std::vector<Drawn>& texts, double columnWidth,
                                        const std::vector<std::size_t>& ends)
{
    std::vector<SteppedLine> lines;
    std::size_t from = 0;
    for (std::size_t end : ends) {
        SteppedLine line;
        for (std::size_t k = from; k < end; ++k) {
            const Drawn& t = texts[k];
            if (k == from) {
                line.column = std::round(t.x1 / columnWidth) + 1;
                line.bold = t.font.bold;
            } else if (std::abs(t.x1 - texts[k - 1].x2) > 1e-6 || t.y1 != texts[k - 1].y1) {
                line.text += "\t";
            }
            if (k != from && t.y1 != texts[k - 1].y1) ++line.textLines;
            line.text += t.text;
        }
        lines.push_back(line);
        from = end;
    }
    return lines;
}

// A writer of the sheet kind `Base` that keeps where each line step fell.
template <typename Base>
class Stepped : public Base {
public:
    using Base::Base;
    void LineStep() override
    {
        ends_.push_back(Canvas().Count(Primitive::Text));
        Base::LineStep();
    }
    RecordingCanvas& Canvas() { return static_cast<RecordingCanvas&>(this->Target()); }
    // The lines stepped so far, then whatever was drawn after the last step.
    std::vector<SteppedLine> Lines()
    {
        std::vector<std::size_t> ends = ends_;
        const std::size_t all = Canvas().Count(Primitive::Text);
        if (ends.empty() || ends.back() != all) ends.push_back(all);
        return Segment(Canvas().OfKind(Primitive::Text), this->ColumnWidth(), ends);
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const SteppedLine& line : Lines()) texts.push_back(line.text);
        return texts;
    }
    int Steps() const { return static_cast<int>(ends_.size()); }

private:
    std::vector<std::size_t> ends_;
};

// The two-page line step without its page break: a new column of the band,
// 34 print columns on, once block size / 4 lines stand in the current one.
class TwoPageColumns : public SheetWriter {
public:
    explicit TwoPageColumns(qo::Canvas& target) : SheetWriter(target, SheetKind::TwoPage, 0) {}
    void LineStep() override
    {
        ++lineCount;
        MarkLowestLine();
        if (blockSize / 4.0 > lineCount) return;
        Target().CurrentY = bandTop + TH();
        X += kTwoPageColumnStep;
        lineCount = 0;
    }
};

// A page of each sheet in size 10 text on a wide canvas in pixels: columns
// 5 pixels wide, lines 15 high.
struct OnePage {
    RecordingCanvas canvas{4000, 4000};
    Stepped<OnePageSheetWriter> w;
    explicit OnePage(int langEng = 0) : w(canvas, langEng) { w.SetFont(10, false); }
};

struct TwoPage {
    RecordingCanvas canvas{4000, 4000};
    Stepped<TwoPageColumns> w{canvas};
    TwoPage() { w.SetFont(10, false); }
};

// A section of a hand-made unit, which stands as calculated: its results
// are valid.
struct HandSection {
    int code;
    int side = 0;
    const char* name = "D";
    float drop = 12.5f;
    int elements[3] = {0, 0, 0}; // element numbers of slots 1..3
};

inline Model HandUnit(const std::vector<HandSection>& sections, int unitType = 0)
{
    Model m;
    m.run.Set(Verdict::Valid);
    m.unit.UnitType = static_cast<std::uint8_t>(unitType);
    m.unit.SizeNo = 8;
    m.sections.NSec = static_cast<std::uint8_t>(sections.size());
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const std::size_t i = k + 1;
        const HandSection& s = sections[k];
        m.sections.SecType[i] = static_cast<std::uint8_t>(s.code);
        m.sections.SecSide[i] = static_cast<std::uint8_t>(s.side);
        m.sections.SecName[i] = s.name;
        m.sections.SecDP[i] = s.drop;
        for (std::size_t j = 0; j < 3; ++j) m.sections.ElmNo[i][j + 1] = static_cast<std::uint8_t>(s.elements[j]);
    }
    return m;
}

} // namespace qo::test
