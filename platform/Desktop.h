#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Colors.h"

namespace vantorel {

// What a file dialog is set up with. Filter is "description|pattern" pairs
// joined by "|", such as "Documents (*.txt)|*.txt"; an empty filter shows
// every file.
struct TFileDialogOptions {
    std::string Title;
    std::string DefaultExt;  // with its full stop, added to a chosen name that has no extension
    std::string Filter;
    bool HideReadOnly = false;
    bool NoChangeDir = false;
    bool Resizable = false;
    bool FileMustExist = false;
    // The folder the dialog starts in; "" for the current one.
    std::string Folder{};

    friend bool operator==(const TFileDialogOptions&, const TFileDialogOptions&) = default;
};

enum class TModalResult { Yes, No, Cancel };

// What the range dialog asks and answers: the texts of a range's minimum,
// maximum and step (an empty step for none).
struct TRangeFields {
    std::string Min;
    std::string Max;
    std::string Step;

    friend bool operator==(const TRangeFields&, const TRangeFields&) = default;
};

// The user set the range in the fields, asked for none, or cancelled.
enum class TRangeAnswer { Set, Clear, Cancel };

// The texts of a parameter's first and last values in the animation dialog.
struct TAnimationSpan {
    std::string From;
    std::string To;

    friend bool operator==(const TAnimationSpan&, const TAnimationSpan&) = default;
};

// What the animation dialog asks and answers: the parameter that moves, by
// its place in the names offered; the texts of its first and last values,
// of the number of frames and of the seconds the whole motion lasts; and
// whether the frames are the exported page or the panel's picture. Spans,
// by the same places, are the first and last values the dialog puts in
// when the user chooses another parameter (its range); none keeps them.
struct TAnimationFields {
    std::int32_t Parameter = 0;
    std::string From;
    std::string To;
    std::string Frames;
    std::string Seconds;
    bool Panel = false;
    std::vector<TAnimationSpan> Spans{};

    friend bool operator==(const TAnimationFields&, const TAnimationFields&) = default;
};

// What the windows ask of the desktop outside themselves: the file dialogs,
// the colour chooser, the range and animation dialogs, the confirmation
// box, the message and about boxes and the bell. The program talks to the
// real ones; tests answer in their place without showing anything.
class TDesktop {
public:
    virtual ~TDesktop() = default;

    // True with the chosen file name, false when the user cancels.
    virtual bool RunOpenDialog(const TFileDialogOptions& options, std::string& fileName) = 0;
    virtual bool RunSaveDialog(const TFileDialogOptions& options, std::string& fileName) = 0;

    // The colour chooser, opening on `colour`: true with the chosen colour
    // (opaque), false when the user cancels, leaving `colour` as it was.
    virtual bool ChooseColour(TColor32& colour) = 0;

    // The range dialog under `title`, opening on `fields`: Set with the
    // fields as the user left them, Clear or Cancel leaving them as they were.
    virtual TRangeAnswer AskRange(const std::string& title, TRangeFields& fields) = 0;

    // The animation dialog, offering the parameters' names and opening on
    // `fields`: true with the fields as the user left them, false when the
    // user cancels, leaving them as they were.
    virtual bool AskAnimation(const std::vector<std::string>& parameters, TAnimationFields& fields) = 0;

    // The text with the buttons Yes, No and Cancel; the button pressed.
    virtual TModalResult Confirm(const std::string& text) = 0;

    // The text with an OK button, as a failure is reported; returns when the
    // user has read it.
    virtual void ShowMessage(const std::string& text) = 0;

    // The about box of the program: its title and text, with an OK button;
    // returns when the user has closed it.
    virtual void ShowAbout(const std::string& title, const std::string& text) = 0;

    virtual void Beep() = 0;
};

}  // namespace vantorel
