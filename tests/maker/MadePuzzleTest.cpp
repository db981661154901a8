// Puzzles made for a small set of layouts, checked without the maker's help: one solution by
// the plain counter, the level by the rating search, minimal for the level by taking away each
// given (each mirror pair under symmetry). Samurai at the upper levels and the rarer cases run
// only with KAZORU_MAKER_LONG set (the test labelled long).

#include "MadePuzzleChecks.h"

#include <PuzzleMaker.h>
#include <QTest>

using namespace kazoru;
using testing::Codes;

Q_DECLARE_METATYPE(Codes)

namespace {

bool LongRun()
{
    return qEnvironmentVariableIsSet("KAZORU_MAKER_LONG");
}

struct Case {
    const char* Layout;
    Codes (*Frames)();
    int Level;
    bool Symmetric;
    bool Long;
};

const Case Cases[] {
    { "classic", testing::ClassicLayout, 0, false, false },
    { "classic", testing::ClassicLayout, 1, false, false },
    { "classic", testing::ClassicLayout, 2, false, false },
    { "classic", testing::ClassicLayout, 3, false, false },
    { "classic", testing::ClassicLayout, 2, true, false },
    { "samurai", testing::SamuraiLayout, 0, false, false },
    { "samurai", testing::SamuraiLayout, 1, true, false },
    { "samurai", testing::SamuraiLayout, 1, false, true },
    { "samurai", testing::SamuraiLayout, 2, false, true },
    { "samurai", testing::SamuraiLayout, 3, false, true },
    { "samurai", testing::SamuraiLayout, 3, true, true },
    { "off-centre", testing::OffCentreLayout, 1, false, false },
    { "off-centre", testing::OffCentreLayout, 2, false, false },
    { "off-centre", testing::OffCentreLayout, 0, false, true },
    { "off-centre", testing::OffCentreLayout, 3, false, true },
    { "two frames", testing::TwoFrameLayout, 0, false, false },
    { "two frames", testing::TwoFrameLayout, 3, false, false },
    { "two frames", testing::TwoFrameLayout, 2, true, false },
    { "two frames", testing::TwoFrameLayout, 1, false, true },
    { "two frames", testing::TwoFrameLayout, 3, true, true },
};

// Seeds per case: a few in the long run, one otherwise.
constexpr int LongSeeds = 3;

} // namespace

class MadePuzzleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void madePuzzleIsUniqueAtLevelAndMinimal_data()
    {
        QTest::addColumn<Codes>("frames");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<int>("seed");
        for (const Case& entry : Cases) {
            if (entry.Long && !LongRun())
                continue;
            for (int seed = 1; seed <= (LongRun() ? LongSeeds : 1); ++seed) {
                QTest::addRow("%s level %d%s seed %d", entry.Layout, entry.Level,
                    entry.Symmetric ? " symmetric" : "", seed)
                    << entry.Frames() << entry.Level << entry.Symmetric << seed;
            }
        }
    }

    void madePuzzleIsUniqueAtLevelAndMinimal()
    {
        QFETCH(Codes, frames);
        QFETCH(int, level);
        QFETCH(bool, symmetric);
        QFETCH(int, seed);
        const maker::MadePuzzle made = maker::MakePuzzle(
            frames, { .Level = level, .Symmetric = symmetric, .Seed = std::uint64_t(seed) });
        QCOMPARE(made.Status, maker::MakeStatus::Made);
        const maker::PuzzleRating rating = testing::RateGivens(frames, made.Givens);
        QCOMPARE(made.Rating.Level, rating.Level);
        QCOMPARE(made.Rating.EmptyCells, rating.EmptyCells);
        const std::string problem = testing::ProblemOfPuzzle(frames, made.Givens, level, symmetric);
        QVERIFY2(problem.empty(), problem.c_str());
        const std::string removable
            = testing::RemovableGiven(frames, made.Givens, level, symmetric);
        QVERIFY2(removable.empty(), removable.c_str());
    }
};

QTEST_GUILESS_MAIN(MadePuzzleTest)
#include "MadePuzzleTest.moc"
