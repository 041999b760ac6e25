#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Desktop.h"

namespace vantorel {

// A desktop that shows nothing: each dialog takes the next answer the test
// queued for it and records what it was asked. A question without a queued
// answer fails the test and is cancelled.
class TScriptedDesktop : public TDesktop {
public:
    void AnswerOpen(std::string fileName) { OpenAnswers.emplace_back(std::move(fileName)); }
    void CancelOpen() { OpenAnswers.emplace_back(std::nullopt); }
    void AnswerSave(std::string fileName) { SaveAnswers.emplace_back(std::move(fileName)); }
    void CancelSave() { SaveAnswers.emplace_back(std::nullopt); }
    void AnswerConfirm(TModalResult result) { ConfirmAnswers.push_back(result); }
    void AnswerColour(TColor32 colour) { ColourAnswers.emplace_back(colour); }
    void CancelColour() { ColourAnswers.emplace_back(std::nullopt); }
    void AnswerRange(TRangeAnswer answer, TRangeFields fields = {}) { RangeAnswers.emplace_back(answer, std::move(fields)); }
    // The fields the animation dialog is left with; an edit of those it
    // opened on, so that a test sets only what it needs.
    void AnswerAnimation(std::function<void(TAnimationFields&)> edit) {
        AnimationAnswers.emplace_back(std::move(edit));
    }
    void CancelAnimation() { AnimationAnswers.emplace_back(std::nullopt); }

    bool RunOpenDialog(const TFileDialogOptions& options, std::string& fileName) override;
    bool RunSaveDialog(const TFileDialogOptions& options, std::string& fileName) override;
    bool ChooseColour(TColor32& colour) override;
    TRangeAnswer AskRange(const std::string& title, TRangeFields& fields) override;
    bool AskAnimation(const std::vector<std::string>& parameters, TAnimationFields& fields) override;
    TModalResult Confirm(const std::string& text) override;
    // Taken as read at once.
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void ShowAbout(const std::string& title, const std::string& text) override { Abouts.emplace_back(title, text); }
    void Beep() override { ++Beeps; }

    std::vector<TFileDialogOptions> OpenQuestions;
    std::vector<TFileDialogOptions> SaveQuestions;
    std::vector<std::string> ConfirmQuestions;
    // The colour each chooser opened on.
    std::vector<TColor32> ColourQuestions;
    // The title and the fields each range dialog opened with.
    std::vector<std::pair<std::string, TRangeFields>> RangeQuestions;
    // The names offered and the fields each animation dialog opened with.
    std::vector<std::pair<std::vector<std::string>, TAnimationFields>> AnimationQuestions;
    std::vector<std::string> Messages;
    std::vector<std::pair<std::string, std::string>> Abouts;
    int Beeps = 0;

private:
    std::deque<std::optional<std::string>> OpenAnswers;
    std::deque<std::optional<std::string>> SaveAnswers;
    std::deque<TModalResult> ConfirmAnswers;
    std::deque<std::optional<TColor32>> ColourAnswers;
    std::deque<std::pair<TRangeAnswer, TRangeFields>> RangeAnswers;
    std::deque<std::optional<std::function<void(TAnimationFields&)>>> AnimationAnswers;
};

}  // namespace vantorel
