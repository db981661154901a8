#include "ClassicPuzzles.h"
#include "WindowFixture.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <Solver.h>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

using Box = testing::ScriptedDialogs::Box;
using Kind = testing::ScriptedDialogs::Kind;

const QString ExportFilters = u"PDF (*.pdf);;SVG (*.svg);;PNG 画像 (*.png)"_s;
constexpr int DotsPerMetreAt300Dpi = 11811;

// The SVG's text runs joined: a line of text may be written as several runs.
QString SvgText(const QString& path)
{
    static const QRegularExpression tagOrSpace(u"<[^>]*>|\\s"_s);
    return QString::fromUtf8(testing::ReadBytes(path)).remove(tagOrSpace);
}

} // namespace

class PageCommandsTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    TForm1& Form() { return *window_.Form; }
    testing::MenuCommands Menu() { return window_.Menu(); }
    const BoardModel& Model() const { return window_.Model(); }

    // The puzzle, saved as NAME.kzx so that the page has a title.
    void LayPuzzle(const QByteArray& text, const QString& name)
    {
        window_.Import(window_.WriteFile(u"classic.txt"_s, text));
        window_.Dialogs.SaveAnswer = window_.ProgramDirectory->filePath(name + u".kzx"_s);
        Menu().SaveAs->trigger();
        window_.Dialogs.Shown.clear();
    }

    // 書き出し… to the file of that name in the program directory; its path.
    QString Export(const QString& name)
    {
        const QString path = window_.ProgramDirectory->filePath(name);
        window_.Dialogs.SaveAnswer = path;
        Menu().Export->trigger();
        return window_.WorkEnded() ? path : QString();
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void nothingToDrawWithoutFrames()
    {
        QVERIFY(!Menu().Print->isEnabled() && !Menu().Export->isEnabled());
    }

    void exportWritesTheFormatOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("pdf") << u"page.pdf"_s << QByteArray("%PDF");
        QTest::newRow("svg") << u"page.SVG"_s << QByteArray("<?xml");
        QTest::newRow("png") << u"page.png"_s << QByteArray("\x89PNG");
    }

    void exportWritesTheFormatOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        LayPuzzle(testing::EasyClassic, u"easy"_s);
        const QString path = Export(name);
        QCOMPARE(window_.Dialogs.Shown,
            (std::vector<Box> { { Kind::FileToSave, u"書き出し"_s, ExportFilters } }));
        QVERIFY(testing::ReadBytes(path).startsWith(start));
        if (start.endsWith("PNG"))
            QCOMPARE(QImage(path).dotsPerMeterX(), DotsPerMetreAt300Dpi);
        QCOMPARE(Model().Mode, NormalMode);
        QVERIFY(Form().BWaku->isVisible() && Form().BAuto->isVisible());
    }

    // The puzzle page has the file's name and the entered position's level; in the answer view
    // of several solutions the page says so, and the view stays as it was.
    void pagesShowTitleLevelAndAnswer()
    {
        LayPuzzle(testing::TwoSolutionClassic, u"rectangle"_s);
        BoardModel rated = Model();
        BoardPicture picture;
        rated.SetPicture(picture);
        Solve(rated);
        QString level = QString::fromStdString(
            texts::Format(texts::LevelFooter, std::to_string(rated.Level)));
        const QString puzzlePage = SvgText(Export(u"puzzle.svg"_s));
        QVERIFY(puzzlePage.contains(u"rectangle"_s));
        QVERIFY(puzzlePage.contains(level.remove(u' ')));

        Menu().CompleteAnswer->trigger();
        QVERIFY(window_.WorkEnded());
        const QString answerPage = SvgText(Export(u"answer.svg"_s));
        QVERIFY(answerPage.contains(ToQString(texts::SeveralSolutionsFooter)));
        QVERIFY(answerPage.contains(
            QString::fromStdString(texts::Format(texts::AnswerPageTitle, std::string("rectangle")))
                .remove(u' ')));
        QVERIFY(answerPage != puzzlePage);
        QCOMPARE(Model().Mode, AnswerViewMode);
        QCOMPARE(window_.Status(), ToQString(texts::SeveralSolutionsShown));
        QVERIFY(!Form().BWaku->isVisible() && Form().BAuto->isVisible());
    }

    // A puzzle never saved still has a title on its page.
    void untitledPageSaysSo()
    {
        window_.Import(window_.WriteFile(u"classic.txt"_s, testing::EasyClassic));
        QVERIFY(SvgText(Export(u"untitled.svg"_s)).contains(ToQString(texts::UntitledPage)));
    }

    // An unknown extension is refused in the exception box; a cancelled dialog does nothing.
    void exportRefusedOrCancelled()
    {
        LayPuzzle(testing::EasyClassic, u"easy"_s);
        const QString path = Export(u"page.txt"_s);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(window_.Dialogs.Shown.size(), std::size_t { 2 });
        const Box refusal = window_.Dialogs.Shown.back();
        QCOMPARE(refusal.BoxKind, Kind::Error);
        QVERIFY(refusal.Text.contains(u"page.txt"_s));
        window_.Dialogs.Shown.clear();
        window_.Dialogs.SaveAnswer.clear();
        Menu().Export->trigger();
        QVERIFY(!Form().WorkRunning());
        QCOMPARE(window_.Dialogs.Shown.size(), std::size_t { 1 });
    }

    void printDrawsOnThePrinter()
    {
        LayPuzzle(testing::EasyClassic, u"easy"_s);
        window_.Dialogs.PrintAnswer = window_.ProgramDirectory->filePath(u"printed.pdf"_s);
        Menu().Print->trigger();
        QVERIFY(window_.WorkEnded());
        QCOMPARE(window_.Dialogs.Shown, (std::vector<Box> { { Kind::Print, {}, {} } }));
        QVERIFY(testing::ReadBytes(window_.Dialogs.PrintAnswer).startsWith("%PDF"));
        QVERIFY(QFileInfo(window_.Dialogs.PrintAnswer).size() > 1000);
    }
};

QTEST_MAIN(PageCommandsTest)
#include "PageCommandsTest.moc"
