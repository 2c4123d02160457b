/*
 * Shows a Markdown guide in a resizable top-level window that holds a single text browser.
 * ShowGuide replaces the caption and the text, and can be called again on the same window. Links
 * to outside addresses open in the system's browser.
 */
#include "gui/dialogs/FrmUserGuide.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mv::gui {

namespace {

constexpr int GuideWidth = 760;
constexpr int GuideHeight = 640;
constexpr int GuideMargin = 12;

}  // namespace

FrmUserGuide::FrmUserGuide(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmUserGuide"));
    // A window of its own with the usual frame: it may stay open beside the work.
    setWindowFlags(Qt::Window);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("GuideText"));
    browser_->setOpenExternalLinks(true);
    browser_->document()->setDocumentMargin(GuideMargin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(GuideWidth, GuideHeight);
}

void FrmUserGuide::ShowGuide(const QString& file, const QString& markdown, const QString& caption)
{
    // The file path is kept only so that File can report it.
    file_ = file;
    setWindowTitle(caption);
    // The search path is set before the text so that relative image and link paths resolve against
    // the guide's folder.
    browser_->setSearchPaths({QFileInfo(file).absolutePath()});
    browser_->setMarkdown(markdown);
}

}  // namespace mv::gui
