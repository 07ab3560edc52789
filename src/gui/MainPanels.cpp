#include "MainPanels.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CanvasPicture.h"
#include "ClickableImage.h"
#include "EditionLogo.h"
#include "inputs/MainInputs.h"

namespace qo {
namespace {


struct BoxDef {
    const char* name;     // control array name; the side index is appended
    const char* text;     // as built
    const char* tooltip;
    bool enabled;
};

// Rows of the input frame: caption label and the box of each side.
struct InputRow {
    const char* label;
    const char* caption;
    BoxDef box;
};

const InputRow kInputRows[] = {
    {"Label2", "Производительность, м3/ч", {"Text4", "10000", "", true}},
    {"Label9", "Свободный напор, Па", {"Text13", "100", "", true}},
    {"Label16", "Дорегулирование, Па", {"Text12", "0", "0...Па", false}},
    {"Label8", "Скорость в сечении теплообменника, м/с", {"Text1", "0", "", false}},
    {"Label15", "Скорость в основном сечении, м/с", {"Text6", "0", "", false}},
};

// Rows of the results frame.
const InputRow kResultRows[] = {
    {"Label6", "Производ., м3/ч", {"Text3", "", "", true}},
    {"Label3", "Стат. давл., Па", {"Text2", "", "", true}},
    {"Label11", "Потери давл. в установке, Па", {"Text9", "", "", true}},
    {"Label12", "Св. напор, Па", {"Text10", "", "", true}},
    {"Label7", "Мощность, кВт", {"Text7", "0", "", false}},
};

// The frames keep narrow side margins, so that the columns leave the section
// tables room on a laptop screen; the top and bottom margins stay as the
// style has them, the same in every column, so that the rows line up.
constexpr int kSideMargin = 4;

void NarrowSides(QLayout* layout)
{
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(kSideMargin, margins.top(), kSideMargin, margins.bottom());
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(kRowHeight);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const BoxDef& def, int maxLength)
{
    auto* box = new QLineEdit(QString::fromUtf8(def.text), parent);
    box->setObjectName(name);
    box->setFixedSize(64, kRowHeight);
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setToolTip(QString::fromUtf8(def.tooltip));
    box->setEnabled(def.enabled);
    return box;
}

QComboBox* MakeList(QWidget* parent, const char* name, int width)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFixedWidth(width);
    return list;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const char* caption)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    if (name != nullptr) frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

// A column of captions, framed like the side columns so that the rows line up.
QGroupBox* CaptionColumn(QWidget* parent, const InputRow* rows, int count)
{
    QGroupBox* column = MakeFrame(parent, nullptr, " ");
    column->setFlat(true);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(3);
    NarrowSides(layout);
    for (int i = 0; i < count; ++i) layout->addWidget(MakeLabel(column, rows[i].label, rows[i].caption));
    layout->addStretch();
    return column;
}

// A frame holding the boxes of one side.
QGroupBox* SideColumn(QWidget* parent, const char* name, const char* caption, const InputRow* rows, int count, int side,
                      int maxLength)
{
    QGroupBox* frame = MakeFrame(parent, name, caption);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(3);
    NarrowSides(layout);
    for (int i = 0; i < count; ++i)
        layout->addWidget(MakeBox(frame, QStringLiteral("%1_%2").arg(QLatin1String(rows[i].box.name)).arg(side), rows[i].box, maxLength));
    layout->addStretch();
    return frame;
}

QWidget* InputFrame(QWidget* parent)
{
    QGroupBox* frame = MakeFrame(parent, "Frame2", "Исходные данные");
    auto* layout = new QHBoxLayout(frame);
    NarrowSides(layout);
    layout->addWidget(CaptionColumn(frame, kInputRows, 5));
    layout->addWidget(SideColumn(frame, "Frame7_0", "Приток", kInputRows, 5, 0, kInputBoxLength));
    layout->addWidget(SideColumn(frame, "Frame7_1", "Вытяжка", kInputRows, 5, 1, kInputBoxLength));
    return frame;
}

QWidget* UnitChoice(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Frame1_Choice"));
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(4, 8, 4, 4);
    layout->addWidget(MakeLabel(panel, "Label5", "Типоразмер"), 0, 0);
    layout->addWidget(MakeList(panel, "Combo2", 120), 0, 1);
    layout->addWidget(MakeLabel(panel, "Label17", "Сторона обслуживания"), 1, 0, 1, 2);
    layout->addWidget(MakeLabel(panel, "Label1", "Прит. нижн."), 2, 0);
    layout->addWidget(MakeList(panel, "Combo3", 120), 2, 1);
    QLabel* upper = MakeLabel(panel, "Label20", "Выт. верх.");
    upper->setVisible(false);
    layout->addWidget(upper, 3, 0);
    layout->addWidget(MakeList(panel, "Combo1", 120), 3, 1);

    QGroupBox* compact = MakeFrame(panel, "Frame6", "");
    auto* compactLayout = new QGridLayout(compact);
    QLabel* compactUpper = MakeLabel(compact, "Label19", "Выт. верх.");
    compactUpper->setVisible(false);
    QComboBox* combo4 = MakeList(compact, "Combo4", 120);
    combo4->setVisible(false);
    compactLayout->addWidget(compactUpper, 0, 0);
    compactLayout->addWidget(combo4, 0, 1);
    compactLayout->addWidget(MakeList(compact, "Combo5", 180), 1, 0, 1, 2);
    layout->addWidget(compact, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);
    return panel;
}

QWidget* ResultFrames(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Frame1_Results"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    QGroupBox* supply = MakeFrame(panel, "Frame5", "Результаты подбора");
    auto* grid = new QGridLayout(supply);
    NarrowSides(grid);
    grid->setVerticalSpacing(3);
    grid->addWidget(MakeLabel(supply, "Label18", "Приток"), 0, 1);
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(MakeLabel(supply, kResultRows[i].label, kResultRows[i].caption), i + 1, 0);
        grid->addWidget(MakeBox(supply, QStringLiteral("%1_0").arg(QLatin1String(kResultRows[i].box.name)), kResultRows[i].box, 0), i + 1, 1);
    }
    grid->addWidget(MakeLabel(supply, "Label13", "Масса, кг"), 6, 0);
    grid->addWidget(MakeBox(supply, QStringLiteral("Text11"), {"Text11", "", "", true}, 0), 6, 1);
    grid->addWidget(MakeLabel(supply, "Label14", "Длина установки, м"), 7, 0);
    grid->addWidget(MakeBox(supply, QStringLiteral("Text5"), {"Text5", "", "", true}, 0), 7, 1);
    grid->setRowStretch(8, 1);
    layout->addWidget(supply);
    QGroupBox* exhaust = SideColumn(panel, "Frame8", "Вытяжка", kResultRows, 5, 1, 0);
    // The supply frame heads its values with "Приток"; the exhaust frame keeps
    // that row free, so that each value stands on its caption's row.
    auto* header = new QWidget(exhaust);
    header->setFixedSize(1, kRowHeight);
    static_cast<QVBoxLayout*>(exhaust->layout())->insertWidget(0, header);
    exhaust->setVisible(false);
    layout->addWidget(exhaust, 0, Qt::AlignTop);
    // The results are the run's: they are shown, selected and copied, never typed over.
    for (QLineEdit* box : panel->findChildren<QLineEdit*>()) box->setReadOnly(true);
    return panel;
}

