#pragma once
// The pages of a sheet on recording canvases: A4 at 96 dots per inch in
// pixels, the printable page in twips, as the print windows give them. The
// pages measure text by fixed metrics, or by the fonts the sheets are
// printed in (SheetFontCanvas).
#include <memory>
#include <string>
#include <vector>

#include "core/support/SheetFontCanvas.h"
#include "platform/RecordingCanvas.h"
#include "sheets/SheetPages.h"

namespace qo::test {

enum class PageFont { Fixed, Sheet };

class RecordingPages : public SheetPages {
public:
    // The printable page in twips; landscape or portrait A4 less 5 mm margins.
    RecordingPages(double widthTwips, double heightTwips, PageFont font = PageFont::Fixed)
        : width_(widthTwips), height_(heightTwips), font_(font)
    {
    }
    static RecordingPages Landscape(PageFont font = PageFont::Fixed) { return {16271, 11339, font}; }
    static RecordingPages Portrait(PageFont font = PageFont::Fixed) { return {11339, 16271, font}; }

    Canvas& StartPage(int page) override
    {
        started.push_back(page);
        const int w = static_cast<int>(width_ / 15), h = static_cast<int>(height_ / 15);
        if (font_ == PageFont::Sheet) pages.push_back(std::make_unique<SheetFontCanvas>(w, h));
        else pages.push_back(std::make_unique<RecordingCanvas>(w, h));
        pages.back()->Scale(0, 0, width_, height_);
        return *pages.back();
    }

    // The texts of page k (0-based) in the order drawn.
    std::vector<std::string> Texts(std::size_t k) const { return pages.at(k)->Texts(); }
    // All texts of page k joined by one blank, to look for a phrase.
    std::string Joined(std::size_t k) const
    {
        std::string all;
        for (const std::string& t : Texts(k)) all += t + " ";
        return all;
    }

    std::vector<std::unique_ptr<RecordingCanvas>> pages;
    std::vector<int> started;

private:
    double width_, height_;
    PageFont font_;
};

} // namespace qo::test
