/*
 * Shows a plain lead followed by links as one line of rich text. The uncut lead, the links and the
 * extra tooltip are kept as fields, and Compose builds the shown HTML, the tooltip and the
 * accessible texts from them. A change to these fields ends in Compose, and so does a resize, so
 * cutting the lead for a narrow line never loses its full text.
 */
#include "linkline.h"

#include <QFocusEvent>
#include <QFontMetrics>

namespace trovane::app {

namespace {

// Between two links of the line.
const QLatin1String kSeparator(" - ");

} // namespace

TLinkLine::TLinkLine(QWidget* aParent) : QLabel(aParent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
}

void TLinkLine::ShowLine(const QString& aLead, const QString& aLinkText, const QString& aLink,
                         const QString& aToolTip)
{
    QList<TLink> links;
    if (!aLinkText.isEmpty())
        links << TLink{aLinkText, aLink};
    ShowLine(aLead, links, aToolTip);
}

void TLinkLine::ShowLine(const QString& aLead, const QList<TLink>& aLinks, const QString& aToolTip)
{
    fLead = aLead;
    fLinks.clear();
    // A link without text would leave nothing to click but still bring a separator, so it is
    // dropped.
    for (const TLink& link : aLinks)
        if (!link.Text.isEmpty())
            fLinks << link;
    fToolTip = aToolTip;
    // Only a line with a link is a Tab stop.
    setFocusPolicy(fLinks.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    Compose();
}

void TLinkLine::RemoveLink(const QString& aAddress)
{
    const qsizetype before = fLinks.size();
    fLinks.removeIf([&aAddress](const TLink& aLink) { return aLink.Address == aAddress; });
    if (fLinks.size() == before)
        return;
    if (fLinks.isEmpty() && fLead.endsWith(kSeparator))
        fLead.chop(kSeparator.size());
    // The list is passed as a copy: ShowLine clears fLinks before it reads its argument, so fLinks
    // itself would arrive empty.
    ShowLine(fLead, QList<TLink>(fLinks), fToolTip);
}

QStringList TLinkLine::LinkTexts() const
{
    QStringList texts;
    for (const TLink& link : fLinks)
        texts << link.Text;
    return texts;
}

QString TLinkLine::LinkAddress(const QString& aText) const
{
    for (const TLink& link : fLinks)
        if (link.Text == aText)
            return link.Address;
    return {};
}

QString TLinkLine::LinksText() const
{
    return LinkTexts().join(kSeparator);
}

void TLinkLine::Compose()
{
    const QFontMetrics metrics(font());
    // The lead gets what the links leave: of 400 pixels, less 120 for the links and 7 for an
    // average character, 273 remain. Links wider than the line make this negative, hence the floor
    // of 0 below.
    const int room = contentsRect().width() - metrics.horizontalAdvance(LinksText()) -
                     metrics.averageCharWidth();
    const QString lead = metrics.elidedText(fLead, Qt::ElideMiddle, std::max(room, 0));
    QString html = lead.toHtmlEscaped();
    for (qsizetype i = 0; i < fLinks.size(); ++i) {
        if (i > 0)
            html += QString(kSeparator).toHtmlEscaped();
        // Both values go into one arg call, so a %2 inside an address is not taken for a
        // placeholder.
        html += QStringLiteral("<a href=\"%1\">%2</a>")
                    .arg(fLinks[i].Address.toHtmlEscaped(), fLinks[i].Text.toHtmlEscaped());
    }
    setText(html);
    QString tip = fToolTip;
    if (lead != fLead)
        tip = fLead + LinksText() + (tip.isEmpty() ? QString() : QStringLiteral("\n") + tip);
    setToolTip(tip);
    setAccessibleName(fLead + LinksText());
    setAccessibleDescription(fToolTip);
}

QSize TLinkLine::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    // Measured on the full lead: QLabel's own hint follows the text that was set, which may
    // already be cut.
    hint.setWidth(fontMetrics().horizontalAdvance(fLead + LinksText()) + margins.left() +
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
