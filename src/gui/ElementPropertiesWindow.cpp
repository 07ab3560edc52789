/*
 * Builds the modal element properties dialog as a view over m.view.vov: one stacked page per
 * element kind, with the designation, recalc and OK buttons below. Fields, lists and options are
 * mapped to their core identifiers in fields_, lists_ and options_. User edits call frmPropVOV_
 * handlers and then ShowState, which copies the whole state back; showing_ mutes list signals and
 * leave checks during that copy. BoxLeaveRule routes each field leave through FieldLeft. showEvent
 * activates the element in the core, and Done and closeEvent set closing_ so that a closing window
 * runs no further leave checks.
 */
#include "ElementPropertiesWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>

#include "BoxLeaveRule.h"
#include "RefusedEntry.h"
#include "CaptionApplier.h"
#include "FrameColour.h"
#include "QtText.h"
#include "RequiredChild.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// A line edit keeps a margin of 2 px on either side of its text.
constexpr int kLineEditMargins = 4;

// Puts label and control side by side on the next row of a grid.
void Row(QGridLayout* grid, QWidget* label, QWidget* control)
{
    // Each call places its control on row rowCount(), below the rows already added; without a
    // label the control spans both columns.
    const int row = grid->rowCount();
    if (label) grid->addWidget(label, row, 0);
    grid->addWidget(control, row, label ? 1 : 0, 1, label ? 1 : 2);
}

} // namespace

ElementPropertiesWindow::ElementPropertiesWindow(Model& m, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_(m), prompt_(prompt)
{
    setObjectName("frmPropVOV");
    setModal(true);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    pages_ = new QStackedWidget(this);
    // The first callback decides each watched field's leave. The second reports a refused entry,
    // with the field's bounds from the core when the edit is a page field and without them
    // otherwise.
    boxes_ = new gui::BoxLeaveRule(
        this, [this](QLineEdit* edit) { return FieldLeft(edit); },
        [this](QLineEdit* edit) {
            // The hints of the page do not give every range its checks hold: the check names it.
            const auto field = fields_.find(edit);
            if (field == fields_.end()) gui::TellRefusedEntry(prompt_, edit, m_.unit.LangEng);
            else gui::TellRefusedEntry(prompt_, edit, frmPropVOV_FieldBounds(m_, field->second), m_.unit.LangEng);
        });
    // Pages are built after boxes_ exists, because Field registers every edit with it.
    BuildPages();

    designation_ = new QLineEdit(this);
    designation_->setObjectName("Text1");
    designation_->setEnabled(false);
    designation_->setToolTip(QStringLiteral("Обозначение"));
    recalc_ = new QPushButton(this);
    recalc_->setObjectName("Command3");
    recalc_->setToolTip(QStringLiteral("Пересчёт параметров"));
    ok_ = new QPushButton(this);
    ok_->setObjectName("Command1");
    connect(ok_, &QPushButton::clicked, this, [this] {
        // OK closes only if the core accepts the page; otherwise the state, possibly changed by
        // the refusal, is shown again.
        if (frmPropVOV_Command1_Click(m_, prompt_)) Done();
        else ShowState();
    });
    // The picture pane is not offered: the button stays disabled.
    auto* picture = new QPushButton(QStringLiteral(">>"), this);
    picture->setObjectName("Command2");
    picture->setToolTip(QStringLiteral("Изображение"));
    picture->setEnabled(false);
    picture->setFixedWidth(28);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(designation_, 1);
    bottom->addWidget(recalc_);
    bottom->addWidget(ok_);
    auto* left = new QVBoxLayout;
    left->addWidget(pages_);
    left->addLayout(bottom);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addWidget(picture);
    gui::ApplyCaptionsTo(this, m_.unit.LangEng);
    // The guards are installed only after every control and caption of the window exists.
    boxes_->GuardWayOuts();
    boxes_->GuardWindow();
    resize(300, 380);
}

QGroupBox* ElementPropertiesWindow::Page(int index)
{
    auto* page = new QGroupBox(pages_);
    page->setObjectName(QStringLiteral("Frame1_%1").arg(index));
    page->setLayout(new QGridLayout);
    pages_->addWidget(page);
    return page;
}

QLabel* ElementPropertiesWindow::Caption(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* ElementPropertiesWindow::Field(QWidget* parent, const char* name, ElementField field, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // A maxLength of 0 keeps Qt's default limit.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    fields_[edit] = field;
    boxes_->Watch(edit);
    // textEdited fires only on typing, not on setText, so ShowState's refresh does not loop back
    // here. The typed text goes into the model, and the core's typing check receives the caret as
    // a UTF-8 byte offset. It returns a byte offset into the text it may have rewritten, which is
    // turned back into a character position. For example, with "ё5" and the caret after the 5, the
    // byte offset is 3 and the character position is 2.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, field](const QString& text) {
        FieldText(m_, field) = text.toStdString();
        const int caret = frmPropVOV_TextChange(m_, field, static_cast<int>(edit->text().left(edit->cursorPosition()).toUtf8().size()));
        ShowState();
        edit->setCursorPosition(QString::fromUtf8(FieldText(m_, field).substr(0, static_cast<std::size_t>(caret))).size());
    });
    return edit;
}

