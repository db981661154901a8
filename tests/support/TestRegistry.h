#pragma once

// One Qt Test executable per folder runs every test class of that folder. Each test file
// registers its class with KAZORU_TEST; the folder's main() calls RunRegisteredTests.

#include <QObject>
#include <QTest>

#include <memory>
#include <vector>

namespace kazoru::testing {

using TestFactory = std::unique_ptr<QObject> (*)();

inline std::vector<TestFactory>& RegisteredTests()
{
    static std::vector<TestFactory> factories;
    return factories;
}

inline bool RegisterTest(TestFactory factory)
{
    RegisteredTests().push_back(factory);
    return true;
}

// Runs every registered class in an application of type App; non-zero when any test failed.
template <typename App> int RunRegisteredTests(int argc, char** argv)
{
    App application(argc, argv);
    int failures = 0;
    for (const TestFactory factory : RegisteredTests()) {
        const std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

} // namespace kazoru::testing

#define KAZORU_TEST(Class)                                                                         \
    static const bool Class##IsRegistered = kazoru::testing::RegisterTest(                         \
        []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); });
