#pragma once
// Shows every element page of the unit in the properties window in turn.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"

namespace qo::test {

// Selects each section's tab and each of its slots that holds an element,
// and calls `page(section, slot)` with that page shown.
template <typename Page> void ForEveryElementPage(Model& m, Prompt& prompt, Page page)
{
    for (int tab = 0; tab < m.sections.NSec; ++tab) {
        SelectTab(m, prompt, tab);
        const std::uint8_t sec = m.sections.CurSec;
        for (int slot = 0; slot < static_cast<int>(m.view.props.Combo7.List.size()) && slot < 3; ++slot) {
            if (m.sections.ElmNo[sec][static_cast<std::size_t>(slot + 1)] == 0) continue;
            SelectElement(m, slot);
            SCOPED_TRACE(testing::Message() << "section " << int{sec} << " (code " << int{m.sections.SecType[sec]} << "), slot "
                                            << slot);
            page(sec, slot);
        }
    }
}

} // namespace qo::test
