#include "SolveOptions.h"

#include <CliTexts.h>
#include <QFile>
#include <ShapeOption.h>
#include <Texts.h>
#include <ToolTexts.h>
#include <algorithm>
#include <limits>

namespace kazoru::cli {

namespace {

constexpr int DefaultCountLimit = 2;
constexpr int SmallestCountLimit = 2; // "1+" would say nothing

[[noreturn]] void Refuse(std::string_view pattern, std::string_view argument)
{
    throw UsageError(texts::Format(pattern, argument));
}

[[noreturn]] void Refuse(std::string_view pattern, std::string_view first, std::string_view second)
{
    Refuse(texts::Format(pattern, first), second);
}

// Reads the options into SolveOptions, remembering which report and page options were given
// for the checks of what goes together.
class SolveOptionReader {
public:
    SolveOptions Read(int argc, char** argv)
    {
        options_.Threads = DefaultThreads();
        const Option table[] = {
            { "--help", ValueForm::None, [this](auto) { options_.Help = true; } },
            { "--version", ValueForm::None, [this](auto) { options_.Version = true; } },
            { "--shape", ValueForm::Required,
                [this](auto value) { options_.Shape = &ShapeValue(*value); } },
            Report("--summary", ValueForm::None, [this](auto) { options_.Summary = true; }),
            Report("--json", ValueForm::None, [this](auto) { options_.Json = true; }),
            Report("--stats", ValueForm::None, [this](auto) { options_.Stats = true; }),
            Report("--grade", ValueForm::None, [this](auto) { options_.Grade = true; }),
            Report("--steps", ValueForm::None, [this](auto) { options_.Steps = true; }),
            Report("--check", ValueForm::None, [this](auto) { options_.Check = true; }),
            Report("--count", ValueForm::Optional, [this](auto value) { ReadCount(value); }),
            Report("-j", ValueForm::Required,
                [this](auto value) { options_.Threads = ThreadsValue(*value); }),
            Report("--text", ValueForm::None, [this](auto) { writingText_ = true; }),
            { "--export", ValueForm::Required, [this](auto value) { ReadTarget(*value); } },
            Page("--answer", ValueForm::None, [this](auto) { SetKind(PageKind::Answer); }),
            Page("--solution", ValueForm::None, [this](auto) { SetKind(PageKind::Solution); }),
            Page("--title", ValueForm::Required, [this](auto value) { export_.Title = *value; }),
            Page("--dpi", ValueForm::Required, [this](auto value) { ReadDpi(*value); }),
        };
        options_.Files = ReadArguments(argc, argv, table);
        if (!options_.Help && !options_.Version)
            CheckCombination();
        return std::move(options_);
    }

private:
    using Apply = std::function<void(std::optional<std::string_view>)>;

    Option Report(std::string_view name, ValueForm form, Apply apply)
    {
        return Remembered(reportOptions_, name, form, std::move(apply));
    }
    Option Page(std::string_view name, ValueForm form, Apply apply)
    {
        return Remembered(pageOptions_, name, form, std::move(apply));
    }
    static Option Remembered(
        std::vector<std::string_view>& given, std::string_view name, ValueForm form, Apply apply)
    {
        return { name, form,
            [&given, name, apply = std::move(apply)](std::optional<std::string_view> value) {
                given.push_back(name);
                apply(value);
            } };
    }

    void ReadCount(std::optional<std::string_view> value)
    {
        options_.CountLimit = value
            ? IntegerValue("--count", *value, SmallestCountLimit, std::numeric_limits<int>::max())
            : DefaultCountLimit;
    }
    void ReadTarget(std::string_view value)
    {
        exporting_ = true;
        export_.Target = value;
    }
    void ReadDpi(std::string_view value)
    {
        export_.Dpi = IntegerValue("--dpi", value, MinimumExportDpi, MaximumExportDpi);
    }
    void SetKind(PageKind kind)
    {
        if (export_.Kind != PageKind::Puzzle && export_.Kind != kind)
            Refuse(tooltexts::ExcludeEachOther, "--answer", "--solution");
        export_.Kind = kind;
    }

    void CheckCombination()
    {
        if (options_.Json && options_.Summary)
            Refuse(tooltexts::ExcludeEachOther, "--json", "--summary");
        if (options_.Check)
            CheckCountOnly();
        if (exporting_)
            CheckExport();
        else if (writingText_)
            CheckText();
        else if (!pageOptions_.empty())
            Refuse(tooltexts::OnlyWithExport, pageOptions_.front());
        if (options_.Files.empty())
            throw UsageError(std::string(tooltexts::NoFile));
    }

    // The count is the whole report: nothing of the rating search goes with it.
    void CheckCountOnly()
    {
        for (const std::string_view other : { "--summary", "--stats", "--grade", "--steps" }) {
            if (std::ranges::find(reportOptions_, other) != reportOptions_.end())
                Refuse(tooltexts::ExcludeEachOther, "--check", other);
        }
        if (options_.CountLimit == 0)
            options_.CountLimit = DefaultCountLimit;
    }

    // The text is the whole output: no report goes with it, and of the page options only what
    // the page shows.
    void CheckText()
    {
        for (const std::string_view other : reportOptions_) {
            if (other != "--text" && other != "-j")
                Refuse(tooltexts::ExcludeEachOther, "--text", other);
        }
        for (const std::string_view other : pageOptions_) {
            if (other != "--answer" && other != "--solution")
                Refuse(tooltexts::OnlyWithExport, other);
        }
        options_.Text = export_.Kind;
    }

    void CheckExport()
    {
        if (!reportOptions_.empty())
            Refuse(tooltexts::NotWithExport, reportOptions_.front());
        if (options_.Files.size() != 1)
            throw UsageError(std::string(tooltexts::ExportOneFile));
        if (!ExportFormatOf(QFile::decodeName(export_.Target.c_str())))
            Refuse(texts::ExportUnknownFormat, export_.Target);
        options_.Export = export_;
    }

    SolveOptions options_;
    ExportOptions export_;
    bool exporting_ = false;
    bool writingText_ = false;
    std::vector<std::string_view> reportOptions_; // the names of those given
    std::vector<std::string_view> pageOptions_;
};

} // namespace

SolveOptions ReadSolveOptions(int argc, char** argv)
{
    return SolveOptionReader().Read(argc, argv);
}

std::string SolveHelpText()
{
    std::string help = texts::Format(tooltexts::SolveHelp, std::to_string(MinimumExportDpi));
    help = texts::Format(help, std::to_string(MaximumExportDpi));
    help = texts::Format(help, std::to_string(DefaultExportDpi));
    return std::string(tooltexts::SolveSynopsis) + texts::Format(help, ShapeNames());
}

} // namespace kazoru::cli
