#pragma once

#include <string>
#include <vector>

namespace vantorel {

// The user's preferences, kept between runs in the user's settings file
// (~/.config/Vantorel2D/Vantorel2D.conf), never in documents. Each is read
// when it is needed, so that every window takes the latest choice.
enum class TUserSetting {
    AxisNumbersAndGrid,
    TransparentBackground,
    InterfaceSize,
    RecentDocuments,
    AnimationBackAndForth,
    AnimationSweepSeconds,
    LastFolder,
    DrawWhileTyping
};

// View > "Axis Numbers and Grid", which the export dialog takes too: on
// until the user turns it off.
bool AxisNumbersAndGridChosen();
void ChooseAxisNumbersAndGrid(bool shown);

// The export dialog's "Transparent background": off until turned on.
bool TransparentBackgroundChosen();
void ChooseTransparentBackground(bool transparent);

// View > Interface Size in percent as it was chosen, 100 until then.
int InterfaceSizeChosen();
void ChooseInterfaceSize(int percent);

// File > Open Recent's documents, newest first.
std::vector<std::string> RecentDocumentsKept();
void KeepRecentDocuments(const std::vector<std::string>& fileNames);

// View > Animation: whether a playing parameter turns back at the ends of
// its range (off: it starts again from the minimum), and the seconds one
// sweep of the range takes, 4 until chosen.
bool AnimationBackAndForthChosen();
void ChooseAnimationBackAndForth(bool backAndForth);
double AnimationSweepSecondsChosen();
void ChooseAnimationSweepSeconds(double seconds);

// The folder of the file last chosen in a file dialog, where the next one
// starts; "" until one was chosen.
std::string LastFolderUsed();
void KeepLastFolder(const std::string& folder);

// View > "Draw While Typing": on until the user turns it off.
bool DrawWhileTypingChosen();
void ChooseDrawWhileTyping(bool drawing);

// The setting goes back to its default.
void ForgetUserSetting(TUserSetting setting);

}  // namespace vantorel
