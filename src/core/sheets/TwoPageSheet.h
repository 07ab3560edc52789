#pragma once
// The two-page portrait sheet's writer: each page starts with its footer
// and page number, and the line step breaks to a further page when the
// page is full, so that a long sheet goes on rather than losing its lines
// below the page edge.
#include "platform/ViewCanvas.h"
#include "sheets/SheetPages.h"

namespace qo {

// The view through which the sheet draws: on page 1 first, then on each
// page it starts. It exists before the writer that draws through it.
struct SheetPageView {
    explicit SheetPageView(SheetPages& pages);
    ViewCanvas view;
};

// The designation the sheet prints: the full one, or for a sectional unit
// without "Печать кода" the size entry and the service side's letter.
std::string TwoPageDesignation(const Model& m, const SheetChoices& choices);

class TwoPageSheetWriter : private SheetPageView, public SheetWriter {
public:
    TwoPageSheetWriter(const Model& m, SheetPages& pages, const SheetChoices& choices);

    // Begins the next page (the first call page 1): the sheet's font, the
    // footer and page number at the foot, then the print position, band top
    // and lowest line at the top; the font in force before the footer stays.
    // The page before is closed by a rule under its lowest line, and a
    // further page starts with the unit's designation and a rule under it.
    void StartPage();
    int Page() const { return page_; }

    // Counts the line, keeps the lowest line, breaks to the next page when
    // the page is full or the block will not fit below the band top, and
    // moves to the next column when the block's column is full; a column
    // that would pass the right edge starts a new band below instead.
    void LineStep() override;

    void KeepOnPage(int lines) override;
    // A block's column ends after blockSize / 4 lines (rounded up): a heading
    // that would end it goes to the next column with its first line, and
    // one whose line step would start the next page goes to that page.
    bool KeepInColumn(int lines) override;

private:
    void NextColumn();
    // The line step's rule: the page is full when its lowest line reaches
    // `lowest` (seven lines above the foot), or when the band opened on it
    // is too short for the block's size.
    bool FullAt(double lowest) const;
    void Footer();
    void Header();

    const Model& m_;
    SheetPages& pages_;
    const SheetChoices choices_; // kept by value: the caller may pass a temporary
    int page_ = 0;
};

} // namespace qo
