#pragma once

// Message boxes and file dialogs answered by the test: each one shown is recorded, and each gets
// the answer set beforehand.

#include <Dialogs.h>
#include <QPrinter>
#include <optional>
#include <vector>

namespace kazoru::testing {

class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind {
        Question,
        Message,
        Error,
        FileToOpen,
        FileToSave,
        Number,
        Item,
        Print,
        MakeSettings,
        SaveQuestion,
        Beep
    };

    struct Box {
        Kind BoxKind;
        QString Caption;
        QString Text;
        bool operator==(const Box&) const = default;
    };

    bool ConfirmAnswer = true;
    SaveChoice SaveQuestionAnswer = SaveChoice::Discard;
    FileChoice OpenAnswer;
    QString SaveAnswer;
    int NumberAnswer = 1;
    int ItemAnswer = -1; // -1: cancel
    QString PrintAnswer;
    std::optional<maker::MakeSettings> MakeAnswer; // nullopt: cancel
    maker::MakeSettings MakeOffered; // what the maker dialog started from
    std::vector<Box> Shown;

    bool Confirm(const QString& caption, const QString& text) override
    {
        Shown.push_back({ Kind::Question, caption, text });
        return ConfirmAnswer;
    }

    void Inform(const QString& caption, const QString& text) override
    {
        Shown.push_back({ Kind::Message, caption, text });
    }

    void ShowError(const QString& caption, const QString& text) override
    {
        Shown.push_back({ Kind::Error, caption, text });
    }

    SaveChoice AskToSave(const QString& caption, const QString& text) override
    {
        Shown.push_back({ Kind::SaveQuestion, caption, text });
        return SaveQuestionAnswer;
    }

    void Beep() override { Shown.push_back({ Kind::Beep, {}, {} }); }

    // The filters, joined by ";;", stand as the text.
    FileChoice ChooseOpenFile(const QString& caption, const QStringList& filters) override
    {
        Shown.push_back({ Kind::FileToOpen, caption, filters.join(u";;") });
        return OpenAnswer;
    }

    QString ChooseSaveFile(const QString& caption, const QStringList& filters) override
    {
        Shown.push_back({ Kind::FileToSave, caption, filters.join(u";;") });
        return SaveAnswer;
    }

    int ChooseNumber(const QString& caption, const QString& label, int) override
    {
        Shown.push_back({ Kind::Number, caption, label });
        return NumberAnswer;
    }

    // The label and the items, one a line, stand as the text.
    int ChooseItem(const QString& caption, const QString& label, const QStringList& items) override
    {
        Shown.push_back({ Kind::Item, caption, label + u'\n' + items.join(u'\n') });
        return ItemAnswer;
    }

    // Prints to PrintAnswer as a PDF file; an empty PrintAnswer stands for a cancelled preview.
    bool Print(const std::function<bool(QPrinter&)>& print) override
    {
        Shown.push_back({ Kind::Print, {}, {} });
        if (PrintAnswer.isEmpty())
            return true;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintAnswer);
        return print(printer);
    }

    bool ChooseMakeSettings(maker::MakeSettings& settings) override
    {
        Shown.push_back({ Kind::MakeSettings, {}, {} });
        MakeOffered = settings;
        if (MakeAnswer)
            settings = *MakeAnswer;
        return MakeAnswer.has_value();
    }
};

} // namespace kazoru::testing