QTableWidget* MakeTable(QWidget* parent, const char* name)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    // Tab and Shift+Tab go on to the next and the previous control, as from
    // every other box; the arrow and page keys move within the table.
    table->setTabKeyNavigation(false);
    return table;
}

// The status label, the variant list beside it and the variant tables of
// the compact units; the window's fitting places them (MainWindowFit.cpp).
void StatusArea(QWidget* frame)
{
    auto* status = new QLabel(frame);
    status->setObjectName(QStringLiteral("Label4"));
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    status->setToolTip(QStringLiteral("Описание действий"));
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status->setWordWrap(true);
    status->resize(status->width(), kRowHeight);

    auto* variants = new QListWidget(frame);
    variants->setObjectName(QStringLiteral("List2"));
    for (const char* name : {"MSFlexGrid3_0", "MSFlexGrid3_1"}) MakeTable(frame, name)->setVisible(false);
}

// A row of the caption column and the side columns: the caption label and
// the box of each side.
void AlignRows(QWidget* client, const InputRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        QWidget* row[] = {client->findChild<QWidget*>(QString::fromLatin1(rows[i].label)),
                          client->findChild<QWidget*>(QStringLiteral("%1_0").arg(QLatin1String(rows[i].box.name))),
                          client->findChild<QWidget*>(QStringLiteral("%1_1").arg(QLatin1String(rows[i].box.name)))};
        // A box of a hidden side frame keeps no row.
        const bool shown = std::any_of(std::begin(row), std::end(row), [client](QWidget* w) { return w != nullptr && w->isVisibleTo(client); });
        for (QWidget* w : row) {
            if (w == nullptr) continue;
            QSizePolicy policy = w->sizePolicy();
            if (policy.retainSizeWhenHidden() == shown) continue;
            policy.setRetainSizeWhenHidden(shown);
            w->setSizePolicy(policy);
            // A hidden widget does not tell its layout of a new policy itself.
            if (QLayout* column = w->parentWidget()->layout()) column->invalidate();
        }
    }
}

} // namespace

