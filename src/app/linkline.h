// The line below the buttons: plain text followed by one link. It holds the
// help link, and after a run the summary with the link to the report.
#pragma once

#include <QLabel>

namespace trovane::app {

class TLinkLine : public QLabel {
    Q_OBJECT

public:
    explicit TLinkLine(QWidget* aParent = nullptr);

    // Shows aLead and then, unless aLinkText is empty, the link to aLink.
    // Where the line is too narrow, aLead loses characters in its middle;
    // the whole line is then in the tooltip, after aToolTip.
    void ShowLine(const QString& aLead, const QString& aLinkText = {}, const QString& aLink = {},
                  const QString& aToolTip = {});
    QString Lead() const { return fLead; }
    // The room the whole line needs, uncut.
    QSize sizeHint() const override;
    QString LinkText() const { return fLinkText; }

protected:
    void focusInEvent(QFocusEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Compose();

    QString fLead, fLinkText, fLink, fToolTip;
};

} // namespace trovane::app
