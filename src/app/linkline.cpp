/*
 * Shows a lead text and an optional link as one line of rich text, cutting the lead to the width
 * at hand. ShowLine stores the parts whole and Compose builds the visible text, tooltip and
 * accessible texts from them. A resize composes again from the stored parts, so a cut lead grows
 * back when there is room.
 */
#include "linkline.h"

#include <QFocusEvent>
#include <QFontMetrics>

namespace trovane::app {

TLinkLine::TLinkLine(QWidget* aParent) : QLabel(aParent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
}

void TLinkLine::ShowLine(const QString& aLead, const QString& aLinkText, const QString& aLink,
                         const QString& aToolTip)
{
    fLead = aLead;
    fLinkText = aLinkText;
    fLink = aLink;
    fToolTip = aToolTip;
    // Only a line with a link is a Tab stop.
    setFocusPolicy(aLinkText.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    Compose();
}

void TLinkLine::Compose()
{
    const QFontMetrics metrics(font());
    const int room =
        contentsRect().width() - metrics.horizontalAdvance(fLinkText) - metrics.averageCharWidth();
    const QString lead = metrics.elidedText(fLead, Qt::ElideMiddle, std::max(room, 0));
    // Escaped after the cut, so that the width is measured on the text as seen and no entity is
    // cut in two.
    QString html = lead.toHtmlEscaped();
    if (!fLinkText.isEmpty())
        html += QStringLiteral("<a href=\"%1\">%2</a>")
                    .arg(fLink.toHtmlEscaped(), fLinkText.toHtmlEscaped());
    setText(html);
    QString tip = fToolTip;
    if (lead != fLead)
        tip = fLead + fLinkText + (tip.isEmpty() ? QString() : QStringLiteral("\n") + tip);
    setToolTip(tip);
    setAccessibleName(fLead + fLinkText);
    setAccessibleDescription(fToolTip);
}

QSize TLinkLine::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    // Measured from the stored parts, as QLabel's own hint would follow the cut text and keep the
    // line narrow.
    hint.setWidth(fontMetrics().horizontalAdvance(fLead + fLinkText) + margins.left() +
                  margins.right() + 2 * margin() + 1);
    return hint;
}

void TLinkLine::resizeEvent(QResizeEvent* aEvent)
{
    QLabel::resizeEvent(aEvent);
    Compose();
}

// Tab lands on the link itself: without this the line would take the focus
// first with no link shown as focused, a stop where Enter does nothing.
void TLinkLine::focusInEvent(QFocusEvent* aEvent)
{
    QLabel::focusInEvent(aEvent);
    if (aEvent->reason() == Qt::TabFocusReason)
        QLabel::focusNextPrevChild(true);
    else if (aEvent->reason() == Qt::BacktabFocusReason)
        QLabel::focusNextPrevChild(false);
}

} // namespace trovane::app
