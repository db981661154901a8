#include "SolveBatch.h"

#include "JsonReport.h"
#include "LogicReport.h"
#include "PuzzleInput.h"
#include "PuzzleSolve.h"
#include "TextFormOutput.h"
#include "TextReport.h"

#include <ExitStatus.h>
#include <OrderedBatch.h>
#include <iostream>

namespace kazoru::cli {

namespace {

JobOutput Report(const CheckedPuzzle& checked, const SolveOptions& options)
{
    return { options.Json ? JsonReport(checked) : CheckLine(checked), {} };
}

JobOutput Report(const SolvedPuzzle& solved, const SolveOptions& options)
{
    JobOutput output;
    if (options.Json)
        output.Out = JsonReport(solved, options.Steps);
    else if (options.Summary)
        output.Out = SummaryLine(solved, options.Grade);
    else
        output.Out = FullReport(solved, options.Grade);
    if (options.Steps && !options.Json)
        output.Out += StepLines(*solved.Path);
    if (options.Stats)
        output.Errors = StatsLine(solved);
    return output;
}

// Prints the outputs as they come, in order; full reports one empty line apart.
class Printer {
public:
    explicit Printer(const SolveOptions& options)
        : separateReports_(!options.Json && !options.Summary && !options.Check)
    {
    }

    void Print(const JobOutput& output)
    {
        if (!output.Out.empty()) {
            if (separateReports_ && printedReport_)
                std::cout << '\n';
            std::cout << output.Out;
            printedReport_ = true;
        }
        // Standard error is tied to standard output: a write to it, even of nothing, flushes
        // the report line by line.
        if (!output.Errors.empty())
            std::cerr << output.Errors;
    }

private:
    bool separateReports_;
    bool printedReport_ = false;
};

} // namespace

int RunSolveBatch(const SolveOptions& options)
{
    Printer printer(options);
    OrderedBatch batch(options.Threads, [&](const JobOutput& output) { printer.Print(output); });
    // Puzzles solved one at a time may each use every core.
    const int searchThreads = options.Threads == 1 ? DefaultThreads() : 1;
    int status = ExitSuccess;
    for (const std::string& file : options.Files) {
        try {
            PuzzleInput input(file, options.Shape);
            while (std::optional<NamedPuzzle> puzzle = input.Next()) {
                batch.Add([&options, searchThreads, named = std::move(*puzzle)] {
                    if (options.Text)
                        return TextFormOutput(named, *options.Text, searchThreads);
                    if (options.Check)
                        return Report(CheckPuzzle(named, options.CountLimit), options);
                    return Report(SolvePuzzle(named, options.CountLimit, searchThreads,
                                      options.Grade || options.Steps),
                        options);
                });
            }
        } catch (const InputError& error) {
            batch.Add(JobOutput { {}, std::string(error.what()) + '\n' });
            status = ExitRefused;
        }
    }
    batch.Finish();
    return status;
}

} // namespace kazoru::cli
