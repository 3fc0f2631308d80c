// Verify: the tracker read back and compared with what was written, the values shown
// left as they are.
#include "MainWindow.h"
#include "StatusLine.h"
#include "Translated.h"

#include "TrackerCore.h"
#include "VerifyView.h"
#include "WindowKeys.h"
#include "WindowLayout.h"

#include <QPointer>
#include <QPushButton>

namespace rq817 {

void MainWindow::buildVerify()
{
    m_verify = new QPushButton(m_form);
    m_verify->setObjectName(QStringLiteral("verifyButton"));
    m_verify->setGeometry(fromTwips(controlLayout(QStringLiteral("verifyButton"))->twips));
    connect(m_verify, &QPushButton::clicked, this, &MainWindow::onVerifyClicked);
    keepTranslated(m_verify, [this] {
        m_verify->setText(tr("Verify"));
        m_verify->setToolTip(tr("Read the tracker back and compare it with the values written (%1)")
                                 .arg(windowKeys::verify().toString(QKeySequence::NativeText)));
    });
}

void MainWindow::onVerifyClicked()
{
    finishStartup();
    const QPointer<QWidget> focused = focusWidget();
    // Its read's first pause holds the settings too.
    const bool starting = m_core->session().idle();
    if (starting)
        setSettingsLocked(true);
    const VerifyResult verified = m_core->verify();
    if (starting && m_core->session().idle())
        setSettingsLocked(false);
    if (verified.read.outcome == Outcome::Busy) {
        setStatusText(
            [] { return tr("Verify waits until the read or write under way has ended."); });
    } else if (!verified.comparison) {
        // The read has said in the status line why it did not succeed, as any read does.
        if (m_verifyView)
            m_verifyView->markOutdated();
    } else {
        setStatusText([comparison = *verified.comparison] { return comparison.summary(); });
        m_statusLine->markVerdict();
        sayBackup(false);
        // An open table is brought up to date even when all agree, so it never shows
        // an older verify's differences.
        const bool tableOpen = m_verifyView && m_verifyView->isVisible();
        if (!verified.comparison->allSame() || tableOpen) {
            if (!m_verifyView)
                m_verifyView = new VerifyView(this);
            m_verifyView->present(*verified.comparison);
        }
    }
    afterSequence(focused);
    runPendingShutdown();
}

} // namespace rq817
