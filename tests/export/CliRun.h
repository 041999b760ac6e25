#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace vantorel {

// What one run of the command-line tool printed, on its output and on its
// error output, and its exit status.
struct CliRun {
    std::string Output;
    int ExitCode = -1;
    std::string Errors;
};

// Runs the tool as a user without any display would: no display variables
// and no Qt platform chosen. `inChild` runs in the tool's process before
// the tool starts, to set its limits.
inline CliRun RunCli(const std::vector<std::string>& arguments, const std::function<void()>& inChild = {}) {
    QProcess process;
    if (inChild) process.setChildProcessModifier(inChild);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    QStringList words;
    for (const std::string& argument : arguments) words.append(QString::fromStdString(argument));
    process.start(VANTOREL_CLI, words);
    process.waitForFinished(60000);
    return {process.readAllStandardOutput().toStdString(), process.exitCode(),
            process.readAllStandardError().toStdString()};
}

}  // namespace vantorel
