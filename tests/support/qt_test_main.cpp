// The main() of the tests that need a Qt event loop but no window, with a private settings folder so
// that no test touches the user's own settings.

#include "tests/support/temp_folder.h"

#include <QCoreApplication>

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    kestrova::testing::TempFolder config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
