#include "MakeCommandLine.h"

#include <Texts.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <thread>

namespace kazoru::cli {

namespace {

constexpr std::string_view Tool = "kazoru-make";
constexpr std::string_view Synopsis
    = "usage: kazoru-make (--shape NAME | --layout FILE.KZX) --level N [--number K] [--seed S]\n"
      "                   [--symmetric] [--tries T] [-j N] --out DIR\n";
constexpr std::string_view Help
    = "\n"
      "Makes puzzles with exactly one solution that the solver rates at the level asked for,\n"
      "each minimal for it: no given can go without a second solution or another level.\n"
      "Writes them as puzzle files DIR/NAME-LEVEL-SEED-I.KZX (I from 1; files of the same\n"
      "name are replaced) and prints for each:\n"
      "  FILE givens G level L tries T millis M [partly-filled]\n"
      "\n"
      "  --shape NAME     the frames of a shape, placed as its text puzzles are: %s\n"
      "  --layout FILE    the frames of a puzzle file (its digits are ignored); every frame\n"
      "                   must lie on the 3-cell raster\n"
      "  --level N        0 to 3: the solver's level, as \"解\" shows it\n"
      "  --number K       how many puzzles (default 1)\n"
      "  --seed S         the random seed (default 1): the same seed makes the same puzzles\n"
      "  --symmetric      givens in point symmetry through the layout's centre\n"
      "  --tries T        tries per puzzle before giving up (default %s)\n"
      "  -j N             threads (default: one per core); the puzzles stay the same\n"
      "  --out DIR        where the files go; created when missing\n"
      "  --help, --version\n"
      "\n"
      "Exit status: 0 all made; 1 usage error; 2 the layout refused or a file not written;\n"
      "3 some puzzles not made within their tries (the others are written).\n";
constexpr std::string_view UnknownOption = "unknown option %s";
constexpr std::string_view UnexpectedArgument = "unexpected argument %s";
constexpr std::string_view MissingValue = "%s needs a value";
constexpr std::string_view NumberOutOfRange = "%s takes a whole number from %s";
constexpr std::string_view UnknownShape = "--shape takes one of: %s";

constexpr int MostThreads = 256; // refuses a typo before it starts thousands of threads
constexpr int MostPuzzles = 1'000'000;
constexpr int MostTries = 1'000'000'000;

std::string ShapeNames()
{
    std::string names;
    for (const storage::PuzzleShape& shape : storage::PuzzleShapes())
        names.append(names.empty() ? "" : " ").append(shape.Name);
    return names;
}

[[noreturn]] void Refuse(std::string_view pattern, std::string_view argument)
{
    throw MakeUsageError(texts::Format(pattern, argument));
}

template <typename Number>
Number NumberValue(std::string_view option, std::string_view value, Number minimum, Number maximum)
{
    Number number {};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size() && number >= minimum
        && number <= maximum)
        return number;
    const std::string range = std::to_string(minimum) + " to " + std::to_string(maximum);
    Refuse(texts::Format(NumberOutOfRange, option), range);
}

struct Option {
    std::string_view Name;
    bool TakesValue;
    std::function<void(std::string_view value)> Apply;
};

class MakeOptionReader {
public:
    MakeOptions Read(std::span<char* const> arguments);

private:
    void ReadOne(std::span<char* const> arguments, std::size_t& next);
    const Option& Find(std::string_view name, std::string_view argument) const;
    void ReadShape(std::string_view name);
    void CheckComplete() const;

    MakeOptions options_;
    bool levelGiven_ = false;
    std::vector<Option> table_;
};

MakeOptions MakeOptionReader::Read(std::span<char* const> arguments)
{
    options_.Threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    maker::MakeSettings& settings = options_.Settings;
    table_ = {
        { "--help", false, [this](auto) { options_.Help = true; } },
        { "--version", false, [this](auto) { options_.Version = true; } },
        { "--shape", true, [this](auto value) { ReadShape(value); } },
        { "--layout", true, [this](auto value) { options_.LayoutFile = value; } },
        { "--level", true,
            [&](auto value) {
                settings.Level = NumberValue("--level", value, maker::MinLevel, maker::MaxLevel);
                levelGiven_ = true;
            } },
        { "--number", true,
            [this](
                auto value) { options_.Count = NumberValue("--number", value, 1, MostPuzzles); } },
        { "--seed", true,
            [&](auto value) {
                settings.Seed = NumberValue<std::uint64_t>("--seed", value, 0, UINT64_MAX);
            } },
        { "--symmetric", false, [&](auto) { settings.Symmetric = true; } },
        { "--tries", true,
            [&](auto value) { settings.Tries = NumberValue("--tries", value, 1, MostTries); } },
        { "-j", true,
            [this](auto value) { options_.Threads = NumberValue("-j", value, 1, MostThreads); } },
        { "--out", true, [this](auto value) { options_.OutDirectory = value; } },
    };
    for (std::size_t next = 0; next < arguments.size(); ++next)
        ReadOne(arguments, next);
    if (!options_.Help && !options_.Version)
        CheckComplete();
    return options_;
}

// One option, with its value from "=", glued to "-j" or from the next argument.
void MakeOptionReader::ReadOne(std::span<char* const> arguments, std::size_t& next)
{
    const std::string_view argument = arguments[next];
    if (!argument.starts_with('-'))
        Refuse(UnexpectedArgument, argument);
    const bool isShort = argument.starts_with("-j");
    const std::size_t nameEnd = isShort ? 2 : std::min(argument.find('='), argument.size());
    const Option& option = Find(argument.substr(0, nameEnd), argument);
    std::string_view value
        = argument.substr(std::min(nameEnd + (isShort ? 0 : 1), argument.size()));
    if (!option.TakesValue && nameEnd != argument.size())
        Refuse(UnknownOption, argument);
    if (option.TakesValue && nameEnd == argument.size()) {
        if (++next == arguments.size())
            Refuse(MissingValue, option.Name);
        value = arguments[next];
    }
    option.Apply(value);
}

const Option& MakeOptionReader::Find(std::string_view name, std::string_view argument) const
{
    const auto found = std::ranges::find(table_, name, &Option::Name);
    if (found == table_.end())
        Refuse(UnknownOption, argument);
    return *found;
}

void MakeOptionReader::ReadShape(std::string_view name)
{
    options_.Shape = storage::FindShape(name);
    if (options_.Shape == nullptr)
        Refuse(UnknownShape, ShapeNames());
}

void MakeOptionReader::CheckComplete() const
{
    if ((options_.Shape == nullptr) == options_.LayoutFile.empty())
        throw MakeUsageError("give either --shape or --layout");
    if (!levelGiven_)
        throw MakeUsageError("--level is missing");
    if (options_.OutDirectory.empty())
        throw MakeUsageError("--out is missing");
}

} // namespace

MakeOptions ReadMakeOptions(int argc, char** argv)
{
    return MakeOptionReader().Read(std::span(argv + 1, argv + argc));
}

std::string MakeHelpText()
{
    const std::string help = texts::Format(Help, ShapeNames());
    return std::string(Synopsis) + texts::Format(help, std::to_string(maker::DefaultTries));
}

std::string MakeVersionLine()
{
    return std::string(Tool) + " " + KAZORU_VERSION + "\n"; // the build's project(VERSION)
}

std::string MakeUsageText(const std::string& problem)
{
    return std::string(Tool) + ": " + problem + "\n" + std::string(Synopsis) + "Try '"
        + std::string(Tool) + " --help' for more.\n";
}

} // namespace kazoru::cli
