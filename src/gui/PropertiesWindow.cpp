#include "PropertiesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include "BoxLeaveRule.h"
#include "RefusedEntry.h"
#include "CanvasBox.h"
#include "CaptionApplier.h"
#include "EditionLogo.h"
#include "FrameColour.h"
#include "KeptGeometry.h"
#include "MethodWindow.h"
#include "PropertiesLayout.h"
#include "QtText.h"
#include "RequiredChild.h"
#include "calc/FanChart.h"
#include "program/Editions.h"
#include "run/PropertiesRun.h"
#include "calc/SectionDrops.h"
#include "inputs/MainInputs.h"
#include "project/NameUst.h"
#include "properties/ElementPages.h"
#include "properties/FanPage.h"
#include "properties/FieldEditors.h"
#include "properties/HumidifierPage.h"
#include "properties/PropCalculate.h"
#include "properties/PropCharts.h"
#include "properties/PropertiesLoad.h"
#include "properties/SectionTabs.h"
#include "treatment/ElementDefaults.h"

namespace qo::gui {
namespace {

void SetText(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        if (box->text() != text) box->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(text);
}

// Shows `entries` in the list box with the entry `state` selects.
void ShowListBox(QComboBox* list, const std::vector<std::string>& entries, const ListChoice& state)
{
    QStringList items;
    for (const std::string& item : entries) items << Q(item);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentIndex(state.ListIndex);
    list->setVisible(state.Visible);
}

} // namespace

PropertiesWindow::PropertiesWindow(Model& m, Prompt& prompt, QWidget* parent) : QDialog(parent), m_(m), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmProp"));
    // The logo an invalidation leaves is the edition's.
    chart_ = new CanvasBox(
        [this](Canvas& canvas) { PaintPropChart(m_, canvas); },
        [this](const std::string& name) {
            return name == kEditionLogoPicture ? EditionLogo(m_.view.main.Image1Logo).toImage() : QImage();
        });
    BuildPropertiesLayout(this, chart_);
    ApplyCaptionsTo(this, m_.unit.LangEng);
    ConnectControls();
    ShowModel();
    ApplyFrameCol(m_.view.main.FrameColour);
}

template <typename F> void PropertiesWindow::Run(F&& operation)
{
    if (showing_) return;
    operation();
    ShowAirFrame(m_);
    ShowModel();
}

void PropertiesWindow::ConnectControls()
{
    PropWindowState& p = m_.view.props;
    connect(RequiredChild<QTabBar>(this, "TabStrip1"), &QTabBar::currentChanged, this,
            [this](int index) { Run([&] { SelectTab(m_, prompt_, index); }); });
    connect(RequiredChild<QComboBox>(this, "Combo7"), &QComboBox::currentIndexChanged, this,
            [this](int index) { Run([&] { SelectElement(m_, index); }); });
    ConnectList("Combo2", p.Combo2, Combo2_Click);
    ConnectList("Combo4", p.Combo4, Combo4_Click);
    ConnectList("Combo1", p.Combo1, Combo1_Click);
    connect(RequiredChild<QComboBox>(this, "Combo9"), &QComboBox::currentIndexChanged, this,
            [this](int index) { Run([&] { SelectCombo9(m_, index); }); });
    connect(RequiredChild<QComboBox>(this, "Combo10"), &QComboBox::currentIndexChanged, this,
            [this](int index) { Run([&] { SelectCombo10(m_, index); }); });
    connect(RequiredChild<QCheckBox>(this, "Check4"), &QCheckBox::clicked, this, [this](bool checked) {
        Run([&] {
            m_.view.props.Check4 = checked ? 1 : 0;
            Check4_Click(m_);
        });
    });
    boxes_ = new BoxLeaveRule(
        this, [this](QLineEdit* box) { return BoxLeft(box); },
        [this](QLineEdit* box) {
            // The hints of the pages do not give every range the checks hold: the check names it.
            TellRefusedEntry(prompt_, box, PropFieldBounds(m_, box->objectName().toStdString()), m_.unit.LangEng);
        });
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        boxes_->Watch(box);
        connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
            const std::string name = box->objectName().toStdString();
            Run([&] {
                if (std::string* boxText = PropBoxText(m_, name)) *boxText = text.toStdString();
                PropTextChange(m_, name);
            });
        });
    }
    auto button = [this](const char* name) { return RequiredChild<QPushButton>(this, name); };
    connect(button("Command2"), &QPushButton::clicked, this, [this] { Run([&] { PropCalculate(m_, prompt_, *this); }); });
    connect(button("Command3"), &QPushButton::clicked, this, [this] {
        Run([&] {
            PropertiesRun(m_, prompt_, [this] {
                ShowModel();
                repaint();
            });
        });
    });
    connect(button("Command4"), &QPushButton::clicked, this, [this] { Run([&] { Command4_Click(m_, prompt_); }); });
    connect(button("Command1"), &QPushButton::clicked, this, &QDialog::hide);
    boxes_->GuardWayOuts();
    boxes_->GuardWindow();
}

void PropertiesWindow::ConnectList(const char* name, ListChoice& state, void (*handler)(Model&, PropertiesHost&))
{
    connect(RequiredChild<QComboBox>(this, name), &QComboBox::currentIndexChanged, this, [this, &state, handler](int index) {
        if (state.ListIndex == index) return;
        Run([&] {
            state.ListIndex = index;
            handler(m_, *this);
        });
    });
}

