/*
 * Builds the modal duct-line element picker as a thin view over m.view.elem. Each control's signal
 * calls a frmElem_ handler in the core, which updates that state, and ShowState then copies the
 * whole state back onto the controls. Two pages are built: one of kind check boxes plus a tristate
 * all box, and one of radio options. On both pages every row carries dots for whether the kind
 * exists in round and in rectangular ducts. The showing_ flag, held during ShowState, keeps
 * programmatic tab changes from reaching the core again.
 */
#include "ElementPickerWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "CaptionApplier.h"
#include "FrameColour.h"
#include "channel/ElementPicker.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// Which kinds exist in round and in rectangular ducts: the legend beside the kinds.
constexpr bool kRound[kPickerKinds] = {true, true, true, false, true, false, false, true};
constexpr bool kRect[kPickerKinds] = {true, true, true, true, true, true, true, false};

// A dot in the window's text colour, which the edition's colours set.
QLabel* Dot(bool shown, QWidget* parent)
{
    // An empty label still fills the cell when the kind lacks that duct shape.
    auto* dot = new QLabel(shown ? QStringLiteral("●") : QString(), parent);
    dot->setAlignment(Qt::AlignCenter);
    return dot;
}

// Colours the indicator's background through a style sheet and keeps its text black whatever the
// palette holds.
void PaintIndicator(QLabel* label, QbColor colour)
{
    const QColor c = ToQColor(colour);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; }").arg(c.name()));
}

} // namespace

ElementPickerWindow::ElementPickerWindow(Model& m, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_(m), prompt_(prompt)
{
    setObjectName("frmElem");
    setModal(true);
    // The picker state is loaded in the core before any control is built; the tab captions below
    // read LangEng, and the other captions come from ApplyCaptionsTo at the end.
    frmElem_Load(m_);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    // The tabs are made when the window loads, in its language.
    const bool english = m_.unit.LangEng == 1;
    tabs_->addTab(english ? QStringLiteral("Unit") : QStringLiteral("Установка"));
    tabs_->addTab(english ? QStringLiteral("Element") : QStringLiteral("Элемент"));
    pages_ = new QStackedWidget(this);
    pages_->addWidget(BuildPage(0));
    pages_->addWidget(BuildPage(1));
    // Ignored while showing_ is set, since ShowState's setCurrentIndex emits currentChanged as
    // well; a user switch passes "P" for tab 0 and "E" for tab 1.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (showing_) return;
        frmElem_TabStrip1_Click(m_, index == 0 ? "P" : "E");
        ShowState();
    });

    exhaust_ = new QCheckBox(this);
    exhaust_->setObjectName("Check5");
    // clicked is emitted only by user action, not by setChecked, so this handler needs no showing_
    // guard.
    connect(exhaust_, &QCheckBox::clicked, this, [this](bool on) {
        frmElem_Check5_Click(m_, on ? 1 : 0);
        ShowState();
    });
    auto* ok = new QPushButton(this);
    ok->setObjectName("Command1");
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(exhaust_);
    bottom->addStretch();
    bottom->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(pages_);
    layout->addLayout(bottom);
    gui::ApplyCaptionsTo(this, m_.unit.LangEng);
}

