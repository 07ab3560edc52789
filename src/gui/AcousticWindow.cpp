/*
 * Builds the acoustic dialog as one grid of labels in a group box: a header row of octave bands,
 * then the inlet, outlet and surroundings rows. Each row has a caption, two totals and eight
 * bands, and plain frame lines separate them. Every widget is named before the captions are
 * applied for the unit's language, and the dialog is then fixed at its size hint.
 */
#include "AcousticWindow.h"

#include <array>

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CaptionApplier.h"
#include "FrameColour.h"
#include "NamedWidgets.h"
#include "numbers/Numbers.h"
#include "texts/SoundTexts.h"

namespace qo {
namespace {

// Grid columns: the row caption, a line, the two totals, a line, the eight bands.
constexpr int kCaptionCol = 0, kTotalsCol = 2, kBandsCol = 5, kBands = 8;

QFrame* Line(QWidget* parent, int number, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line%1").arg(number));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// The grid column of value index k (1 the A-weighted total, 2 the total, 3..10 the bands).
int ColumnOf(int k) { return k <= 2 ? kTotalsCol + k - 1 : kBandsCol + k - 3; }

// A level as the window shows it: totals whole, bands to a tenth. A row
// without levels reads "нет данных" under its first total, else empty.
QString LevelText(const SoundRow* row, int k, int langEng)
{
    // With no levels at all, only k 1 gets the no-data text; the other nine cells stay empty.
    if (row == nullptr) return k == 1 ? QString::fromUtf8(kNoSoundData.In(langEng)) : QString();
    // Indexes the row by k directly; totals (k 1, 2) get no decimals, bands get one.
    return QString::fromStdString(Format((*row)[static_cast<std::size_t>(k)], k <= 2 ? 0 : 1));
}

} // namespace

AcousticWindow::AcousticWindow(const Model& m, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAcoustic"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);

    grid->addWidget(Named(new QLabel(frame), QStringLiteral("Label45")), 0, kBandsCol, 1, kBands, Qt::AlignHCenter);
    // Header h sits at ColumnOf(h + 1): two blanks over the totals in columns 2 and 3, then the
    // bands from column 5, so h 2, "63", lands in column 5.
    static const std::array<const char*, 10> kHeaders{"", "", "63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    for (int h = 0; h < 10; ++h)
        grid->addWidget(Named(new QLabel(QString::fromLatin1(kHeaders[static_cast<std::size_t>(h)]), frame), QStringLiteral("Label42_%1").arg(h)), 1,
                        ColumnOf(h + 1), Qt::AlignRight);
    // ColumnOf leaves columns 1 and 4 free for these vertical lines, which span grid rows 1 to 7.
    grid->addWidget(Line(frame, 1, QFrame::VLine), 1, kCaptionCol + 1, 7, 1);
    grid->addWidget(Line(frame, 2, QFrame::VLine), 1, kTotalsCol + 2, 7, 1);

    struct LevelRow {
        const char* array;
        const SoundRow* levels;
        int gridRow;
        bool shown;
    };
    const AcousticLevels& a = m.view.acoustic;
    // Null when no levels are held, so every row then shows the no-data text.
    const SoundRows* levels = a.rows ? &*a.rows : nullptr;
    const std::array<LevelRow, 3> rows{{{"Label9", levels ? &levels->inlet : nullptr, 3, a.inletShown},
                                        {"Label11", levels ? &levels->outlet : nullptr, 5, true},
                                        {"Label13", levels ? &levels->surroundings : nullptr, 7, true}}};
    // The horizontal lines take grid rows 2, 4 and 6, above the level rows 3, 5 and 7, across all
    // 13 columns.
    for (int line = 0; line < 3; ++line) grid->addWidget(Line(frame, 3 + line, QFrame::HLine), 2 + 2 * line, 0, 1, kBandsCol + kBands);
    for (const LevelRow& r : rows) {
        auto* caption = Named(new QLabel(frame), QStringLiteral("%1_0").arg(QLatin1String(r.array)));
        // Only the inlet row can be hidden, by inletShown; its caption and values hide together.
        caption->setVisible(r.shown);
        grid->addWidget(caption, r.gridRow, kCaptionCol);
        for (int k = 1; k <= 10; ++k) {
            // Names run from Label9_1 to Label9_10 after the caption's Label9_0, one per value
            // index.
            auto* value = Named(new QLabel(LevelText(r.levels, k, m.unit.LangEng), frame),
                                QStringLiteral("%1_%2").arg(QLatin1String(r.array)).arg(k));
            value->setVisible(r.shown);
            grid->addWidget(value, r.gridRow, ColumnOf(k), Qt::AlignRight);
        }
    }

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(ok, 0, Qt::AlignRight);
    gui::ApplyCaptionsTo(this, m.unit.LangEng);
    ApplyFrameCol(m.view.main.FrameColour);
    // Taken after the captions are applied, so the fixed size fits their texts.
    setFixedSize(sizeHint());
}

void ShowAcousticWindow(QWidget* parent, const Model& m)
{
    AcousticWindow window(m, parent);
    // exec runs modally; the window lives on the stack until it closes.
    window.exec();
}

} // namespace qo
