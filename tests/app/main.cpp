/*
 * Runs the registered tests under a QApplication and returns their result.
 */
#include "TestRegistry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return kazoru::testing::RunRegisteredTests<QApplication>(argc, argv);
}
