#pragma once

#include "platform/Desktop.h"

class QWidget;

namespace vantorel {

// The desktop through Qt's dialogs, opened over a parent window.
class TQtDesktop : public TDesktop {
public:
    explicit TQtDesktop(QWidget* parent = nullptr) : Parent(parent) {}

    void SetParent(QWidget* parent) { Parent = parent; }

    bool RunOpenDialog(const TFileDialogOptions& options, std::string& fileName) override;
    bool RunSaveDialog(const TFileDialogOptions& options, std::string& fileName) override;
    bool ChooseColour(TColor32& colour) override;
    TRangeAnswer AskRange(const std::string& title, TRangeFields& fields) override;
    bool AskAnimation(const std::vector<std::string>& parameters, TAnimationFields& fields) override;
    TModalResult Confirm(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowAbout(const std::string& title, const std::string& text) override;
    void Beep() override;

private:
    QWidget* Parent;
};

}  // namespace vantorel
