#include "NewUnitWizard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "BoxLeaveRule.h"
#include "KeptGeometry.h"
#include "TextCaret.h"
#include "NamedWidgets.h"
#include "catalogue/WizardTexts.h"
#include "numbers/Numbers.h"
#include "numbers/KeyFilter.h"
#include "inputs/MainInputs.h"

namespace qo {
namespace {

struct PageText {
    const char* caption;
    const char* hint;
};

// Frames of the pages and their hints.
constexpr PageText kPages[] = {
    {"", ""},
    {"Исходные данные", "Задайте расчётный расход в системе и свободный напор. Выберете типоразмер."},
    {"Тип установки", "Выберите тип установки и сторону обслуживания"},
    {"Теплообменники", "Укажите наличие и типы теплообменников"},
    {"Дополнительные секции", "Укажите наличие, типы дополнительных секций и принадлежностей"},
};
constexpr const char* kCaption = "Новый проект";
constexpr const char* kSizes[] = {"6", "7", "8", "12", "20", "25"};
constexpr const char* kSides[] = {"Левая", "Правая"};

QString U(const char* text) { return QString::fromUtf8(text); }

// A check box that enables its type frame while it is ticked.
QCheckBox* TypeBox(QWidget* parent, const char* name, const char* caption, QGroupBox* frame)
{
    auto* box = Named(new QCheckBox(U(caption), parent), name);
    frame->setEnabled(false);
    QObject::connect(box, &QCheckBox::toggled, frame, &QWidget::setEnabled);
    return box;
}

QGroupBox* TypeFrame(QWidget* parent, const char* name, const char* caption,
                     std::initializer_list<std::pair<const char*, const char*>> options, std::vector<QRadioButton*>& out)
{
    auto* frame = Named(new QGroupBox(U(caption), parent), name);
    auto* layout = new QHBoxLayout(frame);
    for (const auto& [optionName, text] : options) {
        auto* option = Named(new QRadioButton(U(text), frame), optionName);
        layout->addWidget(option);
        out.push_back(option);
    }
    out[out.size() - options.size()]->setChecked(true);
    return frame;
}

// Tab takes the controls in the order given, as the page shows them from
// top to bottom (a type's options are made before the box that enables them).
void TabDownThePage(std::initializer_list<QWidget*> controls)
{
    QWidget* before = nullptr;
    for (QWidget* control : controls) {
        if (before != nullptr) QWidget::setTabOrder(before, control);
        before = control;
    }
}

} // namespace

NewUnitWizardWindow::NewUnitWizardWindow(Model& m, Prompt& prompt, WizardHost host, QWidget* parent)
    : QDialog(parent), m_(m), prompt_(prompt), host_(std::move(host))
{
    setObjectName("frmNew");
    setWindowTitle(U(kCaption));
    setModal(true);
    BuildPages();
    size_->setCurrentIndex(0);
    side_->setCurrentIndex(0);
    Option10_Click(0);
    ShowPage();
}

QGroupBox* NewUnitWizardWindow::Page(int page, const char* caption, const char* hint)
{
    auto* frame = new QGroupBox(U(caption), this);
    frame->setObjectName(QString("Frame1_%1").arg(page));
    auto* layout = new QVBoxLayout(frame);
    if (*hint) {
        auto* label = new QLabel(U(hint), frame);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    pages_[static_cast<std::size_t>(page)] = frame;
    return frame;
}

void NewUnitWizardWindow::BuildPages()
{
    // Page 0: series.
    QGroupBox* p0 = Page(0, kPages[0].caption, kPages[0].hint);
    series_ = new QButtonGroup(this);
    for (const WizardSeries& s : WizardSeriesList()) {
        auto* option = new QRadioButton(U(s.caption), p0);
        option->setObjectName(QString("Option10_%1").arg(s.family));
        series_->addButton(option, s.family);
        p0->layout()->addWidget(option);
    }
    series_->button(0)->setChecked(true);
    connect(series_, &QButtonGroup::idClicked, this, [this](int family) { Option10_Click(family); });
    description_ = Named(new QPlainTextEdit(p0), "Text4");
    description_->setReadOnly(true);
    // The description is read, not typed in: the focus passes it by.
    description_->setFocusPolicy(Qt::NoFocus);
    p0->layout()->addWidget(description_);

    // Page 1: inputs.
    QGroupBox* p1 = Page(1, kPages[1].caption, kPages[1].hint);
    auto* form1 = new QFormLayout;
    flow_ = Named(new QLineEdit("10000", p1), "Text1");
    flow_->setMaxLength(kInputBoxLength);
    pressure_ = Named(new QLineEdit("300", p1), "Text2");
    pressure_->setMaxLength(kInputBoxLength);
    size_ = Named(new QComboBox(p1), "Combo1");
    for (const char* s : kSizes) size_->addItem(U(s));
    velocity_ = Named(new QLineEdit(p1), "Text3");
    velocity_->setReadOnly(true);
    form1->addRow(U("L, м3/ч"), flow_);
    form1->addRow(U("P,Па"), pressure_);
    form1->addRow(U("Типоразмер"), size_);
    form1->addRow(U("Скорость, м/с"), velocity_);
    static_cast<QVBoxLayout*>(p1->layout())->addLayout(form1);
    // OK takes what the boxes hold: leaving a box refuses nothing.
    auto* boxes = new gui::BoxLeaveRule(this, [](QLineEdit*) { return BoxLeave::Accepted; });
    for (QLineEdit* box : {flow_, pressure_}) boxes->Watch(box);
    connect(flow_, &QLineEdit::textEdited, this, [this] { KeepFitting(flow_, FlowFits); });
    connect(pressure_, &QLineEdit::textEdited, this, [this] { KeepFitting(pressure_, FreePressureFits); });
    connect(flow_, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(pressure_, &QLineEdit::textChanged, this, [this] { ShowForward(); });
    connect(size_, &QComboBox::activated, this, [this] { Combo1_Click(); });

    // Page 2: unit type and service side.
    QGroupBox* p2 = Page(2, kPages[2].caption, kPages[2].hint);
    supply_ = Named(new QRadioButton(U("Приточная"), p2), "Option1");
    auto* exhaust = Named(new QRadioButton(U("Вытяжная"), p2), "Option2");
    supply_->setChecked(true);
    side_ = Named(new QComboBox(p2), "Combo2");
    for (const char* s : kSides) side_->addItem(U(s));
    for (QWidget* w : std::initializer_list<QWidget*>{supply_, exhaust, side_}) p2->layout()->addWidget(w);

    // Page 3: heat exchangers.
    QGroupBox* p3 = Page(3, kPages[3].caption, kPages[3].hint);
    std::vector<QRadioButton*> options;
    QGroupBox* heaterType = TypeFrame(p3, "Frame3", "Тип нагревателя", {{"Option6", "Водяной"}, {"Option5", "Электрический"}}, options);
    QGroupBox* coolerType = TypeFrame(p3, "Frame2", "Тип охладителя", {{"Option3", "Водяной"}, {"Option4", "Фреоновый"}}, options);
    freon_ = options.back();
    heater_ = TypeBox(p3, "Check1", "Нагреватель", heaterType);
    cooler_ = TypeBox(p3, "Check2", "Охладитель", coolerType);
    for (QWidget* w : std::initializer_list<QWidget*>{heater_, heaterType, cooler_, coolerType}) p3->layout()->addWidget(w);
    TabDownThePage({heater_, options[0], options[1], cooler_, options[2], options[3]});

    // Page 4: additional sections and accessories.
    QGroupBox* p4 = Page(4, kPages[4].caption, kPages[4].hint);
    options.clear();
    QGroupBox* filterType =
        TypeFrame(p4, "Frame4", "Тип, класс фильтра EU", {{"Option7", "3"}, {"Option8", "5"}, {"Option9", "3+5"}}, options);
    eu5_ = options[1];
    eu35_ = options[2];
    mixing_ = Named(new QCheckBox(U("Смешение"), p4), "Check3");
    filter_ = TypeBox(p4, "Check4", "Фильтр", filterType);
    silencer_ = Named(new QCheckBox(U("Шумоглушение"), p4), "Check5");
    auto* accessories = Named(new QGroupBox(U("Принадлежности"), p4), "Frame13");
    auto* acc = new QVBoxLayout(accessories);
    damper_ = Named(new QCheckBox(U("Заслонка"), accessories), "Check9");
    acc->addWidget(damper_);
    acc->addWidget(Named(new QCheckBox(U("Торцевая панель"), accessories), "Check8"));
    startInsert_ = Named(new QCheckBox(U("Гибкая вставка начал."), accessories), "Check7");
    startInsert_->setToolTip(U("В начале установки"));
    endInsert_ = Named(new QCheckBox(U("Гибкая вставка конечн."), accessories), "Check6");
    endInsert_->setToolTip(U("В конце установки"));
    acc->addWidget(startInsert_);
    acc->addWidget(endInsert_);
    for (QWidget* w : std::initializer_list<QWidget*>{mixing_, filter_, filterType, silencer_, accessories})
        p4->layout()->addWidget(w);
    TabDownThePage({mixing_, filter_, options[0], eu5_, eu35_, silencer_, damper_});

    back_ = Named(new QPushButton(U("Назад"), this), "Command7");
    forward_ = Named(new QPushButton(U("Вперёд"), this), "Command8");
    ok_ = Named(new QPushButton(U("Да"), this), "Command1");
    connect(back_, &QPushButton::clicked, this, [this] {
        page_ = WizardBack(page_);
        ShowPage();
    });
    connect(forward_, &QPushButton::clicked, this, [this] {
        page_ = WizardForward(page_);
        ShowPage();
    });
    connect(ok_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Enter goes on, or does nothing where forward is off; it never goes back.
    forward_->setDefault(true);

    // The pages share one place: the window is as large as its largest page
    // on every page, so it keeps its size and its buttons stay where they are.
    pageStack_ = new QStackedWidget(this);
    for (QGroupBox* p : pages_) {
        // The description box fills the series page; the other pages keep their controls at the top.
        if (p != pages_[0]) static_cast<QVBoxLayout*>(p->layout())->addStretch();
        pageStack_->addWidget(p);
    }
    auto* top = new QVBoxLayout(this);
    top->addWidget(pageStack_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(ok_);
    top->addLayout(buttons);
    resize(560, 420);
}

void NewUnitWizardWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    gui::KeepGeometry(this);
}

void NewUnitWizardWindow::Option10_Click(int family)
{
    family_ = static_cast<UnitFamily>(family);
    if (const WizardSeries* s = FindWizardSeries(family)) description_->setPlainText(QString::fromStdString(s->description));
    SwitchFamily();
    page_ = WizardSeriesChosen(page_, family_);
    ShowPage();
}

void NewUnitWizardWindow::SwitchFamily()
{
    if (host_.switchFamily) host_.switchFamily(static_cast<int>(family_));
    // The switch gives the main window its family's default unit: the
    // sectional unit takes the size the page shows, and the velocity is
    // worked out over that unit's sections.
    if (family_ == UnitFamily::Sectional) Combo1_Click();
}

void NewUnitWizardWindow::Combo1_Click()
{
    SelectUnitSize(m_, size_->currentIndex());
    Text1_Change();
}

void NewUnitWizardWindow::KeepFitting(QLineEdit* box, bool (*fits)(const std::string&))
{
    // A character that leaves a text the main window's box would not take is
    // taken back, as Backspace would: the boxes hand over to those boxes.
    const QString typed = box->text();
    std::string text = typed.toStdString();
    const int caret = FilterKeys(text, CaretToBytes(typed, box->cursorPosition()), fits);
    if (text == typed.toStdString()) return;
    box->setText(QString::fromStdString(text));
    box->setCursorPosition(CaretFromBytes(text, caret));
}

void NewUnitWizardWindow::Text1_Change()
{
    ShowForward();
    if (const auto v = WizardVelocity(m_, flow_->text().toStdString())) velocity_->setText(QString::fromStdString(*v));
}

// Past the page of the flow and the pressure, forward leads on towards OK
// only while they are numbers: OK hands them to the main window, whose boxes
// take numbers only. The series page leads to them whatever they hold.
void NewUnitWizardWindow::ShowForward()
{
    const bool numbers = ParseNumber(flow_->text().toStdString()).has_value() && ParseNumber(pressure_->text().toStdString()).has_value();
    forward_->setEnabled(page_.forwardEnabled && (numbers || page_.page == 0));
}

void NewUnitWizardWindow::ShowPage()
{
    pageStack_->setCurrentIndex(page_.page);
    back_->setEnabled(page_.backEnabled);
    ShowForward();
    ok_->setEnabled(page_.okEnabled);
}

void NewUnitWizardWindow::ShowAgain(WizardHost host)
{
    host_ = std::move(host);
    SwitchFamily();
}

void NewUnitWizardWindow::Command1_Click()
{
    if (family_ == UnitFamily::Sectional) {
        WizardInputs in;
        in.flow = flow_->text().toStdString();
        in.pressure = pressure_->text().toStdString();
        in.sizeIndex = size_->currentIndex();
        in.supplyUnit = supply_->isChecked();
        in.serviceSide = side_->currentIndex();
        in.choices.mixing = mixing_->isChecked();
        in.choices.filter = filter_->isChecked();
        in.choices.filterClass = eu35_->isChecked() ? FilterClass::EU3and5 : eu5_->isChecked() ? FilterClass::EU5 : FilterClass::EU3;
        in.choices.heater = heater_->isChecked();
        in.choices.cooler = cooler_->isChecked();
        in.choices.freonCooler = freon_->isChecked();
        in.choices.silencer = silencer_->isChecked();
        in.accessories = {damper_->isChecked(), startInsert_->isChecked(), endInsert_->isChecked()};
        ApplyNewUnit(m_, prompt_, in);
    }
    setResult(QDialog::Accepted);
    hide(); // kept with its choices for the next new unit

}

bool ShowNewUnitWizard(QWidget* parent, Model& m, Prompt& prompt, const WizardHost& host)
{
    static QPointer<NewUnitWizardWindow> window;
    if (!window) {
        window = new NewUnitWizardWindow(m, prompt, host, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        window->ShowAgain(host);
    }
    return window->exec() == QDialog::Accepted;
}

} // namespace qo
