#include "Fixtures.h"

#include <QTest>
#include <ReferenceSolver.h>

using namespace kazoru;
using testing::Given;

// The reference's deduction routines on their own, where Solve would hide what they did.
class ReferenceDeductionTest : public QObject {
    Q_OBJECT

    NullPictureSink picture_;

private Q_SLOTS:
    // (0, 0) has no candidate and (8, 8) is a naked single further on: the pass stops at the
    // first and never reaches the second.
    void nakedPassStopsAtTheFirstCellWithoutCandidates()
    {
        storage::TextPuzzle position { { 0 }, { Given(0, 3, 9) } };
        for (int col = 1; col < FrameSize; ++col)
            position.Givens.push_back(Given(col, 0, col));
        for (int col = 0; col < 7; ++col)
            position.Givens.push_back(Given(col, 8, col + 1));
        BoardModel model(picture_);
        storage::LoadTextPuzzle(model, position);
        ReferenceSolver solver(model);

        solver.FindNakedSingles();

        QCOMPARE(model.ErrorCount, 1);
        QCOMPARE(model.Level, 0);
        QCOMPARE(model.CellAt(8, 8).Value, std::int8_t(0));
        QCOMPARE(solver.Report().SetCellCalls, std::int64_t(0));
    }

    // Digit 1 is blocked everywhere in column 0 but at (0, 0), which keeps all nine candidates.
    void hiddenSingleTakesACellWithOtherCandidates()
    {
        BoardModel model(picture_);
        storage::LoadTextPuzzle(
            model, { { 0 }, { Given(3, 1, 1), Given(6, 2, 1), Given(1, 3, 1), Given(2, 6, 1) } });
        ReferenceSolver solver(model);

        solver.FindHiddenSingles();

        QCOMPARE(model.CellAt(0, 0).Value, std::int8_t(1));
        QCOMPARE(model.Level, 2);
        QCOMPARE(model.ErrorCount, 0);
    }
};

QTEST_GUILESS_MAIN(ReferenceDeductionTest)
#include "ReferenceDeductionTest.moc"
