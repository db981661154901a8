// 問題を作成 in the window: a made puzzle fills the frames as one undo step; cancelling at any
// point, or a layout the maker refuses, leaves the position as it was.

#include "MadePuzzleChecks.h"
#include "WindowFixture.h"

#include <Dialogs.h>
#include <MakerDialog.h>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <TryRunner.h>

using namespace kazoru;
using namespace Qt::StringLiterals;
using Box = testing::ScriptedDialogs::Box;
using Kind = testing::ScriptedDialogs::Kind;
using Boxes = std::vector<Box>;

Q_DECLARE_METATYPE(Boxes)

namespace {

const QByteArray EasyClassic
    = "4829.356..1.5...2.9..672...3..154.............41.869.5...46..1829.73...4.....5..3\n";

const Box SettingsBox { Kind::MakeSettings, {}, {} };
const Box ClearingQuestion { Kind::Question, ToQString(texts::ClearQuestionCaption),
    ToQString(texts::ClearQuestion) };

Box PlainBox(const QString& text)
{
    return { Kind::Message, ApplicationTitle(), text };
}

// A seed whose first try on the layout misses level 3.
std::uint64_t SeedMissingLevel3(const testing::Codes& frames)
{
    maker::TryRunner runner(frames, maker::MaxLevel, false);
    std::uint64_t seed = 1;
    while (runner.Run(maker::TrySeed(seed, 1, 1)).End == maker::TryEnd::Hit)
        ++seed;
    return seed;
}

} // namespace

class PuzzleMakingTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    TForm1& Form() { return *window_.Form; }
    const BoardModel& Model() const { return window_.Model(); }
    QString UndoText() { return window_.Menu().Undo->text(); }
    void ImportEasyClassic() { window_.Import(window_.WriteFile(u"classic.txt"_s, EasyClassic)); }

    void Make()
    {
        window_.Dialogs.Shown.clear();
        window_.Menu().MakePuzzle->trigger();
    }

    // The position, the screen and the undo stack as before; the window takes input again.
    void VerifyUnchanged(const BoardModel& before, const QImage& screen, const QString& undoText)
    {
        QVERIFY(window_.WorkEnded());
        QVERIFY(testing::SameState(before, Model()));
        QCOMPARE(window_.Screen(), screen);
        QCOMPARE(UndoText(), undoText);
        QVERIFY(Form().Panel2->isEnabled() && Form().PaintBox1->isEnabled());
        QCOMPARE(Form().cursor().shape(), Qt::ArrowCursor);
    }

    void VerifyRefused(const Boxes& shown)
    {
        const BoardModel before = Model();
        const QImage screen = window_.Screen();
        const QString undoText = UndoText();
        Make();
        QVERIFY(window_.WorkEnded());
        QCOMPARE(window_.Dialogs.Shown, shown);
        VerifyUnchanged(before, screen, undoText);
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    // The entered digits go after the question; the givens are the maker's for these frames and
    // settings, on any number of threads; undo brings the digits back. The dialog then offers
    // the next seed.
    void madePuzzleFillsTheFrames()
    {
        ImportEasyClassic();
        const std::vector<std::int32_t> frames = window_.Frames();
        const std::vector<std::int32_t> entered = window_.Pieces();
        const maker::MakeSettings settings { .Level = 2, .Symmetric = true, .Seed = 7 };
        window_.Dialogs.MakeAnswer = settings;
        Make();
        QVERIFY(window_.WorkEnded());
        QCOMPARE(window_.Dialogs.Shown, Boxes({ SettingsBox, ClearingQuestion }));
        QCOMPARE(window_.Frames(), frames);
        QCOMPARE(window_.Pieces(), maker::MakePuzzle(frames, settings).Givens);
        QCOMPARE(testing::CountPlainly(frames, window_.Pieces()), 1);
        QCOMPARE(window_.Status(), QString::fromStdString(texts::Format(texts::MakerMade, "2")));
        QCOMPARE(UndoText(),
            QString::fromStdString(
                texts::Format(texts::UndoItemWithStep, std::string(texts::MakePuzzleStep))));
        QVERIFY(Form().Panel2->isEnabled() && Form().PaintBox1->isEnabled());
        window_.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_.Pieces(), entered);
        window_.Dialogs.MakeAnswer.reset();
        Make();
        QCOMPARE(window_.Dialogs.MakeOffered.Level, 2);
        QVERIFY(window_.Dialogs.MakeOffered.Symmetric);
        QCOMPARE(window_.Dialogs.MakeOffered.Seed, 8U);
    }

    void cancelledLeavesThePosition_data()
    {
        QTest::addColumn<bool>("dialogAccepted");
        QTest::addColumn<bool>("clearingAccepted");
        QTest::addColumn<Boxes>("shown");
        QTest::newRow("dialog") << false << true << Boxes { SettingsBox };
        QTest::newRow("question") << true << false << Boxes { SettingsBox, ClearingQuestion };
        QTest::newRow("Escape") << true << true << Boxes { SettingsBox, ClearingQuestion };
    }

    // Escape while the maker works: the window is back at once, its result dropped.
    void cancelledLeavesThePosition()
    {
        QFETCH(bool, dialogAccepted);
        QFETCH(bool, clearingAccepted);
        QFETCH(Boxes, shown);
        ImportEasyClassic();
        window_.Key(Qt::Key_Right); // the cursor on the first given
        const BoardModel before = Model();
        const QImage screen = window_.Screen();
        const QString undoText = UndoText();
        if (dialogAccepted)
            window_.Dialogs.MakeAnswer = maker::MakeSettings { .Level = 3 };
        window_.Dialogs.ConfirmAnswer = clearingAccepted;
        Make();
        if (dialogAccepted && clearingAccepted) {
            QVERIFY(Form().WorkRunning());
            QVERIFY(!Form().Panel2->isEnabled() && !Form().PaintBox1->isEnabled());
            window_.Key(Qt::Key_Delete); // the position takes no input meanwhile
            window_.Key(Qt::Key_Escape);
            QCOMPARE(window_.Status(), ToQString(texts::WorkCancelled));
        }
        QCOMPARE(window_.Dialogs.Shown, shown);
        VerifyUnchanged(before, screen, undoText);
    }

    // The dialog starts from the settings last used and gives back what is set in it; the
    // tries stay.
    void dialogTakesTheSettings()
    {
        const maker::MakeSettings last { .Level = 2, .Symmetric = true, .Seed = 9, .Tries = 5 };
        MakerDialog dialog(last, &Form());
        const auto* form = qobject_cast<QFormLayout*>(dialog.layout());
        QVERIFY(form != nullptr);
        QStringList labels;
        for (int row = 0; row < 3; ++row) {
            const auto* label
                = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            labels << label->text();
        }
        QCOMPARE(labels, (QStringList { u"難易度"_s, u"対称"_s, u"乱数の種"_s }));
        const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0]->maximum(), maker::MaxLevel);
        QCOMPARE(dialog.Settings().Level, 2);
        QCOMPARE(dialog.Settings().Seed, 9U);
        boxes[0]->setValue(0);
        boxes[1]->setValue(12345);
        dialog.findChild<QCheckBox*>()->setChecked(false);
        const maker::MakeSettings chosen = dialog.Settings();
        QCOMPARE(chosen.Level, 0);
        QVERIFY(!chosen.Symmetric);
        QCOMPARE(chosen.Seed, 12345U);
        QCOMPARE(chosen.Tries, 5);
        QVERIFY(!chosen.Grades);
    }

    // Beside the level, a range of grades when checked, in either order.
    void dialogTakesAGradeRange()
    {
        const maker::MakeSettings last { .Grades = maker::GradeRange { 20, 45 } };
        MakerDialog dialog(last, &Form());
        const QList<QDoubleSpinBox*> grades = dialog.findChildren<QDoubleSpinBox*>();
        QCOMPARE(grades.size(), 2);
        QCOMPARE(grades[0]->value(), 2.0);
        QCOMPARE(grades[1]->value(), 4.5);
        grades[0]->setValue(7.2);
        const std::optional<maker::GradeRange> chosen = dialog.Settings().Grades;
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->Least, 45);
        QCOMPARE(chosen->Greatest, 72);
        dialog.findChild<QCheckBox*>(u"Graded"_s)->setChecked(false);
        QVERIFY(!dialog.Settings().Grades);
    }

    // Without frames nothing is asked; a layout off the raster is refused once the dialog is
    // answered; tries that run out are said after the work.
    void refusalsShowAPlainBox()
    {
        VerifyRefused({ PlainBox(ToQString(texts::NoFrames)) });

        window_.WritePuzzleFile(
            { u"[Kazorix data]"_s, u"[Waku data]"_s, u"1465"_s, u"[Piece data]"_s });
        testing::WindowFixture::Click(Form().BLoad);
        window_.Dialogs.MakeAnswer = maker::MakeSettings {};
        VerifyRefused({ SettingsBox, PlainBox(ToQString(texts::MakerFramesOffRaster)) });

        ImportEasyClassic();
        window_.Dialogs.MakeAnswer = maker::MakeSettings {
            .Level = maker::MaxLevel, .Seed = SeedMissingLevel3(window_.Frames()), .Tries = 1
        };
        VerifyRefused({ SettingsBox, ClearingQuestion,
            PlainBox(QString::fromStdString(texts::Format(texts::MakerTriesUsedUp, "1"))) });
    }
};

QTEST_MAIN(PuzzleMakingTest)
#include "PuzzleMakingTest.moc"