void PropertiesWindow::ShowModel()
{
    showing_ = true;
    PropWindowState& p = m_.view.props;

    auto* tabs = RequiredChild<QTabBar>(this, "TabStrip1");
    QStringList tabTexts;
    for (const std::string& tab : p.TabStrip1.List) tabTexts << Q(tab);
    QStringList shownTabs;
    for (int i = 0; i < tabs->count(); ++i) shownTabs << tabs->tabText(i);
    if (shownTabs != tabTexts) {
        while (tabs->count() > 0) tabs->removeTab(0);
        for (const QString& text : tabTexts) tabs->addTab(text);
    }
    if (p.TabStrip1.ListIndex >= 0) tabs->setCurrentIndex(p.TabStrip1.ListIndex);

    const std::pair<const char*, const ListState*> lists[] = {{"Combo2", &p.Combo2}, {"Combo1", &p.Combo1}, {"Combo5", &p.Combo5},
                                                               {"Combo6", &p.Combo6}, {"Combo7", &p.Combo7}, {"Combo9", &p.Combo9},
                                                               {"Combo10", &p.Combo10}};
    for (const auto& [name, state] : lists) ShowListBox(RequiredChild<QComboBox>(this, name), state->List, *state);
    // The unit sizes are named as the main window names them.
    ShowListBox(RequiredChild<QComboBox>(this, "Combo4"), m_.view.main.Combo2.List, p.Combo4);
    // The unit-size list's caption goes with the list, which compact units do not show.
    RequiredChild<QLabel>(this, "Label64")->setVisible(p.Combo4.Visible);

    auto* pages = RequiredChild<QStackedWidget>(this, "Frame1");
    ForEachPropControl(p, [&](const std::string& name, const PropControl& control, PropRole) {
        auto* widget = RequiredChild<QWidget>(this, Q(name));
        if (control.Text) SetText(widget, Q(*control.Text));
        if (control.Enabled) widget->setEnabled(*control.Enabled);
        if (!control.Visible) return;
        // The pages lie over each other in the stack: the visible one is the current page.
        if (pages->indexOf(widget) >= 0) {
            if (*control.Visible) pages->setCurrentWidget(widget);
        } else {
            widget->setVisible(*control.Visible);
        }
    });
    // The boxes whose text the window keeps in typed fields of view.props.
    const std::pair<const char*, const std::string*> boxes[] = {
        {"Text18", &p.Text18}, {"Text19", &p.Text19}, {"Text20", &p.Text20}, {"Text24", &p.Text24},
        {"Text25", &p.Text25}, {"Text26", &p.Text26}, {"Text27", &p.Text27}};
    for (const auto& [name, text] : boxes) SetText(RequiredChild<QLineEdit>(this, name), Q(*text));
    RequiredChild<QCheckBox>(this, "Check4")->setChecked(p.Check4 == 1);
    RequiredChild<QPushButton>(this, "Command2")->setEnabled(p.Command2Enabled);
    RequiredChild<QPushButton>(this, "Command3")->setEnabled(p.Command3Enabled);
    if (p.MousePointerBusy) setCursor(Qt::WaitCursor);
    else unsetCursor();
    if (paintedRedraws_ != p.Picture1Redraws) {
        paintedRedraws_ = p.Picture1Redraws;
        chart_->update();
    }
    showing_ = false;
}

void PropertiesWindow::Form_Activate()
{
    Run([&] { qo::Form_Activate(m_, prompt_, *this); });
}

// A visit begins with the window as its activation shows it (the current
// section, its page and lists), and ends when the window hides.
void PropertiesWindow::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        Form_Activate();
        found_.Take(m_);
    }
    if (!visible) found_.Drop();
    QDialog::setVisible(visible);
}

void PropertiesWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    KeepGeometry(this);
}

// A box is left: its editor checks what was typed in it. A box not typed in
// since its entry was last taken shows what the window gave it (the focus
// comes back to it when the window opens again), and leaving it changes nothing.
BoxLeave PropertiesWindow::BoxLeft(QLineEdit* box)
{
    if (showing_ || !boxes_->Typed(box)) return BoxLeave::Accepted;
    BoxLeave leave = BoxLeave::Accepted;
    Run([&] { leave = PropTextLostFocus(m_, prompt_, box->objectName().toStdString()); });
    return leave;
}

void PropertiesWindow::keyPressEvent(QKeyEvent* event)
{
    escaping_ = event->matches(QKeySequence::Cancel);
    QDialog::keyPressEvent(event);
    escaping_ = false;
}

// Escape: the box being typed in keeps what it held before, and the model
// goes back to what the window found, the run with it: every page, list and
// choice of the visit. The close box keeps what the visit applied.
void PropertiesWindow::reject()
{
    boxes_->DiscardTyped([this](QLineEdit* box, const QString& before) {
        if (std::string* text = PropBoxText(m_, box->objectName().toStdString())) *text = before.toStdString();
    });
    if (escaping_ && found_.Restore(m_)) ShowModel();
    QDialog::reject();
}

void PropertiesWindow::FanChart() { qo::FanChart(m_); }
void PropertiesWindow::SelectUnitSize(int index) { SetListIndex(m_, "Combo2", index); }
void PropertiesWindow::ShowMethodDescription() { ShowMethodWindow(this, m_.view.props.Combo2); }
void PropertiesWindow::SectionDrops()
{
    QO_AD(m_);
    dPQO(m_, 0);
    dPQO(m_, 1);
}
void PropertiesWindow::NameUst() { qo::NameUst(m_); }

} // namespace qo::gui
