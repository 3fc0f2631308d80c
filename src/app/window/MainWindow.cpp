#include "MainWindow.h"

#include "AprsTools.h"
#include "FileActions.h"
#include "Form.h"
#include "LanguageMenu.h"
#include "LoadDefault.h"
#include "MenuBar.h"
#include "ShownValues.h"
#include "Startup.h"
#include "TitleLine.h"
#include "TrackerCore.h"
#include "TrafficView.h"
#include "Translated.h"
#include "WindowKeys.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace rq817 {
namespace {

// The window was drawn for a narrow 8-point sans serif: Liberation Sans has its
// widths, and the fallbacks still fit every caption.
QFont narrowFont()
{
    QFont narrow;
    narrow.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                        QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    narrow.setPixelSize(11);
    return narrow;
}

} // namespace

MainWindow::MainWindow(Services services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("MainWindow"));
    // The mark shows while the values shown hold edits not yet written or saved.
    setWindowTitle(Title + QStringLiteral("[*]"));
    setFont(narrowFont());
    m_form = new Form(this);
    m_fields = new FieldControls(*m_form);
    connect(m_fields, &FieldControls::pasteRefused, this,
            [this](const QString &why) { setStatus(why); });
    m_core = m_services.comm
                 ? std::make_unique<TrackerCore>(*m_services.comm, *m_fields, *this, *this,
                                                 m_services.portStore, m_services.clock)
                 : std::make_unique<TrackerCore>(*m_fields, *this, *this, m_services.portStore,
                                                 m_services.clock);
    m_core->keepBackupsIn(m_services.backupFolder);

    m_form->plainLabel(QStringLiteral("-"), QStringLiteral("ssidDashLabel"));
    m_form->plainLabel(QStringLiteral("MHz"), QStringLiteral("megahertzLabel"));
    m_port = new PortBox(*m_form, *this, *m_core, m_services.devices, m_services.portStore);
    // The devices are asked for once the window is shown; see PortBox::scanDevices.
    QTimer::singleShot(0, m_port, &PortBox::scanDevices);
    m_loadDefault = m_form->make<QPushButton>(QStringLiteral("loadDefaultButton"));
    keepTranslated(m_loadDefault, [this] {
        m_loadDefault->setText(tr("Load Default"));
        m_loadDefault->setToolTip(windowKeys::loadDefault().toString(QKeySequence::NativeText));
    });
    m_form->plainLabel(QStringLiteral("Config Ver 20140819 "),
                       QStringLiteral("configVersionLabel"));
    m_version =
        m_form->plainLabel(QStringLiteral("RQ817 Ver"), QStringLiteral("trackerVersionLabel"));
    m_statusLine = new StatusLine(*m_form);

    auto *title = new TitleLine(*m_form);
    m_values = new ShownValues(*m_form, *this, *m_fields, *m_core, m_services.questioner);
    connect(m_loadDefault, &QPushButton::clicked, this, [this] {
        if (m_values->mayReplaceHandEdits())
            m_values->fill([this] { loadDefaults(*m_fields, this); }, ValuesOrigin::factory());
    });

    m_sequences = new SequenceController(*m_form, {*this, *this, *m_core, *m_port, *m_fields,
                                                   *m_values, *m_statusLine, m_services.questioner,
                                                   m_services.portStore, m_services.endProgram});
    m_files = new FileActions(*m_form, {*this, *this, *m_core, *m_fields, *m_values, *m_statusLine,
                                        m_services.files, m_services.backupFolder,
                                        m_services.recentFilesList});
    auto *traffic = m_form->make<QPushButton>(QStringLiteral("trafficButton"));
    keepTranslated(traffic, [traffic] {
        traffic->setText(tr("Traffic..."));
        traffic->setToolTip(tr("What the cable carries, both ways (%1)")
                                .arg(windowKeys::traffic().toString(QKeySequence::NativeText)));
    });
    connect(traffic, &QPushButton::clicked, this, &MainWindow::showTraffic);
    m_aprs = new AprsTools(*m_form, *this, *m_fields, *m_values);

    QMenu *language = makeWindowLanguageMenu(this, m_form->background(), title->label(),
                                             m_services.preferencesFile, *m_statusLine);
    buildMenuBar({*this, *m_form, *m_core, *m_values, *m_statusLine, *m_files, *m_sequences,
                  *m_aprs, m_loadDefault, traffic, language});
    m_form->setTabOrderByLayout();

    runStartup(*this, m_services.portStore);
    m_values->begin();
    // The lines the window makes itself are made again in a new language.
    keepTranslated(this, [this] {
        m_statusLine->renderInNewLanguage();
        m_values->showOrigin();
    });
    if (m_services.deviceWatch)
        connect(m_services.deviceWatch, &SerialDeviceWatch::changed, m_port, &PortBox::refresh);
}

// The parts go with the widgets, after the core; the port box waits for its scan.
MainWindow::~MainWindow() = default;

void MainWindow::setSettingsLocked(bool locked)
{
    m_sequences->setLocked(locked);
    m_fields->setLocked(locked);
    m_port->setLocked(locked);
    m_loadDefault->setEnabled(!locked);
    m_files->setLocked(locked);
    m_sequences->verifyButton()->setEnabled(!locked);
}

void MainWindow::showTraffic()
{
    if (!m_trafficView)
        m_trafficView = new TrafficView(m_core->traffic(), m_services.files, this);
    m_trafficView->show();
    m_trafficView->raise();
    m_trafficView->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_sequences->mayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace rq817
