#include "ModelComparison.h"
#include "WindowFixture.h"

#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

enum class Event {
    FrameButton,
    SolveButton,
    ResetButton,
    TemplateButton,
    ResumeButton,
    FrameClick
};

const QString FrameRequest = ToQString(texts::FrameEditingRequest);
const QString LevelZero = QString::fromStdString(texts::Format(texts::SolveLevel, "0"));

// An easy classic puzzle; its givens are entered into the frame at the field's top left.
constexpr std::string_view ClassicPuzzle
    = "4829.356..1.5...2.9..672...3..154.............41.869.5...46..1829.73...4.....5..3";

} // namespace

class ModesTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    const BoardModel& Model() const { return window_.Model(); }
    TForm1& Form() { return *window_.Form; }

    void Enter(int mode)
    {
        if (mode == FrameEditingMode)
            testing::WindowFixture::Click(Form().BWaku);
        else if (mode == AnswerViewMode)
            QVERIFY(window_.ClickSolve());
    }

    void Trigger(Event event)
    {
        switch (event) {
        case Event::FrameButton:
            return testing::WindowFixture::Click(Form().BWaku);
        case Event::SolveButton:
            QVERIFY(window_.ClickSolve());
            return;
        case Event::ResetButton:
            return testing::WindowFixture::Click(Form().BInit);
        case Event::TemplateButton:
            return testing::WindowFixture::Click(Form().SBWaku3);
        case Event::ResumeButton:
            return testing::WindowFixture::Click(Form().BLoad);
        case Event::FrameClick:
            return window_.ClickCell(31, 31);
        }
    }

    QSet<QWidget*> HiddenButtons() const
    {
        QSet<QWidget*> hidden;
        for (QAbstractButton* button : window_.Form->Panel2->findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                hidden.insert(button);
        }
        return hidden;
    }

    void LoadClassicPuzzle()
    {
        QStringList lines { u"[Kazorix data]"_s, u"[Waku data]"_s, u"0"_s, u"[Piece data]"_s };
        for (int cell = 0; cell < CellsPerFrame; ++cell) {
            const int digit = ClassicPuzzle[cell] == '.' ? 0 : ClassicPuzzle[cell] - '0';
            const int row = cell / FrameSize, col = cell % FrameSize;
            if (digit != 0)
                lines << QString::number(EncodePiece(digit, CellIndexOf(col, row)));
        }
        window_.WritePuzzleFile(lines);
        testing::WindowFixture::Click(Form().BLoad);
    }

    static constexpr int CellsPerFrame = FrameSize * FrameSize;

    static QStringList LevelTexts()
    {
        QStringList levels;
        for (const char* level : { "0", "1", "2", "3" })
            levels << QString::fromStdString(texts::Format(texts::SolveLevel, level));
        return levels;
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    // Template 2 laid out and saved, then the mode of the row entered and its event triggered.
    void transitions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Event>("event");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<QString>("status");
        const int normal = NormalMode, editing = FrameEditingMode, answer = AnswerViewMode;
        QTest::newRow("frame button from normal")
            << normal << Event::FrameButton << editing << FrameRequest;
        QTest::newRow("frame button from editing")
            << editing << Event::FrameButton << normal << QString();
        QTest::newRow("frame click")
            << editing << Event::FrameClick << normal << QStringLiteral(" 123456789");
        QTest::newRow("solve from normal") << normal << Event::SolveButton << answer << LevelZero;
        QTest::newRow("solve from editing") << editing << Event::SolveButton << answer << LevelZero;
        QTest::newRow("solve button from answer view")
            << answer << Event::SolveButton << normal << QString();
        QTest::newRow("reset from normal") << normal << Event::ResetButton << normal << QString();
        QTest::newRow("reset from editing")
            << editing << Event::ResetButton << normal << FrameRequest;
        QTest::newRow("template from editing")
            << editing << Event::TemplateButton << normal << FrameRequest;
        QTest::newRow("resume from editing")
            << editing << Event::ResumeButton << normal << FrameRequest;
    }

    void transitions()
    {
        QFETCH(int, mode);
        QFETCH(Event, event);
        QFETCH(int, modeAfter);
        QFETCH(QString, status);
        testing::WindowFixture::Click(Form().SBWaku2);
        testing::WindowFixture::Click(Form().BSave);
        Enter(mode);
        QCOMPARE(Model().Mode, mode);
        Trigger(event);
        QCOMPARE(Model().Mode, modeAfter);
        QCOMPARE(window_.Status(), status);
    }

    void answerViewHidesTheEditingControlsAndIgnoresThePointer()
    {
        testing::WindowFixture::Click(Form().SBWaku2);
        window_.Place(5, { { 30, 30 } });
        QVERIFY(window_.ClickSolve());
        const QSet<QWidget*> editingControls { Form().BWaku, Form().BInit, Form().B[0], Form().B[1],
            Form().B[2], Form().B[3], Form().B[4], Form().B[5], Form().B[6], Form().B[7],
            Form().B[8], Form().B[9], Form().BSave, Form().BLoad, Form().SBWaku1, Form().SBWaku2,
            Form().SBWaku3, Form().SBWaku4 };
        QCOMPARE(HiddenButtons(), editingControls);
        QVERIFY(Form().BAuto->isVisible());
        QCOMPARE(Form().cursor().shape(), Qt::ArrowCursor);

        const BoardModel shown = Model();
        const QImage screen = Form().PaintBox1->Screen().Image();
        const QString status = window_.Status();
        window_.MoveTo(window_.CellCentre(31, 31));
        window_.ClickCell(31, 31);
        window_.ClickCell(31, 31, Qt::RightButton);
        QVERIFY(!Form().PopupMenu1->isVisible());
        QCOMPARE(Model().Cursor, NoCursor);
        QVERIFY(testing::SameState(shown, Model()));
        QCOMPARE(Form().PaintBox1->Screen().Image(), screen);
        QCOMPARE(window_.Status(), status);
    }

    // The solve runs in the background: the wait shows until its result is taken over.
    void theWaitShowsWhileTheSolveRuns()
    {
        testing::WindowFixture::Click(Form().SBWaku2);
        testing::WindowFixture::Click(Form().BAuto);
        QVERIFY(Form().WorkRunning());
        QCOMPARE(window_.Status(), ToQString(texts::SolvingWait));
        QCOMPARE(Form().cursor().shape(), Qt::WaitCursor);
        QVERIFY(!Form().BAuto->isVisible());
        QVERIFY(!Form().BWaku->isVisible());
        QVERIFY(window_.WorkEnded());
        QCOMPARE(window_.Status(), LevelZero);
        QCOMPARE(Form().cursor().shape(), Qt::ArrowCursor);
        QVERIFY(Form().BAuto->isVisible());
        QCOMPARE(Model().Mode, int(AnswerViewMode));
    }

    void solvingTwiceGivesBackTheEnteredPosition()
    {
        LoadClassicPuzzle();
        testing::WindowFixture::Click(Form().B[5]);
        const BoardModel entered = Model();
        const QImage screen = Form().PaintBox1->Screen().Image();

        QVERIFY(window_.ClickSolve());
        QCOMPARE(Model().EmptyCount, 0);
        QVERIFY(LevelTexts().contains(window_.Status()));

        testing::WindowFixture::Click(Form().BAuto);
        QVERIFY(testing::SameState(entered, Model()));
        QCOMPARE(Form().PaintBox1->Screen().Image(), screen);
        QCOMPARE(window_.Status(), QString());
        QCOMPARE(Model().SelDigit, 5);
        QVERIFY(!Form().B[5]->isEnabled());
        QVERIFY(Form().B[0]->isEnabled());
    }

    void resetKeepsTheSelectedDigit()
    {
        testing::WindowFixture::Click(Form().SBWaku2);
        window_.Place(5, { { 30, 30 } });
        testing::WindowFixture::Click(Form().BWaku);
        testing::WindowFixture::Click(Form().BInit);
        QVERIFY(window_.Frames().empty());
        QCOMPARE(Model().Mode, int(NormalMode));
        QCOMPARE(window_.Status(), FrameRequest);
        QCOMPARE(Model().SelDigit, 5);
        QVERIFY(!Form().B[5]->isEnabled());
        QVERIFY(window_.Dialogs.Shown.empty());
    }
};

QTEST_MAIN(ModesTest)
#include "ModesTest.moc"