// Page 0 holds the kind boxes (Frame1_0), page 1 the options (Frame1_2).
QWidget* ElementPickerWindow::BuildPage(int page)
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(page == 0 ? "Frame1_0" : "Frame1_2");
    auto* grid = new QGridLayout(frame);
    auto* round = new QLabel(frame);
    round->setObjectName(page == 0 ? "Label1" : "Label3");
    auto* rect = new QLabel(frame);
    rect->setObjectName(page == 0 ? "Label2" : "Label4");
    // Page 0 fills indicator slots 1 and 2 and page 1 fills slots 3 and 4; slot 0 stays null, and
    // ShowState reads only slots 1 to 4.
    indicators_[static_cast<std::size_t>(page == 0 ? 1 : 3)] = round;
    indicators_[static_cast<std::size_t>(page == 0 ? 2 : 4)] = rect;
    grid->addWidget(round, 0, 1);
    grid->addWidget(rect, 0, 2);
    for (int k = 0; k < kPickerKinds; ++k) {
        QWidget* choice = nullptr;
        if (page == 0) {
            auto* box = new QCheckBox(frame);
            box->setObjectName(QStringLiteral("Check1_%1").arg(k));
            connect(box, &QCheckBox::clicked, this, [this, k](bool on) {
                frmElem_SetCheck1(m_, k, on ? 1 : 0, true);
                ShowState();
            });
            kinds_[static_cast<std::size_t>(k)] = box;
            choice = box;
        } else {
            auto* option = new QRadioButton(frame);
            option->setObjectName(QStringLiteral("Option1_%1").arg(k));
            connect(option, &QRadioButton::clicked, this, [this, k] {
                frmElem_Option1_Click(m_, k);
                ShowState();
            });
            options_[static_cast<std::size_t>(k)] = option;
            choice = option;
        }
        // Row 0 holds the two indicator headers, so kind k goes on row k + 1 with its choice and
        // its two dots.
        grid->addWidget(choice, k + 1, 0);
        grid->addWidget(Dot(kRound[k], frame), k + 1, 1);
        grid->addWidget(Dot(kRect[k], frame), k + 1, 2);
    }
    if (page == 0) {
        all_ = new QCheckBox(frame);
        all_->setObjectName("Check2");
        all_->setTristate(true);
        connect(all_, &QCheckBox::clicked, this, [this] {
            // The request ignores the state Qt cycles to: a fully checked state (1) asks for all
            // off, and any other state asks for all on. ShowState then sets the box to whatever
            // the core decided.
            frmElem_Check2_Click(m_, m_.view.elem.Check2 == 1 ? 0 : 1, true);
            ShowState();
        });
        grid->addWidget(all_, kPickerKinds + 1, 0);
    }
    return frame;
}

void ElementPickerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FrameCol(m_);
    ApplyFrameCol(m_.view.main.FrameColour);
    PaintDialog(this, m_.view.main.FrameColour);
    QPalette tabs = tabs_->palette(); // the tabs keep dark texts on a light row
    tabs.setColor(QPalette::WindowText, Qt::black);
    tabs.setColor(QPalette::Window, QColor(230, 230, 230));
    tabs_->setPalette(tabs);
    tabs_->setAutoFillBackground(true);
    // The tab handler runs again with the stored tab on every showing, before the first ShowState.
    frmElem_TabStrip1_Click(m_, m_.view.elem.Tab);
    ShowState();
}

void ElementPickerWindow::ShowState()
{
    // Set so that the tab handler ignores the index changes made below.
    showing_ = true;
    const ElementPickerState& p = m_.view.elem;
    tabs_->setCurrentIndex(p.Tab == "P" ? 0 : 1);
    pages_->setCurrentIndex(p.Tab == "P" ? 0 : 1);
    for (int k = 0; k < kPickerKinds; ++k) {
        const auto i = static_cast<std::size_t>(k);
        kinds_[i]->setChecked(p.Check1[i] == 1);
        kinds_[i]->setEnabled(p.Check1Enabled[i]);
        options_[i]->setEnabled(p.Option1Enabled[i]);
        // Exclusivity is lifted around setChecked because Qt will not uncheck the checked button
        // of an exclusive group; this lets every option show unchecked when Option1 matches no
        // index.
        options_[i]->setAutoExclusive(false);
        options_[i]->setChecked(p.Option1 == k);
        options_[i]->setAutoExclusive(true);
    }
    // A Check2 of 0 is unchecked, 1 is checked, and any other value is shown partly checked.
    all_->setCheckState(p.Check2 == 0 ? Qt::Unchecked : p.Check2 == 1 ? Qt::Checked : Qt::PartiallyChecked);
    exhaust_->setChecked(p.Check5 == 1);
    exhaust_->setEnabled(p.Check5Enabled);
    for (int l = 1; l <= 4; ++l) PaintIndicator(indicators_[static_cast<std::size_t>(l)], p.Label[static_cast<std::size_t>(l)]);
    showing_ = false;
}

void ElementPickerWindow::Command1_Click()
{
    // The core decides whether the choice is complete. On refusal the dialog stays open and shows
    // the state as the core left it.
    if (frmElem_Command1_Click(m_, prompt_)) accept();
    else ShowState();
}

} // namespace qo
