#include "platform/QtDesktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace vantorel {
namespace {

// "description|pattern|..." as Qt's name filters "description (pattern)".
QStringList NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        const QString& description = parts[k];
        QString patterns = parts[k + 1];
        patterns.replace(';', ' ');
        // Qt reads the patterns from the description's parentheses when it has them.
        filters.append(description.contains('(') ? description : description + " (" + patterns + ")");
    }
    return filters;
}

// Qt's file dialog never changes the working directory and has no
// read-only box, so HideReadOnly and NoChangeDir hold by themselves.
bool RunFileDialog(QWidget* parent, const TFileDialogOptions& options, QFileDialog::AcceptMode mode,
                   std::string& fileName) {
    QFileDialog dialog(parent, QString::fromStdString(options.Title));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(options.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A save replaces an existing file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setSizeGripEnabled(options.Resizable);
    if (!options.DefaultExt.empty())
        dialog.setDefaultSuffix(QString::fromStdString(options.DefaultExt).remove(0, options.DefaultExt[0] == '.' ? 1 : 0));
    const QStringList filters = NameFilters(options.Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName = dialog.selectedFiles().front().toStdString();
    return true;
}

}  // namespace

bool TQtDesktop::RunOpenDialog(const TFileDialogOptions& options, std::string& fileName) {
    return RunFileDialog(Parent, options, QFileDialog::AcceptOpen, fileName);
}

bool TQtDesktop::RunSaveDialog(const TFileDialogOptions& options, std::string& fileName) {
    return RunFileDialog(Parent, options, QFileDialog::AcceptSave, fileName);
}

TModalResult TQtDesktop::Confirm(const std::string& text) {
    const auto button = QMessageBox::question(Parent, QApplication::applicationDisplayName(),
                                              QString::fromStdString(text),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes) return TModalResult::Yes;
    if (button == QMessageBox::No) return TModalResult::No;
    return TModalResult::Cancel;
}

void TQtDesktop::ShowMessage(const std::string& text) {
    QMessageBox::critical(Parent, QApplication::applicationDisplayName(), QString::fromStdString(text));
}

void TQtDesktop::Beep() { QApplication::beep(); }

}  // namespace vantorel
