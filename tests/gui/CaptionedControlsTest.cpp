// The caption table names the controls of the main window, the settings
// window, the section catalogue, the project information window and the
// properties window; each window as the program builds it has every one of
// them, so that a language switch captions them all.
#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "InfoWindow.h"
#include "LoadedMainWindow.h"
#include "PropertiesWindow.h"
#include "core/support/QuietCatalogueHost.h"
#include "SectionCatalogueWindow.h"
#include "SettingsWindow.h"
#include "texts/Captions.h"

namespace qo {
namespace {

using test::QuietCatalogueHost;

bool HasControl(const QWidget& window, std::string_view control)
{
    return control.empty() ||
           window.findChild<QObject*>(QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()))) != nullptr;
}

// The controls of `window` that the caption table names and the window lacks.
std::vector<std::string> Missing(const QWidget& window)
{
    const std::string name = window.objectName().toStdString();
    std::vector<std::string> missing;
    for (const CaptionRow& row : CaptionTable())
        if (row.window == name && !HasControl(window, row.control)) missing.emplace_back(row.control);
    for (const CaptionCopy& copy : CaptionCopies()) {
        if (copy.window == name && !HasControl(window, copy.control)) missing.emplace_back(copy.control);
        if (copy.sourceWindow == name && !HasControl(window, copy.sourceControl)) missing.emplace_back(copy.sourceControl);
    }
    return missing;
}

struct CaptionedControls : test::LoadedMainWindow {};

TEST_F(CaptionedControls, EveryWindowHasEveryControlTheCaptionTableNames)
{
    QuietCatalogueHost host;
    gui::SettingsWindow settings(m, prompt);
    gui::InfoWindow info(m);
    gui::PropertiesWindow properties(m, prompt);
    SectionCatalogueWindow catalogue(m, prompt, host);
    const QWidget* windows[] = {&window, &settings, &info, &properties, &catalogue};
    for (const QWidget* w : windows) EXPECT_EQ(Missing(*w), std::vector<std::string>{}) << w->objectName().toStdString();
}

} // namespace
} // namespace qo