QComboBox* ElementPropertiesWindow::List(QWidget* parent, const char* name, ElementList list)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    lists_[combo] = list;
    // Guarded by showing_, because ShowState clears and refills every combo, which emits
    // currentIndexChanged.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, list](int index) {
        if (showing_) return;
        frmPropVOV_SetList(m_, list, index);
        ShowState();
    });
    return combo;
}

QRadioButton* ElementPropertiesWindow::Option(QWidget* parent, const char* name, ElementOptions group, int index)
{
    auto* option = new QRadioButton(parent);
    option->setObjectName(name);
    // Each radio button keeps its group and its index within the group, which ShowState compares
    // with the group's chosen value.
    options_[option] = {group, index};
    connect(option, &QRadioButton::clicked, this, [this, group, index] {
        frmPropVOV_SetOption(m_, group, index);
        ShowState();
    });
    return option;
}

void ElementPropertiesWindow::BuildPages()
{
    using F = ElementField;
    // Every page and every frame gets a QGridLayout when it is made, so this cast always meets a
    // grid.
    auto grid = [](QWidget* w) { return static_cast<QGridLayout*>(w->layout()); };
    auto frame = [](QWidget* parent, const char* name) {
        auto* box = new QGroupBox(parent);
        box->setObjectName(name);
        box->setLayout(new QGridLayout);
        return box;
    };

    // Page k stands at stack index k; ShowState selects index PageKind - 1.
    QGroupBox* damper = Page(0);
    for (int i = 0; i < 6; ++i)
        Row(grid(damper), nullptr, Option(damper, QStringLiteral("Option1_%1").arg(i).toLatin1().constData(), ElementOptions::Option1, i));

    QGroupBox* filter = Page(1);
    for (int i = 0; i < 3; ++i)
        Row(grid(filter), nullptr, Option(filter, QStringLiteral("Option2_%1").arg(i).toLatin1().constData(), ElementOptions::Option2, i));
    Row(grid(filter), Caption(filter, "Label1"), List(filter, "Combo2", ElementList::Combo2));
    // Text4 takes at most 2 characters.
    Row(grid(filter), Caption(filter, "Label13"), Field(filter, "Text4", F::Text4, 2));

    QGroupBox* heater = Page(2);
    Row(grid(heater), nullptr, Option(heater, "Option3_0", ElementOptions::Option3, 0));
    Row(grid(heater), nullptr, Option(heater, "Option3_1", ElementOptions::Option3, 1));
    QGroupBox* air = frame(heater, "Frame2");
    Row(grid(air), Caption(air, "Label4"), Field(air, "Text2_0", F::Text2_0));
    Row(grid(air), Caption(air, "Label5"), Field(air, "Text2_1", F::Text2_1));
    Row(grid(heater), nullptr, air);
    QGroupBox* water = frame(heater, "Frame3");
    Row(grid(water), Caption(water, "Label7"), Field(water, "Text5_0", F::Text5_0));
    Row(grid(water), Caption(water, "Label6"), Field(water, "Text5_1", F::Text5_1));
    Row(grid(heater), nullptr, water);
    // Text6 is output only: it is disabled, filled from c.Text6 by ShowState, and not watched for
    // leave checks.
    power_ = new QLineEdit(heater);
    power_->setObjectName("Text6");
    power_->setEnabled(false);
    Row(grid(heater), Caption(heater, "Label3"), power_);

    QGroupBox* cooler = Page(3);
    Row(grid(cooler), nullptr, Option(cooler, "Option4_0", ElementOptions::Option4, 0));
    Row(grid(cooler), nullptr, Option(cooler, "Option4_1", ElementOptions::Option4, 1));
    QGroupBox* coolerAir = frame(cooler, "Frame5");
    Row(grid(coolerAir), Caption(coolerAir, "Label11"), Field(coolerAir, "Text7_0", F::Text7_0));
    Row(grid(coolerAir), Caption(coolerAir, "Label10"), Field(coolerAir, "Text7_1", F::Text7_1));
    Row(grid(coolerAir), Caption(coolerAir, "Label23"), Field(coolerAir, "Text12", F::Text12));
    Row(grid(cooler), nullptr, coolerAir);
    QGroupBox* coolerWater = frame(cooler, "Frame4");
    for (const char* name : {"Text8_0", "Text8_1"}) {
        auto* edit = new QLineEdit(coolerWater);
        edit->setObjectName(name);
        edit->setEnabled(false);
        // name[6] is the digit after "Text8_", so it picks Label8 for Text8_0 and Label9 for
        // Text8_1.
        Row(grid(coolerWater), Caption(coolerWater, name[6] == '0' ? "Label8" : "Label9"), edit);
    }
    Row(grid(cooler), nullptr, coolerWater);
    QGroupBox* freon = frame(cooler, "Frame10");
    auto* refrigerant = new QLineEdit(freon);
    refrigerant->setObjectName("Text3");
    refrigerant->setEnabled(false);
    Row(grid(freon), Caption(freon, "Label12"), refrigerant);
    Row(grid(cooler), nullptr, freon);

    QGroupBox* fan = Page(4);
    Row(grid(fan), Caption(fan, "Label16"), List(fan, "Combo7", ElementList::Combo7));

    QGroupBox* silencer = Page(5);
    Row(grid(silencer), Caption(silencer, "Label18"), List(silencer, "Combo1", ElementList::Combo1));

    QGroupBox* recuperator = Page(6);
    QGroupBox* inlet = frame(recuperator, "Frame7");
    Row(grid(inlet), Caption(inlet, "Label22"), Field(inlet, "Text15", F::Text15));
    Row(grid(recuperator), nullptr, inlet);
    QGroupBox* outlet = frame(recuperator, "Frame8");
    Row(grid(outlet), Caption(outlet, "Label27"), Field(outlet, "Text16", F::Text16));
    Row(grid(outlet), Caption(outlet, "Label25"), Field(outlet, "Text13", F::Text13));
    Row(grid(recuperator), nullptr, outlet);

    QGroupBox* mixing = Page(7);
    Row(grid(mixing), nullptr, List(mixing, "Combo10", ElementList::Combo10));
    QGroupBox* mixInlet = frame(mixing, "Frame11");
    Row(grid(mixInlet), Caption(mixInlet, "Label24"), Field(mixInlet, "Text14", F::Text14));
    Row(grid(mixing), nullptr, mixInlet);
    QGroupBox* mixOutlet = frame(mixing, "Frame9");
    Row(grid(mixOutlet), Caption(mixOutlet, "Label19"), Field(mixOutlet, "Text11", F::Text11));
    Row(grid(mixOutlet), Caption(mixOutlet, "Label14"), Field(mixOutlet, "Text9", F::Text9));
    Row(grid(mixing), nullptr, mixOutlet);

    // Hints of the fields.
    const std::pair<const char*, const char*> hints[] = {
        {"Text2_0", "-50...+20"}, {"Text2_1", "+5...+50"},
        {"Text5_0", "Температура воды на входе 60...160"}, {"Text5_1", "Температура воды на выходе 90...140"},
        {"Text7_0", "Температура вх. воздуха"}, {"Text7_1", "Температура вых. воздуха"},
        {"Text12", "Относительная влажность входящего воздуха 20...80%"},
        {"Text15", "Температура наружного воздуха -50...50"}, {"Text16", "Температура уходящего воздуха 0...50"},
        {"Text13", "Расход вытяжного воздуха 0...3000"}, {"Text14", "Температура наружного воздуха -50...50"},
        {"Text9", "Температура уходящего воздуха 0...50"}, {"Text11", "0...100%"}};
    // Each field is looked up by its object name among the children built above.
    for (const auto& [name, hint] : hints)
        gui::RequiredChild<QWidget>(this, name)->setToolTip(QString::fromUtf8(hint));
    // A stretching row after the last row keeps each page's rows packed at the top.
    for (int k = 0; k < pages_->count(); ++k)
        static_cast<QGridLayout*>(pages_->widget(k)->layout())->setRowStretch(grid(pages_->widget(k))->rowCount(), 1);
}

void ElementPropertiesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FrameCol(m_);
    ApplyFrameCol(m_.view.main.FrameColour);
    PaintDialog(this, m_.view.main.FrameColour);
    // If the core refuses activation or leaves nothing loaded, Done runs from a zero timer after
    // showEvent has returned.
    if (!frmPropVOV_Activate(m_, prompt_) || !m_.view.vov.Loaded) {
        QTimer::singleShot(0, this, [this] { Done(); });
        return;
    }
    ShowState();
}

void ElementPropertiesWindow::ShowState()
{
    showing_ = true;
    const ElementWindowState& w = m_.view.vov;
    const ElementWindowControls& c = w.c;
    // PageKind counts from 1; a value of 0 or less keeps the page currently shown.
    if (w.PageKind >= 1) pages_->setCurrentIndex(w.PageKind - 1);
    for (auto& [edit, field] : fields_) {
        const QString text = Q(FieldText(m_, field));
        // Text is set only when it differs, because setText would move the caret of the edit being
        // typed in.
        if (edit->text() != text) edit->setText(text);
    }
    for (auto& [combo, list] : lists_) {
        const ListState* state = nullptr;
        switch (list) {
        case ElementList::Combo1: state = &c.Combo1; break;
        case ElementList::Combo2: state = &c.Combo2; break;
        case ElementList::Combo5: state = &c.Combo5; break;
        case ElementList::Combo6: state = &c.Combo6; break;
        case ElementList::Combo7: state = &c.Combo7; break;
        case ElementList::Combo10: state = &c.Combo10; break;
        }
        // Each refresh rebuilds the items, then restores the index and the enabled and visible
        // flags from the state.
        combo->clear();
        for (const std::string& entry : state->List) combo->addItem(Q(entry));
        combo->setCurrentIndex(state->ListIndex);
        combo->setEnabled(state->Enabled);
        combo->setVisible(state->Visible);
    }
    for (auto& [option, which] : options_) {
        const auto [group, index] = which;
        // Option1 is the default choice, and groups Option2 to Option4 replace it with their own.
        int chosen = c.Option1;
        if (group == ElementOptions::Option2) chosen = c.Option2;
        if (group == ElementOptions::Option3) chosen = c.Option3;
        if (group == ElementOptions::Option4) chosen = c.Option4;
        option->setAutoExclusive(false);
        option->setChecked(chosen == index);
        option->setAutoExclusive(true);
        // Of all the groups, only Option2's buttons can be hidden and only Option3's disabled.
        if (group == ElementOptions::Option2) option->setVisible(c.Option2Ctl[static_cast<std::size_t>(index)].Visible);
        if (group == ElementOptions::Option3) option->setEnabled(c.Option3Ctl[static_cast<std::size_t>(index)].Enabled);
    }
    power_->setText(Q(c.Text6));
    // Controls without members are found by name on each refresh.
    gui::RequiredChild<QLineEdit>(this, "Text8_0")->setText(Q(c.Text8[0]));
    gui::RequiredChild<QLineEdit>(this, "Text8_1")->setText(Q(c.Text8[1]));
    gui::RequiredChild<QLineEdit>(this, "Text3")->setText(Q(c.Text3));
    gui::RequiredChild<QWidget>(this, "Frame3")->setVisible(c.Frame3Visible);
    gui::RequiredChild<QWidget>(this, "Frame4")->setVisible(c.Frame4Visible);
    gui::RequiredChild<QWidget>(this, "Label16")->setVisible(c.Label16Visible);
    ShowDesignation(Q(c.Text1));
    recalc_->setVisible(c.Command3Visible);
    // A page with nothing to change (a round line's fan) offers OK all the
    // same, with the focus on it: the window has a way out by the keys
    // beside Escape, and shows where the keys are.
    const bool offersOk = c.Command1Visible || !TakesFocus();
    // OK is also shown when no other control of the shown page or bottom row takes the keys.
    ok_->setVisible(offersOk);
    if (offersOk && !c.Command1Visible) ok_->setFocus();
    showing_ = false;
}

