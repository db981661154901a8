#include "MakeCommandLine.h"

#include <CliTexts.h>
#include <OptionReader.h>
#include <ShapeOption.h>
#include <Texts.h>
#include <ToolTexts.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace kazoru::cli {

namespace {

constexpr int MostPuzzles = 1'000'000;
constexpr int GradeTenths = 10;
constexpr int MostGrade = 999; // tenths: 99.9

// A grade such as "6.5" or "7" in tenths; none for anything else.
std::optional<int> GradeValue(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view tenth = point == std::string_view::npos ? "0" : text.substr(point + 1);
    const auto digits = [](std::string_view part, std::size_t most) {
        return !part.empty() && part.size() <= most
            && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole, 2) || !digits(tenth, 1))
        return std::nullopt;
    return std::stoi(std::string(whole)) * GradeTenths + (tenth[0] - '0');
}
constexpr int MostTries = 1'000'000'000;

[[noreturn]] void Refuse(std::string_view pattern, std::string_view argument)
{
    throw UsageError(texts::Format(pattern, argument));
}

class MakeOptionReader {
public:
    MakeOptions Read(int argc, char** argv)
    {
        options_.Threads = DefaultThreads();
        maker::MakeSettings& settings = options_.Settings;
        const Option table[] = {
            { "--help", ValueForm::None, [this](auto) { options_.Help = true; } },
            { "--version", ValueForm::None, [this](auto) { options_.Version = true; } },
            { "--shape", ValueForm::Required,
                [this](auto value) { options_.Shape = &ShapeValue(*value); } },
            { "--layout", ValueForm::Required,
                [this](auto value) { options_.LayoutFile = *value; } },
            { "--level", ValueForm::Required, [this](auto value) { ReadLevel(*value); } },
            { "--grade", ValueForm::Required, [this](auto value) { ReadGrade(*value); } },
            { "--first", ValueForm::Required,
                [this](auto value) {
                    options_.Numbers.First = IntegerValue("--first", *value, 1, MostPuzzles);
                } },
            { "--number", ValueForm::Required,
                [this](auto value) {
                    options_.Numbers.Count = IntegerValue("--number", *value, 1, MostPuzzles);
                } },
            { "--seed", ValueForm::Required,
                [&](auto value) {
                    settings.Seed = IntegerValue("--seed", *value, std::uint64_t { 0 },
                        std::numeric_limits<std::uint64_t>::max());
                } },
            { "--symmetric", ValueForm::None, [&](auto) { settings.Symmetric = true; } },
            { "--tries", ValueForm::Required,
                [&](auto value) {
                    settings.Tries = IntegerValue("--tries", *value, 1, MostTries);
                } },
            { "-j", ValueForm::Required,
                [this](auto value) { options_.Threads = ThreadsValue(*value); } },
            { "--out", ValueForm::Required,
                [this](auto value) { options_.OutDirectory = *value; } },
        };
        const std::vector<std::string> operands = ReadArguments(argc, argv, table);
        if (!operands.empty())
            Refuse(tooltexts::UnexpectedArgument, operands.front());
        if (!options_.Help && !options_.Version)
            CheckComplete();
        return std::move(options_);
    }

private:
    void ReadLevel(std::string_view value)
    {
        options_.Settings.Level = IntegerValue("--level", value, maker::MinLevel, maker::MaxLevel);
        levelGiven_ = true;
    }

    // MIN or MIN-MAX; MIN alone asks for at least MIN.
    void ReadGrade(std::string_view value)
    {
        const std::size_t dash = value.find('-');
        const std::optional<int> least = GradeValue(value.substr(0, dash));
        const std::optional<int> greatest
            = dash == std::string_view::npos ? MostGrade : GradeValue(value.substr(dash + 1));
        if (!least || !greatest || *least > *greatest)
            Refuse(tooltexts::BadGrade, value);
        options_.Settings.Grades = maker::GradeRange { *least, *greatest };
    }

    void CheckComplete()
    {
        if ((options_.Shape == nullptr) == options_.LayoutFile.empty())
            throw UsageError(std::string(tooltexts::ShapeOrLayout));
        if (!levelGiven_ && !options_.Settings.Grades)
            throw UsageError(std::string(tooltexts::LevelOrGrade));
        options_.Settings.LevelWanted = levelGiven_;
        if (options_.OutDirectory.empty())
            Refuse(tooltexts::MissingOption, "--out");
    }

    MakeOptions options_;
    bool levelGiven_ = false;
};

} // namespace

MakeOptions ReadMakeOptions(int argc, char** argv)
{
    return MakeOptionReader().Read(argc, argv);
}

std::string MakeHelpText()
{
    const std::string help = texts::Format(tooltexts::MakeHelp, ShapeNames());
    return std::string(tooltexts::MakeSynopsis)
        + texts::Format(help, std::to_string(maker::DefaultTries));
}

} // namespace kazoru::cli
