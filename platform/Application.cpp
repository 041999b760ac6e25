/*
 * Wraps the Qt application so that a standard exception from an event handler ends in a message
 * box at the point of dispatch, not in the event loop.
 */
#include "platform/Application.h"

#include <exception>

#include <QMessageBox>

namespace vantorel {

bool TApplication::TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromStdString(error.what()));
        return false;
    }
}

TApplication::TApplication(int& argc, char** argv) : App(argc, argv) {}

void TApplication::SetTitle(const std::string& title) { QApplication::setApplicationName(QString::fromStdString(title)); }

// Replaces any OnClosed the form already has, and returns the event loop's exit code.
int TApplication::Run(TForm& mainForm) {
    // Other windows still open do not keep the program alive.
    mainForm.OnClosed = [] { QApplication::quit(); };
    mainForm.show();
    return QApplication::exec();
}

}  // namespace vantorel
