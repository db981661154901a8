#include "WindowFixture.h"

#include <HelpCommands.h>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QtTranslation.h>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

using Box = testing::ScriptedDialogs::Box;
using Kind = testing::ScriptedDialogs::Kind;

QStringList Titles(const QList<QAction*>& actions)
{
    QStringList titles;
    for (const QAction* action : actions)
        titles << (action->isSeparator() ? u"-"_s : action->text());
    return titles;
}

} // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    testing::MenuCommands Menu() { return window_.Menu(); }

    QStringList ItemsOf(int menu) { return Titles(Menu().Bar->actions()[menu]->menu()->actions()); }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void menusAndTheirItems()
    {
        QCOMPARE(Titles(Menu().Bar->actions()),
            (QStringList { u"ファイル(&F)"_s, u"編集(&E)"_s, u"表示(&V)"_s, u"パズル(&P)"_s,
                u"ヘルプ(&H)"_s }));
        QCOMPARE(ItemsOf(0),
            (QStringList { u"開く…"_s, u"上書き保存"_s, u"名前を付けて保存…"_s, u"-"_s,
                u"読み込み…"_s, u"-"_s, u"印刷…"_s, u"書き出し…"_s, u"-"_s, u"終了"_s }));
        QCOMPARE(ItemsOf(1),
            (QStringList { u"元に戻す"_s, u"やり直し"_s, u"-"_s, u"コピー"_s, u"貼り付け"_s }));
        QCOMPARE(ItemsOf(2),
            (QStringList {
                u"拡大"_s, u"縮小"_s, u"等倍"_s, u"-"_s, u"候補"_s, u"メモ入力"_s, u"解き筋"_s }));
        QCOMPARE(ItemsOf(3),
            (QStringList { u"解の検査"_s, u"完全解答"_s, u"問題を作成…"_s, u"解き始める"_s,
                u"編集に戻る"_s, u"照合"_s, u"ヒント"_s, u"一手進める"_s }));
        QCOMPARE(ItemsOf(4), (QStringList { u"操作方法"_s, u"バージョン情報"_s }));
        const std::vector<std::pair<QAction*, QString>> shortcuts { { Menu().Open, u"Ctrl+O"_s },
            { Menu().Save, u"Ctrl+S"_s }, { Menu().SaveAs, u"Ctrl+Shift+S"_s },
            { Menu().Print, u"Ctrl+P"_s }, { Menu().Exit, u"Ctrl+Q"_s },
            { Menu().Undo, u"Ctrl+Z"_s }, { Menu().Redo, u"Ctrl+Y; Ctrl+Shift+Z"_s },
            { Menu().Command("Copy"), u"Ctrl+C"_s }, { Menu().Command("Paste"), u"Ctrl+V"_s },
            { Menu().HowTo, u"F1"_s }, { Menu().Command("ZoomIn"), u"Ctrl++; Ctrl+="_s },
            { Menu().Command("ZoomOut"), u"Ctrl+-"_s },
            { Menu().Command("ActualSize"), u"Ctrl+0"_s },
            { Menu().Command("StartSolving"), u"F5"_s }, { Menu().Command("Hint"), u"H"_s },
            { Menu().Command("ApplyStep"), u"Ctrl+Right"_s }, { Menu().Command("Marks"), u"C"_s },
            { Menu().Command("NoteEntry"), u"N"_s }, { Menu().Command("Path"), u"Ctrl+L"_s } };
        for (const auto& [item, keys] : shortcuts)
            QCOMPARE(QKeySequence::listToString(item->shortcuts()), keys);
    }

    void helpShowsTheKeysAndTheVersion()
    {
        window_.Key(Qt::Key_F1);
        Menu().About->trigger();
        const std::vector<Box> shown { { Kind::Message, u"操作方法"_s,
                                           ToQString(texts::HowToText) },
            { Kind::Message, u"バージョン情報"_s, HelpCommands::AboutText() } };
        QCOMPARE(window_.Dialogs.Shown, shown);
        const QString about = HelpCommands::AboutText();
        for (const QString& part :
            { u"カゾール (Kazoru)\nバージョン "_s + QStringLiteral(KAZORU_VERSION),
                QString::fromLatin1(qVersion()), u"README.md"_s })
            QVERIFY(about.contains(part));
        for (const QString& key : { u"Ctrl+Z"_s, u"保・再"_s, u"初"_s, u"空"_s, u"型枠"_s,
                 u"読み込み"_s, u"桃色"_s, u"橙の枠"_s, u"Ctrl+0"_s, u"Ctrl+ホイール"_s })
            QVERIFY(ToQString(texts::HowToText).contains(key));
    }

    void exitClosesTheWindow()
    {
        window_.Key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window_.Form->isVisible());
    }

    // Qt's own dialogs speak Japanese, whatever the locale.
    void qtTranslationGivesJapaneseButtons()
    {
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(translations + u"/qtbase_ja.qm"_s))
            QSKIP("Qt's Japanese translation is not installed");
        LoadQtTranslation(*QCoreApplication::instance());
        QMessageBox question(
            QMessageBox::NoIcon, u"Kazoru"_s, u"?"_s, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(question.button(QMessageBox::Cancel)->text(), u"キャンセル"_s);
        QCOMPARE(QFileDialog().windowTitle(), u"開く"_s);
    }
};

QTEST_MAIN(MenuBarTest)
#include "MenuBarTest.moc"
