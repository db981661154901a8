#include "MakerDialog.h"

#include "QtText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <Texts.h>
#include <algorithm>
#include <limits>

namespace kazoru {

namespace {

// The seeds a spin box holds; kazoru-make takes larger ones too.
constexpr int LargestSeed = std::numeric_limits<int>::max();

} // namespace

MakerDialog::MakerDialog(const maker::MakeSettings& settings, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , level_(new QSpinBox(this))
    , symmetric_(new QCheckBox(this))
    , seed_(new QSpinBox(this))
{
    setWindowTitle(ToQString(texts::MakerCaption));
    level_->setRange(maker::MinLevel, maker::MaxLevel);
    level_->setValue(settings.Level);
    symmetric_->setChecked(settings.Symmetric);
    seed_->setRange(0, LargestSeed);
    seed_->setValue(static_cast<int>(std::min<std::uint64_t>(settings.Seed, LargestSeed)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(ToQString(texts::MakerLevelLabel), level_);
    form->addRow(ToQString(texts::MakerSymmetricLabel), symmetric_);
    form->addRow(ToQString(texts::MakerSeedLabel), seed_);
    form->addRow(buttons);
}

maker::MakeSettings MakerDialog::Settings() const
{
    maker::MakeSettings chosen = settings_;
    chosen.Level = level_->value();
    chosen.Symmetric = symmetric_->isChecked();
    chosen.Seed = static_cast<std::uint64_t>(seed_->value());
    return chosen;
}

} // namespace kazoru
