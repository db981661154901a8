#include "ModelComparison.h"
#include "WindowFixture.h"

#include <QScrollBar>
#include <QTest>
#include <Templates.h>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

using Box = testing::ScriptedDialogs::Box;
using Kind = testing::ScriptedDialogs::Kind;

} // namespace

class TemplatesAndFilesTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    const BoardModel& Model() const { return window_.Model(); }
    TForm1& Form() { return *window_.Form; }

    QPoint ScrollPosition() const
    {
        return QPoint(window_.Form->ScrollBox1->horizontalScrollBar()->value(),
            window_.Form->ScrollBox1->verticalScrollBar()->value());
    }

    // Template 2 with a 5 and a 3 entered, the view scrolled back to the top left.
    void LayEnteredPosition()
    {
        testing::WindowFixture::Click(Form().SBWaku2);
        window_.Place(5, { { 24, 24 } });
        window_.Place(3, { { 30, 26 } });
        Form().ScrollBox1->horizontalScrollBar()->setValue(0);
        Form().ScrollBox1->verticalScrollBar()->setValue(0);
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void templateOnAnEmptyFieldAsksNothingAndCentresTheView()
    {
        testing::WindowFixture::Click(Form().SBWaku2);
        QVERIFY(window_.Dialogs.Shown.empty());
        QCOMPARE(window_.Frames(), (std::vector<std::int32_t> { 1098, 1110, 1464, 1818, 1830 }));
        QCOMPARE(Model().EmptyCount, 369);
        const int visible = Form().ScrollBox1->width();
        QCOMPARE(
            ScrollPosition(), QPoint((PicturePixels - visible) / 2, (PicturePixels - visible) / 2));
        QCOMPARE(Form().PaintBox1->Screen().Image().pixel(FrameOutlineRect(1098).topLeft()),
            FrameOutlineColour);
    }

    void cancelledTemplateChangesNothing()
    {
        LayEnteredPosition();
        window_.Dialogs.ConfirmAnswer = false;
        const BoardModel before = Model();
        testing::WindowFixture::Click(Form().SBWaku1);
        const Box question { Kind::Question, ToQString(texts::ClearQuestionCaption),
            ToQString(texts::ClearQuestion) };
        QCOMPARE(window_.Dialogs.Shown, std::vector<Box> { question });
        QVERIFY(testing::SameState(before, Model()));
        QCOMPARE(ScrollPosition(), QPoint(0, 0));
    }

    void confirmedTemplateReplacesThePuzzle()
    {
        LayEnteredPosition();
        testing::WindowFixture::Click(Form().SBWaku4);
        QCOMPARE(window_.Dialogs.Shown.size(), std::size_t(1));
        QCOMPARE(window_.Frames(), (std::vector<std::int32_t> { 1290, 1467, 1644, 1821 }));
        QVERIFY(window_.Pieces().empty());
        QCOMPARE(Model().EmptyCount, 216);
    }

    void savedPositionResumes()
    {
        LayEnteredPosition();
        const BoardModel saved = Model();
        testing::WindowFixture::Click(Form().BSave);
        testing::WindowFixture::Click(Form().BInit);
        testing::WindowFixture::Click(Form().BLoad);
        QVERIFY(window_.Dialogs.Shown.empty());
        QVERIFY(testing::SameState(saved, Model()));
        QCOMPARE(Model().Cursor, NoCursor);
    }

    // Every failure leaves the position on screen as it was.
    void failedResumeLeavesTheBoard_data()
    {
        QTest::addColumn<QStringList>("lines"); // empty: no file at all
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong header")
            << QStringList { u"[Kazorix data] "_s, u"[Waku data]"_s, u"0"_s } << int(Kind::Message)
            << ToQString(texts::NoData);
        QTest::newRow("not a number") << QStringList {
            u"[Kazorix data]"_s, u"[Waku data]"_s, u"1464"_s, u"[Piece data]"_s, u"5x"_s
        } << int(Kind::Error) << QStringLiteral("'5x' は整数ではありません.");
        QTest::newRow("no file") << QStringList() << int(Kind::Error) << QString();
    }

    void failedResumeLeavesTheBoard()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, kind);
        QFETCH(QString, text);
        if (lines.isEmpty())
            text = ExceptionText(QString::fromStdString(
                texts::Format(texts::CannotOpen, window_.PuzzleFilePath().toStdString())));
        else
            window_.WritePuzzleFile(lines);
        LayEnteredPosition();
        const BoardModel before = Model();
        const QImage screen = Form().PaintBox1->Screen().Image();
        testing::WindowFixture::Click(Form().BLoad);
        const Box box { Kind(kind), ApplicationTitle(), text };
        QCOMPARE(window_.Dialogs.Shown, std::vector<Box> { box });
        QVERIFY(testing::SameState(before, Model()));
        QCOMPARE(Form().PaintBox1->Screen().Image(), screen);
    }

    void saveWithoutFramesWritesNothing()
    {
        testing::WindowFixture::Click(Form().BSave);
        QVERIFY(!QFile::exists(window_.PuzzleFilePath()));
        QVERIFY(window_.Dialogs.Shown.empty());
    }
};

QTEST_MAIN(TemplatesAndFilesTest)
#include "TemplatesAndFilesTest.moc"
