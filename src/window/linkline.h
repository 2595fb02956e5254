// The line below the buttons: plain text followed by its links. It holds the
// help link, and after a run the summary with the links to the report and to
// undo the run.
#pragma once

#include <QLabel>
#include <QList>

namespace trovane::app {

class TLinkLine : public QLabel {
    Q_OBJECT

public:
    struct TLink {
        QString Text;
        QString Address;
    };

    explicit TLinkLine(QWidget* aParent = nullptr);

    // Shows aLead and then, unless aLinkText is empty, the link to aLink.
    // Where the line is too narrow, aLead loses characters in its middle;
    // the whole line is then in the tooltip, after aToolTip.
    void ShowLine(const QString& aLead, const QString& aLinkText = {}, const QString& aLink = {},
                  const QString& aToolTip = {});
    // The same with several links, one after the other.
    void ShowLine(const QString& aLead, const QList<TLink>& aLinks, const QString& aToolTip);
    // Takes the link to aAddress out of the line; where it was the only
    // one, the separator the lead ends with goes too.
    void RemoveLink(const QString& aAddress);
    QString Lead() const { return fLead; }
    // The room the whole line needs, uncut.
    QSize sizeHint() const override;
    // The first link's text; empty where the line has none.
    QString LinkText() const { return fLinks.isEmpty() ? QString() : fLinks.first().Text; }
    QStringList LinkTexts() const;
    // The address of the link with the text aText; empty where none has it.
    QString LinkAddress(const QString& aText) const;

protected:
    void focusInEvent(QFocusEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Compose();
    // The links' texts as the line shows them, between them a separator.
    QString LinksText() const;

    QString fLead, fToolTip;
    QList<TLink> fLinks;
};

} // namespace trovane::app
