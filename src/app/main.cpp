// The program: one main window over one model, started as a single instance.
#include <QDir>
#include <QLocale>

#include "EventGuard.h"
#include "FocusFrames.h"
#include "FrameColour.h"
#include "MainWindow.h"
#include "MessageBoxPrompt.h"
#include "QtDesktop.h"
#include "SingleInstance.h"
#include "model/Model.h"
#include "numbers/Numbers.h"
#include "project/WindowCaption.h"

namespace {

// Numbers in the input boxes are written with the system's decimal separator.
void UseSystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point == QLatin1String(",") || point == QLatin1String(".")) qo::SetDecimalSeparator(point.at(0).toLatin1());
}

} // namespace

int main(int argc, char** argv)
{
    qo::GuardedApplication app(argc, argv);
    qo::UseLegibleDisabledTexts();
    qo::UseLegibleSelections();
    qo::ShowKeyboardFocusAlways();
    UseSystemDecimalSeparator();
    qo::Model model;
    qo::gui::MessageBoxPrompt prompt([&model] { return qo::ProgramCaption(model); });
    qo::QtShell shell;
    qo::QtHelp help(prompt);
    qo::SingleInstance instance;
    qo::MainWindow window(model, prompt, shell, help);
    const QString appPath = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const qo::StartUpResult started =
        window.Form_Load(appPath.toStdString(), [&instance] { return instance.AnotherInstanceRunning(); });
    if (started != qo::StartUpResult::Ready) return 1;
    // An error no handler expected is reported; the unit stays for saving.
    app.SetReport([&window](const std::string& operation, const std::string& what) { window.UnexpectedFault(operation, what); });
    window.show();
    const int code = app.exec();
    app.SetReport({});
    return code;
}
