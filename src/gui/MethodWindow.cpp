/*
 * Builds a modal dialog that describes one fan-selection method from a MethodDescription, laid out
 * in a two-column grid. The grid holds the method's name, a line shown only for a recommended
 * method, four criteria beside their ratings, and the wrapped description. ShowMethodWindow gets
 * the description of the entry chosen in a list control through DescribeMethod, then runs the
 * dialog until its button accepts it. Each label carries an object name given through Named, by
 * which it can be found.
 */
#include "MethodWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "NamedWidgets.h"

namespace qo {

namespace {

// Qt reads the std::string as UTF-8, so the Cyrillic literals below show as written only while the
// source is saved in UTF-8.
QString U(const std::string& s) { return QString::fromStdString(s); }

} // namespace

MethodWindow::MethodWindow(const MethodDescription& method, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVibor"));
    setWindowTitle(U("Описание способа подбора вентилятора"));
    auto* grid = new QGridLayout(this);
    auto* name = Named(new QLabel(U(method.name), this), "Label13");
    name->setToolTip(U("Наименование способа расчёта"));
    grid->addWidget(name, 0, 0, 1, 2);
    auto* recommended = Named(new QLabel(U("Рекомендуемый способ расчёта"), this), "Label10");
    recommended->setVisible(method.recommended);
    grid->addWidget(recommended, 1, 0, 1, 2);
    grid->addWidget(Named(new QLabel(U("Показатели"), this), "Label1"), 2, 0);
    grid->addWidget(Named(new QLabel(U("Усреднённая оценка"), this), "Label2"), 2, 1);
    // Criterion k goes in grid row k + 3 beside method.ratings[k]: k = 0 lands in row 3 and k = 3
    // in row 6. Row 7 stays empty, and the description takes row 8. The rating label names are
    // paired by position and do not follow their numbers, so method.ratings must hold at least
    // four entries.
    const std::array<std::pair<const char*, const char*>, 4> criteria{{{"Label3", "Удобство пусконаладочных работ"},
                                                                      {"Label4", "Удобство эксплуатации"},
                                                                      {"Label5", "Потребление электроэнергии"},
                                                                      {"Label6", "Стоимость установки с управлением"}}};
    const std::array<const char*, 4> ratings{"Label8", "Label7", "Label11", "Label12"};
    for (std::size_t k = 0; k < criteria.size(); ++k) {
        const int row = static_cast<int>(k) + 3;
        grid->addWidget(Named(new QLabel(U(criteria[k].second), this), criteria[k].first), row, 0);
        grid->addWidget(Named(new QLabel(U(method.ratings[k]), this), ratings[k]), row, 1);
    }
    auto* description = Named(new QLabel(U(method.description), this), "Label9");
    description->setWordWrap(true);
    grid->addWidget(description, 8, 0, 1, 2);
    // Pressing the button accepts the dialog, which ends the exec call in ShowMethodWindow.
    auto* ok = new QPushButton(U("Да"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 9, 1, Qt::AlignRight);
}

void ShowMethodWindow(QWidget* parent, const ListControl& methods)
{
    // The window lives on the stack: exec blocks until it is accepted or closed, and the window is
    // destroyed on return.
    MethodWindow window(DescribeMethod(methods), parent);
    window.exec();
}

} // namespace qo
