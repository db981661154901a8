#pragma once

// The system's reason for a failed file operation, in the program's words: the errno values a
// user meets when saving or reading files, and the system's own text for any other.

#include "Texts.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace kazoru::texts {

struct SystemCauseText {
    int Error;
    std::string_view Text;
};

inline constexpr SystemCauseText SystemCauseTexts[] = {
    { ENOENT, "フォルダまたはファイルがありません" },
    { ENOTDIR, "フォルダではありません" },
    { EISDIR, "フォルダです" },
    { EEXIST, "同じ名前のファイルがあります" },
    { EACCES, "アクセスが許可されていません" },
    { EPERM, "操作が許可されていません" },
    { EROFS, "読み取り専用の場所です" },
    { ENOSPC, "ディスクに空きがありません" },
    { EDQUOT, "ディスクの使用量の上限を超えました" },
    { EFBIG, "ファイルが大きすぎます" },
    { ENAMETOOLONG, "名前が長すぎます" },
    { EIO, "入出力エラーが起きました" },
    { EMFILE, "開いているファイルが多すぎます" },
    { ENFILE, "開いているファイルが多すぎます" },
    { ELOOP, "シンボリックリンクが多すぎます" },
};

inline std::string SystemCause(int error)
{
    for (const SystemCauseText& cause : SystemCauseTexts) {
        if (cause.Error == error)
            return std::string(cause.Text);
    }
    return std::strerror(error);
}

// message（cause）; the message alone when the reason is not known (error 0).
inline std::string WithSystemCause(std::string_view message, int error)
{
    if (error == 0)
        return std::string(message);
    return WithCause(message, SystemCause(error));
}

} // namespace kazoru::texts
