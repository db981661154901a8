#pragma once

// How kazoru's command-line tools read their arguments:
//
//   --name              a flag
//   --name VALUE        an option with a value, also written --name=VALUE
//   --name[=VALUE]      an option whose value may be left out: then only in the form --name=VALUE
//   -x VALUE, -xVALUE   a one-letter option with a value
//   -                   standard input: an operand like a file name
//   --                  ends the options: every later argument is an operand
//
// Anything else that starts with '-' is a usage error.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kazoru::cli {

// The operand that stands for standard input.
inline constexpr std::string_view StandardInputOperand = "-";

// Arguments that make no sense; what() says why, in one line for standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ValueForm {
    None, // a flag
    Required, // --name VALUE, --name=VALUE, -x VALUE or -xVALUE
    Optional, // --name or --name=VALUE
};

struct Option {
    std::string_view Name; // with its dashes: "--count", "-j"
    ValueForm Form;
    // Called at every occurrence with its value (nullopt for a flag or a value left out); throws
    // UsageError for a value it does not take.
    std::function<void(std::optional<std::string_view> value)> Apply;
};

// Applies the options in the order met and returns the operands in order. Throws UsageError.
std::vector<std::string> ReadArguments(
    std::span<char* const> arguments, std::span<const Option> options);
// The same for main's arguments after the program's name.
std::vector<std::string> ReadArguments(int argc, char** argv, std::span<const Option> options);

// value as a whole number in minimum .. maximum; else UsageError naming the option.
int IntegerValue(std::string_view option, std::string_view value, int minimum, int maximum);
std::uint64_t IntegerValue(
    std::string_view option, std::string_view value, std::uint64_t minimum, std::uint64_t maximum);

// -j N: the threads of a batch, 1 .. MostThreads; else UsageError.
int ThreadsValue(std::string_view value);
// Without -j: one thread per core.
int DefaultThreads();
// Far above any machine's cores: refuses a typo before it starts thousands of threads.
inline constexpr int MostThreads = 256;

} // namespace kazoru::cli
