// The complete search over the puzzle corpus: one solution for every puzzle that has one, and
// the published one where the corpus has it; several for the files that say so (tdoku's counts
// exactly), none for the no-solution file; and every digit the rating search places on a puzzle
// with one solution is that solution's digit. The everyday run takes a few puzzles of each
// file, the test labelled long every puzzle, with a line of counts per file.

#include "Fixtures.h"
#include "SolutionAgreement.h"

#include <CompleteSearch.h>
#include <QTest>
#include <Solver.h>
#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace kazoru;

namespace {

using Codes = std::vector<std::int32_t>;

// 0 or 2 ("2 or more") for the files whose name says so, else 1.
int ExpectedCount(const std::string& file)
{
    if (file.find("_nosolution") != std::string::npos)
        return 0;
    return file.find("_multiple") != std::string::npos ? 2 : 1;
}

// The rating search's digits against the one solution: "" when they all agree.
std::string RatingDisagreement(const testing::Position& puzzle, const Codes& solution)
{
    NullPictureSink picture;
    const auto model = std::make_unique<BoardModel>(picture);
    storage::LoadTextPuzzle(*model, puzzle);
    Solve(*model);
    if (model->ErrorCount != 0)
        return "the rating search reports a contradiction";
    return testing::DisagreementWithSolution(*model, solution);
}

} // namespace

class CompleteSearchCorpusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!testing::CorpusPresent())
            QSKIP("no puzzle corpus at " KAZORU_PUZZLE_DIR
                  " (set the CMake cache variable KAZORU_PUZZLE_DIR)");
    }

    void everyFile_data()
    {
        QTest::addColumn<std::string>("file");
        for (const std::string& file : testing::CorpusFiles())
            QTest::addRow("%s", file.c_str()) << file;
    }

    void everyFile()
    {
        QFETCH(std::string, file);
        const std::vector<testing::Position> puzzles
            = storage::ReadTextPuzzleFile(testing::CorpusPath(file));
        const std::vector<testing::Position> solutions = testing::CorpusSolutions(file);
        const int expected = ExpectedCount(file);
        CompleteSearch search(puzzles.front().Frames); // one shape per file
        SearchResult result;
        std::array<int, 3> counts {}; // puzzles with no, one, several solutions
        for (const std::size_t index : testing::PuzzlesToSolve(puzzles.size())) {
            const std::string name = file + " #" + std::to_string(index + 1);
            search.Count(puzzles[index].Givens, {}, result);
            ++counts[result.Count];
            QVERIFY2(
                result.Count == expected, (name + ": " + std::to_string(result.Count)).c_str());
            if (expected != 1)
                continue;
            const Codes solution = search.SolutionPieces(result);
            if (!solutions.empty())
                QVERIFY2(
                    solution == solutions[index].Givens, (name + ": not the published").c_str());
            const std::string disagreement = RatingDisagreement(puzzles[index], solution);
            QVERIFY2(disagreement.empty(), (name + ": " + disagreement).c_str());
        }
        qInfo("%s: %d puzzles; no solution %d, one %d, several %d", file.c_str(),
            counts[0] + counts[1] + counts[2], counts[0], counts[1], counts[2]);
    }

    // tdoku's several-solution puzzles, counted to the end: 3 to 847 solutions.
    void severalSolutionsCountedExactly()
    {
        const std::string file = "classic/tdoku_test_multiple.txt";
        const std::vector<testing::Position> puzzles
            = storage::ReadTextPuzzleFile(testing::CorpusPath(file));
        std::ifstream countsFile(testing::CorpusPath("classic/tdoku_test_multiple.counts.txt"));
        SearchLimits limits;
        limits.SolutionLimit = 1000;
        for (const testing::Position& puzzle : puzzles) {
            int count = 0;
            QVERIFY(countsFile >> count);
            const SearchResult result = CountSolutions(puzzle.Frames, puzzle.Givens, limits);
            QCOMPARE(result.Count, count);
            QVERIFY(result.Complete);
        }
    }
};

QTEST_GUILESS_MAIN(CompleteSearchCorpusTest)
#include "CompleteSearchCorpusTest.moc"
