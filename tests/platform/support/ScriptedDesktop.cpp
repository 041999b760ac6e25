#include "tests/platform/support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

// On false, fileName keeps the caller's value. ADD_FAILURE doesn't stop the test, so the code
// under test goes on as after a cancel.
bool TakeFileAnswer(std::deque<std::optional<std::string>>& answers, const char* dialog, std::string& fileName) {
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected " << dialog << " dialog";
        return false;
    }
    const std::optional<std::string> answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    fileName = *answer;
    return true;
}

}  // namespace

bool TScriptedDesktop::RunOpenDialog(const TFileDialogOptions& options, std::string& fileName) {
    OpenQuestions.push_back(options);
    return TakeFileAnswer(OpenAnswers, "open", fileName);
}

bool TScriptedDesktop::RunSaveDialog(const TFileDialogOptions& options, std::string& fileName) {
    SaveQuestions.push_back(options);
    return TakeFileAnswer(SaveAnswers, "save", fileName);
}

bool TScriptedDesktop::ChooseColour(TColor32& colour) {
    ColourQuestions.push_back(colour);
    if (ColourAnswers.empty()) {
        ADD_FAILURE() << "unexpected colour chooser";
        return false;
    }
    const std::optional<TColor32> answer = ColourAnswers.front();
    ColourAnswers.pop_front();
    if (!answer) return false;
    colour = *answer;
    return true;
}

TRangeAnswer TScriptedDesktop::AskRange(const std::string& title, TRangeFields& fields) {
    RangeQuestions.emplace_back(title, fields);
    if (RangeAnswers.empty()) {
        ADD_FAILURE() << "unexpected range dialog: " << title;
        return TRangeAnswer::Cancel;
    }
    const auto [answer, answered] = RangeAnswers.front();
    RangeAnswers.pop_front();
    if (answer == TRangeAnswer::Set) fields = answered;
    return answer;
}

bool TScriptedDesktop::AskAnimation(const std::vector<std::string>& parameters, TAnimationFields& fields) {
    AnimationQuestions.emplace_back(parameters, fields);
    if (AnimationAnswers.empty()) {
        ADD_FAILURE() << "unexpected animation dialog";
        return false;
    }
    const std::optional<std::function<void(TAnimationFields&)>> answer = AnimationAnswers.front();
    AnimationAnswers.pop_front();
    if (!answer) return false;
    (*answer)(fields);
    return true;
}

TModalResult TScriptedDesktop::Confirm(const std::string& text) {
    ConfirmQuestions.push_back(text);
    if (ConfirmAnswers.empty()) {
        ADD_FAILURE() << "unexpected confirmation: " << text;
        return TModalResult::Cancel;
    }
    const TModalResult answer = ConfirmAnswers.front();
    ConfirmAnswers.pop_front();
    return answer;
}

}  // namespace vantorel
