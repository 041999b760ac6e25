#include "platform/Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace vantorel {

TForm::TForm() : Client(new QWidget(this)) {
    setCentralWidget(Client);
    // A plain child widget does not paint its own background; without this the colour from
    // SetColor would not show.
    Client->setAutoFillBackground(true);
}

namespace {

// Where the window system shows the mark of unsaved changes; a placeholder
// typed in a caption is written twice, which shows it once.
const QString kModifiedPlaceholder = QStringLiteral("[*]");

}  // namespace

void TForm::SetCaption(const std::string& caption) {
    QString title = QString::fromStdString(caption);
    title.replace(kModifiedPlaceholder, kModifiedPlaceholder + kModifiedPlaceholder);
    setWindowTitle(title + kModifiedPlaceholder);
}

std::string TForm::Caption() const {
    QString title = windowTitle();
    title.chop(kModifiedPlaceholder.size());
    title.replace(kModifiedPlaceholder + kModifiedPlaceholder, kModifiedPlaceholder);
    return title.toStdString();
}

std::string TForm::ShownCaption() const { return Caption() + (isWindowModified() ? "*" : ""); }

void TForm::SetColor(TColor color) {
    QPalette palette = Client->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(Color32Of(color)));
    Client->setPalette(palette);
}

QMenu& TForm::AddMenu(const std::string& caption) { return *menuBar()->addMenu(QString::fromStdString(caption)); }

QAction& TForm::AddMenuItem(QMenu& menu, const std::string& caption, std::function<void()> onClick,
                            const QKeySequence& shortcut) {
    QAction* action = menu.addAction(QString::fromStdString(caption));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
    return *action;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && DefaultButton && DefaultButton->isEnabled() && DefaultButton->isVisible()) {
        DefaultButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event after each hide and show again, so the flag keeps FormShow to the
    // first.
    if (Shown) return;
    Shown = true;
    FormShow();
}

void TForm::closeEvent(QCloseEvent* event) {
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    if (OnClosed) OnClosed();
}

}  // namespace vantorel
