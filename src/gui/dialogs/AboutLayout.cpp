/*
 * Builds the shared About window: an icon beside a column holding the title, version and
 * description, then a sunken line, then the disclaimer with the caller's buttons stacked at its
 * right. The caller creates and connects the buttons; this code only names, places and parents the
 * labels. It also formats the version number from the text constants.
 */
#include "gui/dialogs/AboutLayout.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/main/ToolbarIcons.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

namespace {

// Every label wraps, so long texts grow the window's height, not its width.
QLabel* Label(QDialog& window, const char* name, const QString& text)
{
    auto* label = new QLabel(text, &window);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

}  // namespace

QString VersionNumberText()
{
    return QStringLiteral("%1.%2.%3").arg(texts::VersionMajor).arg(texts::VersionMinor).arg(texts::VersionRevision);
}

void BuildAboutWindow(QDialog& window, const AboutTexts& t, std::initializer_list<QPushButton*> buttons)
{
    window.setWindowTitle(t.Caption);
    // A fixed width, so wrapping alone decides the height.
    window.setFixedWidth(460);

    auto* icon = new QLabel(&window);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(DrawIcon(IconKind::Radio, 48).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    QLabel* title = Label(window, "lblTitle", t.Title);
    QFont big = title->font();
    // The title is 1.5 times the dialog's font size, in bold: a 9 pt font gives 13.5 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(Label(window, "lblVersion", t.Version));
    text->addSpacing(8);
    text->addWidget(Label(window, "lblDescription", t.Description));

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(text, 1);

    auto* line = new QFrame(&window);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label(window, "lblDisclaimer", t.Disclaimer), 1);
    auto* column = new QVBoxLayout;
    for (QPushButton* b : buttons) column->addWidget(b);
    // The stretch keeps the buttons at the top of their column however tall the disclaimer gets.
    column->addStretch(1);
    bottom->addSpacing(12);
    bottom->addLayout(column);

    // Parenting the outer layout to the window installs it; the inner layouts are then owned
    // through it.
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(bottom);
}

}  // namespace mv::gui
