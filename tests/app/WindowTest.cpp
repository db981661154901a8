#include "WindowFixture.h"

#include <Pictures.h>
#include <QScrollBar>
#include <QTest>

using namespace kazoru;
using namespace Qt::StringLiterals;

class WindowTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    TForm1& Form() { return *window_.Form; }

    // The widgets that take the focus with Tab, once round the chain from the first button.
    QList<QWidget*> TabChain()
    {
        QList<QWidget*> chain;
        QWidget* widget = Form().BWaku;
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(&Form()))
                chain << widget;
            widget = widget->nextInFocusChain();
        } while (widget != Form().BWaku);
        return chain;
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void startsEmptyWithNothingSelected()
    {
        QCOMPARE(Form().windowTitle(), ToQString(texts::WindowCaption));
        QCOMPARE(Form().frameGeometry().topLeft(), QPoint(200, 109));
        // The client area keeps its size below the menu bar; the window grows by the bar.
        const int barHeight = Form().MainMenu->height();
        QVERIFY(barHeight > 0);
        QCOMPARE(Form().MainMenu->geometry(), QRect(0, 0, 331, barHeight));
        QCOMPARE(Form().Panel1->geometry(), QRect(0, barHeight, 331, 278));
        QCOMPARE(Form().size(), QSize(331, 278 + barHeight));
        const BoardModel& model = window_.Model();
        QCOMPARE(model.Mode, int(NormalMode));
        QCOMPARE(model.Cursor, NoCursor);
        QCOMPARE(model.SelDigit, 0);
        QCOMPARE(model.FramesEnd, 0);
        QCOMPARE(window_.Status(), QString());
        QVERIFY(!Form().B[0]->isEnabled());
        for (int digit = 1; digit <= DigitCount; ++digit)
            QVERIFY(Form().B[digit]->isEnabled());
        QCOMPARE(Form().ScrollBox1->horizontalScrollBar()->value(), 0);
        QCOMPARE(Form().ScrollBox1->verticalScrollBar()->value(), 0);
        // The grid and nothing else: the first paint showed the picture.
        const QImage& screen = Form().PaintBox1->Screen().Image();
        QCOMPARE(screen.pixel(GridLinePixel(0), GridLinePixel(0)), BoxLineColour);
        QCOMPARE(screen.pixel(GridLinePixel(1), GridLinePixel(1)), ThinLineColour);
    }

    void buttonsFollowTheLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        const auto row = [](const char* name, QRect geometry, std::string_view caption,
                             std::string_view hint) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << ToQString(caption)
                                << ToQString(hint);
        };
        row("BSave", { 8, 8, 25, 25 }, texts::SaveCaption, texts::SaveHint);
        row("BLoad", { 8, 32, 25, 25 }, texts::LoadCaption, texts::LoadHint);
        row("BWaku", { 8, 64, 25, 25 }, texts::FrameEditCaption, texts::FrameEditHint);
        row("SBWaku1", { 8, 88, 23, 22 }, "", texts::TemplateHints[0]);
        row("SBWaku4", { 8, 160, 23, 22 }, "", texts::TemplateHints[3]);
        row("BAuto", { 8, 192, 25, 25 }, texts::SolveCaption, texts::SolveHint);
        row("BInit", { 8, 224, 25, 25 }, texts::ResetCaption, texts::ResetHint);
        row("B0", { 40, 8, 25, 25 }, texts::DigitCaptions[0], "");
        row("B1", { 40, 32, 25, 25 }, texts::DigitCaptions[1], "");
        row("B9", { 40, 224, 25, 25 }, texts::DigitCaptions[9], "");
    }

    void buttonsFollowTheLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        const std::map<QString, QAbstractButton*> buttons { { u"BSave"_s, Form().BSave },
            { u"BLoad"_s, Form().BLoad }, { u"BWaku"_s, Form().BWaku },
            { u"SBWaku1"_s, Form().SBWaku1 }, { u"SBWaku4"_s, Form().SBWaku4 },
            { u"BAuto"_s, Form().BAuto }, { u"BInit"_s, Form().BInit }, { u"B0"_s, Form().B[0] },
            { u"B1"_s, Form().B[1] }, { u"B9"_s, Form().B[9] } };
        QAbstractButton* button = buttons.at(name);
        QCOMPARE(button->parentWidget(), Form().Panel2);
        QCOMPARE(button->geometry(), geometry);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
    }

    void tabVisitsTheButtonsInOrder()
    {
        const QList<QWidget*> expected { Form().BWaku, Form().B[0], Form().B[1], Form().B[2],
            Form().B[3], Form().B[4], Form().B[5], Form().B[6], Form().B[7], Form().B[8],
            Form().B[9], Form().BAuto, Form().BInit, Form().BSave, Form().BLoad,
            Form().ScrollBox1 };
        QCOMPARE(TabChain(), expected);
    }

    void resizingGivesTheScrollBoxTheRest()
    {
        Form().resize(600, 500 + Form().MainMenu->height());
        QTRY_COMPARE(Form().ScrollBox1->geometry(), QRect(73, 1, 600 - 2 - 72, 500 - 2 - 19));
        QCOMPARE(Form().Panel2->geometry(), QRect(1, 1, 72, 500 - 2 - 19));
        QCOMPARE(Form().StatusBar1->geometry(), QRect(1, 500 - 1 - 19, 600 - 2, 19));
        QCOMPARE(Form().PaintBox1->size(), QSize(PicturePixels, PicturePixels));
    }

    void templateGlyphsShowSilverTransparent()
    {
        // Only the black lines show: every pixel is opaque black or transparent.
        for (int number = 1; number <= 4; ++number) {
            const QImage glyph = TemplateGlyph(number).pixmap(16, 16).toImage();
            QCOMPARE(glyph.size(), QSize(16, 16));
            QCOMPARE(qAlpha(glyph.pixel(0, 15)), 0);
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    const QRgb pixel = glyph.pixel(x, y);
                    QVERIFY(qAlpha(pixel) == 0 || pixel == qRgb(0, 0, 0));
                }
            }
        }
        QCOMPARE(TemplateGlyph(2).pixmap(16, 16).toImage().pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(WindowIcon().availableSizes(), QList<QSize> { QSize(32, 32) });
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "Kazoru"
                               << "Kazoru";
        QTest::newRow("upper case with extension") << "KAZORU.EXE"
                                                   << "Kazoru";
        QTest::newRow("up to the first dot") << "kazoru.x.y"
                                             << "kazoru";
    }

    void applicationTitle()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(fileName), title);
    }

    void exceptionText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("Japanese") << QStringLiteral("ファイル x は開けません")
                                  << QStringLiteral("ファイル x は開けません.");
        QTest::newRow("full stop") << "ends."
                                   << "ends.";
        QTest::newRow("sorts before") << "ends!"
                                      << "ends!";
        QTest::newRow("sorts after") << "ends/"
                                     << "ends/.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void exceptionText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ExceptionText(message), text);
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
