#include "SettingsWindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "BoxLeaveRule.h"
#include "CaptionApplier.h"
#include "QtTranslations.h"
#include "KeptGeometry.h"
#include "RequiredChild.h"
#include "SettingsLayout.h"
#include "QtText.h"
#include "texts/Captions.h"
#include "shell/LanguageSwitch.h"
#include "settings/SettingsChecks.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"
#include "shell/SettingsOperations.h"

namespace qo::gui {

namespace {

struct ListControl {
    const char* name;
    SettingsList list;
};
const ListControl kLists[] = {
    {"Combo1", SettingsList::DuctShape}, {"Combo2", SettingsList::Office}, {"Combo3", SettingsList::Language}};

const char* const kChecks[] = {"Check1", "Check2", "Check3"};

void FillList(QComboBox* box, const std::vector<std::string>& entries, int index)
{
    QStringList items;
    for (const auto& e : entries) items << QString::fromStdString(e);
    bool same = box->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
    if (!same) {
        box->clear();
        box->addItems(items);
    }
    box->setCurrentIndex(index);
}

} // namespace

SettingsWindow::SettingsWindow(Model& m, Prompt& prompt, QWidget* parent) : QDialog(parent), m_(m), prompt_(prompt)
{
    BuildSettingsControls(this);
    setModal(true);
    connectControls();
}

void SettingsWindow::keepOneSize()
{
    // The window takes the room of the larger of its two languages' layouts,
    // so that a change of the language moves none of its controls. Measured
    // when it is first loaded; it ends in the language in force.
    ensurePolished();
    QSize room;
    for (int language : {1 - m_.unit.LangEng, int{m_.unit.LangEng}}) {
        ApplyCaptionsTo(this, language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
        room = room.expandedTo(sizeHint());
    }
    resize(room);
    sized_ = true;
}

void SettingsWindow::StartProg() { hooks_.StartProg(); }

void SettingsWindow::mnuU_Click(std::int16_t index)
{
    visit_.UnitReplaced();
    hooks_.mnuU_Click(index);
}

void SettingsWindow::ApplyCaptions()
{
    gui::UseQtTranslations(m_.unit.LangEng);
    gui::ApplyCaptions(m_.unit.LangEng);
    visit_.LanguageApplied(m_);
    refresh();
    if (hooks_.LanguageSwitched) hooks_.LanguageSwitched();
}

void SettingsWindow::connectControls()
{
    for (std::string_view name : SettingsTextControls()) {
        auto* box = RequiredChild<QLineEdit>(this, Q(name));
        connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) { textEdited(box, text); });
    }
    for (const char* name : kChecks) {
        auto* check = RequiredChild<QCheckBox>(this, name);
        connect(check, &QCheckBox::stateChanged, this, [this, name](int state) {
            if (!filling_) *SettingsValue(m_.view.settings, name) = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
        });
    }
    for (const ListControl& l : kLists) {
        auto* box = RequiredChild<QComboBox>(this, l.name);
        connect(box, &QComboBox::currentIndexChanged, this, [this, list = l.list](int index) {
            if (!filling_) select(list, index);
        });
    }
    connect(RequiredChild<QPushButton>(this, "Command1"), &QPushButton::clicked, this, [this] { command1Click(); });
    connect(RequiredChild<QPushButton>(this, "Command2"), &QPushButton::clicked, this, [this] { command2Click(); });
    // The hidden keys reach the window whichever control has the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // The validators check a box when the focus leaves it; a button or list
    // clicked then is refused and names the box as OK names it. OK checks
    // every box itself; the close box leaves without OK.
    auto* boxes = new BoxLeaveRule(
        this, [this](QLineEdit* box) { return validateOnLeave(box); },
        [this](QLineEdit* box) { Warn(prompt_, FieldRefusalText(box->objectName().toStdString(), m_.unit.LangEng)); });
    for (std::string_view name : SettingsTextControls()) boxes->Watch(RequiredChild<QLineEdit>(this, Q(name)));
    boxes->GuardWayOuts();
}

