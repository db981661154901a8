// The layouts the maker takes and those it refuses, and the message for each refusal.

#include "MadePuzzleChecks.h"

#include <LayoutCheck.h>
#include <QTest>
#include <Texts.h>

using namespace kazoru;
using maker::LayoutProblem;
using testing::Codes;

Q_DECLARE_METATYPE(Codes)
Q_DECLARE_METATYPE(maker::LayoutProblem)

namespace {

Codes EveryRasterFrameAnd(std::int32_t extra)
{
    Codes frames;
    for (int row = 0; row <= LastFrameOrigin; row += BoxSize) {
        for (int col = 0; col <= LastFrameOrigin; col += BoxSize)
            frames.push_back(CellIndexOf(col, row));
    }
    frames.push_back(extra);
    return frames;
}

} // namespace

class LayoutCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutsTakenAndRefused_data()
    {
        QTest::addColumn<Codes>("frames");
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<LayoutProblem>("problem");
        const Codes offCentre = testing::OffCentreLayout();
        // The cells of columns 24..44 are symmetric, but the frame at column 27 has no mirror
        // image at column 33.
        const Codes cellsOnlySymmetric { 1464, 1470, 1476, 1467 };
        const Codes everyFrame = EveryRasterFrameAnd(1464);

        QTest::newRow("classic") << testing::ClassicLayout() << true << LayoutProblem::None;
        QTest::newRow("samurai") << testing::SamuraiLayout() << true << LayoutProblem::None;
        QTest::newRow("two frames") << testing::TwoFrameLayout() << true << LayoutProblem::None;
        QTest::newRow("off-centre") << offCentre << false << LayoutProblem::None;
        QTest::newRow("all 324 frames")
            << Codes(everyFrame.begin(), everyFrame.end() - 1) << true << LayoutProblem::None;
        QTest::newRow("no frames") << Codes {} << false << LayoutProblem::NoFrames;
        QTest::newRow("325 frames") << everyFrame << false << LayoutProblem::TooManyFrames;
        QTest::newRow("off the raster")
            << Codes { 1464, 1465 } << false << LayoutProblem::OffRaster;
        QTest::newRow("outside the field")
            << Codes { 1464, 52 } << false << LayoutProblem::OffRaster;
        QTest::newRow("negative") << Codes { -60 } << false << LayoutProblem::OffRaster;
        QTest::newRow("off-centre, symmetric") << offCentre << true << LayoutProblem::NotSymmetric;
        QTest::newRow("cells symmetric, frames not")
            << cellsOnlySymmetric << true << LayoutProblem::NotSymmetric;
    }

    void layoutsTakenAndRefused()
    {
        QFETCH(Codes, frames);
        QFETCH(bool, symmetric);
        QFETCH(LayoutProblem, problem);
        QCOMPARE(maker::CheckLayout(frames, symmetric), problem);
    }

    void refusalsHaveTheirMessages()
    {
        QCOMPARE(maker::LayoutProblemText(LayoutProblem::NoFrames), texts::NoFrames);
        QCOMPARE(maker::LayoutProblemText(LayoutProblem::None), std::string_view());
        for (const LayoutProblem problem : { LayoutProblem::TooManyFrames, LayoutProblem::OffRaster,
                 LayoutProblem::NotSymmetric, LayoutProblem::NoSolution })
            QVERIFY(maker::LayoutProblemText(problem).ends_with("。"));
    }
};

QTEST_GUILESS_MAIN(LayoutCheckTest)
#include "LayoutCheckTest.moc"
