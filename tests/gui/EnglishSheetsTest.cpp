// The English data sheets of every family, drawn on recording canvases after
// the language was switched in a session that began in Russian: no text of
// them is Russian but the few the sheets print in Russian in both languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "Cyrillic.h"
#include "LoadedMainWindow.h"
#include "SettingsWindow.h"
#include "core/sheets/ChannelSheetOnA4.h"
#include "charts/FanChartPainter.h"
#include "platform/RecordingCanvas.h"
#include "sheets/ChannelSheet.h"
#include "sheets/SheetFrame.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/SheetPages.h"

namespace qo {
namespace {

// The sheet's pages on recording canvases, A4 in twips.
class Pages : public SheetPages {
public:
    explicit Pages(bool landscape) : landscape_(landscape) {}
    Canvas& StartPage(int) override
    {
        const double w = landscape_ ? 16271 : 11339, h = landscape_ ? 11339 : 16271;
        pages.push_back(std::make_unique<RecordingCanvas>(static_cast<int>(w / 15), static_cast<int>(h / 15)));
        pages.back()->Scale(0, 0, w, h);
        return *pages.back();
    }
    std::vector<std::unique_ptr<RecordingCanvas>> pages;

private:
    bool landscape_;
};

struct EnglishSheetsTest : test::LoadedMainWindow {
    void SwitchLanguage(int langEng)
    {
        m.view.settings.Combo3 = langEng;
        window.frmNastr().Combo3_Click();
        ASSERT_EQ(m.unit.LangEng, langEng);
    }
    // A calculated rectangular duct line of the picker's kinds.
    void CalculatedDuctLine(std::initializer_list<int> kinds)
    {
        m.view.settings.Combo1 = 0;
        window.mnuU_Click(3);
        std::vector<int> k(kinds);
        QTimer::singleShot(0, [k] {
            QWidget* picker = QApplication::activeModalWidget();
            ASSERT_NE(picker, nullptr);
            for (int kind : k) picker->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(kind))->click();
            picker->findChild<QPushButton*>("Command1")->click();
        });
        window.RunCommand("mnuAdd");
        window.RunCommand("mnuRun");
        ASSERT_EQ(m.run.CalcOk(), 1);
    }
    std::vector<std::string> OnePageTexts()
    {
        Pages pages(true);
        SheetChoices choices;
        DrawSheet(SheetKind::OnePage, m, pages, choices, {results, results});
        std::vector<std::string> texts;
        for (const auto& p : pages.pages)
            for (const std::string& t : p->Texts()) texts.push_back(t);
        return texts;
    }
    std::vector<std::string> ChannelTexts()
    {
        RecordingCanvas page(794, 1123);
        EXPECT_FALSE(test::DrawChannelSheetOnA4(m, page, results, results, prompt).has_value());
        // The sheet's own texts: the fan chart and the drawing drawn on it
        // are the main window's, with the texts they show in either
        // language (the drawing's letters are Cyrillic in both).
        RecordingCanvas chart(600, 400), drawing(600, 400);
        PaintFanChart(chart, m.view.main.Picture3Chart);
        PaintSheetDuctSurface(m, drawing);
        std::vector<std::string> texts = page.Texts();
        for (const RecordingCanvas* surface : {&chart, &drawing})
            for (const std::string& t : surface->Texts()) {
                const auto at = std::find(texts.begin(), texts.end(), t);
                if (at != texts.end()) texts.erase(at);
            }
        return texts;
    }
    ModelSheetWindows results;
};

// Texts the sheets print in Russian in both languages: the thermal block's
// own words, the fan block's voltage and throttling labels, the frequency
// caption, the channel sheet's page line, the footer's sentences, the
// office's phone word, the English heating-power caption's unit, the
// monoblock's options and the default edition's family names, which stand
// in the designation of mini supply units and roof fans.
bool RussianInBothLanguages(const std::string& text)
{
    static const QRegularExpression kAllowed(QRegularExpression::anchoredPattern(QString::fromUtf8(
        "Воздух:|Вода:|Воздух \\((приток|вытяжка)\\):|Отн\\. вл\\. (н|к)\\., % |Треб\\. мощность, кВт |Мощн\\. калорифера, кВт |.* \\(кПа\\) |U, В \\(I, A\\)|"
        "Дорег\\., Па|f, Гц|Страница | из |.*Программа подбора вентоборудования\\..*|.*; т\\. \\+.*|"
        "Heating power, кВт |Напольный|Подвесной|(Установки|Крышные) .*")));
    return kAllowed.match(QString::fromStdString(text)).hasMatch();
}

void ExpectEnglish(const char* sheet, const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        if (test::HasCyrillic(t) && !RussianInBothLanguages(t)) ADD_FAILURE() << sheet << ": " << t;
}

bool HasLine(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A session begun in Russian (the element results window loaded then, the
// lists and the length caption filled in Russian) switches to English: the
// sheets of every family print the English texts of the windows they copy.
TEST_F(EnglishSheetsTest, EverySheetOfASessionSwitchedToEnglishIsEnglish)
{
    CalculatedDuctLine({1, 2, 3, 5});
    ChannelTexts();
    window.mnuU_Click(0);
    SwitchLanguage(1);
    window.RunCommand("mnuRun");
    const std::vector<std::string> sectional = OnePageTexts();
    ExpectEnglish("sectional", sectional);
    EXPECT_TRUE(HasLine(sectional, "Length, m"));
    EXPECT_TRUE(HasLine(sectional, "Left"));
    window.mnuU_Click(8);
    window.RunCommand("mnuRun");
    ExpectEnglish("compact", OnePageTexts());
    CalculatedDuctLine({1, 2, 3, 5});
    const std::vector<std::string> duct = ChannelTexts();
    ExpectEnglish("duct line", duct);
    EXPECT_TRUE(HasLine(duct, "tin "));
    for (int family : {1, 2, 4, 6, 7}) {
        SCOPED_TRACE(family);
        window.mnuU_Click(family);
        window.RunCommand("mnuRun");
        EXPECT_EQ(m.run.CalcOk(), 1);
        ExpectEnglish("channel", ChannelTexts());
    }
}

} // namespace
} // namespace qo
