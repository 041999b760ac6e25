#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "common/X87ControlWord.h"

// Runs the tests inside an application, as the windows need one. Listing
// the tests creates none, so that listing needs no display platform.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    vantorel::SetX87ControlWord();
    // The settings the windows keep go to a config folder of this process
    // alone: never the user's, and never one that tests running at the same
    // time write to.
    QTemporaryDir configFolder;
    if (!configFolder.isValid() || !qputenv("XDG_CONFIG_HOME", configFolder.path().toLocal8Bit())) return 1;
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