void ElementPropertiesWindow::ShowDesignation(const QString& text)
{
    // The box is as wide as the designation needs, so that it reads whole
    // ("NEA 60-30/15.57"), and shows it from its start.
    designation_->setText(text);
    // The minimum width is the text's advance plus the edit's fixed 4-px side margins and its text
    // margins, grown by the style to a whole line edit's size, including its frame. For example,
    // 90 px of text with zero text margins asks the style about 94 px.
    QStyleOptionFrame frame;
    frame.initFrom(designation_);
    frame.lineWidth = designation_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, designation_);
    const QMargins margins = designation_->textMargins();
    const QSize textSize(designation_->fontMetrics().horizontalAdvance(text) + kLineEditMargins + margins.left() + margins.right(),
                         designation_->sizeHint().height());
    designation_->setMinimumWidth(designation_->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, textSize, designation_).width());
    designation_->setCursorPosition(0);
}

bool ElementPropertiesWindow::TakesFocus() const
{
    // Widgets on pages not shown fail isVisibleTo, so only the shown page and the bottom row
    // count, and only enabled controls with tab focus; OK is left out.
    for (const QWidget* w : findChildren<QWidget*>())
        if (w != ok_ && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0) return true;
    return false;
}

BoxLeave ElementPropertiesWindow::FieldLeft(QLineEdit* edit)
{
    const auto field = fields_.find(edit);
    // Leaves during ShowState, during closing, or with no element loaded pass without a check.
    if (showing_ || closing_ || field == fields_.end() || !m_.view.vov.Loaded) return BoxLeave::Accepted;
    // The core's verdict is returned after ShowState has shown whatever the check changed.
    const BoxLeave leave = frmPropVOV_LostFocus(m_, prompt_, field->second);
    ShowState();
    return leave;
}

void ElementPropertiesWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the page through frmPropVOV_Leave and closes without the OK check; other keys
    // go on to QDialog.
    if (event->key() == Qt::Key_Escape) {
        frmPropVOV_Leave(m_);
        Done();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The close box takes the page as OK would, once the field being typed in
// has passed its leave check; a refused page keeps the window open.
void ElementPropertiesWindow::closeEvent(QCloseEvent* event)
{
    // A close begun by Done, or one with nothing loaded, skips the unload query.
    if (!closing_ && m_.view.vov.Loaded) {
        if (!frmPropVOV_QueryUnload(m_, prompt_)) {
            ShowState();
            event->ignore();
            return;
        }
    }
    // From here on, FieldLeft passes every leave, so a focus change during teardown runs no check.
    closing_ = true;
    event->accept();
}

void ElementPropertiesWindow::Done()
{
    // closing_ is set before accept, so a focus-out during the close passes FieldLeft unchecked.
    closing_ = true;
    accept();
}

} // namespace qo
