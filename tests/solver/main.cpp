#include "TestRegistry.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    return kazoru::testing::RunRegisteredTests<QCoreApplication>(argc, argv);
}
