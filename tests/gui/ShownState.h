#pragma once
// What the main window shows of the unit and its calculation, taken from
// its widgets as the user sees them: the texts of its boxes, labels and
// status, the cells of its tables, the variant list with its current row,
// and the picture of the fan chart; every primitive the drawing paints from
// the model (lines, arrows, boxes, texts with their colours and fonts, and
// for the unit drawings their places in pixels), as the drawing paints them
// without the selection mark.
#include <QImage>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace qo {
class MainWindow;
struct Model;
}

namespace qo::test {

struct ShownState {
    std::vector<std::pair<QString, QString>> texts; // control name, text
    std::vector<std::pair<QString, QImage>> pictures;
};

ShownState Shown(const MainWindow& window, const Model& m);

// The first differences between two states, by control, leaving out the
// controls named in `ignored`; empty when the window shows the same.
std::string Differences(const ShownState& before, const ShownState& after, const std::vector<QString>& ignored = {});

} // namespace qo::test
