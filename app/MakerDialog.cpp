#include "MakerDialog.h"

#include "QtText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <Techniques.h>
#include <Texts.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kazoru {

namespace {

// The seeds a spin box holds; kazoru-make takes larger ones too.
constexpr int LargestSeed = std::numeric_limits<int>::max();
// Grades are tenths of the logic solver's scale; the boxes show them as "3.2".
constexpr double TenthsPerUnit = 10.0;
constexpr int GradeDecimals = 1;
constexpr double GradeStep = 0.1;

void SetUpGradeBox(QDoubleSpinBox& box, logic::Difficulty grade)
{
    box.setDecimals(GradeDecimals);
    box.setSingleStep(GradeStep);
    box.setRange(0.0, logic::TechniqueTable().back().Greatest / TenthsPerUnit);
    box.setValue(grade / TenthsPerUnit);
}

logic::Difficulty GradeOf(const QDoubleSpinBox& box)
{
    return static_cast<logic::Difficulty>(std::lround(box.value() * TenthsPerUnit));
}

} // namespace

MakerDialog::MakerDialog(const maker::MakeSettings& settings, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , level_(new QSpinBox(this))
    , symmetric_(new QCheckBox(this))
    , seed_(new QSpinBox(this))
    , graded_(new QCheckBox(ToQString(texts::MakerGradeLabel), this))
    , leastGrade_(new QDoubleSpinBox(this))
    , greatestGrade_(new QDoubleSpinBox(this))
{
    setWindowTitle(ToQString(texts::MakerCaption));
    level_->setRange(maker::MinLevel, maker::MaxLevel);
    level_->setValue(settings.Level);
    const maker::GradeRange grades = settings.Grades.value_or(maker::GradeRange {});
    graded_->setObjectName(QStringLiteral("Graded"));
    graded_->setChecked(settings.Grades.has_value());
    SetUpGradeBox(*leastGrade_, grades.Least);
    SetUpGradeBox(*greatestGrade_, grades.Greatest);
    auto* levelRow = new QHBoxLayout;
    levelRow->addWidget(level_);
    levelRow->addWidget(graded_);
    levelRow->addWidget(leastGrade_);
    levelRow->addWidget(new QLabel(ToQString(texts::MakerGradeTo), this));
    levelRow->addWidget(greatestGrade_);
    symmetric_->setChecked(settings.Symmetric);
    seed_->setRange(0, LargestSeed);
    seed_->setValue(static_cast<int>(std::min<std::uint64_t>(settings.Seed, LargestSeed)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(ToQString(texts::MakerLevelLabel), levelRow);
    form->addRow(ToQString(texts::MakerSymmetricLabel), symmetric_);
    form->addRow(ToQString(texts::MakerSeedLabel), seed_);
    form->addRow(buttons);
}

maker::MakeSettings MakerDialog::Settings() const
{
    maker::MakeSettings chosen = settings_;
    chosen.Level = level_->value();
    chosen.Grades = std::nullopt;
    if (graded_->isChecked()) {
        const logic::Difficulty least = GradeOf(*leastGrade_);
        const logic::Difficulty greatest = GradeOf(*greatestGrade_);
        chosen.Grades = maker::GradeRange { std::min(least, greatest), std::max(least, greatest) };
    }
    chosen.Symmetric = symmetric_->isChecked();
    chosen.Seed = static_cast<std::uint64_t>(seed_->value());
    return chosen;
}

} // namespace kazoru
