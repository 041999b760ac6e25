#include "platform/UserSettings.h"

#include <QSettings>
#include <QStringList>

namespace vantorel {
namespace {

// The user's settings of this organisation and program.
constexpr const char* kSettingsOwner = "Vantorel2D";

const char* KeyOf(TUserSetting setting) {
    switch (setting) {
        case TUserSetting::AxisNumbersAndGrid: return "View/AxisNumbersAndGrid";
        case TUserSetting::TransparentBackground: return "Export/TransparentBackground";
        case TUserSetting::InterfaceSize: return "interfaceSize";
        case TUserSetting::RecentDocuments: return "recentDocuments";
        case TUserSetting::AnimationBackAndForth: return "Animation/BackAndForth";
        case TUserSetting::AnimationSweepSeconds: return "Animation/SweepSeconds";
        case TUserSetting::LastFolder: return "Files/LastFolder";
        case TUserSetting::DrawWhileTyping: return "View/DrawWhileTyping";
    }
    return "";
}

QVariant Read(TUserSetting setting, const QVariant& fallback) {
    return QSettings(kSettingsOwner, kSettingsOwner).value(KeyOf(setting), fallback);
}

void Write(TUserSetting setting, const QVariant& value) {
    QSettings(kSettingsOwner, kSettingsOwner).setValue(KeyOf(setting), value);
}

}  // namespace

bool AxisNumbersAndGridChosen() { return Read(TUserSetting::AxisNumbersAndGrid, true).toBool(); }

void ChooseAxisNumbersAndGrid(bool shown) { Write(TUserSetting::AxisNumbersAndGrid, shown); }

bool DrawWhileTypingChosen() { return Read(TUserSetting::DrawWhileTyping, true).toBool(); }

void ChooseDrawWhileTyping(bool drawing) { Write(TUserSetting::DrawWhileTyping, drawing); }

bool TransparentBackgroundChosen() { return Read(TUserSetting::TransparentBackground, false).toBool(); }

void ChooseTransparentBackground(bool transparent) { Write(TUserSetting::TransparentBackground, transparent); }

int InterfaceSizeChosen() { return Read(TUserSetting::InterfaceSize, 100).toInt(); }

void ChooseInterfaceSize(int percent) { Write(TUserSetting::InterfaceSize, percent); }

std::vector<std::string> RecentDocumentsKept() {
    std::vector<std::string> fileNames;
    for (const QString& fileName : Read(TUserSetting::RecentDocuments, {}).toStringList())
        fileNames.push_back(fileName.toStdString());
    return fileNames;
}

void KeepRecentDocuments(const std::vector<std::string>& fileNames) {
    QStringList list;
    for (const std::string& fileName : fileNames) list.append(QString::fromStdString(fileName));
    Write(TUserSetting::RecentDocuments, list);
}

std::string LastFolderUsed() { return Read(TUserSetting::LastFolder, QString()).toString().toStdString(); }

void KeepLastFolder(const std::string& folder) { Write(TUserSetting::LastFolder, QString::fromStdString(folder)); }

bool AnimationBackAndForthChosen() { return Read(TUserSetting::AnimationBackAndForth, false).toBool(); }

void ChooseAnimationBackAndForth(bool backAndForth) { Write(TUserSetting::AnimationBackAndForth, backAndForth); }

double AnimationSweepSecondsChosen() { return Read(TUserSetting::AnimationSweepSeconds, 4.0).toDouble(); }

void ChooseAnimationSweepSeconds(double seconds) { Write(TUserSetting::AnimationSweepSeconds, seconds); }

void ForgetUserSetting(TUserSetting setting) { QSettings(kSettingsOwner, kSettingsOwner).remove(KeyOf(setting)); }

}  // namespace vantorel
