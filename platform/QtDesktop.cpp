#include "platform/QtDesktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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

// The extension of the first pattern of a Qt name filter, "svg" for
// "SVG drawing (*.svg)"; empty when that pattern is no "*.extension".
QString FilterExtension(const QString& nameFilter) {
    const qsizetype open = nameFilter.lastIndexOf('(');
    const qsizetype close = nameFilter.lastIndexOf(')');
    if (open < 0 || close < open) return {};
    const QString pattern = nameFilter.mid(open + 1, close - open - 1).split(' ', Qt::SkipEmptyParts).value(0);
    if (!pattern.startsWith("*.")) return {};
    const QString extension = pattern.mid(2);
    return extension.contains('*') || extension.contains('?') ? QString() : extension;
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
    if (!options.Folder.empty()) dialog.setDirectory(QString::fromStdString(options.Folder));
    const QString defaultSuffix =
        QString::fromStdString(options.DefaultExt).remove(0, options.DefaultExt.starts_with('.') ? 1 : 0);
    const bool saving = mode == QFileDialog::AcceptSave;
    // A saved name takes the extension of the file type chosen, below.
    if (!saving) dialog.setDefaultSuffix(defaultSuffix);
    const QStringList filters = NameFilters(options.Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    QString chosen = dialog.selectedFiles().front();
    if (saving && QFileInfo(chosen).suffix().isEmpty()) {
        QString extension = FilterExtension(dialog.selectedNameFilter());
        if (extension.isEmpty()) extension = defaultSuffix;
        if (!extension.isEmpty()) chosen += "." + extension;
    }
    fileName = chosen.toStdString();
    return true;
}

}  // namespace

bool TQtDesktop::RunOpenDialog(const TFileDialogOptions& options, std::string& fileName) {
    return RunFileDialog(Parent, options, QFileDialog::AcceptOpen, fileName);
}

bool TQtDesktop::RunSaveDialog(const TFileDialogOptions& options, std::string& fileName) {
    return RunFileDialog(Parent, options, QFileDialog::AcceptSave, fileName);
}

bool TQtDesktop::ChooseColour(TColor32& colour) {
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(colour), Parent);
    if (!chosen.isValid()) return false;
    colour = chosen.rgb() | 0xFF000000u;
    return true;
}

TRangeAnswer TQtDesktop::AskRange(const std::string& title, TRangeFields& fields) {
    QDialog dialog(Parent);
    dialog.setWindowTitle(QString::fromStdString(title));
    auto* form = new QFormLayout(&dialog);
    auto* minimum = new QLineEdit(QString::fromStdString(fields.Min));
    auto* maximum = new QLineEdit(QString::fromStdString(fields.Max));
    auto* step = new QLineEdit(QString::fromStdString(fields.Step));
    step->setPlaceholderText("none");
    form->addRow("Minimum:", minimum);
    form->addRow("Maximum:", maximum);
    form->addRow("Step:", step);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* clear = buttons->addButton("No Range", QDialogButtonBox::ResetRole);
    form->addRow(buttons);
    bool cleared = false;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(clear, &QPushButton::clicked, &dialog, [&] {
        cleared = true;
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted) return TRangeAnswer::Cancel;
    if (cleared) return TRangeAnswer::Clear;
    fields = {minimum->text().toStdString(), maximum->text().toStdString(), step->text().toStdString()};
    return TRangeAnswer::Set;
}

bool TQtDesktop::AskAnimation(const std::vector<std::string>& parameters, TAnimationFields& fields) {
    QDialog dialog(Parent);
    dialog.setWindowTitle("Save Animation");
    auto* form = new QFormLayout(&dialog);
    const auto edit = [](const char* name, const std::string& text) {
        auto* field = new QLineEdit(QString::fromStdString(text));
        field->setObjectName(name);
        return field;
    };
    auto* parameter = new QComboBox;
    parameter->setObjectName("Parameter");
    for (const std::string& name : parameters) parameter->addItem(QString::fromStdString(name));
    parameter->setCurrentIndex(fields.Parameter);
    QLineEdit* from = edit("From", fields.From);
    QLineEdit* to = edit("To", fields.To);
    QLineEdit* frames = edit("Frames", fields.Frames);
    QLineEdit* seconds = edit("Seconds", fields.Seconds);
    auto* picture = new QComboBox;
    picture->setObjectName("Picture");
    picture->addItems({"The page", "The panel"});
    picture->setCurrentIndex(fields.Panel ? 1 : 0);
    // Another parameter brings its own first and last values.
    QObject::connect(parameter, &QComboBox::currentIndexChanged, &dialog, [&fields, from, to](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= fields.Spans.size()) return;
        from->setText(QString::fromStdString(fields.Spans[static_cast<std::size_t>(index)].From));
        to->setText(QString::fromStdString(fields.Spans[static_cast<std::size_t>(index)].To));
    });
    form->addRow("Parameter:", parameter);
    form->addRow("From:", from);
    form->addRow("To:", to);
    form->addRow("Frames:", frames);
    form->addRow("Seconds:", seconds);
    form->addRow("Frames show:", picture);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    fields = {parameter->currentIndex(), from->text().toStdString(), to->text().toStdString(),
              frames->text().toStdString(), seconds->text().toStdString(), picture->currentIndex() == 1,
              fields.Spans};
    return true;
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

void TQtDesktop::ShowAbout(const std::string& title, const std::string& text) {
    QMessageBox::about(Parent, QString::fromStdString(title), QString::fromStdString(text));
}

void TQtDesktop::Beep() { QApplication::beep(); }

}  // namespace vantorel
