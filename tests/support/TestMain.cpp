#include <gtest/gtest.h>

#ifdef RQ817_TEST_GUI
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The texts the tests expect are those written in the code: the programs they start
    // must not speak the developer's language. A test of another language says so.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
