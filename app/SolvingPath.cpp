#include "SolvingPath.h"

#include "QtText.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <StepText.h>
#include <Techniques.h>
#include <Texts.h>

namespace kazoru {

namespace {

constexpr int PathWidth = 260;
constexpr std::string_view EffectsMark = "=> ";

// "3. X ウィング 3.2 — r5c4<>7 r9c9<>7": what the step does, in the notation of the tools.
QString StepEntry(int number, const logic::Step& step)
{
    const std::string line = logic::StepLine(step);
    const auto effects = line.find(EffectsMark);
    std::string text = texts::Format(texts::PathStep, std::to_string(number));
    text = texts::Format(text, logic::JapaneseTechniqueName(step.Technique));
    text = texts::Format(text, logic::DifficultyText(step.Difficulty));
    text = texts::Format(text,
        effects == std::string::npos ? std::string() : line.substr(effects + EffectsMark.size()));
    return QString::fromStdString(text);
}

QString GradeText(const logic::LogicPath& path)
{
    if (!path.Graded())
        return ToQString(texts::PathStops);
    return QString::fromStdString(
        texts::Format(texts::Format(texts::PathGrade, logic::DifficultyText(path.Grade)),
            logic::JapaneseTechniqueName(path.Hardest)));
}

} // namespace

SolvingPath::SolvingPath(QWidget& parent, std::function<void(int)> chosen)
    : QWidget(&parent)
    , grade_(new QLabel(this))
    , steps_(new QListWidget(this))
{
    setObjectName(QStringLiteral("SolvingPath"));
    setFixedWidth(PathWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(grade_);
    column->addWidget(steps_);
    connect(steps_, &QListWidget::currentRowChanged, this, [chosen = std::move(chosen)](int row) {
        if (row >= 0)
            chosen(row);
    });
    hide();
}

void SolvingPath::Show(const logic::LogicPath& path)
{
    path_ = path;
    grade_->setText(GradeText(path_));
    const QSignalBlocker quiet(steps_);
    steps_->clear();
    for (int i = 0; i < static_cast<int>(path_.Steps.size()); ++i)
        steps_->addItem(StepEntry(i + 1, path_.Steps[i]));
}

} // namespace kazoru
