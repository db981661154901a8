#pragma once

// The window's menu bar, above the client area like a form's main menu:
//
//   ファイル(F)  開く… Ctrl+O, 上書き保存 Ctrl+S, 名前を付けて保存… Ctrl+Shift+S,
//                読み込み…, 印刷… Ctrl+P, 書き出し…, 終了 Ctrl+Q
//   編集(E)      元に戻す Ctrl+Z, やり直し Ctrl+Y / Ctrl+Shift+Z
//   パズル(P)    解の検査, 完全解答, 問題を作成…
//   ヘルプ(H)    操作方法 F1, バージョン情報
//
// It only holds the commands; the window binds them to its handlers and sets their states.

#include <QMenuBar>

namespace kazoru {

class MenuBar final : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent);

    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* Import = nullptr;
    QAction* Print = nullptr;
    QAction* Export = nullptr;
    QAction* Exit = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* Check = nullptr;
    QAction* CompleteAnswer = nullptr;
    QAction* MakePuzzle = nullptr;
    QAction* HowTo = nullptr;
    QAction* About = nullptr;

private:
    QMenu* AddMenu(std::string_view title);
    QAction* AddCommand(QMenu* menu, std::string_view text, const QList<QKeySequence>& keys = {});
    void CreateFileMenu();
    void CreateEditMenu();
    void CreatePuzzleMenu();
    void CreateHelpMenu();
};

} // namespace kazoru
