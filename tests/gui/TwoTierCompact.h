#pragma once
// A compact two-tier unit in the main window, calculated as the user
// calculates it: a filter and a fan on each tier, a heater below and the
// recuperator across both, run, and the first variant of each stream picked.
#include <QTableWidget>
#include <gtest/gtest.h>

#include "MainWindow.h"
#include "core/run/CompactUnits.h"

namespace qo::test {

inline void RunTwoTierCompact(MainWindow& window, Model& m)
{
    window.mnuU_Click(8);
    ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    window.RunCommand("mnuRun");
    for (int side = 0; side < 2; ++side) {
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_%1").arg(side));
        ASSERT_GE(table->rowCount(), 1);
        emit table->cellClicked(0, 0);
    }
    ASSERT_EQ(m.run.CalcOk(), 1);
}

} // namespace qo::test
