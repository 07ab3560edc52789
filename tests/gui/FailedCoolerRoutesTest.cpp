// A one-tier sectional unit F3, K1, V1 whose cooler cannot meet the
// settings' design conditions, in the real main window in Russian and in
// English: run under the start's settings, the settings changed and run
// again, it shows what the same unit composed under the changed settings and
// run shows (the result boxes, the status, the section table and its drops,
// the designation), and the failed run leaves the cooler's row count out of
// the designation.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "OpenSettings.h"
#include "ShownState.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "core/support/CatalogueAdding.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"

namespace qo {
namespace {

constexpr int kHeaterAndCooler = 8; // K1

const QString kProblemStatus[] = {QString::fromUtf8("Проблема с элементом!"), QStringLiteral("Problem in element!")};

class FailedCoolerRoutes : public ::testing::TestWithParam<int> {
protected:
    // The settings window worked as the user works it: the language, and
    // the cooler's design conditions when asked for, then OK.
    static void Settings(test::WalkedWindow& w, int english, bool failingCooler)
    {
        ASSERT_TRUE(test::WhileSettingsOpen(w.window, [&](QDialog& settings) {
            settings.findChild<QComboBox*>("Combo3")->setCurrentIndex(english);
            if (failingCooler) {
                test::ReplaceText(settings.findChild<QLineEdit*>("Text11"), QStringLiteral("35"));
                test::ReplaceText(settings.findChild<QLineEdit*>("Text10"), QStringLiteral("14"));
                test::ReplaceText(settings.findChild<QLineEdit*>("Text13"), QStringLiteral("60"));
            }
            settings.findChild<QPushButton*>("Command1")->click();
        }));
    }

    static void Type(test::WalkedWindow& w, const char* box, const char* text)
    {
        auto* field = w.window.findChild<QLineEdit*>(QString::fromLatin1(box));
        field->setFocus();
        test::ReplaceText(field, QString::fromLatin1(text));
        test::UserKey(w.window, Qt::Key_Tab);
    }

    // The sectional family's unit (the fan V1) chosen from the family menu,
    // F3 and K1 added from the section catalogue, size 8, 10000 m3/h at 300 Pa.
    static void Compose(test::WalkedWindow& w)
    {
        w.window.mnuU_Click(0);
        for (int code : {int{section::kFilterEU3}, kHeaterAndCooler})
            ASSERT_TRUE(test::AddFromCatalogue(w.m, {{CatalogueTreeId::Lower, test::CatalogueKey(code)}}));
        w.window.ShowModel();
        auto* sizes = w.window.findChild<QComboBox*>(QStringLiteral("Combo2"));
        const int size8 = sizes->findText(QStringLiteral("8"), Qt::MatchEndsWith);
        ASSERT_GE(size8, 0);
        sizes->setCurrentIndex(size8);
        Type(w, "Text4_0", "10000");
        Type(w, "Text13_0", "300");
    }

    const int english = GetParam();
};

TEST_P(FailedCoolerRoutes, TheFailedRunShowsTheUnitAsComposedUnderItsSettings)
{
    test::WalkedWindow changed;
    Settings(changed, english, false);
    Compose(changed);
    changed.Key(Qt::Key_F5);
    ASSERT_TRUE(ResultsValid(changed.m)) << testing::PrintToString(changed.boxes.texts);
    const std::string designation = changed.m.view.main.StatusBar1Panel[1];
    Settings(changed, english, true);
    changed.Key(Qt::Key_F5);
    ASSERT_EQ(changed.window.findChild<QWidget*>(QStringLiteral("Label4"))->property("text").toString(), kProblemStatus[english]);

    test::WalkedWindow fresh;
    Settings(fresh, english, true);
    Compose(fresh);
    fresh.Key(Qt::Key_F5);
    EXPECT_EQ(test::Differences(test::Shown(fresh.window, fresh.m), test::Shown(changed.window, changed.m)), "");

    // The cooler chose no rows: the designation names none, where the
    // successful run named its rows.
    const std::string failed = changed.m.view.main.StatusBar1Panel[1];
    EXPECT_NE(failed, designation);
    EXPECT_EQ(failed.find("K1.25"), std::string::npos) << failed;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FailedCoolerRoutes, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "English" : "Russian"; });

} // namespace
} // namespace qo
