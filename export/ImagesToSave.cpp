#include "export/ImagesToSave.h"

#include <exception>

#include <QEvent>

#include "export/ExportFileName.h"
#include "platform/FileChooser.h"
#include "platform/UserSettings.h"

namespace vantorel {

TImagesToSave::TImagesToSave(QWidget* owner, TDesktop& desktop, std::function<TPageInput()> pageInput,
                             std::function<void(const std::string&)> inform)
    : Desktop(desktop), PageInput(std::move(pageInput)), Inform(std::move(inform)) {
    // A dialog of its owner: kept over it by the window system.
    setParent(owner, Qt::Dialog);
    CreateControls();
    SaveDialog.DefaultExt = ".png";
    // The extension chooses the format: an image, or a vector page.
    SaveDialog.Filter = "PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf";
    OnClosed = [this] { Close(); };
}

void TImagesToSave::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    AxisNumbersCheck->setChecked(AxisNumbersAndGridChosen());
    OnActivate();
}

void TImagesToSave::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    // Qt sends this event on losing activation too; isActiveWindow lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivate();
}

void TImagesToSave::OnActivate() {
    for (std::int32_t i = 0; i < 2; ++i) TextChecked[i] = CheckTexts->Checked(i);
}

void TImagesToSave::TextsItemClick(std::int32_t index) { TextChecked[index] = CheckTexts->Checked(index); }

void TImagesToSave::Cancelled() {
    Inform(kCancelledByUser);
    hide();
}

void TImagesToSave::Close() {
    Inform(kCancelledByUser);
    hide();
}

void TImagesToSave::ClickOK() {
    try {
        SaveThePage();
    } catch (const std::exception& error) {
        // The exception skips the hide() at the end of SaveThePage, which keeps the dialog open.
        Desktop.ShowMessage(error.what());
    }
}

void TImagesToSave::SaveThePage() {
    std::string chosenName;
    if (!ChooseFileToSave(Desktop, SaveDialog, chosenName)) return;
    PageFileName = ExportFileName(chosenName);
    Page.Write(PageFileName, PageInput(),
               {TitleEdit->Text(), TextChecked, SubTextEdit->Text(), TransparentCheck->isChecked(),
                AxisNumbersCheck->isChecked()});
    Inform("Saved the page as " + PageFileName);
    hide();
}

}  // namespace vantorel
