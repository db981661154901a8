#pragma once

// A fuzz target's check: a broken property aborts with its description, which the fuzzer
// reports beside the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kazoru::fuzzing {

inline void Require(bool condition, const std::string& fault)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
}

} // namespace kazoru::fuzzing
