// The program: one main window over one model, started as a single instance.
#include <QApplication>
#include <QDir>

#include "MainWindow.h"
#include "MessageBoxPrompt.h"
#include "QtDesktop.h"
#include "SingleInstance.h"
#include "model/Model.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qo::Model model;
    qo::gui::MessageBoxPrompt prompt;
    qo::QtShell shell;
    qo::QtHelp help(prompt);
    qo::SingleInstance instance;
    qo::MainWindow window(model, prompt, shell, help);
    const QString appPath = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const qo::StartUpResult started =
        window.Form_Load(appPath.toStdString(), [&instance] { return instance.AnotherInstanceRunning(); });
    if (started != qo::StartUpResult::Ready) return 1;
    window.show();
    return app.exec();
}
