// The two waits of long work: the solve's hides the editing controls and "解"; a menu command's
// keeps them in view but takes no input, and says what runs, for how long, and how to stop it.

#include "TextStatusLine.h"

#include <BoardDisplay.h>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <WaitDisplay.h>

using namespace kazoru;
using namespace Qt::StringLiterals;

class WaitDisplayTest : public QObject {
    Q_OBJECT

    QWidget window_;
    std::array<QWidget*, 18> editing_ {};
    QWidget* solveButton_ = new QWidget(&window_);
    QWidget* panel_ = new QWidget(&window_);
    QWidget* board_ = new QWidget(&window_);
    NullPictureSink sink_;
    BoardModel model_ { sink_ };
    BoardPicture picture_;
    ScreenImage screen_;
    testing::TextStatusLine status_;
    BoardDisplay display_ { model_, picture_, screen_, status_ };

    WaitDisplay MakeWait()
    {
        for (QWidget*& control : editing_) {
            control = new QWidget(panel_);
            control->show();
        }
        return WaitDisplay(
            { &window_, editing_, solveButton_, panel_, board_ }, model_, display_, status_);
    }

    bool EditingShown() const { return !editing_.front()->isHidden(); }

private Q_SLOTS:
    void init() { window_.show(); }

    void solveWaitHidesTheControls()
    {
        WaitDisplay wait = MakeWait();
        wait.Begin(WaitStyle::Solve, u"自動解答中しばらくお待ちください。"_s);
        QCOMPARE(status_.Text(), u"自動解答中しばらくお待ちください。"_s);
        QVERIFY(!EditingShown() && solveButton_->isHidden());
        QCOMPARE(window_.cursor().shape(), Qt::WaitCursor);
        model_.Mode = AnswerViewMode;
        wait.End();
        QVERIFY(!EditingShown() && !solveButton_->isHidden());
        QCOMPARE(window_.cursor().shape(), Qt::ArrowCursor);
    }

    void commandWaitCountsTheSeconds()
    {
        WaitDisplay wait = MakeWait();
        wait.Begin(WaitStyle::Command, u"解の検査中…"_s);
        QCOMPARE(status_.Text(), u"解の検査中…（Esc で中断）"_s);
        QVERIFY(EditingShown() && !solveButton_->isHidden());
        QVERIFY(!panel_->isEnabled() && !board_->isEnabled());
        // A loaded machine may deliver the first tick late: the seconds are whatever has passed.
        static const QRegularExpression counted(u"^解の検査中… ([0-9]+) 秒（Esc で中断）$"_s);
        QTRY_VERIFY_WITH_TIMEOUT(counted.match(status_.Text()).hasMatch(), 3000);
        const int seconds = counted.match(status_.Text()).captured(1).toInt();
        wait.ShowProgress(u"問題を作成中… 試行 2／9"_s);
        // The seconds as they stand now: the same, or more where the machine lagged since.
        static const QRegularExpression progress(
            u"^問題を作成中… 試行 2／9 ([0-9]+) 秒（Esc で中断）$"_s);
        const QRegularExpressionMatch shown = progress.match(status_.Text());
        QVERIFY2(shown.hasMatch(), qPrintable(status_.Text()));
        QVERIFY(shown.captured(1).toInt() >= seconds);
        model_.Mode = NormalMode;
        wait.End();
        QVERIFY(panel_->isEnabled() && board_->isEnabled() && EditingShown());
        const QString last = status_.Text();
        QTest::qWait(1100);
        QCOMPARE(status_.Text(), last); // the seconds stop with the work
    }
};

QTEST_MAIN(WaitDisplayTest)
#include "WaitDisplayTest.moc"
