#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QCheckBox>
#include <QLabel>

#include "export/ExportPage.h"
#include "export/PageInput.h"
#include "platform/CheckListBox.h"
#include "platform/Desktop.h"
#include "platform/Edit.h"
#include "platform/Form.h"

namespace vantorel {

// The status-bar text when the user gives an export up.
inline constexpr const char* kCancelledByUser = "Cancelled by user";

// The export dialog "Configure saving curves": the page's title and the
// texts under its curves; OK asks for a file name and writes the page. It
// is not modal, and it lives as long as the program; a close hides it.
class TImagesToSave : public TForm {
public:
    // owner: the main window, which the dialog stays above. pageInput gives
    // the drawing and the main window's fields as they are when OK is
    // pressed; inform shows a text in the main window's status bar. Both,
    // and desktop, must outlive the dialog.
    TImagesToSave(QWidget* owner, TDesktop& desktop, std::function<TPageInput()> pageInput,
                  std::function<void(const std::string&)> inform);

    // On every showing and activation: takes both check marks.
    void OnActivate();
    // The user turned the mark of item index over.
    void TextsItemClick(std::int32_t index);
    // The Cancel button.
    void Cancelled();
    // The dialog was closed: tells the user and hides it.
    void Close();
    // The OK button. A page that cannot be composed or written is reported
    // in a message box, and the dialog stays open for another try.
    void ClickOK();
    // Asks for the file name, then composes and writes the page and hides
    // the dialog. A cancelled file chooser leaves the dialog as it was, for
    // another OK or its Cancel, and says nothing, now or later. Throws Error
    // when the page cannot be written.
    void SaveThePage();

    QLabel* ShowLabel = nullptr;
    QLabel* TitleLabel = nullptr;
    TEdit* TitleEdit = nullptr;
    QLabel* SubTextLabel = nullptr;
    TCheckListBox* CheckTexts = nullptr;
    TEdit* SubTextEdit = nullptr;
    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    // Off unless the user chose it; the choice is kept for the next run.
    QCheckBox* TransparentCheck = nullptr;
    // The main window's choice at every showing; the user may change it
    // for this page.
    QCheckBox* AxisNumbersCheck = nullptr;
    TFileDialogOptions SaveDialog;

    // The page of the last export.
    TExportPage Page;
    std::string PageFileName;
    // Copies of the check marks: [0] "The input", [1] "This text:".
    std::array<bool, 2> TextChecked{};

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();

    TDesktop& Desktop;
    std::function<TPageInput()> PageInput;
    std::function<void(const std::string&)> Inform;
};

}  // namespace vantorel
