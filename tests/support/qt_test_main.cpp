// The main() of the tests that need a Qt event loop but no window, with private settings, cache and data
// folders, so that no test touches the user's own.

#include "tests/support/temp_folder.h"

#include <QCoreApplication>

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    kestrova::testing::TempFolder home;
    setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    setenv("XDG_CACHE_HOME", home.file("cache").c_str(), 1);
    setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
