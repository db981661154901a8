// The control tree of the main window, built in code.

#include "MainWindow.h"
#include "Pictures.h"
#include "QtText.h"
#include "WindowLayout.h"

#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <Texts.h>

namespace kazoru {

namespace {

// Rendered where the first family is missing, so that every Japanese text shows.
const QString JapaneseFallbackFont = QStringLiteral("Noto Sans CJK JP");

QFrame* CreatePanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(layout::PanelBevel);
    return panel;
}

QPushButton* CreateButton(QWidget* parent, std::string_view caption, const QRect& geometry)
{
    auto* button = new QPushButton(ToQString(caption), parent);
    button->setGeometry(geometry);
    return button;
}

QPushButton* CreateButton(
    QWidget* parent, std::string_view caption, std::string_view hint, const QRect& geometry)
{
    QPushButton* button = CreateButton(parent, caption, geometry);
    button->setToolTip(ToQString(hint));
    return button;
}

QToolButton* CreateTemplateButton(QWidget* parent, int number)
{
    auto* button = new QToolButton(parent);
    button->setGeometry(layout::TemplateButton(number));
    button->setIcon(TemplateGlyph(number));
    button->setToolTip(ToQString(texts::TemplateHints[number - 1]));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

void TForm1::CreateControls()
{
    setWindowTitle(ToQString(texts::WindowCaption));
    setWindowIcon(WindowIcon());
    QFont font({ ToQString(texts::WindowFont), JapaneseFallbackFont });
    font.setPixelSize(layout::FontPixels);
    setFont(font);
    CreatePanels();
    CreateMenuBar();
    CreateCommandButtons();
    CreateDigitButtons();
    CreatePopupMenu();
    PaintBox1 = new PaintBox(ScrollBox1);
    ScrollBox1->setWidget(PaintBox1);
    editingControls_ = { BWaku, BInit, B[0], B[1], B[2], B[3], B[4], B[5], B[6], B[7], B[8], B[9],
        BSave, BLoad, SBWaku1, SBWaku2, SBWaku3, SBWaku4 };
    SetTabOrder();
    // The bar lies above the client area, which keeps its size: the window grows by the bar.
    const int barHeight = MainMenu->heightForWidth(layout::ClientSize.width());
    resize(layout::ClientSize + QSize(0, barHeight));
    move(layout::WindowPosition);
}

void TForm1::CreateMenuBar()
{
    MainMenu = new MenuBar(this);
    layout()->setMenuBar(MainMenu);
}

// Panel1 fills the window; in it the status bar keeps its height at the bottom, Panel2 its
// width on the left, and the scroll box takes the rest.
void TForm1::CreatePanels()
{
    Panel1 = CreatePanel(this);
    Panel2 = CreatePanel(Panel1);
    Panel2->setFixedWidth(layout::ButtonPanelWidth);
    ScrollBox1 = new QScrollArea(Panel1);
    StatusBar1 = new StatusBar(Panel1);
    StatusBar1->setFixedHeight(layout::StatusBarHeight);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(0);
    upper->addWidget(Panel2);
    upper->addWidget(ScrollBox1);
    auto* panel1Layout = new QVBoxLayout(Panel1); // inside the bevel
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->setSpacing(0);
    panel1Layout->addLayout(upper);
    panel1Layout->addWidget(StatusBar1);
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(Panel1);
}

void TForm1::CreateCommandButtons()
{
    BSave = CreateButton(Panel2, texts::SaveCaption, texts::SaveHint, layout::SaveButton);
    BLoad = CreateButton(Panel2, texts::LoadCaption, texts::LoadHint, layout::LoadButton);
    BWaku = CreateButton(
        Panel2, texts::FrameEditCaption, texts::FrameEditHint, layout::FrameEditButton);
    SBWaku1 = CreateTemplateButton(Panel2, 1);
    SBWaku2 = CreateTemplateButton(Panel2, 2);
    SBWaku3 = CreateTemplateButton(Panel2, 3);
    SBWaku4 = CreateTemplateButton(Panel2, 4);
    BAuto = CreateButton(Panel2, texts::SolveCaption, texts::SolveHint, layout::SolveButton);
    BInit = CreateButton(Panel2, texts::ResetCaption, texts::ResetHint, layout::ResetButton);
}

// "空" is the selected digit at start, shown as the one disabled button.
void TForm1::CreateDigitButtons()
{
    for (int digit = 0; digit <= DigitCount; ++digit)
        B[digit] = CreateButton(Panel2, texts::DigitCaptions[digit], layout::DigitButton(digit));
    B[0]->setEnabled(false);
}

// Radio items K0..K9, then the cancel item, which only closes the menu.
void TForm1::CreatePopupMenu()
{
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setFont(font()); // a popup is a window of its own and inherits no font
    auto* radioGroup = new QActionGroup(PopupMenu1);
    for (int digit = 0; digit <= DigitCount; ++digit) {
        K[digit] = PopupMenu1->addAction(ToQString(texts::DigitCaptions[digit]));
        K[digit]->setCheckable(true);
        radioGroup->addAction(K[digit]);
    }
    N1 = PopupMenu1->addAction(ToQString(texts::CancelItem));
}

void TForm1::SetTabOrder()
{
    QWidget* const chain[] { BWaku, B[0], B[1], B[2], B[3], B[4], B[5], B[6], B[7], B[8], B[9],
        BAuto, BInit, BSave, BLoad, ScrollBox1 };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

} // namespace kazoru
