#include "WindowFixture.h"

#include <PointerMapping.h>
#include <QScrollBar>
#include <QWheelEvent>
#include <Settings.h>
#include <ZoomCommands.h>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

// How far from a pixel of the digit's own colour a smoothed pixel of its edge may lie.
constexpr int EdgeReach = 2;
// The size on a screen, in percent of the picture, from which the digits are checked.
constexpr int SharpCheckZoom = 300;

} // namespace

Q_DECLARE_METATYPE(QList<QKeySequence>)

class ZoomTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    TForm1& Form() { return *window_.Form; }
    PaintBox& Box() { return *window_.Form->PaintBox1; }
    QWidget& View() { return *window_.Form->ScrollBox1->viewport(); }

    void LayTemplate2()
    {
        testing::WindowFixture::Click(Form().SBWaku2);
        window_.Place(3, { { 25, 26 } });
    }

    void ZoomTo(int percent)
    {
        QAction* zoomIn = window_.Menu().Command("ZoomIn");
        while (Box().Zoom() < percent)
            zoomIn->trigger();
        QCOMPARE(Box().Zoom(), percent);
    }

    QImage Shown() { return Box().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The widget position of the middle of cell (col, row)'s centre pixel, scrolled into view.
    QPoint ShowCell(int col, int row)
    {
        const QPoint centre = Box().WidgetAt(testing::WindowFixture::CellCentre(col, row));
        const QPoint point
            = centre + QPoint(Box().Zoom() / PlainZoom / 2, Box().Zoom() / PlainZoom / 2);
        Form().ScrollBox1->ensureVisible(point.x(), point.y());
        return point;
    }

    // The cell shown at a place of the view.
    std::optional<FieldCell> CellInView(QPoint inView)
    {
        const QPoint pixel = Box().PictureAt(Box().mapFrom(&View(), inView));
        return PixelToCell(pixel.x(), pixel.y());
    }

private Q_SLOTS:
    void init()
    {
        WindowSettings().remove(QStringLiteral("zoom"));
        QVERIFY(window_.Open());
    }

    void cleanup() { window_.Close(); }

    void keysStepThroughTheSizes_data()
    {
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("zoom");
        const QKeySequence in(QStringLiteral("Ctrl++"));
        const QKeySequence equal(QStringLiteral("Ctrl+="));
        const QKeySequence out(QStringLiteral("Ctrl+-"));
        const QKeySequence actual(QStringLiteral("Ctrl+0"));
        QTest::newRow("in") << QList { in } << 150;
        QTest::newRow("in by =") << QList { equal, equal } << 200;
        QTest::newRow("in, in, out") << QList { in, in, in, out } << 200;
        QTest::newRow("held at the top") << QList { in, in, in, in, in, in } << 400;
        QTest::newRow("held at the bottom") << QList { out } << 100;
        QTest::newRow("actual size") << QList { in, in, in, actual } << 100;
    }

    void keysStepThroughTheSizes()
    {
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(int, zoom);
        for (const QKeySequence& key : keys)
            QTest::keySequence(&Form(), key);
        QCOMPARE(Box().Zoom(), zoom);
        QCOMPARE(Box().width(), PicturePixels * zoom / PlainZoom);
        QCOMPARE(window_.Menu().Command("ZoomIn")->isEnabled(), zoom != ZoomSteps.back());
        QCOMPARE(window_.Menu().Command("ZoomOut")->isEnabled(), zoom != ZoomSteps.front());
    }

    // At 100 % the board is the screen image, pixel for pixel, also after zooming back.
    void plainSizeShowsTheScreenImage()
    {
        LayTemplate2();
        window_.MoveTo(testing::WindowFixture::CellCentre(25, 26));
        QCOMPARE(Form().Model().Cursor, CellIndexOf(25, 26));
        QCOMPARE(Shown(), window_.Screen());
        ZoomTo(300);
        QVERIFY(Shown() != window_.Screen());
        window_.Key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Box().Zoom(), PlainZoom);
        QCOMPARE(Shown(), window_.Screen());
    }

    // A click, a right click and the arrow keys act on the same cells at every size.
    void pointerAndKeysActOnTheSameCells_data()
    {
        QTest::addColumn<int>("zoom");
        for (const int zoom : ZoomSteps)
            QTest::addRow("%d %%", zoom) << zoom;
    }

    void pointerAndKeysActOnTheSameCells()
    {
        QFETCH(int, zoom);
        LayTemplate2();
        ZoomTo(zoom);
        window_.Place(7, {});
        const QPoint point = ShowCell(27, 28);
        QTest::mouseMove(&Box(), point);
        QTest::mouseClick(&Box(), Qt::LeftButton, {}, point);
        QCOMPARE(window_.Value(27, 28), 7);
        QCOMPARE(Form().Model().Cursor, CellIndexOf(27, 28));

        const QPoint other = ShowCell(25, 26);
        QTest::mouseMove(&Box(), other);
        QContextMenuEvent request(QContextMenuEvent::Mouse, other, Box().mapToGlobal(other));
        QApplication::sendEvent(&Box(), &request);
        QCOMPARE(Form().Model().Cursor, CellIndexOf(25, 26));
        QVERIFY(Form().K[3]->isChecked());
        Form().PopupMenu1->close();

        window_.Key(Qt::Key_Down);
        QCOMPARE(Form().Model().Cursor, CellIndexOf(25, 27));
        const QRect cell = CellInteriorRect(25, 27);
        const QRect shown(Box().WidgetAt(cell.topLeft()), Box().WidgetAt(cell.bottomRight()));
        const QRect visible(Box().mapFrom(&View(), QPoint(0, 0)), View().size());
        QVERIFY(visible.contains(shown));
    }

    // Ctrl and the wheel keep the cell under the pointer in place, the keys the cursor's cell.
    void zoomKeepsTheCellInPlace_data()
    {
        QTest::addColumn<bool>("wheel");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("zoom");
        QTest::newRow("wheel up") << true << 1 << 150;
        QTest::newRow("wheel up twice") << true << 2 << 200;
        QTest::newRow("wheel down from 300 %") << true << -1 << 200;
        QTest::newRow("keys up") << false << 2 << 200;
        QTest::newRow("keys down from 300 %") << false << -2 << 150;
    }

    void zoomKeepsTheCellInPlace()
    {
        QFETCH(bool, wheel);
        QFETCH(int, steps);
        QFETCH(int, zoom);
        LayTemplate2();
        if (steps < 0)
            ZoomTo(300);
        const QPoint point = ShowCell(29, 30);
        QTest::mouseMove(&Box(), point);
        const QPoint inView = Box().mapTo(&View(), point);
        if (wheel) {
            QWheelEvent turn(point, Box().mapToGlobal(point), {}, { 0, 120 * steps }, Qt::NoButton,
                Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&Box(), &turn);
        } else {
            for (int step = 0; step < std::abs(steps); ++step)
                window_.Key(steps > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        }
        QCOMPARE(Box().Zoom(), zoom);
        const std::optional<FieldCell> under = CellInView(inView);
        QVERIFY(under);
        QCOMPARE(under->Col, 29);
        QCOMPARE(under->Row, 30);
    }

    // A wheel without Ctrl scrolls as before.
    void plainWheelScrolls()
    {
        LayTemplate2();
        const QPoint point = ShowCell(29, 30);
        const int before = Form().ScrollBox1->verticalScrollBar()->value();
        QWheelEvent turn(Box().mapTo(&View(), point), Box().mapToGlobal(point), {}, { 0, -120 },
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &turn);
        QCOMPARE(Box().Zoom(), PlainZoom);
        QVERIFY(Form().ScrollBox1->verticalScrollBar()->value() > before);
    }

    void sizeIsRememberedForTheNextStart()
    {
        ZoomTo(200);
        window_.Close();
        QVERIFY(window_.Open());
        QCOMPARE(Box().Zoom(), 200);
        QCOMPARE(Box().width(), 2 * PicturePixels);
    }

    // A digit's pixels are its colour or the background, except a rim one pixel wide where the
    // stroke's edge is smoothed: nothing is stretched from the 100 % glyphs. CTest runs this
    // also on a screen of two device pixels to the pixel (QT_SCALE_FACTOR=2), where 150 % is
    // three device pixels to the picture's pixel too.
    void digitsAreSharp_data()
    {
        QTest::addColumn<int>("zoom");
        for (const int zoom : { 150, 300 })
            QTest::addRow("%d %%", zoom) << zoom;
    }

    void digitsAreSharp()
    {
        QFETCH(int, zoom);
        LayTemplate2();
        ZoomTo(zoom);
        window_.MoveTo(QPoint(2, 2));
        const QImage shown = Box().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = shown.devicePixelRatio();
        if (zoom * ratio < SharpCheckZoom)
            QSKIP("Below three device pixels to the pixel a digit is mostly its smoothed edge.");
        const QRect cell = CellInteriorRect(25, 26);
        // The drawing rounds picture pixels to device pixels at the scale on show.
        const auto device = [&](QPoint pixel) {
            return QPoint(qRound(pixel.x() * zoom * ratio / PlainZoom),
                qRound(pixel.y() * zoom * ratio / PlainZoom));
        };
        const QRect inside(device(cell.topLeft()), device(cell.bottomRight()));
        const QImage image = shown.copy(inside);
        int ink = 0;
        int rim = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == DigitColour) {
                    ++ink;
                } else if (pixel != BackgroundColour) {
                    ++rim;
                    QVERIFY2(TouchesInk(image, x, y), qPrintable(u"%1,%2"_s.arg(x).arg(y)));
                }
            }
        }
        QVERIFY2(ink > rim, qPrintable(u"ink %1 rim %2"_s.arg(ink).arg(rim)));
    }

private:
    static bool TouchesInk(const QImage& image, int x, int y)
    {
        for (int dy = -EdgeReach; dy <= EdgeReach; ++dy) {
            for (int dx = -EdgeReach; dx <= EdgeReach; ++dx) {
                const QPoint next(x + dx, y + dy);
                if (image.rect().contains(next) && image.pixel(next) == DigitColour)
                    return true;
            }
        }
        return false;
    }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
