#pragma once
// The texts of every data sheet a unit prints, drawn through the core onto
// recorded pages.
#include <string>
#include <vector>

#include "core/sheets/ChannelSheetOnA4.h"
#include "core/sheets/RecordingPages.h"
#include "model/Model.h"
#include "model/UnitFamily.h"
#include "platform/Prompt.h"
#include "platform/RecordingCanvas.h"
#include "sheets/ChannelSheet.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetPages.h"

namespace qo::test {

inline void AppendTexts(std::vector<std::string>& to, const std::vector<std::string>& from) { to.insert(to.end(), from.begin(), from.end()); }

// The families whose window draws the unit (and whose sheets draw it).
inline bool DrawsTheUnit(const Model& m)
{
    const UnitFamily f = Family(m);
    return f == UnitFamily::Sectional || f == UnitFamily::Compact;
}

// A printed sheet: its texts, and whether it stands for an uncalculated unit.
struct Printed {
    std::vector<std::string> texts;
    bool chartPasted = false;
};

inline std::vector<std::string> PageTexts(const RecordingPages& pages)
{
    std::vector<std::string> t;
    for (std::size_t k = 0; k < pages.pages.size(); ++k) {
        const std::vector<std::string> page = pages.Texts(k);
        t.insert(t.end(), page.begin(), page.end());
    }
    return t;
}

// The sheets the family prints; each on a copy of the model, as the
// calculations a sheet runs for its windows change nothing shown.
inline Printed SheetTexts(const Model& shown)
{
    Printed p;
    ScriptedPrompt prompt;
    SheetChoices choices;
    choices.logoWidth = 5000;
    choices.logoHeight = 1500;
    choices.now = 46000.5;
    if (DrawsTheUnit(shown)) {
        for (SheetKind kind : {SheetKind::OnePage, SheetKind::TwoPage}) {
            Model m = shown;
            ModelSheetWindows windows;
            auto pages = kind == SheetKind::OnePage ? RecordingPages::Landscape() : RecordingPages::Portrait();
            DrawSheet(kind, m, pages, choices, SheetWindows{windows, windows});
            AppendTexts(p.texts, PageTexts(pages));
        }
        return p;
    }
    {
        Model m = shown;
        ModelSheetWindows windows;
        auto pages = RecordingPages::Portrait();
        DrawSheet(SheetKind::TwoPage, m, pages, choices, SheetWindows{windows, windows});
        AppendTexts(p.texts, PageTexts(pages));
    }
    Model m = shown;
    ModelSheetWindows windows;
    RecordingCanvas page(794, 1123);
    test::DrawChannelSheetOnA4(m, page, windows, windows, prompt);
    AppendTexts(p.texts, page.Texts());
    // The chart and the drawing are drawn onto the page: their texts are the
    // page's, and a chart is a line drawn between the chart's heading and the
    // drawing's.
    bool inChartArea = false;
    for (const Drawn& d : page.Recorded()) {
        if (d.kind == Primitive::Text && (d.text.starts_with("Характеристика ") || d.text.ends_with(" diagram"))) inChartArea = true;
        if (d.kind == Primitive::Text && (d.text.starts_with("Чертёж") || d.text.starts_with("Picture,"))) inChartArea = false;
        if (inChartArea && d.kind == Primitive::Line) p.chartPasted = true;
    }
    return p;
}

} // namespace qo::test
