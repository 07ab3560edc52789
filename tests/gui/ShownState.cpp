#include "ShownState.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "MainWindow.h"
#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"
#include "model/UnitFamily.h"
#include "platform/RecordingCanvas.h"

namespace qo::test {
namespace {

// The controls of the window itself, not of the windows it owns.
template <typename T> std::vector<T*> Own(const QWidget& window)
{
    std::vector<T*> own;
    for (T* w : window.findChildren<T*>())
        if (w->window() == &window && !w->objectName().isEmpty()) own.push_back(w);
    std::sort(own.begin(), own.end(), [](const T* a, const T* b) { return a->objectName() < b->objectName(); });
    return own;
}

void TableTexts(ShownState& s, const QTableWidget& table)
{
    for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.columnCount(); ++col) {
            const QTableWidgetItem* cell = table.item(row, col);
            s.texts.emplace_back(QStringLiteral("%1(%2,%3)").arg(table.objectName()).arg(row).arg(col), cell ? cell->text() : QString());
        }
    s.texts.emplace_back(table.objectName() + QStringLiteral(" rows"), QString::number(table.rowCount()));
}

constexpr int kShownDifferences = 5;

// Where two pictures differ: the rectangle round the pixels that changed.
QString ChangedArea(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return QStringLiteral("(another size)");
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
    return QStringLiteral("(%1,%2 %3x%4)").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

// One primitive of a drawing as a line of text: its kind, colours, pen,
// fill and font, its text or picture, and, when `place` holds the surface's
// size in pixels, its place on the surface (the user scale, fitted anew at
// each painting, varies in its last digits).
QString DrawnLine(const Drawn& d, const UserScale& scale, std::optional<QSize> place)
{
    const auto colour = [](const Colour& c) { return QString::asprintf("#%02x%02x%02x", c.r, c.g, c.b); };
    QString line = QString::asprintf("%d %s box%d pen%d/%d fill%d%s font %s %g%s%s \"", static_cast<int>(d.kind),
                                     qPrintable(colour(d.colour)), static_cast<int>(d.box), d.pen.width,
                                     static_cast<int>(d.pen.style), static_cast<int>(d.fill.pattern),
                                     qPrintable(colour(d.fill.colour)), d.font.name.c_str(), d.font.size,
                                     d.font.bold ? " bold" : "", d.font.italic ? " italic" : "") +
                   QString::fromStdString(d.text) + QStringLiteral("\"");
    if (!place || d.kind == Primitive::Clear) return line;
    const auto x = [&](double v) { return static_cast<int>(std::lround((v - scale.left) * place->width() / scale.width)); };
    const auto y = [&](double v) { return static_cast<int>(std::lround((v - scale.top) * place->height() / scale.height)); };
    const int radius = static_cast<int>(std::lround(d.radius * place->width() / std::abs(scale.width)));
    return line + QString::asprintf(" at (%d,%d)-(%d,%d) r%d", x(d.x1), y(d.y1), x(d.x2), y(d.y2), radius);
}

} // namespace

ShownState Shown(const MainWindow& window, const Model& m)
{
    ShownState s;
    for (const QLineEdit* box : Own<QLineEdit>(window)) s.texts.emplace_back(box->objectName(), box->text());
    for (const QLabel* label : Own<QLabel>(window)) s.texts.emplace_back(label->objectName(), label->text());
    for (const QTableWidget* table : Own<QTableWidget>(window)) TableTexts(s, *table);
    for (const QListWidget* list : Own<QListWidget>(window)) {
        for (int row = 0; row < list->count(); ++row)
            s.texts.emplace_back(QStringLiteral("%1(%2)").arg(list->objectName()).arg(row), list->item(row)->text());
        s.texts.emplace_back(list->objectName() + QStringLiteral(" current row"), QString::number(list->currentRow()));
    }
    // Painted at the size of the drawing on the screen, whose frame it keeps.
    const bool unit = Traits(m).drawing == FamilyDrawing::Unit;
    auto* surface = window.findChild<QWidget*>(unit ? QStringLiteral("Picture1") : QStringLiteral("Picture2"));
    RecordingCanvas drawing(surface->width(), surface->height());
    if (unit) PaintUnit(m, drawing, SelectionMark::Hidden);
    else PaintDuctSurface(m, drawing, FittedDuctScale(m, KeptDuctScale(m)), SelectionMark::Hidden);
    // What the last clearing of the surface left: a frame that outgrew its
    // scale draws the unit again after a clearing.
    const std::vector<Drawn>& recorded = drawing.Recorded();
    auto shown = recorded.begin();
    for (auto d = recorded.begin(); d != recorded.end(); ++d)
        if (d->kind == Primitive::Clear) shown = d;
    // The duct line's frame fits its scale to the one the last painting
    // kept, so its places vary by a pixel from one painting to the next.
    const std::optional<QSize> place = unit ? std::optional<QSize>(surface->size()) : std::nullopt;
    int line = 0;
    for (; shown != recorded.end(); ++shown)
        s.texts.emplace_back(QStringLiteral("drawing %1").arg(line++), DrawnLine(*shown, drawing.CurrentScale(), place));
    s.texts.emplace_back(QStringLiteral("drawing primitives"), QString::number(line));
    auto* chart = window.findChild<QWidget*>(QStringLiteral("Picture3"));
    s.pictures.emplace_back(QStringLiteral("Picture3"), chart->isVisible() ? chart->grab().toImage() : QImage());
    return s;
}

std::string Differences(const ShownState& before, const ShownState& after, const std::vector<QString>& ignored)
{
    std::string found;
    int count = 0;
    const auto note = [&](const QString& what) {
        if (count++ < kShownDifferences) found += what.toStdString() + "; ";
    };
    std::map<QString, QString> was(before.texts.begin(), before.texts.end());
    std::map<QString, QString> is(after.texts.begin(), after.texts.end());
    for (const QString& name : ignored) {
        was.erase(name);
        is.erase(name);
    }
    for (const auto& [name, text] : was) {
        const auto now = is.find(name);
        if (now == is.end()) note(name + QStringLiteral(" \"") + text + QStringLiteral("\" gone"));
        else if (now->second != text) note(name + QStringLiteral(" \"") + text + QStringLiteral("\" -> \"") + now->second + QStringLiteral("\""));
    }
    for (const auto& [name, text] : is)
        if (!was.count(name)) note(name + QStringLiteral(" new \"") + text + QStringLiteral("\""));
    for (std::size_t k = 0; k < std::min(before.pictures.size(), after.pictures.size()); ++k)
        if (before.pictures[k].second != after.pictures[k].second)
            note(before.pictures[k].first + QStringLiteral(" repainted otherwise ") + ChangedArea(before.pictures[k].second, after.pictures[k].second));
    if (count > kShownDifferences) found += "and " + std::to_string(count - kShownDifferences) + " more";
    return found;
}

} // namespace qo::test
