#pragma once

#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "shell/FamilySwitch.h"
#include "shell/StartUp.h"

namespace qo::test {

// Start-up with the sample catalogue's family loaders and nothing else.
struct LoaderWindows : StartUpWindows {
    LoaderWindows(Model& model, Prompt& p) : m(model), prompt(p) {}
    Model& m;
    Prompt& prompt;
    bool AnotherInstanceRunning() override { return false; }
    void SetHelpFile(const std::string&) override {}
    bool LanguageSwitch() override { return true; }
    bool mnuU_Click(int index) override { return qo::mnuU_Click(m, prompt, index) == LoadResult::Ok; }
};

} // namespace qo::test
