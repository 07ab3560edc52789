/*
 * Maps the settings window's control names to members of SettingsStore through two tables: one for
 * text boxes and one for the integer values of the check boxes and lists. Each lookup scans its
 * table and returns a pointer into the given store, or nullptr for a name it does not know. The
 * const overloads call the non-const ones through a const_cast, which is sound because those only
 * take an address and never write. SettingsTextControls lists the text names in table order and
 * builds that list once, on its first call.
 */
#include "settings/SettingsFields.h"

#include <utility>

namespace qo {

namespace {

using TextMember = std::string SettingsStore::*;

// One text box: either a member of the store, or, when member is null, the line of the store's
// Text1 at index executorLine. Entries that have a member carry -1 there.
struct TextField {
    std::string_view name;
    TextMember member; // nullptr for the executor lines, which live in Text1
    int executorLine;  // 0..4 for Text1_0 .. Text1_4
};

// SettingsTextControls reports the names in this order, and the OK check walks them in that order,
// so this order decides which box is named first when several are out of range.
const TextField kTextFields[] = {
    {"Text1_0", nullptr, 0}, {"Text1_1", nullptr, 1}, {"Text1_2", nullptr, 2},
    {"Text1_3", nullptr, 3}, {"Text1_4", nullptr, 4},
    {"Text17", &SettingsStore::Text17, -1}, {"Text18", &SettingsStore::Text18, -1},
    {"Text3", &SettingsStore::Text3, -1}, {"Text4", &SettingsStore::Text4, -1},
    {"Text20", &SettingsStore::Text20, -1}, {"Text19", &SettingsStore::Text19, -1},
    {"Text16", &SettingsStore::Text16, -1}, {"Text15", &SettingsStore::Text15, -1},
    {"Text2", &SettingsStore::Text2, -1}, {"Text5", &SettingsStore::Text5, -1},
    {"Text7", &SettingsStore::Text7, -1}, {"Text6", &SettingsStore::Text6, -1},
    {"Text11", &SettingsStore::Text11, -1}, {"Text10", &SettingsStore::Text10, -1},
    {"Text13", &SettingsStore::Text13, -1}, {"Text8", &SettingsStore::Text8, -1},
    {"Text9", &SettingsStore::Text9, -1}, {"Text12", &SettingsStore::Text12, -1},
    {"Text14", &SettingsStore::Text14, -1},
};

const std::pair<std::string_view, int SettingsStore::*> kValueFields[] = {
    {"Check1", &SettingsStore::Check1}, {"Check2", &SettingsStore::Check2}, {"Check3", &SettingsStore::Check3},
    {"Combo1", &SettingsStore::Combo1}, {"Combo2", &SettingsStore::Combo2}, {"Combo3", &SettingsStore::Combo3},
};

} // namespace

std::string* SettingsText(SettingsStore& store, std::string_view control)
{
    for (const auto& f : kTextFields)
        if (f.name == control) return f.member ? &(store.*f.member) : &store.Text1[f.executorLine];
    return nullptr;
}

const std::string* SettingsText(const SettingsStore& store, std::string_view control)
{
    return SettingsText(const_cast<SettingsStore&>(store), control);
}

int* SettingsValue(SettingsStore& store, std::string_view control)
{
    for (const auto& [name, member] : kValueFields)
        if (name == control) return &(store.*member);
    return nullptr;
}

const int* SettingsValue(const SettingsStore& store, std::string_view control)
{
    return SettingsValue(const_cast<SettingsStore&>(store), control);
}

const std::vector<std::string_view>& SettingsTextControls()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const auto& f : kTextFields) v.push_back(f.name);
        return v;
    }();
    return names;
}

} // namespace qo
