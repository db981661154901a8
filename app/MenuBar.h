#pragma once

// The window's menu bar, above the client area like a form's main menu. It holds the menus and
// 終了, the window's own command; the rooms put their commands in:
//
//   ファイル(F)  開く… Ctrl+O, 上書き保存 Ctrl+S, 名前を付けて保存… Ctrl+Shift+S,
//                読み込み…, 印刷… Ctrl+P, 書き出し…, 終了 Ctrl+Q
//   編集(E)      元に戻す Ctrl+Z, やり直し Ctrl+Y / Ctrl+Shift+Z, コピー Ctrl+C, 貼り付け Ctrl+V
//   表示(V)      拡大 Ctrl++ / Ctrl+=, 縮小 Ctrl+-, 等倍 Ctrl+0, 候補 C, メモ入力 N, 解き筋 Ctrl+L
//   パズル(P)    解の検査, 完全解答, 問題を作成…, 解き始める F5, 編集に戻る, 照合,
//                ヒント H, 一手進める Ctrl+Right
//   ヘルプ(H)    操作方法 F1, バージョン情報

#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <string_view>

namespace kazoru {

class MenuBar final : public QMenuBar {
public:
    explicit MenuBar(QWidget* parent);

    QMenu* File = nullptr;
    QMenu* Edit = nullptr;
    QMenu* View = nullptr;
    QMenu* Puzzle = nullptr;
    QMenu* Help = nullptr;
    QAction* Exit = nullptr;

    // A command at the end of menu; in the file menu before 終了, which stays last.
    QAction* AddCommand(QMenu* menu, std::string_view text, const QList<QKeySequence>& keys = {});
    void AddSeparator(QMenu* menu);

private:
    QMenu* AddMenu(std::string_view title);

    QAction* fileEnd_ = nullptr; // the separator before 終了
};

} // namespace kazoru