void SettingsWindow::refresh()
{
    filling_ = true;
    for (std::string_view name : SettingsTextControls()) {
        auto* box = RequiredChild<QLineEdit>(this, Q(name));
        const QString text = QString::fromStdString(*SettingsText(m_.view.settings, name));
        if (box->text() != text) box->setText(text);
    }
    for (const char* name : kChecks) {
        const int v = *SettingsValue(m_.view.settings, name);
        RequiredChild<QCheckBox>(this, name)->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    FillList(RequiredChild<QComboBox>(this, "Combo1"), DuctShapeEntries(m_.unit.LangEng), m_.view.settings.Combo1);
    FillList(RequiredChild<QComboBox>(this, "Combo2"), m_.view.settings.Combo2List, m_.view.settings.Combo2);
    FillList(RequiredChild<QComboBox>(this, "Combo3"), LanguageEntries(), m_.view.settings.Combo3);
    filling_ = false;
}

SettingsReadResult SettingsWindow::formLoad()
{
    loaded_ = true;
    endOnClose_ = false;
    for (const char* name : {"Text15", "Text16"}) RequiredChild<QWidget>(this, name)->setEnabled(false);
    const SettingsReadResult r = NastrFormLoad(m_, prompt_, *this);
    refresh();
    if (!sized_) keepOneSize();
    return r;
}

void SettingsWindow::runFailedReadDialog()
{
    endOnClose_ = true;
    exec();
    endOnClose_ = false;
    if (hooks_.EndProgram) hooks_.EndProgram();
}

void SettingsWindow::Combo3_Click()
{
    if (!loaded_ && !formLoad().ok) {
        runFailedReadDialog();
        return;
    }
    NastrCombo3Click(m_, *this);
    refresh();
}

void SettingsWindow::formActivate()
{
    NastrFormActivate(m_, prompt_, *this);
    refresh();
}

void SettingsWindow::Visit()
{
    visit_.Begin(m_);
    directDriveEnabled_ = RequiredChild<QWidget>(this, "Text15")->isEnabled();
    exec();
    // OK and leaving without OK have ended the visit; any other way out keeps the changes.
    visit_.Accept(m_, prompt_);
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Becoming active reads the file again, once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) formActivate();
    });
}

void SettingsWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    KeepGeometry(this);
}

void SettingsWindow::reject()
{
    // Escape and the close box: nothing is written, and what the window
    // changed on the way (settings, edition, language, the unit's lists) is
    // put back.
    QDialog::reject();
    if (endOnClose_ || !visit_.Cancel(m_)) return;
    for (const char* name : {"Text15", "Text16"}) RequiredChild<QWidget>(this, name)->setEnabled(directDriveEnabled_);
    ApplyCaptions();
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_A || key->key() == Qt::Key_Z)) {
            hiddenKey(key->key());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A bad value takes the focus back with its whole text selected.
BoxLeave SettingsWindow::validateOnLeave(QLineEdit* box) const
{
    const std::string name = box->objectName().toStdString();
    if (filling_ || !HasFieldValidator(name) || FieldValueGood(name, box->text().toStdString())) return BoxLeave::Accepted;
    return {.focusBack = true};
}

void SettingsWindow::hiddenKey(int key)
{
    if (key == Qt::Key_A) {
        NastrAppendOffice(m_);
        refresh();
        return;
    }
    NastrAddDriveMethods(m_);
    if (hooks_.PropShowFanNumber) hooks_.PropShowFanNumber();
    for (const char* name : {"Text15", "Text16"}) RequiredChild<QWidget>(this, name)->setEnabled(true);
}

void SettingsWindow::textEdited(QLineEdit* box, const QString& text)
{
    // A double quote (or a line break) cannot be kept in the settings file.
    const std::string clean = SettingsEntryText(text.toStdString());
    const QString cleanText = QString::fromStdString(clean);
    if (cleanText != text) {
        const int cursor = box->cursorPosition() - static_cast<int>(text.size() - cleanText.size());
        box->setText(cleanText);
        box->setCursorPosition(std::max(0, cursor));
    }
    *SettingsText(m_.view.settings, box->objectName().toStdString()) = clean;
}

void SettingsWindow::select(SettingsList list, int index)
{
    NastrSelect(m_, list, index, *this);
    refresh();
}

void SettingsWindow::command1Click()
{
    const SettingsOkResult r = NastrCommand1Click(m_, prompt_, *this);
    if (r.accepted) {
        visit_.Accept(m_, prompt_);
        accept();
        return;
    }
    if (!r.focus.empty()) {
        auto* box = RequiredChild<QLineEdit>(this, Q(r.focus));
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

void SettingsWindow::command2Click()
{
    NastrCommand2Click(m_, *this);
    refresh();
}

} // namespace qo::gui
