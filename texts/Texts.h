#pragma once

// Every text the program shows, in one place (UTF-8). "%s" and "%d" mark where Format puts
// its argument.

#include <string>
#include <string_view>

namespace kazoru::texts {

// Window
inline constexpr std::string_view WindowCaption = "カゾール";
inline constexpr std::string_view WindowFont = "ＭＳ Ｐゴシック";

// Buttons: caption and hint
inline constexpr std::string_view SaveCaption = "保";
inline constexpr std::string_view SaveHint = "保存";
inline constexpr std::string_view LoadCaption = "再";
inline constexpr std::string_view LoadHint = "再開";
inline constexpr std::string_view FrameEditCaption = "枠";
inline constexpr std::string_view FrameEditHint = "枠設定";
inline constexpr std::string_view SolveCaption = "解";
inline constexpr std::string_view SolveHint = "自動解答";
inline constexpr std::string_view ResetCaption = "初";
inline constexpr std::string_view ResetHint = "初期化";
inline constexpr std::string_view TemplateHints[] = { "型枠１", "型枠２", "型枠３", "型枠４" };

// Digit buttons and popup items 0..9; the popup's last item
inline constexpr std::string_view DigitCaptions[]
    = { "空", "１", "２", "３", "４", "５", "６", "７", "８", "９" };
inline constexpr std::string_view CancelItem = "ｷｬﾝｾﾙ";

// Status line
inline constexpr std::string_view FrameEditingRequest = "枠を設定してください。";
inline constexpr std::string_view SolvingWait = "自動解答中しばらくお待ちください。";
inline constexpr std::string_view SolveContradiction = "エラーがあります。ボタンを押すと戻る";
inline constexpr std::string_view SolveLevel = "ボタンを押すと戻る  Level(%d)";
inline constexpr std::string_view CompleteAnswerShown = "完全解答  ボタンを押すと戻る";
inline constexpr std::string_view SeveralSolutionsShown = "解が複数あります。ボタンを押すと戻る";

// The complete search's verdict, in a plain box
inline constexpr std::string_view NoSolution = "解がありません。";
inline constexpr std::string_view OneSolution = "解は一つです。";
inline constexpr std::string_view SeveralSolutionsMarked
    = "解が複数あります。\n二つの解で数字が違う升目に印を付けました。";

// Template question
inline constexpr std::string_view ClearQuestion = "データをクリアしますか？";
inline constexpr std::string_view ClearQuestionCaption = "Kazoru";

// Changes not saved through the file menu, before the position is replaced or the window closes
inline constexpr std::string_view SaveChangesQuestion = "変更を保存しますか？";
inline constexpr std::string_view SaveChangesButton = "保存";
inline constexpr std::string_view DiscardChangesButton = "保存しない";
inline constexpr std::string_view CancelButton = "キャンセル";

// Puzzle file
inline constexpr std::string_view NoData = "データがありません";
inline constexpr std::string_view CannotOpen = "ファイル %s は開けません";
inline constexpr std::string_view CannotCreate = "ファイル %s を作成できません";
inline constexpr std::string_view WriteError = "ストリームへの書き込みエラー";
// The file menu's saves and the tools name the file and the reason (WithCause, SystemCauses.h)
inline constexpr std::string_view CannotSave = "ファイル %s に保存できません";
inline constexpr std::string_view NotAPuzzleFile = "ファイル %s はパズルファイルではありません";
inline constexpr std::string_view NoPuzzleFileHeader = "先頭の行が [Kazorix data] ではありません";
inline constexpr std::string_view CauseSuffix = "（%s）";
inline constexpr std::string_view NotAnInteger = "'%s' は整数ではありません";
// A puzzle file that does not fit the board model, naming the offending line
inline constexpr std::string_view FrameOutsideField = "'%s' は盤面に収まる枠の位置ではありません";
inline constexpr std::string_view PieceOutsideField
    = "'%s' は盤面の升目に置いた数字 1～9 のデータではありません";
inline constexpr std::string_view TooManyFrames = "'%s' で枠のデータが上限を超えます";
inline constexpr std::string_view TooManyPieces = "'%s' で数字のデータが上限を超えます";

// Menu bar: the letter in brackets opens the menu with Alt
inline constexpr std::string_view FileMenu = "ファイル(&F)";
inline constexpr std::string_view EditMenu = "編集(&E)";
inline constexpr std::string_view ViewMenu = "表示(&V)";
inline constexpr std::string_view PuzzleMenu = "パズル(&P)";
inline constexpr std::string_view HelpMenu = "ヘルプ(&H)";
inline constexpr std::string_view OpenItem = "開く…";
inline constexpr std::string_view SaveItem = "上書き保存";
inline constexpr std::string_view SaveAsItem = "名前を付けて保存…";
inline constexpr std::string_view ImportItem = "読み込み…";
inline constexpr std::string_view PrintItem = "印刷…";
inline constexpr std::string_view ExportItem = "書き出し…";
inline constexpr std::string_view MakePuzzleItem = "問題を作成…";
inline constexpr std::string_view ExitItem = "終了";
inline constexpr std::string_view UndoItem = "元に戻す";
inline constexpr std::string_view RedoItem = "やり直し";
inline constexpr std::string_view CopyItem = "コピー";
inline constexpr std::string_view PasteItem = "貼り付け";
inline constexpr std::string_view CheckItem = "解の検査";
inline constexpr std::string_view CompleteAnswerItem = "完全解答";
inline constexpr std::string_view UndoItemWithStep = "元に戻す: %s";
inline constexpr std::string_view RedoItemWithStep = "やり直し: %s";
inline constexpr std::string_view ZoomInItem = "拡大";
inline constexpr std::string_view ZoomOutItem = "縮小";
inline constexpr std::string_view ActualSizeItem = "等倍";
inline constexpr std::string_view HowToItem = "操作方法";
inline constexpr std::string_view AboutItem = "バージョン情報";
inline constexpr std::string_view StartSolvingItem = "解き始める";
inline constexpr std::string_view BackToEditingItem = "編集に戻る";
inline constexpr std::string_view VerifyItem = "照合";
inline constexpr std::string_view HintItem = "ヒント";
inline constexpr std::string_view ApplyStepItem = "一手進める";
inline constexpr std::string_view PathItem = "解き筋";
inline constexpr std::string_view MarksItem = "候補";
inline constexpr std::string_view NoteEntryItem = "メモ入力";

// Undo steps, named after the command that made them
inline constexpr std::string_view EnterStep = "%d を入力";
inline constexpr std::string_view ClearStep = "消去";
inline constexpr std::string_view ToggleFrameStep = "枠の切り替え";
inline constexpr std::string_view TemplateStep = "型枠%d";
inline constexpr std::string_view ResetStep = "初期化";
inline constexpr std::string_view ResumeStep = "再開";
inline constexpr std::string_view OpenStep = "開く";
inline constexpr std::string_view ImportStep = "読み込み";
inline constexpr std::string_view PasteStep = "貼り付け";
inline constexpr std::string_view MakePuzzleStep = "問題を作成";
inline constexpr std::string_view StartSolvingStep = "解き始める";
inline constexpr std::string_view BackToEditingStep = "編集に戻る";
inline constexpr std::string_view NoteStep = "メモ %d";
inline constexpr std::string_view ApplyStepStep = "一手進める";

// Solving: the check, note entry, the time at the right of the status bar, and hints. A hint
// names its technique and where: "ヒント: 隠れたシングル — 枠 2 の 5 行目の 7"
inline constexpr std::string_view NoMistakes = "間違いはありません。";
inline constexpr std::string_view HasMistakes = "間違いがあります。";
inline constexpr std::string_view CannotVerifyNoSolution = "解がないため照合できません。";
inline constexpr std::string_view CannotVerifySeveral = "解が複数あるため照合できません。";
inline constexpr std::string_view NoteEntryOn = "メモ入力（N・Esc で終わる）";
inline constexpr std::string_view SolvingTime = "%s";
inline constexpr std::string_view SolvedTime = "完成しました %s";
inline constexpr std::string_view HintText = "ヒント: %s — %sの %s";
inline constexpr std::string_view FrameRowPlace = "枠 %d の %d 行目";
inline constexpr std::string_view FrameColumnPlace = "枠 %d の %d 列目";
inline constexpr std::string_view BoxPlace = "%d 行 %d 列のブロック";
inline constexpr std::string_view CellPlace = "%d 行 %d 列";
inline constexpr std::string_view NoHint = "これ以上のヒントはありません。";
// The path beside the board: its grade, or where it stops, and one line per step
inline constexpr std::string_view PathGrade = "グレード %s（%s）";
inline constexpr std::string_view PathStops = "ここから先は手筋で解けません。";
inline constexpr std::string_view PathStep = "%d. %s %s — %s";

// Background work of the menus on the status line: what runs, the seconds after the first one,
// and how to stop it; then what Escape did
inline constexpr std::string_view CheckRunning = "解の検査中…";
inline constexpr std::string_view CompleteAnswerRunning = "完全解答を探索中…";
inline constexpr std::string_view PageRunning = "ページを準備中…";
inline constexpr std::string_view WorkRunning = "%s（Esc で中断）";
inline constexpr std::string_view WorkRunningSeconds = "%s %d 秒（Esc で中断）";
inline constexpr std::string_view WorkCancelled = "中断しました";

// Puzzle files chosen in a file dialog; the title names the one open
inline constexpr std::string_view WindowCaptionWithFile = "カゾール - %s";
inline constexpr std::string_view PuzzleFileFilter = "Kazoru パズル (*.kzx *.KZX)";

// Importing a puzzle from text in any form the readers take (the shapes' names are in their table,
// storage/PuzzleShapes.cpp).
inline constexpr std::string_view ImportCaption = "読み込み";
inline constexpr std::string_view ImportShapeFromText = "テキストのパズル（形は中身から）";
inline constexpr std::string_view ImportShapeLabel = "パズルの形";
inline constexpr std::string_view ImportNumberLabel = "パズルの番号（1～%d）";
inline constexpr std::string_view ImportUnreadable = "ファイル %s はパズルとして読めません";
inline constexpr std::string_view ImportAtLine = "（%d 行目）";
inline constexpr std::string_view ImportAtColumn = "（%d 行 %d 文字目）";
// Pasting text that is no puzzle.
inline constexpr std::string_view PasteUnreadable
    = "クリップボードのテキストはパズルとして読めません";
inline constexpr std::string_view PasteEmpty = "クリップボードにパズルのテキストがありません";
inline constexpr std::string_view ImportNoPuzzle = "ファイル %s にパズルがありません";

// Help
inline constexpr std::string_view HowToText
    = "マウス\n"
      "  空・１～９: 左クリックで入れる数字を選ぶ\n"
      "  左クリック: 選んだ数字を入れる（空は消す）\n"
      "  右クリック: 数字のメニュー\n"
      "  枠: 次のクリックで枠を置く・外す\n"
      "  型枠１～４: 決まった枠の配置にする\n"
      "  解: 自動解答。もう一度押すと戻る\n"
      "  初: すべて消す\n"
      "  保・再: Kazoru.KZX に保存する・から再開する\n"
      "  Ctrl+ホイール: ポインタの升目を中心に拡大・縮小\n"
      "升目の印\n"
      "  桃色: カーソルの升目。下の欄にその候補\n"
      "  橙の枠: 解の検査で、二つの解の数字が違う升目\n"
      "  青い数字: 解き始めてから入れた数字　赤: 照合で間違い\n"
      "メニュー\n"
      "  読み込み: パズル集のテキストのパズル\n"
      "  解の検査: 解がいくつあるか調べる\n"
      "  完全解答: 解を示す。解を押すと戻る\n"
      "  印刷・書き出し: 解答中は解答のページ\n"
      "  問題を作成: 今の枠に新しい問題を作る\n"
      "  拡大・縮小・等倍: 盤面を 100～400% で表示する\n"
      "  コピー: パズルをテキストとページの絵で　貼り付け: テキストのパズルにする\n"
      "  解き始める（F5）: 今の数字を問題にして解く。編集に戻るで終わる\n"
      "  照合: 入れた数字の間違いを赤で示す\n"
      "  ヒント（H）: 次の一手の技と場所。もう一度押すと升目と候補も\n"
      "  一手進める（Ctrl+→）: ヒントの一手を打つ\n"
      "  解き筋（Ctrl+L）: 今の局面からの手順の一覧\n"
      "  候補（C）: 空いた升目に候補を小さく示す\n"
      "キーボード\n"
      "  矢印: 升目を移る\n"
      "  1～9: 数字を入れる・置き換える　0・Delete・BackSpace: 消す\n"
      "  N: メモ入力の切り替え　Shift+1～9: その場でメモ\n"
      "  Esc: メモ入力をやめる・中断・解答から戻る・枠設定をやめる\n"
      "  Enter: 解答から戻る\n"
      "  Ctrl+Z: 元に戻す　Ctrl+Y: やり直し\n"
      "  Ctrl+O: 開く　Ctrl+S: 上書き保存\n"
      "  Ctrl+Shift+S: 名前を付けて保存\n"
      "  Ctrl+C: コピー　Ctrl+V: 貼り付け\n"
      "  Ctrl+P: 印刷　Ctrl+Q: 終了　F1: 操作方法\n"
      "  Ctrl++・Ctrl+=: 拡大　Ctrl+-: 縮小　Ctrl+0: 等倍";
// The program's name and version, what it is, the Qt it runs on and where its guide lies
inline constexpr std::string_view AboutText
    = "カゾール (Kazoru)\nバージョン %s\n"
      "重なり合う 9×9 の枠のナンプレを作り、解き、評価するプログラム\n"
      "Qt %s（LGPL v3）の上で動作\n"
      "説明書: %s";

// Puzzle maker: layouts it refuses, and running out of tries ("%s": the number of tries)
inline constexpr std::string_view NoFrames = "枠がありません。";
inline constexpr std::string_view MakerTooManyFrames = "枠が多すぎます（324 個まで）。";
inline constexpr std::string_view MakerFramesOffRaster = "3 升の区切りに乗っていない枠があります。";
inline constexpr std::string_view MakerLayoutNotSymmetric = "枠の配置が点対称ではありません。";
inline constexpr std::string_view MakerLayoutWithoutSolution = "この枠の配置には解がありません。";
inline constexpr std::string_view MakerTriesUsedUp
    = "%s 回試しても、この難易度の問題はできませんでした。";
// The window's maker dialog, its progress and its result on the status line
inline constexpr std::string_view MakerCaption = "問題を作成";
inline constexpr std::string_view MakerLevelLabel = "難易度";
inline constexpr std::string_view MakerGradeLabel = "グレード";
inline constexpr std::string_view MakerGradeTo = "～";
inline constexpr std::string_view MakerSymmetricLabel = "対称";
inline constexpr std::string_view MakerSeedLabel = "乱数の種";
inline constexpr std::string_view MakerProgress = "問題を作成中… 試行 %d／%d";
inline constexpr std::string_view MakerMade = "問題を作成しました  Level(%d)";

// Printed and exported pages: the window's titles, footers, and the errors of writing a page
// file
inline constexpr std::string_view UntitledPage = "無題";
inline constexpr std::string_view AnswerPageTitle = "%s 解答";
inline constexpr std::string_view LevelFooter = "レベル %d";
inline constexpr std::string_view SeveralSolutionsFooter = "解が複数あります。その一つを示します";
inline constexpr std::string_view NoSolutionFooter = "解がありません。";
inline constexpr std::string_view PageNumberFooter = "%d / %d"; // a booklet's page of its pages
inline constexpr std::string_view GradeLabel = "グレード %s"; // beside the level in a booklet
inline constexpr std::string_view ExportUnknownFormat
    = "ファイル %s の形式には書き出せません（.pdf .svg .png）";
inline constexpr std::string_view ExportCannotWrite = "ファイル %s に書き出せません";
inline constexpr std::string_view BookletNotPdf
    = "ファイル %s には冊子を書き出せません（.pdf だけ）";
inline constexpr std::string_view ExportBadResolution
    = "解像度 %d dpi では書き出せません（%d～%d dpi）";
inline constexpr std::string_view PrintFailed = "印刷できません";
// The page file chosen in the window's save dialog; a name without a suffix takes the filter's
inline constexpr std::string_view ExportCaption = "書き出し";
inline constexpr std::string_view ExportFilters[]
    = { "PDF (*.pdf)", "SVG (*.svg)", "PNG 画像 (*.png)" };

// The logic solver's techniques, in the order of its technique table
inline constexpr std::string_view TechniqueNames[] = { "最後の一マス", "隠れたシングル（ブロック）",
    "隠れたシングル（行・列）", "裸のシングル", "ポインティング", "クレーミング",
    "枠間クレーミング", "裸のペア", "X ウィング", "隠れたペア", "裸のトリプル", "ソードフィッシュ",
    "隠れたトリプル", "XY ウィング", "XYZ ウィング", "裸のクアッド", "ジェリーフィッシュ",
    "隠れたクアッド", "スカイスクレーパー", "ツーストリングカイト", "X チェーン", "W ウィング",
    "XY チェーン", "交互推論チェーン", "背理法" };

// The pattern with its first "%s" or "%d" replaced by argument.
inline std::string Format(std::string_view pattern, std::string_view argument)
{
    const auto mark = pattern.find('%');
    if (mark == std::string_view::npos)
        return std::string(pattern);
    std::string text(pattern.substr(0, mark));
    text += argument;
    text += pattern.substr(mark + 2);
    return text;
}

// message（cause）, the form of a message that says why.
inline std::string WithCause(std::string_view message, std::string_view cause)
{
    return std::string(message) + Format(CauseSuffix, cause);
}

} // namespace kazoru::texts
