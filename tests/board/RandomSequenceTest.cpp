/*
 * Drives BoardModel with random requests and lets CheckInvariants judge the result. Each test
 * loads a template and hands over to RunSteps, which picks an action per step from weighted random
 * numbers. Many requests hit filled or blocked cells, so refusals are exercised along with
 * placements.
 */
#include "InvariantChecker.h"

#include <BoardModel.h>
#include <QTest>
#include <Templates.h>

#include <random>

using namespace kazoru;

// Long random mixes of placements, clears, frame toggles and rebuilds on overlapping layouts;
// the invariants are recomputed from scratch after every step.
class RandomSequenceTest : public QObject {
    Q_OBJECT

    static constexpr int StepsPerLayout = 1500;

    NullPictureSink picture_;
    BoardModel model_ { picture_ };
    // The fixed seed makes a run repeatable. The generator goes on from row to row, so a row run
    // alone sees other numbers than in a full run.
    std::mt19937 random_ { 20261215 };

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    int RandomRasterPos()
    {
        // Whole boxes only: with the last origin at 51 the factor runs from 0 to 17, giving rows
        // and columns 0, 3, up to 51.
        const int boxes = LastFrameOrigin / BoxSize;
        return CellIndexOf(BoxSize * Uniform(0, boxes), BoxSize * Uniform(0, boxes));
    }

    // A covered cell, found by trying random cells of a random frame.
    void SetRandomCell(int digit)
    {
        // Toggles can remove the last frame, and Uniform(0, -1) would break the distribution's
        // precondition that low is not above high.
        if (model_.FramesEnd == 0)
            return;
        const int frame = model_.FrameList()[Uniform(0, model_.FramesEnd - 1)];
        model_.SetCell(ColumnOf(frame) + Uniform(0, FrameSize - 1),
            RowOf(frame) + Uniform(0, FrameSize - 1), digit);
    }

    void RunSteps(bool withFrameChanges)
    {
        for (int step = 0; step < StepsPerLayout; ++step) {
            // With frame changes, 3 in 100 steps toggle, 2 rebuild, 20 clear and 75 place. Without
            // them 25 clear.
            const int choice = Uniform(0, 99);
            if (withFrameChanges && choice < 3)
                model_.ToggleFrame(RandomRasterPos());
            else if (withFrameChanges && choice < 5)
                model_.RebuildBoard();
            else
                SetRandomCell(choice < 25 ? 0 : Uniform(1, DigitCount));
            const std::string problem = testing::CheckInvariants(model_);
            // A failure returns from RunSteps only. That suffices because both callers end right
            // after it.
            QVERIFY2(problem.empty(), (problem + " after step " + std::to_string(step)).c_str());
        }
    }

private Q_SLOTS:
    void placementsAndClearsKeepInvariants_data()
    {
        QTest::addColumn<int>("templateNumber");
        for (int number = 1; number <= 4; ++number)
            QTest::addRow("template %d", number) << number;
    }

    void placementsAndClearsKeepInvariants()
    {
        QFETCH(int, templateNumber);
        model_.LoadPosition(TemplateFrames[templateNumber - 1], {});
        RunSteps(false);
    }

    void togglesRebuildsAndPlacementsKeepInvariants()
    {
        model_.LoadPosition(TemplateFrames[2], {});
        RunSteps(true);
    }
};

QTEST_GUILESS_MAIN(RandomSequenceTest)
#include "RandomSequenceTest.moc"
