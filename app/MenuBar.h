#pragma once

// The window's menu bar, above the client area like a form's main menu:
//
//   ファイル(F)  開く… Ctrl+O, 上書き保存 Ctrl+S, 名前を付けて保存… Ctrl+Shift+S,
//                読み込み…, [further sections], 終了 Ctrl+Q
//   編集(E)      元に戻す Ctrl+Z, やり直し Ctrl+Y / Ctrl+Shift+Z
//   パズル(P)    made on first use
//   ヘルプ(H)    操作方法 F1, バージョン情報
//
// It only holds the commands; the window binds them to its handlers and sets their states.

#include <QMenuBar>
#include <initializer_list>

namespace kazoru {

class MenuBar final : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent);

    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* Import = nullptr;
    QAction* Exit = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* HowTo = nullptr;
    QAction* About = nullptr;

    // Adds the commands to the file menu as a section of their own, before 終了.
    void AddFileSection(std::initializer_list<QAction*> commands);

    // The puzzle menu, between 編集 and ヘルプ; made when first asked for, so that the bar
    // shows no empty menu.
    QMenu* PuzzleMenu();

private:
    QMenu* AddMenu(std::string_view title);
    QAction* AddCommand(QMenu* menu, std::string_view text, const QList<QKeySequence>& keys = {});
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateHelpMenu();

    QMenu* fileMenu_ = nullptr;
    QAction* exitSection_ = nullptr;
    QMenu* puzzleMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
};

} // namespace kazoru
