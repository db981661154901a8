#include "TestRegistry.h"

#include <BoardPicture.h>
#include <DetachedPicture.h>
#include <Templates.h>
#include <random>

using namespace kazoru;

// A stretch of placements run detached must leave the same pixels as drawing every one.
class DetachedPictureTest : public QObject {
    Q_OBJECT

    static constexpr int Steps = 4000;

    // Random placements and clears inside the falling chain, the same for a given seed.
    static void PlaceRandomly(BoardModel& model, unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> cell(21, 38);
        std::uniform_int_distribution<int> digit(0, DigitCount);
        for (int step = 0; step < Steps; ++step)
            model.SetCell(cell(random), cell(random), digit(random));
    }

private slots:
    void detachedRunDrawsTheSamePixels()
    {
        BoardPicture drawnPicture, detachedPicture;
        BoardModel drawn(drawnPicture), detached(detachedPicture);
        for (BoardModel* model : { &drawn, &detached }) {
            model->LoadFrames(TemplateFrames[2]);
            PlaceRandomly(*model, 1);
        }
        PlaceRandomly(drawn, 2);
        {
            const DetachedPicture detaching(detached, detachedPicture);
            const QImage before = detachedPicture.Image();
            PlaceRandomly(detached, 2);
            QCOMPARE(detachedPicture.Image(), before);
        }
        QCOMPARE(detached.Board, drawn.Board);
        QCOMPARE(detachedPicture.Image(), drawnPicture.Image());
    }
};

KAZORU_TEST(DetachedPictureTest)
#include "DetachedPictureTest.moc"
