/*
 * Builds the section properties window's controls. Small helpers create each widget under its
 * object name, set its caption from UTF-8 text and place it in grid or box layouts.
 * BuildPropertiesLayout puts a tab bar over a body of three columns: the subtype list, air frame
 * and unit-size list; a stack of eight element pages; and the chart box. A bottom row holds the
 * method frame and four buttons. Some widgets are built and then hidden, so that a lookup by their
 * name still finds them. Nothing is connected here; the properties window finds the controls by
 * these names afterwards.
 */
#include "PropertiesLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "CanvasBox.h"
#include "RequiredChild.h"
#include "NamedWidgets.h"

namespace qo::gui {
namespace {

// A caption label under object name `name`. The text is read as UTF-8, so the Russian literals
// below keep their letters.
QLabel* Caption(const char* name, const char* text)
{
    auto* label = NewNamed<QLabel>(name);
    label->setText(QString::fromUtf8(text));
    return label;
}

// A value label, framed like a box.
QLabel* Value(const char* name)
{
    // The styled-panel frame and the 60-pixel minimum width make a result label look like a box
    // even while it is empty.
    auto* label = NewNamed<QLabel>(name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(60);
    return label;
}

// An edit box of fixed 60-pixel width. `hint` becomes its tooltip, and the pages put the accepted
// range there. `enabled` false builds a box that shows a value but cannot be typed in.
QLineEdit* Box(const char* name, const char* hint = nullptr, bool enabled = true)
{
    auto* box = NewNamed<QLineEdit>(name);
    box->setFixedWidth(60);
    if (hint) box->setToolTip(QString::fromUtf8(hint));
    box->setEnabled(enabled);
    return box;
}

// A titled group box under object name `name`; both the page frames and the inner frames are made
// this way.
QGroupBox* Frame(const char* name, const char* title)
{
    auto* frame = NewNamed<QGroupBox>(name);
    frame->setTitle(QString::fromUtf8(title));
    return frame;
}

// One row of a frame: a caption and its value widget.
struct CaptionValueRow {
    // Both widgets arrive unparented; FrameOfRows places them, and the frame's grid reparents them
    // to the frame.
    QWidget* caption;
    QWidget* value;
};

QGroupBox* FrameOfRows(const char* name, const char* title, std::initializer_list<CaptionValueRow> rows)
{
    QGroupBox* frame = Frame(name, title);
    // Installing the grid on the frame makes every widget added to it a child of the frame, so a
    // search under the page reaches them.
    auto* grid = new QGridLayout(frame);
    int r = 0;
    for (const CaptionValueRow& row : rows) {
        // Row r takes the caption in column 0 and its value in column 1, in the order of the
        // initializer list.
        grid->addWidget(row.caption, r, 0);
        grid->addWidget(row.value, r, 1);
        ++r;
    }
    // r is now one past the last row. Stretching that empty row takes the spare height, so the
    // rows stay packed at the top of the frame. For example, four rows fill rows 0 to 3 and row 4
    // stretches.
    grid->setRowStretch(r, 1);
    return frame;
}

// Widgets side by side from the left, the rest of the row left empty.
QHBoxLayout* LeftRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) row->addWidget(w);
    // The trailing stretch keeps the widgets at their natural widths on the left instead of
    // spreading them across the row.
    row->addStretch();
    return row;
}

QComboBox* List(const char* name, int width = 80)
{
    // Only a minimum width is set, so the list may still grow with its layout; callers that pass
    // no width get 80 pixels.
    auto* list = NewNamed<QComboBox>(name);
    list->setMinimumWidth(width);
    return list;
}

QGroupBox* FanPage()
{
    // The first page of the stack, since BuildPropertiesLayout adds the pages in this order.
    QGroupBox* page = Frame("Frame1_0", "Вентилятор");
    auto* grid = new QGridLayout(page);
    // The row of the total pressure also shows the throttling and the inlet
    // gap, a caption too long for the column: it wraps instead of being cut.
    QLabel* totalPressure = Caption("Label38", "Полн. давл., Па");
    totalPressure->setWordWrap(true);
    // The fan parameters fill column 0 over rows 0 to 2. The motor frame takes row 0 over columns
    // 1 and 2, and the ratio and belt rows sit under it in rows 1 and 2, so both columns end
    // together.
    grid->addWidget(FrameOfRows("Frame10", "Параметры вентилятора",
                                {{Caption("Label50", "Расход, м3/ч"), Value("Label51")},
                                 {Caption("Label55", "Стат. давл., Па"), Value("Label52")},
                                 {totalPressure, Value("Label39")},
                                 {Caption("Label57", "tнагр"), Value("Label54")},
                                 {Caption("Label75", "dPуст, Па"), Value("Label76")},
                                 {Caption("Label59", "No, кВт"), Value("Label58")},
                                 {Caption("Label61", "no, об/мин"), Value("Label60")},
                                 {Caption("Label74", "Номер"), Value("Label73")}}),
                    0, 0, 3, 1);
    grid->addWidget(FrameOfRows("Frame11", "Двигатель",
                                {{Caption("Label65", "Марка"), Value("Label66")},
                                 {Caption("Label71", "Nном, кВт (I, A)"), Value("Label72")},
                                 {Caption("Label69", "n, об/мин"), Value("Label70")}}),
                    0, 1, 1, 2);
    grid->addWidget(Caption("Label67", "n/no"), 1, 1);
    grid->addWidget(Value("Label68"), 1, 2);
    grid->addWidget(Caption("Label56", "Тип ремня"), 2, 1);
    grid->addWidget(Value("Label53"), 2, 2);
    // Row 3 holds the impeller diameter caption and list, which are hidden below along with the
    // fan number row.
    grid->addWidget(Caption("Label1", "Диаметр рабочего колеса, мм"), 3, 0);
    grid->addWidget(List("Combo1"), 3, 1);
    // These are hidden after they are built, so they keep their names and stay reachable by name
    // under the page. Each name here must match one built above.
    for (const char* hidden : {"Label73", "Label74", "Label1", "Combo1"}) RequiredChild<QWidget>(page, hidden)->hide();
    return page;
}

QGroupBox* FilterPage()
{
    QGroupBox* page = Frame("Frame1_1", "Фильтр");
    auto* grid = new QGridLayout(page);
    grid->addWidget(Caption("Label2", "Тип фильтра EU"), 0, 0);
    grid->addWidget(Value("Label85"), 0, 1);
    // With only one row, the stretch in row 1 holds the filter caption and value at the top of the
    // page.
    grid->setRowStretch(1, 1);
    return page;
}

QGroupBox* HeaterPage()
{
    QGroupBox* page = Frame("Frame1_2", "Водяной воздухонагреватель");
    auto* grid = new QGridLayout(page);
    // The air and water inputs sit side by side in row 0; the rows below span both columns.
    grid->addWidget(FrameOfRows("Frame2", "Воздух",
                                {{Caption("Label4", "tвх"), Box("Text2_0", "Температура воздуха на входе -60...20")},
                                 {Caption("Label5", "tвых"), Box("Text2_1", "Температура воздуха на выходе 5...100 (водян.)")},
                                 {Caption("Label91", "φ1, %"), Box("Text23", "Относительная влажность входящего воздуха 10...100%")},
                                 {Caption("Label98", "φ2, %"), Value("Label97")}}),
                    0, 0);
    grid->addWidget(FrameOfRows("Frame3", "Вода",
                                {{Caption("Label6", "t1"), Box("Text5_0", "Температура воды на входе 60...160")},
                                 {Caption("Label7", "t2"), Box("Text5_1", "Температура воды на выходе 40...90")}}),
                    0, 1);
    // The row-count box Text12 starts disabled beside the Combo5 list, and the heating power box
    // Text3 in the next row starts disabled too.
    grid->addLayout(LeftRow({Caption("Label63", "Рядность"), Box("Text12", nullptr, false), List("Combo5", 50)}), 1, 0, 1, 2);
    grid->addLayout(LeftRow({Caption("Label89", "Мощность нагрева, кВт"), Box("Text3", nullptr, false)}), 2, 0, 1, 2);
    grid->addWidget(FrameOfRows("Frame4", "Вода",
                                {{Caption("Label22", "Расход, м3/ч"), Value("Label21")},
                                 {Caption("Label8", "Потеря давления, кПа"), Value("Label15")},
                                 {Caption("Label24", "Kv, м3/ч"), Value("Label23")}}),
                    3, 0, 1, 2);
    return page;
}

QGroupBox* CoolerPage()
{
    QGroupBox* page = Frame("Frame1_3", "Воздухоохладитель");
    auto* grid = new QGridLayout(page);
    // This follows the heater page, with a third column for the Frame14 frame. The outlet humidity
    // box Text4 and the water temperature boxes Text7_0 and Text7_1 start disabled.
    grid->addWidget(FrameOfRows("Frame15", "Воздух",
                                {{Caption("Label16", "tвх"), Box("Text8_0", "Температура воздуха на входе 15...35")},
                                 {Caption("Label18", "tвых"), Box("Text8_1", "Температура воздуха на выходе 8..35")},
                                 {Caption("Label45", "φ1, %"), Box("Text9", "Относительная влажность входящего воздуха 20...80%")},
                                 {Caption("Label46", "φ2, %"), Box("Text4", nullptr, false)}}),
                    0, 0);
    grid->addWidget(FrameOfRows("Frame6", "Вода",
                                {{Caption("Label9", "t1"), Box("Text7_0", nullptr, false)},
                                 {Caption("Label10", "t2"), Box("Text7_1", nullptr, false)}}),
                    0, 1);
    grid->addWidget(FrameOfRows("Frame14", "Фреон", {{Caption("Label47", "t0, гр."), Value("Label13")}}), 0, 2);
    // This row spans three columns, one more than on the heater page, so that it runs under the
    // third frame as well.
    grid->addLayout(LeftRow({Caption("Label79", "Рядность"), Box("Text13", "Рядность теплообменника", false),
                             List("Combo6", 50)}),
                    1, 0, 1, 3);
    grid->addLayout(LeftRow({Caption("Label90", "Мощность охлаждения, кВт"), Box("Text1", nullptr, false)}), 2, 0, 1, 3);
    grid->addWidget(FrameOfRows("Frame5", "Вода",
                                {{Caption("Label42", "Расход, м3/ч"), Value("Label41")},
                                 {Caption("Label37", "Потеря давления, кПа"), Value("Label40")},
                                 {Caption("Label44", "Kv, м3/ч"), Value("Label43")}}),
                    3, 0, 1, 3);
    // Frame14 is hidden with its contents at build time, so column 2 of row 0 shows nothing at
    // first.
    RequiredChild<QWidget>(page, "Frame14")->hide();
    return page;
}

QGroupBox* SectionPage()
{
    QGroupBox* page = Frame("Frame1_4", "Секция");
    (new QVBoxLayout(page))->addStretch();
    return page;
}

QGroupBox* MixPage()
{
    QGroupBox* page = Frame("Frame1_5", "Смешение");
    auto* layout = new QVBoxLayout(page);
    // Three entered values with their range tooltips, and the result label Label36 in the last
    // row. The stretch below keeps the frame at the top.
    layout->addWidget(FrameOfRows("Frame7", "Расчёт смешивания",
                                  {{Caption("Label28", "tнаружн., гр."), Box("Text6", "Температура воздуха на входе -60...50")},
                                   {Caption("Label30", "tрецирк., гр."), Box("Text10", "Температура рециркулируемого воздуха -60...50")},
                                   {Caption("Label31", "% рецирк."), Box("Text11", "Процент рециркуляции 0...100%")},
                                   {Caption("Label35", "tсм., гр."), Value("Label36")}}));
    layout->addStretch();
    return page;
}

QGroupBox* RecoveryPage()
{
    QGroupBox* page = Frame("Frame1_6", "Рекуператор/регенератор");
    auto* layout = new QVBoxLayout(page);
    // Four entry boxes, then three result labels, in one frame held at the top of the page by the
    // stretch.
    layout->addWidget(FrameOfRows("Frame13", "Расчёт",
                                  {{Caption("Label78", "tвх., гр."), Box("Text16", "Температура воздуха на входе -40...40")},
                                   {Caption("Label49", "φ1, %"), Box("Text14", "Относительная влажность входящего воздуха 10...100%")},
                                   {Caption("Label77", "tвыт., гр."), Box("Text15", "Температура вытяжного воздуха 0...40")},
                                   {Caption("Label86", "φ2, %"), Box("Text17", "Относительная влажность вытяжного воздуха 10...100%")},
                                   {Caption("Label48", "tвых., гр."), Value("Label27")},
                                   {Caption("Label88", "КПД, %"), Value("Label87")},
                                   {Caption("Label33", "Qр, кВт"), Value("Label62")}}));
    layout->addStretch();
    return page;
}

QGroupBox* HumidifierPage()
{
    QGroupBox* page = Frame("Frame1_7", "Увлажнение воздуха");
    auto* layout = new QVBoxLayout(page);
    // Check4 stays shown while both parameter frames below are hidden, so at first the page shows
    // only the checkbox and the row with E.
    auto* automatic = NewNamed<QCheckBox>("Check4");
    automatic->setText(QString::fromUtf8("Автоматический процесс увлажнения"));
    layout->addWidget(automatic);
    QGroupBox* process = Frame("Frame17", "Воздух (Параметры процесса)");
    auto* grid = new QGridLayout(process);
    // Row 0 heads the inlet and outlet columns. Rows 1 and 2 put the temperature and humidity
    // boxes under them, and rows 3 and 4 put the two heating lists in column 1.
    grid->addWidget(Caption("Label99", "На входе"), 0, 1);
    grid->addWidget(Caption("Label100", "На выходе"), 0, 2);
    grid->addWidget(Caption("Label101", "t, гр."), 1, 0);
    grid->addWidget(Box("Text25", "Температура воздуха на входе -50...10"), 1, 1);
    grid->addWidget(Box("Text26", "Температура воздуха на выходе 15...35"), 1, 2);
    grid->addWidget(Caption("Label102", "φ, %"), 2, 0);
    grid->addWidget(Box("Text24", "Относительная влажность входящего воздуха 10...100%"), 2, 1);
    grid->addWidget(Box("Text27", "Относительная влажность выходящего воздуха 1...100%"), 2, 2);
    grid->addWidget(Caption("Label103", "Первый подогрев"), 3, 0);
    grid->addWidget(List("Combo9", 60), 3, 1);
    grid->addWidget(Caption("Label104", "Второй подогрев"), 4, 0);
    grid->addWidget(List("Combo10", 60), 4, 1);
    layout->addWidget(process);
    QGroupBox* results = Frame("Frame16", "Воздух");
    auto* resultGrid = new QGridLayout(results);
    resultGrid->addWidget(Caption("Label109", "На входе"), 0, 1);
    resultGrid->addWidget(Caption("Label110", "На выходе"), 0, 2);
    resultGrid->addWidget(Caption("Label111", "t, гр."), 1, 0);
    resultGrid->addWidget(Value("Label105"), 1, 1);
    resultGrid->addWidget(Value("Label94"), 1, 2);
    resultGrid->addWidget(Caption("Label112", "φ, %"), 2, 0);
    resultGrid->addWidget(Value("Label106"), 2, 1);
    resultGrid->addWidget(Value("Label96"), 2, 2);
    layout->addWidget(results);
    layout->addLayout(
        LeftRow({Caption("Label84", "E, %"), Value("Label83"), Caption("Label108", "G,кг/ч"), Value("Label107")}));
    layout->addStretch();
    // The casts give the initializer list the single element type QWidget*. Hiding each frame also
    // hides every widget inside it, Combo9 and Combo10 among them.
    for (QWidget* hidden : {static_cast<QWidget*>(process), static_cast<QWidget*>(results)}) hidden->hide();
    // Label108 and Label107 sit in the E row, whose other two widgets stay shown.
    for (const char* hidden : {"Label108", "Label107"}) RequiredChild<QWidget>(page, hidden)->hide();
    return page;
}

QGroupBox* AirFrame()
{
    QGroupBox* frame = Frame("Frame9", "Воздух");
    auto* grid = new QGridLayout(frame);
    // Label26 spans both value columns as a two-part heading. It and the second value column are
    // hidden, which leaves one column of speed and pressure values.
    grid->addWidget(Caption("Label26", "Приток   Вытяжка"), 0, 1, 1, 2);
    grid->addWidget(Caption("Label34", "Скорость в сечении, м/с"), 1, 0);
    grid->addWidget(Value("Label12"), 1, 1);
    grid->addWidget(Value("Label19"), 1, 2);
    grid->addWidget(Caption("Label29", "Потеря давления, Па"), 2, 0);
    grid->addWidget(Value("Label32"), 2, 1);
    grid->addWidget(Value("Label11"), 2, 2);
    for (const char* hidden : {"Label26", "Label19", "Label11"}) RequiredChild<QWidget>(frame, hidden)->hide();
    return frame;
}

QGroupBox* MethodFrame()
{
    QGroupBox* frame = Frame("Frame8", "Способ подбора вентилятора");
    auto* grid = new QGridLayout(frame);
    // Combo2 spans all six columns of row 0, over three caption and box pairs in row 1.
    grid->addWidget(List("Combo2", 300), 0, 0, 1, 6);
    grid->addWidget(Caption("Label80", "Шум окр, дБ(A)<"), 1, 0);
    grid->addWidget(Box("Text18"), 1, 1);
    grid->addWidget(Caption("Label81", "Nном,  кВт <"), 1, 2);
    grid->addWidget(Box("Text19"), 1, 3);
    grid->addWidget(Caption("Label82", "Nо, кВт <"), 1, 4);
    grid->addWidget(Box("Text20"), 1, 5);
    return frame;
}

QPushButton* Button(const char* name, const char* text)
{
    auto* button = NewNamed<QPushButton>(name);
    button->setText(QString::fromUtf8(text));
    // In a QDialog a push button is auto-default unless told otherwise, so Enter pressed in a box
    // would click it. Turning this off keeps Enter from clicking any of these buttons.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void BuildPropertiesLayout(QWidget* window, CanvasBox* chart)
{
    auto* layout = new QVBoxLayout(window);
    // The tab bar is built with no tabs; the window adds them from its state.
    auto* tabs = NewNamed<QTabBar>("TabStrip1");
    // Without expanding, the tabs keep their natural widths instead of stretching across the
    // window.
    tabs->setExpanding(false);
    layout->addWidget(tabs);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The left column holds the subtype list, the empty caption Label14, the air frame and the
    // unit-size row. The stretch added after them holds them at the top.
    QGroupBox* subtype = Frame("Frame12", "Подтип секции");
    (new QVBoxLayout(subtype))->addWidget(List("Combo7", 160));
    left->addWidget(subtype);
    left->addWidget(Caption("Label14", ""));
    left->addWidget(AirFrame());
    auto* size = new QHBoxLayout;
    size->addWidget(Caption("Label64", "Типоразмер установки"));
    // Combo4 gets the helper's 80-pixel minimum. The window shows and hides its caption Label64
    // together with it.
    size->addWidget(List("Combo4"));
    left->addLayout(size);
    left->addStretch();
    body->addLayout(left);

    // The stack's index order is the order of the list below, with the fan page first. The window
    // switches pages with setCurrentWidget on the page itself, not by index.
    auto* pages = NewNamed<QStackedWidget>("Frame1");
    for (QGroupBox* page : {FanPage(), FilterPage(), HeaterPage(), CoolerPage(), SectionPage(), MixPage(), RecoveryPage(), HumidifierPage()})
        pages->addWidget(page);
    pages->setMinimumWidth(430);
    // The pages and the chart both take stretch factor 1, so they split the spare width equally,
    // while the left column keeps its natural width.
    body->addWidget(pages, 1);

    // Naming the chart box Picture1 lets it be found by name like the other controls.
    chart->setObjectName(QStringLiteral("Picture1"));
    chart->setMinimumSize(420, 340);
    body->addWidget(chart, 1);
    layout->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(MethodFrame());
    // The stretch before the buttons pushes them to the right end of the bottom row, placed left
    // to right with Command1 last.
    bottom->addStretch();
    for (QPushButton* button : {Button("Command2", "Расчёт элементов"), Button("Command3", "Расчёт установки"),
                                Button("Command4", "По умолчанию"), Button("Command1", "Да")})
        bottom->addWidget(button);
    layout->addLayout(bottom);
}

} // namespace qo::gui
