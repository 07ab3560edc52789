/*
 * Shows the project's and executor's texts, a note, a designation and a date in a dialog, with
 * each box bound to a string of the model's view.info. The constructor builds the boxes through
 * NewFrame and NewBox, and each box joins texts_ next to the model string it edits. ShowModel
 * copies the model into the boxes when the window is built and on every showing. TakeTexts copies
 * them back on OK and on the close box. The window keeps references into the model, so the model
 * must outlive it.
 */
#include "InfoWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "BoxLeaveRule.h"
#include "CaptionApplier.h"
#include "FrameColour.h"
#include "KeptGeometry.h"
#include "QtText.h"
#include "RequiredChild.h"
#include "project/ProjectInfo.h"
#include "unit/UnsavedChanges.h"

namespace qo::gui {
namespace {

// Each box's maxLength. QLineEdit cuts a longer model text at this limit when it shows it, so OK
// then stores the cut text as a change.
constexpr int kTextLimit = 50;

// The four project labels; their count must match the 4 passed with info.Text1 in the constructor.
const char* const kProjectLabels[] = {"Наименование:", "Заказчик:", "Объект:", "Адрес:"};
// The five executor labels, matching the count 5 passed with info.Text8.
const char* const kExecutorLabels[] = {"Организация:", "Отдел:", "ФИО:", "Тел.:", "E-mail:"};

// An OLE date (days since 30 December 1899, local time) in the system's
// general date format; nothing for no date.
QString DateText(double oleDate)
{
    // Zero, NaN, infinity and magnitudes above 3.0e6 days all give an empty label rather than a
    // date.
    if (oleDate == 0 || !std::isfinite(oleDate) || std::fabs(oleDate) > 3.0e6) return {};
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    // Fractional days become whole seconds: 1.5 days is 129600 s, which gives 31 December 1899,
    // 12:00.
    const QDateTime when = base.addSecs(static_cast<qint64>(std::llround(oleDate * 86400.0)));
    return QLocale::system().toString(when, QLocale::ShortFormat);
}

} // namespace

// A box of the window bound to one text of the model.
QLineEdit* InfoWindow::NewBox(QWidget* parent, const QString& name, std::string& text)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(kTextLimit);
    // boxes_ must already exist here, which is why the constructor creates it before the first
    // NewFrame.
    boxes_->Watch(box);
    texts_.emplace_back(box, &text);
    return box;
}

// labels and texts need count entries each. Boxes are named "<boxName>_<i>", the names ShowModel
// looks up.
QGroupBox* InfoWindow::NewFrame(const char* name, const char* caption, const char* labelName, const char* const* labels,
                                std::string* texts, const char* boxName, int count)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), this);
    frame->setObjectName(QLatin1String(name));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i]), frame);
        label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(labelName)).arg(i));
        grid->addWidget(label, i, 0);
        grid->addWidget(NewBox(frame, QStringLiteral("%1_%2").arg(QLatin1String(boxName)).arg(i), texts[i]), i, 1);
    }
    return frame;
}

InfoWindow::InfoWindow(Model& m, QWidget* parent) : QDialog(parent), m_(m)
{
    // Any text is taken: leaving a box refuses nothing.
    boxes_ = new BoxLeaveRule(this, [](QLineEdit*) { return BoxLeave::Accepted; });
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Информация"));
    // Runs before the boxes are bound and shown, so the first ShowModel shows what it loaded.
    frmInfo_Load(m_);
    InfoWindowState& info = m_.view.info;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewFrame("Frame1", "Проект:", "Label1", kProjectLabels, info.Text1.data(), "Text1", 4));
    layout->addWidget(NewFrame("Frame2", "Исполнитель:", "Label8", kExecutorLabels, info.Text8.data(), "Text8", 5));

    auto* common = new QLabel(QStringLiteral("Обозначение установки (вентилятора) и примечание"), this);
    common->setObjectName(QStringLiteral("Label16"));
    layout->addWidget(common);
    auto* lower = new QGridLayout;
    QLineEdit* note = NewBox(this, QStringLiteral("Text3"), info.Text3);
    // The note box is made twice its natural height.
    note->setMinimumHeight(note->sizeHint().height() * 2);
    QLineEdit* designation = NewBox(this, QStringLiteral("Text6"), info.Text6);
    QFont bold = designation->font();
    bold.setBold(true);
    designation->setFont(bold);
    lower->addWidget(note, 0, 0);
    lower->addWidget(designation, 0, 1);
    // Note and designation share the row width in a 3:2 ratio.
    lower->setColumnStretch(0, 3);
    lower->setColumnStretch(1, 2);
    layout->addLayout(lower);

    auto* bottom = new QHBoxLayout;
    auto* date = new QLabel(this);
    date->setObjectName(QStringLiteral("Label2"));
    bottom->addWidget(date, 1);
    auto* ok = new QPushButton(QStringLiteral("Да"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
    bottom->addWidget(ok);
    layout->addLayout(bottom);
    ApplyCaptionsTo(this, m_.unit.LangEng);
    boxes_->GuardWindow();
    setMinimumWidth(520);
    // The first showing of the model's texts; showEvent repeats it each time.
    ShowModel();
}

void InfoWindow::ShowModel()
{
    const InfoWindowState& info = m_.view.info;
    // RequiredChild looks up every index of the model array, so Text1 may hold no more entries
    // than the 4 boxes built for it.
    for (std::size_t i = 0; i < info.Text1.size(); ++i)
        RequiredChild<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i))->setText(Q(info.Text1[i]));
    for (std::size_t i = 0; i < info.Text8.size(); ++i)
        RequiredChild<QLineEdit>(this, QStringLiteral("Text8_%1").arg(i))->setText(Q(info.Text8[i]));
    RequiredChild<QLineEdit>(this, "Text3")->setText(Q(info.Text3));
    RequiredChild<QLineEdit>(this, "Text6")->setText(Q(info.Text6));
    RequiredChild<QLabel>(this, "Label2")->setText(DateText(info.Label2));
}

void InfoWindow::showEvent(QShowEvent* event)
{
    // A window hidden by Escape still holds typed but untaken texts, so each showing copies the
    // model into the boxes again first.
    ShowModel();
    QDialog::showEvent(event);
    ApplyFrameCol(m_.view.main.FrameColour);
}

void InfoWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    KeepGeometry(this);
}

// The project file keeps the texts: a text taken changed is a change of the unit.
void InfoWindow::TakeTexts()
{
    // MarkUnitChanged is called once for each box that differs: two edited boxes call it twice,
    // and untouched boxes call it not at all.
    for (const auto& [box, text] : texts_) {
        const std::string typed = box->text().toStdString();
        if (typed == *text) continue;
        *text = typed;
        MarkUnitChanged(m_);
    }
}

void InfoWindow::Command1_Click()
{
    TakeTexts();
    // Runs after the texts are taken, so it sees the new values.
    frmInfo_Command1_Click(m_);
    accept();
}

// The close box hides the window with its texts, as OK does, but leaves the
// caption and Save as they were.
void InfoWindow::closeEvent(QCloseEvent* event)
{
    // Takes the texts exactly as OK does, but skips frmInfo_Command1_Click.
    TakeTexts();
    QDialog::closeEvent(event);
}

} // namespace qo::gui
