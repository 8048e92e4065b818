// The main() of the GUI tests: the offscreen platform and a private settings folder, so that no test
// touches the user's own settings.

#include "tests/support/temp_folder.h"

#include <QApplication>

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    kestrova::testing::TempFolder config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
