// How the maker runs: puzzles that depend on the seed alone whatever the threads, each the first
// try in order that hits the level, tries that run out, progress and cancelling.

#include "MadePuzzleChecks.h"

#include <PuzzleMaker.h>
#include <QTest>
#include <TryRunner.h>

using namespace kazoru;
using testing::Codes;

namespace {

// Classic level 3: about one try in four hits, so puzzles take a few tries each.
constexpr int HardLevel = 3;
constexpr int PuzzleCount = 6;

std::vector<maker::MadePuzzle> MakeAll(const Codes& frames, const maker::MakeSettings& settings,
    maker::PuzzleNumbers numbers, int threads)
{
    std::vector<maker::MadePuzzle> puzzles;
    maker::MakeControl control;
    control.Threads = threads;
    maker::MakePuzzles(frames, settings, numbers, control,
        [&](const maker::MadePuzzle& made) { puzzles.push_back(made); });
    return puzzles;
}

// Whether try 1 of puzzle 1 of the seed misses the level.
bool FirstTryMisses(const Codes& frames, int level, std::uint64_t seed)
{
    maker::TryRunner runner(frames, level, false);
    return runner.Run(maker::TrySeed(seed, 1, 1)).End == maker::TryEnd::Miss;
}

} // namespace

class MakerRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void puzzlesDependOnTheSeedAlone()
    {
        const Codes frames = testing::ClassicLayout();
        const maker::MakeSettings settings { .Level = HardLevel, .Seed = 7 };
        const std::vector<maker::MadePuzzle> alone
            = MakeAll(frames, settings, { .Count = PuzzleCount }, 1);
        QCOMPARE(alone.size(), std::size_t(PuzzleCount));
        for (const int threads : { 2, 3 }) {
            const std::vector<maker::MadePuzzle> shared
                = MakeAll(frames, settings, { .Count = PuzzleCount }, threads);
            QCOMPARE(shared.size(), alone.size());
            for (std::size_t i = 0; i < alone.size(); ++i) {
                QCOMPARE(shared[i].Number, int(i + 1));
                QCOMPARE(shared[i].Givens, alone[i].Givens);
                QCOMPARE(shared[i].Tries, alone[i].Tries);
            }
        }
        const maker::MadePuzzle otherSeed = maker::MakePuzzle(frames, { .Level = HardLevel });
        QVERIFY(otherSeed.Givens != alone.front().Givens);
        QCOMPARE(maker::MakePuzzle(frames, settings).Givens, alone.front().Givens);

        constexpr int LaterHalf = PuzzleCount / 2 + 1;
        const std::vector<maker::MadePuzzle> tail = MakeAll(
            frames, settings, { .First = LaterHalf, .Count = PuzzleCount - LaterHalf + 1 }, 2);
        QCOMPARE(tail.size(), alone.size() - LaterHalf + 1);
        for (std::size_t i = 0; i < tail.size(); ++i) {
            QCOMPARE(tail[i].Number, LaterHalf + int(i));
            QCOMPARE(tail[i].Givens, alone[LaterHalf - 1 + i].Givens);
        }
    }

    // Every try before the puzzle's missed the level; the puzzle's own try hit it.
    void puzzleIsTheFirstTryThatHits()
    {
        const Codes frames = testing::ClassicLayout();
        const maker::MakeSettings settings { .Level = HardLevel, .Seed = 11 };
        for (const maker::MadePuzzle& made :
            MakeAll(frames, settings, { .Count = PuzzleCount }, 2)) {
            maker::TryRunner runner(frames, HardLevel, false);
            for (int tryNumber = 1; tryNumber <= made.Tries; ++tryNumber) {
                const maker::TryOutcome outcome
                    = runner.Run(maker::TrySeed(settings.Seed, made.Number, tryNumber));
                const bool last = tryNumber == made.Tries;
                QCOMPARE(outcome.End, last ? maker::TryEnd::Hit : maker::TryEnd::Miss);
                if (last)
                    QCOMPARE(outcome.Givens, made.Givens);
            }
        }
    }

    // A puzzle whose tries all miss is reported as such; the puzzles after it are still made.
    void triesRunOut()
    {
        const Codes frames = testing::ClassicLayout();
        std::uint64_t seed = 1;
        while (!FirstTryMisses(frames, HardLevel, seed))
            ++seed;
        const std::vector<maker::MadePuzzle> puzzles
            = MakeAll(frames, { .Level = HardLevel, .Seed = seed, .Tries = 1 }, { .Count = 2 }, 1);
        QCOMPARE(puzzles.size(), std::size_t(2));
        QCOMPARE(puzzles[0].Status, maker::MakeStatus::TriesUsedUp);
        QCOMPARE(puzzles[0].Tries, 1);
        QVERIFY(puzzles[0].Givens.empty());
        QCOMPARE(puzzles[1].Number, 2);
        QCOMPARE(puzzles[1].Tries, 1);
    }

    void progressCountsTries()
    {
        const Codes frames = testing::ClassicLayout();
        std::vector<maker::MakeProgress> reports;
        const maker::MadePuzzle made = maker::MakePuzzle(frames, { .Level = HardLevel, .Seed = 3 },
            { .Progress
                = [&](const maker::MakeProgress& progress) { reports.push_back(progress); } });
        QVERIFY(!reports.empty());
        QCOMPARE(reports.back().Puzzle, 1);
        QCOMPARE(reports.back().TriesDone, made.Tries);
        QCOMPARE(reports.back().Givens, int(made.Givens.size()));
        QCOMPARE(reports.back().PuzzlesDone, 1);
    }

    // Cancelled from the progress callback, the work stops within the try that runs.
    void cancelStopsTheWork()
    {
        std::atomic<bool> cancel = false;
        int reportsAfterCancel = 0;
        const maker::MadePuzzle made
            = maker::MakePuzzle(testing::SamuraiLayout(), { .Level = HardLevel, .Tries = 1000 },
                { .Threads = 2, .Cancel = &cancel, .Progress = [&](const maker::MakeProgress&) {
                     reportsAfterCancel += cancel ? 1 : 0;
                     cancel = true;
                 } });
        QCOMPARE(made.Status, maker::MakeStatus::Cancelled);
        QCOMPARE(made.Number, 1);
        QVERIFY(made.Givens.empty());
        QVERIFY(reportsAfterCancel <= 4);

        const std::vector<maker::MadePuzzle> none
            = MakeAll(testing::ClassicLayout(), {}, { .Count = 0 }, 1);
        QVERIFY(none.empty());
    }

    // A rating that needs trials stops on the cancel flag and then counts at no level.
    void cancelStopsTheRating()
    {
        const Codes frames = testing::ClassicLayout();
        const std::string_view hard = "8..........36......7..9.2...5...7.......457....."
                                      "1...3...1....68..85...1..9....4..";
        Codes givens;
        for (std::size_t i = 0; i < hard.size(); ++i) {
            if (hard[i] != '.')
                givens.push_back(EncodePiece(hard[i] - '0',
                    frames.front() + CellIndexOf(int(i % FrameSize), int(i / FrameSize))));
        }
        NullPictureSink picture;
        BoardModel position(picture);
        position.LoadPosition(frames, givens);

        const maker::PuzzleRating rated = maker::RatePosition(position);
        QVERIFY(!rated.Cancelled);
        QVERIFY(rated.Level >= 1);
        const std::atomic<bool> cancel = true;
        const maker::PuzzleRating stopped = maker::RatePosition(position, &cancel);
        QVERIFY(stopped.Cancelled);
        for (int level = maker::MinLevel; level <= maker::MaxLevel; ++level)
            QVERIFY(!maker::IsAtMostLevel(stopped, level));
    }
};

QTEST_GUILESS_MAIN(MakerRunTest)
#include "MakerRunTest.moc"
