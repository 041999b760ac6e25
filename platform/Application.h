#pragma once

#include <string>

#include <QApplication>

#include "platform/Form.h"

namespace vantorel {

// The toolkit's application: one per program, created before any window.
// An error that no handler caught is shown in a message box, and the
// program goes on.
class TApplication {
public:
    // argc and argv must outlive the application.
    TApplication(int& argc, char** argv);

    // The program's name as the desktop lists it; window captions stay their own.
    void SetTitle(const std::string& title);

    // Shows the main window and runs the event loop until that window has closed.
    int Run(TForm& mainForm);

private:
    class TGuardedApplication : public QApplication {
    public:
        using QApplication::QApplication;
        bool notify(QObject* receiver, QEvent* event) override;
    };

    TGuardedApplication App;
};

}  // namespace vantorel
