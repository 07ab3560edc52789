/*
 * Builds the settings dialog's widgets, each with an object name, and lays them out in two
 * columns. The left column holds the executor, throttling and deviation frames and the list row;
 * the right column holds the defaults frame, check boxes and buttons. Captions and tool tips from
 * kDesign are then set on controls found again by name, so each entry must name a control built
 * here or the window itself. Finally some controls are hidden or disabled, and Command1 becomes
 * the default button.
 */
#include "SettingsLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CaptionApplier.h"
#include "RequiredChild.h"
#include "NamedWidgets.h"
#include "settings/SettingsRanges.h"
#include "texts/Captions.h"

namespace qo::gui {

namespace {

// One design-time caption or tool tip for the control with this object name; either may be null.
struct DesignText {
    const char* control;
    const char* caption; // nullptr: none
    const char* toolTip; // nullptr: none
};

// Captions and tool tips as the window is built, before the language switch.
const DesignText kDesign[] = {
    {"frmNastr", "Настройка", nullptr},
    {"Frame2", "Исполнитель", nullptr},
    {"Label8", "Организация", nullptr},
    {"Label7", "Отдел", nullptr},
    {"Label6", "ФИО", nullptr},
    {"Label5", "Тел.", nullptr},
    {"lblEmail", "E-mail", nullptr},
    {"Frame11", "Допускаемое дросселирование, Па", nullptr},
    {"Label24", "Канальные установки", nullptr},
    {"Label26", "Малые изолированные установки", nullptr},
    {"Text17", nullptr, "Не более 400Па"},
    {"Text18", nullptr, "Не более 400Па"},
    {"Frame3", "Доп. откл. от тр. параметров, %", nullptr},
    {"lblMin", "min", nullptr},
    {"lblMax", "max", nullptr},
    {"Label19", "Канальные установки", nullptr},
    {"Label27", "Малые изолированные установки", nullptr},
    {"Label23", "Центральные кондиционеры", nullptr},
    {"Text3", nullptr, "Не более 90%"},
    {"Text4", nullptr, "Не более 100%"},
    {"Text20", nullptr, "Не более 90%"},
    {"Text19", nullptr, "Не более 100%"},
    {"Text16", nullptr, "Не более 300%"},
    {"Text15", nullptr, "Не более 300%"},
    {"Check2", "Предупреждение об изменении цен", nullptr},
    {"lblCity", "Город", nullptr},
    {"Combo2", nullptr, "Название города (для распечаток)"},
    {"Frame1", "Параметры по умолчанию", nullptr},
    {"Frame4", "Нагреватель", nullptr},
    {"Frame5", "Воздух", nullptr},
    {"Label2", "tвх", nullptr},
    {"Label10", "tвых", nullptr},
    {"Text2", nullptr, "Температура воздуха на входе -60...20"},
    {"Text5", nullptr, "Температура воздуха на выходе 5...100"},
    {"Frame6", "Вода", nullptr},
    {"lblHeaterT1", "t1", nullptr},
    {"lblHeaterT2", "t2", nullptr},
    {"Text7", nullptr, "Температура воды на входе 60...160"},
    {"Text6", nullptr, "Температура воды на выходе 40...90"},
    {"Frame7", "Охладитель", nullptr},
    {"Frame9", "Воздух", nullptr},
    {"Label16", "tвх", nullptr},
    {"Label15", "tвых", nullptr},
    {"lblPhi", "φ1, %", nullptr},
    {"Text11", nullptr, "Температура воздуха на входе 15...35"},
    {"Text10", nullptr, "Температура воздуха на выходе 8...35"},
    {"Text13", nullptr, "Относительная влажность воздуха на входе 20...80%"},
    {"Frame8", "Вода", nullptr},
    {"lblCoolerT1", "t1", nullptr},
    {"lblCoolerT2", "t2", nullptr},
    {"Text8", nullptr, "Температура воды на входе"},
    {"Text9", nullptr, "Температура воды на выходе"},
    {"Frame10", "Фреон R22", nullptr},
    {"lblFreonT", "t", nullptr},
    {"Text12", nullptr, "Расчётная температура хладагента"},
    {"Label18", "Процент рециркуляции, %", nullptr},
    {"Text14", nullptr, "Процент рециркуляции, 0...100%"},
    {"Check1", "Автоперенос температуры в теплообменник после рекуператора (регенератора)", nullptr},
    {"Combo3", nullptr, "Язык/Language"},
    {"Label25", "Варианты подбора канальных систем", nullptr},
    {"Combo1", nullptr, "Вариант вывода результатов расчёта канальных систем"},
    {"Check3", "Создавать файлы с уникальным именем установки", nullptr},
    {"Check4", "Заставка при запуске", nullptr},
    {"Command2", "По умолчанию", nullptr},
    {"Command1", "Да", nullptr},
};

// Every caller here uses the default width of 48 pixels.
QLineEdit* SettingsBox(const char* name, int width = 48)
{
    auto* e = NewNamed<QLineEdit>(name);
    e->setFixedWidth(width);
    return e;
}

// A frame with rows of label and box.
QGroupBox* SettingsFrame(const char* frame, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    auto* g = NewNamed<QGroupBox>(frame);
    auto* grid = new QGridLayout(g);
    int r = 0;
    // Each pair puts the label in column 0 and its box in column 1 of row r, in the order given.
    for (const auto& [label, box] : rows) {
        grid->addWidget(NewNamed<QLabel>(label), r, 0);
        grid->addWidget(SettingsBox(box), r, 1);
        ++r;
    }
    return g;
}

QGroupBox* ExecutorFrame()
{
    auto* g = NewNamed<QGroupBox>("Frame2");
    auto* grid = new QGridLayout(g);
    const char* labels[] = {"Label8", "Label7", "Label6", "Label5", "lblEmail"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(NewNamed<QLabel>(labels[i]), i, 0);
        // The boxes are named Text1_0 to Text1_4, one per label in order, and each is limited to
        // kExecutorLineLength characters.
        auto* e = NewNamed<QLineEdit>(QStringLiteral("Text1_%1").arg(i).toLatin1().constData());
        e->setMaxLength(kExecutorLineLength);
        e->setMinimumWidth(220);
        grid->addWidget(e, i, 1);
    }
    return g;
}

QGroupBox* DeviationFrame()
{
    auto* g = NewNamed<QGroupBox>("Frame3");
    auto* grid = new QGridLayout(g);
    grid->addWidget(NewNamed<QLabel>("lblMin"), 0, 1, Qt::AlignHCenter);
    grid->addWidget(NewNamed<QLabel>("lblMax"), 0, 2, Qt::AlignHCenter);
    // Each row holds a label, the min box and the max box; row 0 holds the min and max headings,
    // so data rows start at 1.
    const char* rows[][3] = {{"Label19", "Text3", "Text4"}, {"Label27", "Text20", "Text19"}, {"Label23", "Text16", "Text15"}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(NewNamed<QLabel>(rows[r][0]), r + 1, 0);
        grid->addWidget(SettingsBox(rows[r][1]), r + 1, 1);
        grid->addWidget(SettingsBox(rows[r][2]), r + 1, 2);
    }
    return g;
}

QGroupBox* DefaultsFrame()
{
    auto* heater = NewNamed<QGroupBox>("Frame4");
    auto* heaterRow = new QHBoxLayout(heater);
    heaterRow->addWidget(SettingsFrame("Frame5", {{"Label2", "Text2"}, {"Label10", "Text5"}}));
    heaterRow->addWidget(SettingsFrame("Frame6", {{"lblHeaterT1", "Text7"}, {"lblHeaterT2", "Text6"}}));

    auto* cooler = NewNamed<QGroupBox>("Frame7");
    auto* coolerRow = new QHBoxLayout(cooler);
    coolerRow->addWidget(SettingsFrame("Frame9", {{"Label16", "Text11"}, {"Label15", "Text10"}, {"lblPhi", "Text13"}}));
    coolerRow->addWidget(SettingsFrame("Frame8", {{"lblCoolerT1", "Text8"}, {"lblCoolerT2", "Text9"}}));
    // The refrigerant frame has only one row, so it is aligned to the top rather than stretched to
    // the row's height.
    coolerRow->addWidget(SettingsFrame("Frame10", {{"lblFreonT", "Text12"}}), 0, Qt::AlignTop);

    auto* recirculation = new QHBoxLayout;
    recirculation->addWidget(NewNamed<QLabel>("Label18"));
    recirculation->addWidget(SettingsBox("Text14"));
    recirculation->addStretch();

    auto* g = NewNamed<QGroupBox>("Frame1");
    auto* column = new QVBoxLayout(g);
    column->addWidget(heater);
    column->addWidget(cooler);
    column->addLayout(recirculation);
    return g;
}

// A list as wide as the longest entry it can hold in either language, so
// that it keeps its width whatever it holds and shows every entry whole.
QComboBox* SettingsListBox(const char* name, std::initializer_list<std::vector<std::string>> entries)
{
    auto* list = NewNamed<QComboBox>(name);
    // The longest entry is counted in QString units across all groups passed; entries of 12 and 18
    // units give a minimum of 18.
    qsizetype longest = 0;
    for (const auto& language : entries)
        for (const std::string& entry : language) longest = std::max(longest, QString::fromStdString(entry).size());
    // With this policy the width follows the minimum contents length, not the items the list holds
    // now.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(static_cast<int>(longest));
    return list;
}

QLayout* ListsRow()
{
    auto* row = new QGridLayout;
    row->addWidget(NewNamed<QLabel>("lblCity"), 0, 0);
    // The city list's width also counts kAppendedOfficeEntry, passed as a second group.
    row->addWidget(SettingsListBox("Combo2", {OfficeEntries(), {kAppendedOfficeEntry}}), 0, 1);
    row->addWidget(SettingsListBox("Combo3", {LanguageEntries()}), 0, 2);
    row->addWidget(NewNamed<QLabel>("Label25"), 1, 0, 1, 2);
    // Both DuctShapeEntries groups, 0 and 1, are measured, so the list keeps one width for either.
    row->addWidget(SettingsListBox("Combo1", {DuctShapeEntries(0), DuctShapeEntries(1)}), 1, 2);
    return row;
}

} // namespace

void BuildSettingsControls(QDialog* window)
{
    window->setObjectName(QStringLiteral("frmNastr"));

    auto* left = new QVBoxLayout;
    left->addWidget(ExecutorFrame());
    left->addWidget(SettingsFrame("Frame11", {{"Label24", "Text17"}, {"Label26", "Text18"}}));
    left->addWidget(DeviationFrame());
    left->addLayout(ListsRow());
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(DefaultsFrame());
    // The boxes stack in the order Check1, Check3, Check2, Check4; Check2 and Check4 are hidden
    // below.
    for (const char* check : {"Check1", "Check3", "Check2", "Check4"}) right->addWidget(NewNamed<QCheckBox>(check));
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(NewNamed<QPushButton>("Command2"));
    buttons->addWidget(NewNamed<QPushButton>("Command1"));
    right->addLayout(buttons);

    auto* top = new QHBoxLayout(window);
    top->addLayout(left);
    top->addLayout(right);

    // Each entry resolves to the window itself when the name is its own, otherwise to the child
    // RequiredChild finds by that name.
    for (const DesignText& d : kDesign) {
        QObject* control = window->objectName() == QLatin1String(d.control)
            ? static_cast<QObject*>(window)
            : RequiredChild<QObject>(window, d.control);
        if (d.caption) SetCaption(control, 0, QString::fromUtf8(d.caption));
        // The tool tip is set through a QWidget cast, so entries with tool tips must name widgets.
        if (d.toolTip) static_cast<QWidget*>(control)->setToolTip(QString::fromUtf8(d.toolTip));
    }
    // Never shown: the price warning is only kept in the file, the splash switch is inert.
    RequiredChild<QWidget>(window, "Check2")->setVisible(false);
    RequiredChild<QWidget>(window, "Check4")->setVisible(false);
    // The cooler water and refrigerant boxes are always disabled (the file
    // and the defaults fill them); the direct-drive deviations stay disabled
    // until the hidden key Ctrl+Z.
    for (const char* name : {"Text8", "Text9", "Text12", "Text15", "Text16"})
        RequiredChild<QWidget>(window, name)->setEnabled(false);
    // As the dialog's default button, Command1 is pressed by Enter when the focused widget does
    // not use the key itself.
    auto* ok = RequiredChild<QPushButton>(window, "Command1");
    ok->setDefault(true);
    ok->setAutoDefault(true);
}

} // namespace qo::gui
