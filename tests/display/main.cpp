#include "TestRegistry.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    return kazoru::testing::RunRegisteredTests<QGuiApplication>(argc, argv);
}
