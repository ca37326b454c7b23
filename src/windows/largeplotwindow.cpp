#include "windows/largeplotwindow.h"

#include "draw/largeplot.h"
#include "widgets/builders.h"
#include "draw/screen.h"
#include "widgets/texts.h"
#include "widgets/windowsetup.h"

#include <QFrame>

namespace quadrivo {

LargePlotWindow::LargePlotWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KoForm"));
    setWindowTitle(QStringLiteral("KoForm"));
    setGeometry(361, 98, 1103, 705);
    plotImage_ = new ImageView(this, QStringLiteral("Image1"), QRect(0, 5, 710, 700));
}

void LargePlotWindow::setUpWindow(const QString &name, const QString &caption, QSize size)
{
    setUpWhiteWindow(this, name, caption);
    setGeometry(CentredOnDesktop(size));
}

QFrame *LargePlotWindow::makeHelpPanel(const QRect &geometry)
{
    QFrame *panel = makePanel(this, QStringLiteral("HilfePanel1"), geometry, true);
    fillWithFaceColour(panel);
    panel->hide();
    return panel;
}

void LargePlotWindow::draw(const picture::Picture &picture, const std::string &description)
{
    // Only the image is repainted: the drawing schedules its repaint, and
    // nothing else on the window changes. A repaint of the whole window
    // (every track bar, label and button) took longer than the drawing
    // itself at every track-bar move.
    picture::Draw(plotImage_->canvas(), picture);
    plotImage_->setAccessibleDescription(qtext(description));
}

} // namespace quadrivo
