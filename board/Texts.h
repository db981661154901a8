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

// Template question
inline constexpr std::string_view ClearQuestion = "データをクリアしますか？";
inline constexpr std::string_view ClearQuestionCaption = "Kazoru";

// Puzzle file
inline constexpr std::string_view NoData = "データがありません";
inline constexpr std::string_view CannotOpen = "ファイル %s は開けません";
inline constexpr std::string_view CannotCreate = "ファイル %s を作成できません";
inline constexpr std::string_view WriteError = "ストリームへの書き込みエラー";
inline constexpr std::string_view NotAnInteger = "'%s' は整数ではありません";
// A puzzle file that does not fit the board model, naming the offending line
inline constexpr std::string_view FrameOutsideField = "'%s' は盤面に収まる枠の位置ではありません";
inline constexpr std::string_view PieceOutsideField
    = "'%s' は盤面の升目に置いた数字 1～9 のデータではありません";
inline constexpr std::string_view TooManyFrames = "'%s' で枠のデータが上限を超えます";
inline constexpr std::string_view TooManyPieces = "'%s' で数字のデータが上限を超えます";

// Printed and exported pages: footers, and the errors of writing a page file
inline constexpr std::string_view LevelFooter = "レベル %d";
inline constexpr std::string_view SeveralSolutionsFooter = "解が複数あります。その一つを示します";
inline constexpr std::string_view ExportUnknownFormat
    = "ファイル %s の形式には書き出せません（.pdf .svg .png）";
inline constexpr std::string_view ExportCannotWrite = "ファイル %s に書き出せません";
inline constexpr std::string_view ExportBadResolution
    = "解像度 %d dpi では書き出せません（%d～%d dpi）";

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

} // namespace kazoru::texts
