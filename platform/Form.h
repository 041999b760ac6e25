#pragma once

#include <functional>
#include <string>

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>

#include "platform/Button.h"
#include "common/Colors.h"

namespace vantorel {

// A top-level window with a client area in which controls sit at fixed
// pixel places, an optional menu bar above it and one default button.
class TForm : public QMainWindow {
public:
    TForm();

    // The area below the menu bar; controls are its children.
    QWidget& ClientArea() { return *Client; }

    // The window's caption, to which the window system adds its mark of
    // unsaved changes while SetModifiedMark says so.
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetModifiedMark(bool modified) { setWindowModified(modified); }
    // The caption as the title bar shows it: with "*" after it while marked.
    std::string ShownCaption() const;
    void SetColor(TColor color);

    // Enter in a control that does not take Enter itself clicks this button.
    void SetDefaultButton(TButton* button) { DefaultButton = button; }

    QMenu& AddMenu(const std::string& caption);
    // An item without onClick does nothing when chosen.
    QAction& AddMenuItem(QMenu& menu, const std::string& caption, std::function<void()> onClick,
                         const QKeySequence& shortcut = {});

    // Asks CloseQuery and, when it allows, closes and runs OnClosed.
    void Close() { close(); }

    // The window closed; the program body ends the event loop with it.
    std::function<void()> OnClosed;

protected:
    // The first time the window is shown.
    virtual void FormShow() {}
    // Whether the window may close now.
    virtual bool CloseQuery() { return true; }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* Client;
    TButton* DefaultButton = nullptr;
    bool Shown = false;
};

}  // namespace vantorel