void AlignPanelRows(QWidget* client)
{
    AlignRows(client, kInputRows, static_cast<int>(std::size(kInputRows)));
    AlignRows(client, kResultRows, static_cast<int>(std::size(kResultRows)));
}

void KeepDesktopColours(QWidget* bar)
{
    QPalette palette = bar->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        palette.setColor(role, QApplication::palette().color(role));
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
}

namespace {

QWidget* MakePicture(QWidget* client, const char* name, const QColor& back)
{
    auto* picture = new CanvasPicture(client);
    picture->setObjectName(QString::fromLatin1(name));
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, back);
    picture->setPalette(palette);
    picture->setAutoFillBackground(true);
    return picture;
}

} // namespace

void BuildMainPanels(QWidget* client)
{
    auto* frame = new QFrame(client);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* columns = new QWidget(frame);
    columns->setObjectName(QStringLiteral("Frame1_Columns"));
    auto* row = new QHBoxLayout(columns);
    row->setContentsMargins(4, 0, 4, 0);
    // The unit choice stands below the input data rather than beside it, so
    // that the section tables beside the columns have room for all their
    // columns on a laptop's screen.
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(InputFrame(columns));
    inputs->addWidget(UnitChoice(columns), 0, Qt::AlignLeft);
    inputs->addStretch();
    row->addLayout(inputs);
    row->addWidget(ResultFrames(columns), 0, Qt::AlignTop);
    StatusArea(frame);
    // The tables' tops and heights; the window's fitting places them beside the columns.
    const std::pair<const char*, QRect> grids[] = {{"MSFlexGrid1", QRect(0, 6, kLeastTableWidth, 100)},
                                                   {"MSFlexGrid2", QRect(0, 106, kLeastTableWidth, 50)}};
    for (const auto& [name, place] : grids) {
        QTableWidget* grid = MakeTable(frame, name);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setGeometry(place);
    }

    QWidget* unitDrawing = MakePicture(client, "Picture1", Qt::white);
    MakePicture(client, "Picture2", Qt::white)->setVisible(false);
    MakePicture(client, "Picture3", QColor(0, 0, 128))->setVisible(false);
    QComboBox* view = MakeList(unitDrawing, "Combo6", 100);
    view->move(4, 4);

    auto* logo = new ClickableImage(client);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setToolTip(QStringLiteral("Нажми для загрузки сайта"));
    auto* holder = new ClickableImage(client); // the default logo; its width places the shown one
    holder->setObjectName(QStringLiteral("Image3"));
    holder->SetPicture(EditionLogo(0));
    holder->setVisible(false);
}

QWidget* BuildWindowBody(QWidget* scrolledArea)
{
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("frmQO_Body"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scrolledArea, 1);
    auto* progress = new QProgressBar(body);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->setFixedHeight(12);
    progress->setTextVisible(false);
    progress->setValue(0);
    column->addWidget(progress);
    auto* bar = new QStatusBar(body);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    KeepDesktopColours(bar);
    for (int panel = 1; panel <= kStatusPanels; ++panel) {
        auto* text = new QLabel(bar);
        text->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(panel));
        bar->addWidget(text, panel == kStatusPanels ? 1 : 0);
        if (panel > 1) continue;
        // Beside the designation, the status line's text (the run's outcome),
        // in view however the client area scrolls; a window too narrow for
        // it cuts it rather than growing.
        auto* outcome = new QLabel(bar);
        outcome->setObjectName(QStringLiteral("StatusBar1_Outcome"));
        QFont bold = outcome->font();
        bold.setBold(true);
        outcome->setFont(bold);
        outcome->setMinimumWidth(1);
        bar->addWidget(outcome);
    }
    column->addWidget(bar);
    return body;
}

} // namespace qo
