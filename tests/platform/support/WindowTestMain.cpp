#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "jit/X87ControlWord.h"

// Runs the tests inside an application, as the windows need one. Listing
// the tests creates none, so that listing needs no display platform.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    vantorel::SetX87ControlWord();
    QApplication application(argc, argv);
    // Settings the windows keep go to a folder of the tests', not the user's.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
