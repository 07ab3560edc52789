#pragma once
// A model set up as start-up leaves it before the first family is chosen:
// the program folder holds the sample catalogue and the main window's lists
// are filled for the default edition.
#include <gtest/gtest.h>

#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "shell/FamilySwitch.h"

namespace qo::test {

inline void FillStartLists(Model& m, const std::string& prefix = "DOZ")
{
    m.view.main.Combo1.List = {"По притоку", "Против притока"};
    m.view.main.Combo4.List = {"По притоку", "Против притока"};
    m.view.main.Combo3.List = {"Левая", "Правая"};
    m.view.main.Combo2.List.clear();
    for (const char* size : {"6", "7", "8", "12", "20", "25", "30", "35"}) m.view.main.Combo2.List.push_back(prefix + size);
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo1 = 0; // rectangular ducts
        m.view.settings.Combo2 = 0; // first office of the default edition
        FillStartLists(m);
    }

    // True when DbMain is the database that holds `table` ("Fans" Qo, "BJX"
    // VOV, "VIR" VIR, "COQ" COQ, "DY" QJDY, "Rasmer" JXO).
    bool MainHolds(const char* table) const { return m.catalogue.DbMain && m.catalogue.DbMain->OpenRecordset(table) != nullptr; }

    Model m;
    ScriptedPrompt prompt;
};

} // namespace qo::test
