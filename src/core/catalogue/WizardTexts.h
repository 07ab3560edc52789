#pragma once
// Texts of the new-unit wizard (it exists in Russian only): the series it
// offers with their descriptions, and its question.
#include <span>
#include <string>

namespace qo {

struct WizardSeries {
    int family; // the unit family the option selects
    const char* caption;
    std::string description;
};

// The series options in the order shown.
std::span<const WizardSeries> WizardSeriesList();
// The series of a family, nullptr when the wizard offers none.
const WizardSeries* FindWizardSeries(int family);

// The question whether to join sections into combined ones.
std::string WizardCombinedQuestion();

} // namespace qo
