#include "MainWindow.h"

#include "Accessibility.h"
#include "Backups.h"
#include "CheckBox.h"
#include "ControlNames.h"
#include "FieldDomain.h"
#include "FieldTable.h"
#include "FolderWatch.h"
#include "FrameStyle.h"
#include "ListBox.h"
#include "LoadDefault.h"
#include "MessageLabel.h"
#include "PortNames.h"
#include "ReceiveHandler.h"
#include "SerialComm.h"
#include "SessionTexts.h"
#include "Startup.h"
#include "StatusLine.h"
#include "TextBox.h"
#include "TrackerCore.h"
#include "TrafficView.h"
#include "WindowKeys.h"
#include "WindowLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>

#include "Language.h"
#include "LanguageMenu.h"
#include "Translated.h"
#include <QToolButton>
#include <algorithm>

namespace rq817 {
namespace {

// A caption or frame title of the field table, in the language spoken.
QString fieldTableText(const char *text)
{
    return QCoreApplication::translate("FieldTable", text);
}

// Adding the first item to an empty Qt list selects it; these lists start with no
// selection and keep whatever text they were given.
void appendKeepingText(QComboBox *box, const QStringList &items)
{
    const bool wasEmpty = box->count() == 0;
    const QString text = box->currentText();
    box->addItems(items);
    if (wasEmpty) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText(text);
    }
}

// What a screen reader calls a field: its caption, with the frame where the caption
// alone says nothing ("Beep Enable", not "Enable").
QString spokenName(const FieldRow &field)
{
    if (!*field.caption) { // "VirtualGpsPosition" -> "Virtual Gps Position"
        // The names so made, for translation.
        static_cast<void>(QT_TRANSLATE_NOOP("FieldTable", "Virtual Gps Position"));
        return fieldTableText(
            QString::fromLatin1(field.name)
                .replace(QRegularExpression(QStringLiteral("(?<=[a-z])(?=[A-Z])")),
                         QStringLiteral(" "))
                .toLatin1()
                .constData());
    }
    const QString caption = fieldTableText(field.caption).trimmed();
    if (QLatin1String(field.caption).trimmed() == QLatin1String("Enable"))
        return QStringLiteral("%1 %2").arg(fieldTableText(field.frame), caption);
    return caption;
}

// An editable list's text field is a control of its own to a screen reader, and
// gets the list's name too.
void nameForAssistiveTechnology(QWidget *widget, const QString &name)
{
    widget->setAccessibleName(name);
    if (auto *list = qobject_cast<QComboBox *>(widget); list && list->lineEdit())
        list->lineEdit()->setAccessibleName(name);
}

} // namespace

MainWindow::MainWindow(Services services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_frameStyle(new FrameStyle)
{
    setObjectName(QStringLiteral("MainWindow"));
    // The mark shows while the values shown hold edits not yet written or saved.
    setWindowTitle(Title + QStringLiteral("[*]"));
    // Asking the system for its serial devices takes tens of milliseconds, as long as
    // making the window: it begins once the window is shown, and the ports are offered
    // as soon as it is done.
    QTimer::singleShot(0, this, &MainWindow::scanDevices);
    build();
    m_core = m_services.comm
                 ? std::make_unique<TrackerCore>(*m_services.comm, *this, *this, *this,
                                                 m_services.settingsFile, m_services.clock)
                 : std::make_unique<TrackerCore>(*this, *this, *this, m_services.settingsFile,
                                                 m_services.clock);
    m_core->keepBackupsIn(m_services.backupFolder);
    runStartup(*this, m_services.settingsFile);
    m_history = std::make_unique<EditHistory>(*this);
    // The lines the window makes itself are made again in a new language.
    keepTranslated(this, [this] {
        m_statusLine->renderInNewLanguage();
        showValuesOrigin();
        if (m_portsOffered)
            updatePortDevice();
    });
    if (m_services.deviceWatch)
        connect(m_services.deviceWatch, &SerialDeviceWatch::changed, this,
                &MainWindow::refreshPorts);
    // The label beside the port box follows an entry another program makes or empties
    // (the simulator started again) as soon as it is written.
    m_portEntries = new FolderWatch(QFileInfo(m_services.settingsFile).absolutePath(), this);
    connect(m_portEntries, &FolderWatch::changed, this, [this] {
        if (m_portsOffered)
            updatePortDevice();
    });
    // The last child, so deleted after the frames that use it.
    m_frameStyle->setParent(this);
}

MainWindow::~MainWindow()
{
    // The scan uses the services and tells this window when it is done.
    if (m_deviceScan.valid())
        m_deviceScan.wait();
}

void MainWindow::scanDevices()
{
    if (m_portsOffered || m_deviceScan.valid())
        return;
    m_deviceScan = std::async(std::launch::async, [this] {
        auto devices = m_services.devices.devices();
        QMetaObject::invokeMethod(this, &MainWindow::finishStartup, Qt::QueuedConnection);
        return devices;
    });
}

void MainWindow::finishStartup()
{
    if (m_portsOffered)
        return;
    scanDevices();
    m_deviceList = m_deviceScan.get();
    m_portsOffered = true;
    offerStartupPorts(*this, m_deviceList, m_services.settingsFile);
    updatePortDevice();
}

TrafficLog &MainWindow::traffic()
{
    return m_core->traffic();
}

ReceiveHandler &MainWindow::receiver()
{
    return m_core->receiver();
}

// Each control is made inside its frame, not moved there afterwards: a move makes it
// take up the frame's font once more, and a list then builds its popup at once.
template <typename Control, typename... Args>
Control *MainWindow::make(const QString &control, Args &&...args)
{
    const ControlLayout *layout = controlLayout(control);
    Q_ASSERT_X(layout, "MainWindow", qPrintable(control));
    QWidget *parent = layout->frame ? m_frames.value(QLatin1String(layout->frame)) : m_form;
    auto *widget = new Control(std::forward<Args>(args)..., parent);
    widget->setObjectName(control);
    widget->setGeometry(fromTwips(layout->twips));
    return widget;
}

QLabel *MainWindow::plainLabel(const QString &text, const QString &control)
{
    auto *label = make<QLabel>(control, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void MainWindow::build()
{
    // The window was drawn for a narrow 8-point sans serif: Liberation Sans has its
    // widths, and the fallbacks still fit every caption.
    QFont narrow;
    narrow.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                        QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    narrow.setPixelSize(11);
    setFont(narrow);
    // The form as it was designed, below the menu bar.
    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("Form"));
    m_form->setFixedSize(fromTwips({0, 0, ClientWidthTwips, WindowHeightTwips}).size());

    // The background button lies behind everything; only the gaps between the
    // frames reach it.
    auto *background = make<QPushButton>("backgroundButton");
    background->setFlat(true);
    background->setFocusPolicy(Qt::NoFocus);
    hideFromAssistiveTechnology(background);

    for (const FrameLayout &f : frameLayouts()) {
        QWidget *parent = f.parent ? m_frames.value(QLatin1String(f.parent)) : m_form;
        auto *frame = new QGroupBox(parent);
        keepTranslated(frame, [frame, caption = f.caption] {
            frame->setTitle(*caption ? fieldTableText(caption) : QString());
        });
        frame->setObjectName(QLatin1String(f.name));
        frame->setStyle(m_frameStyle);
        frame->setGeometry(fromTwips(f.twips));
        m_frames.insert(QLatin1String(f.name), frame);
    }

    for (const FieldRow &field : fieldTable())
        buildField(field);

    plainLabel(QStringLiteral("-"), "ssidDashLabel");
    plainLabel(QStringLiteral("MHz"), "megahertzLabel");

    m_port = make<ListBox>("portBox", true);
    keepTranslated(m_port, [this] { nameForAssistiveTechnology(m_port, tr("Port")); });
    connect(m_port, &QComboBox::currentTextChanged, this, &MainWindow::updatePortDevice);
    connect(static_cast<ListBox *>(m_port), &ListBox::aboutToShowPopup, this,
            &MainWindow::refreshPorts);

    m_portDevice = make<MessageLabel>("portDeviceLabel");
    hideFromAssistiveTechnologyWhileEmpty(m_portDevice);
    QFont tiny = narrow;
    tiny.setPixelSize(9);
    m_portDevice->setFont(tiny);

    m_loadDefault = make<QPushButton>("loadDefaultButton");
    keepTranslated(m_loadDefault, [this] { m_loadDefault->setText(tr("Load Default")); });
    connect(m_loadDefault, &QPushButton::clicked, this, [this] {
        if (!mayReplaceHandEdits())
            return;
        fill([this] { loadDefaults(*this, this); }, ValuesOrigin::factory());
    });
    m_read = make<QPushButton>("readButton");
    keepTranslated(m_read, [this] { m_read->setText(tr("Read Config")); });
    connect(m_read, &QPushButton::clicked, this, &MainWindow::onReadClicked);
    m_write = make<QPushButton>("writeButton");
    keepTranslated(m_write, [this] { m_write->setText(tr("Write Config")); });
    setWriteEnabled(false); // until a read has ended, Load Default was used or a file opened
    connect(m_write, &QPushButton::clicked, this, &MainWindow::onWriteClicked);

    plainLabel(QStringLiteral("Config Ver 20140819 "), "configVersionLabel");
    m_version = plainLabel(QStringLiteral("RQ817 Ver"), "trackerVersionLabel");

    auto *statusLabel = make<MessageLabel>("statusLine");
    hideFromAssistiveTechnologyWhileEmpty(statusLabel);
    m_statusLine = new StatusLine(statusLabel);

    m_progress = make<QProgressBar>("progressBar");
    m_progress->setTextVisible(false);
    m_progress->hide();

    m_title = plainLabel(QStringLiteral("Velmorant RQ817 APRS Tracker"), "titleLine");
    // The title line lights up under the pointer and goes dark again only when the
    // pointer crosses the bare background, which the background button covers.
    m_title->setMouseTracking(true);
    m_title->installEventFilter(this);
    background->setMouseTracking(true);
    background->installEventFilter(this);

    m_openFile = make<QPushButton>("openFileButton");
    // The keys are the menu bar's.
    keepTranslated(m_openFile, [this] {
        m_openFile->setText(tr("Open File..."));
        m_openFile->setToolTip(
            tr("Show settings kept in a file (%1)")
                .arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
    });
    connect(m_openFile, &QPushButton::clicked, this, &MainWindow::openSettingsFile);
    buildRecentFiles();
    m_saveFile = make<QPushButton>("saveFileButton");
    keepTranslated(m_saveFile, [this] {
        m_saveFile->setText(tr("Save File..."));
        m_saveFile->setToolTip(
            tr("Keep the settings shown in a file (%1)")
                .arg(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    });
    connect(m_saveFile, &QPushButton::clicked, this,
            [this] { saveSettingsFile(settingsFileStem(*this)); });

    auto *traffic = make<QPushButton>("trafficButton");
    keepTranslated(traffic, [traffic] {
        traffic->setText(tr("Traffic..."));
        traffic->setToolTip(tr("What the cable carries, both ways (%1)")
                                .arg(windowKeys::traffic().toString(QKeySequence::NativeText)));
    });
    connect(traffic, &QPushButton::clicked, this, &MainWindow::showTraffic);

    m_origin = plainLabel({}, "valuesOriginLabel");
    m_origin->setFont(tiny);
    m_origin->setWordWrap(true);
    m_origin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hideFromAssistiveTechnologyWhileEmpty(m_origin);

    auto *exit = make<QPushButton>("exitButton");
    keepTranslated(exit, [exit] { exit->setText(tr("Exit")); });
    connect(exit, &QPushButton::clicked, this, &MainWindow::onExitClicked);
    buildVerify();

    // The keys of the four buttons are the menu bar's; their captions stay as they
    // are, and their tooltips tell the keys.
    const std::pair<QPushButton *, QKeySequence> keys[] = {
        {m_read, windowKeys::read()},
        {m_write, windowKeys::write()},
        {m_loadDefault, windowKeys::loadDefault()},
        {exit, windowKeys::exit()}};
    // Undo and redo stand for the whole window: a text box's own undo would know
    // nothing of a read or of the other boxes. The port box keeps its own undo: a port
    // name typed is no setting.
    for (QWidget *field : m_fields) {
        field->installEventFilter(this);
        if (auto *list = qobject_cast<QComboBox *>(field); list && list->lineEdit())
            list->lineEdit()->installEventFilter(this);
    }

    for (const auto &[button, sequence] : keys) {
        keepTranslated(button, [button = button, sequence = sequence] {
            button->setToolTip(sequence.toString(QKeySequence::NativeText));
        });
    }
    buildLanguageMenu(background);

    // Hidden before it has a text: its interface is made, and kept, at the first change.
    m_rawLogBox = make<QLineEdit>("rawLogBox");
    hideFromAssistiveTechnology(m_rawLogBox);
    m_rawLogBox->setText(QStringLiteral("Text16"));
    m_rawLogBox->setReadOnly(true);
    m_rawLogBox->setFocusPolicy(Qt::NoFocus);
    m_rawLog = m_rawLogBox->text().toLatin1();
    m_rawLogFlush = new QTimer(this);
    m_rawLogFlush->setSingleShot(true);
    connect(m_rawLogFlush, &QTimer::timeout, this,
            [this] { m_rawLogBox->setText(QString::fromLatin1(m_rawLog)); });
    buildAprsTools();
    buildPositionTools();
    buildMenuBar();
    setFocusOrder();
}

void MainWindow::buildField(const FieldRow &field)
{
    QWidget *widget = nullptr;
    switch (field.kind) {
    case FieldKind::Text: {
        auto *box = make<TextBox>(controlName(field), field.maxLength, field.keyFilter);
        connect(box, &QLineEdit::textChanged, this, [this, f = field.field] {
            if (listener())
                listener()->textChanged(f);
        });
        // Raised for typing only, after the rules have had the change.
        connect(box, &QLineEdit::textEdited, this,
                [this, f = field.field] { noteHandChange(f, true); });
        connect(box, &TextBox::pasteRefused, this, &MainWindow::setStatus);
        widget = box;
        break;
    }
    case FieldKind::ListOnly:
    case FieldKind::EditableList: {
        auto *box = make<ListBox>(controlName(field), field.kind == FieldKind::EditableList);
        box->setMaxVisibleItems(14);
        if (field.field == Field::DigiAlias) {
            // "WIDE1+WIDE2" must read whole in the narrow alias box.
            QFont narrower = font();
            narrower.setPixelSize(10);
            box->setFont(narrower);
        }
        connect(box, &ListBox::picked, this, [this, f = field.field] {
            if (listener())
                listener()->itemPicked(f);
            noteHandChange(f, false);
        });
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textEdited, this,
                    [this, f = field.field] { noteHandChange(f, true); });
        widget = box;
        break;
    }
    case FieldKind::Check: {
        auto *box = make<CheckBox>(controlName(field), QString());
        keepTranslated(box,
                       [box, caption = field.caption] { box->setText(fieldTableText(caption)); });
        // Raised only when the value really changes, by a click or by the program.
        connect(box, &QCheckBox::stateChanged, this, [this, f = field.field] {
            if (listener())
                listener()->stateChanged(f);
        });
        connect(box, &QCheckBox::clicked, this,
                [this, f = field.field] { noteHandChange(f, false); });
        widget = box;
        break;
    }
    case FieldKind::Option: {
        m_outputGroup = new QButtonGroup(this);
        for (int i = 0; i < field.items.size(); ++i) {
            auto *button = make<QRadioButton>(controlName(field, i), field.items[i]);
            // The captions are values; the tooltip says what they mean.
            keepTranslated(button,
                           [button, f = field.field] { button->setToolTip(allowedValues(f)); });
            m_outputGroup->addButton(button, i);
        }
        connect(m_outputGroup, &QButtonGroup::idToggled, this,
                [this, f = field.field](int, bool checked) {
                    if (checked && listener())
                        listener()->stateChanged(f);
                });
        connect(m_outputGroup, &QButtonGroup::idClicked, this,
                [this, f = field.field] { noteHandChange(f, false); });
        m_fields[indexOf(field.field)] = m_outputGroup->button(0);
        return;
    }
    }
    m_fields[indexOf(field.field)] = widget;
    keepTranslated(widget, [widget, &field] {
        nameForAssistiveTechnology(widget, spokenName(field));
        widget->setToolTip(allowedValues(field.field));
    });

    // A field whose caption is no control's own has a label beside it.
    if (controlLayout(captionName(field.field))) {
        auto *caption = plainLabel({}, captionName(field.field));
        keepTranslated(caption,
                       [caption, text = field.caption] { caption->setText(fieldTableText(text)); });
        caption->setBuddy(widget);
        m_captions[indexOf(field.field)] = caption;
    }
}

// Tab goes through the frames in the order they are laid out, and inside each from
// top to bottom and left to right; the buttons on the client area come last.
void MainWindow::setFocusOrder()
{
    QHash<const QWidget *, int> frameRank;
    for (const FrameLayout &f : frameLayouts()) {
        if (!f.parent)
            frameRank.insert(m_frames.value(QLatin1String(f.name)), frameRank.size());
    }
    auto rank = [&](const QWidget *w) {
        for (const QWidget *p = w; p && p != this; p = p->parentWidget()) {
            if (frameRank.contains(p))
                return frameRank.value(p);
        }
        return static_cast<int>(frameRank.size());
    };
    QList<QWidget *> focusable;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->window() == this && w->focusPolicy() & Qt::TabFocus && !w->focusProxy())
            focusable << w;
    }
    std::stable_sort(focusable.begin(), focusable.end(), [&](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(this, QPoint());
        const QPoint pb = b->mapTo(this, QPoint());
        return std::make_tuple(rank(a), pa.y(), pa.x()) < std::make_tuple(rank(b), pb.y(), pb.x());
    });
    for (qsizetype i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1], focusable[i]);
}

QString MainWindow::text(Field f) const
{
    QWidget *w = m_fields[indexOf(f)];
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText();
    return {};
}

void MainWindow::setText(Field f, const QString &text)
{
    // The tracker's reply sets every value again on each byte that arrives; an equal
    // value must cost next to nothing.
    if (this->text(f) == text)
        return;
    QWidget *w = m_fields[indexOf(f)];
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(text);
        return;
    }
    auto *box = qobject_cast<QComboBox *>(w);
    if (!box)
        return;
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else if (box->isEditable()) {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
    // A text wider than the box shows its beginning, not its end.
    if (box->isEditable())
        box->lineEdit()->setCursorPosition(0);
}

int MainWindow::state(Field f) const
{
    if (fieldRow(f).kind == FieldKind::Option)
        return m_outputGroup->checkedId();
    if (auto *check = qobject_cast<QCheckBox *>(m_fields[indexOf(f)]))
        return check->checkState() == Qt::Checked            ? 1
               : check->checkState() == Qt::PartiallyChecked ? 2
                                                             : 0;
    return 0;
}

void MainWindow::setState(Field f, int state)
{
    if (this->state(f) == state)
        return;
    if (fieldRow(f).kind == FieldKind::Option) {
        if (QAbstractButton *button = m_outputGroup->button(state))
            button->setChecked(true);
        return;
    }
    auto *check = qobject_cast<QCheckBox *>(m_fields[indexOf(f)]);
    if (!check)
        return;
    // Only a read greys a box; the user can never produce that state with a click.
    check->setTristate(state == 2);
    check->setCheckState(state == 2 ? Qt::PartiallyChecked : state ? Qt::Checked : Qt::Unchecked);
}

// The control's own state: a frame locked during a sequence does not change it.
bool MainWindow::isEnabled(Field f) const
{
    const QWidget *w = m_fields[indexOf(f)];
    return w->isEnabledTo(w->parentWidget());
}

void MainWindow::setEnabled(Field f, bool enabled)
{
    if (fieldRow(f).kind == FieldKind::Option) {
        for (QAbstractButton *button : m_outputGroup->buttons())
            button->setEnabled(enabled);
        return;
    }
    m_fields[indexOf(f)]->setEnabled(enabled);
}

void MainWindow::addItems(Field f, const QStringList &items)
{
    if (auto *box = qobject_cast<QComboBox *>(m_fields[indexOf(f)]))
        appendKeepingText(box, items);
}

QString MainWindow::portText() const
{
    return m_port->currentText();
}

void MainWindow::setPortText(const QString &text)
{
    m_port->setEditText(text);
}

void MainWindow::addPortItem(const QString &name, const QString &adapter)
{
    appendKeepingText(m_port, {name});
    static_cast<ListBox *>(m_port)->setItemNote(m_port->count() - 1, adapter);
}

void MainWindow::clearPortItems()
{
    const QString text = m_port->currentText();
    m_port->clear();
    m_port->setEditText(text);
}

void MainWindow::refreshPorts()
{
    // The port box is locked while a sequence runs; its port is in use. The label says
    // what the device now is, and the rest is done once the sequence has ended.
    if (m_core->session().task() != TrackerSession::Task::None) {
        m_refreshAfterSequence = true;
        updatePortDevice();
        return;
    }
    m_refreshAfterSequence = false;
    finishStartup();
    const QList<SerialDeviceInfo> before = m_deviceList;
    m_deviceList = m_services.devices.devices();
    rq817::refreshPorts(*this, m_deviceList, m_services.settingsFile);

    m_justPlugged.clear();
    for (const SerialDeviceInfo &device : m_deviceList) {
        const bool known = std::any_of(before.begin(), before.end(), [&](const auto &d) {
            return d.systemLocation == device.systemLocation;
        });
        const auto number =
            known ? std::nullopt
                  : portNumberForDevice(device.systemLocation, m_services.settingsFile);
        if (number)
            m_justPlugged = portName(*number);
    }
    // Plugged in to be used: taken at once when the box names no usable port.
    if (!m_justPlugged.isEmpty() && m_port->findText(portText()) < 0)
        setPortText(m_justPlugged);
    updatePortDevice();
}

QString MainWindow::status() const
{
    return m_statusLine->text();
}

void MainWindow::setStatus(const QString &text)
{
    m_statusLine->setText(text);
}

void MainWindow::setStatusText(const StatusText &text)
{
    m_statusLine->setParts(text);
}

// A sequence's change of the status line, kept as what it tells.
void MainWindow::showStatusChange(const SessionEvent &event)
{
    const auto change = sessionTexts::statusChange(event);
    if (!change)
        return;
    const StatusText text = [event] {
        return sessionTexts::statusChange(event)->text;
    };
    if (change->how == sessionTexts::StatusChange::How::Add)
        m_statusLine->add(text);
    else
        m_statusLine->setParts(text);
}

void MainWindow::setCaptionEnabled(Field f, bool enabled)
{
    if (QWidget *caption = m_captions[indexOf(f)])
        caption->setEnabled(enabled);
}

void MainWindow::setPlaceholder(Field f, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(m_fields[indexOf(f)]))
        edit->setPlaceholderText(text);
}

void MainWindow::appendRawLog(const QByteArray &bytes)
{
    // Nothing reads the log and it is never shown; only its recent end is kept, so
    // that a device that never stops talking cannot fill the memory.
    constexpr qsizetype Keep = 64 * 1024;
    m_rawLog += bytes;
    if (m_rawLog.size() > 2 * Keep)
        m_rawLog.remove(0, m_rawLog.size() - Keep);
    if (!m_rawLogFlush->isActive())
        m_rawLogFlush->start(0);
}

void MainWindow::showVersion(const QString &text)
{
    m_version->setText(text);
}

// The read and write sequences in the window's words.
void MainWindow::sessionEvent(const SessionEvent &event)
{
    if (event.kind == SessionEvent::Kind::PortChosen)
        setPortText(event.port);
    // The label tells of the device the sequence has just opened, closed or lost.
    if (event.kind == SessionEvent::Kind::Port && m_portsOffered)
        updatePortDevice();
    if (event.kind == SessionEvent::Kind::Ended && event.unstored) {
        // The sequence's own words, then the note on the port's choice: a backup's
        // note goes between them.
        SessionEvent ownWords = event;
        ownWords.unstored.reset();
        showStatusChange(ownWords);
        m_statusLine->markVerdict();
        m_statusLine->add(
            [unstored = *event.unstored] { return sessionTexts::unstoredChoiceLine(unstored); });
    } else {
        showStatusChange(event);
        if (event.kind == SessionEvent::Kind::Ended)
            m_statusLine->markVerdict();
    }
    if (const auto caption = sessionTexts::readCaption(event))
        m_read->setText(*caption);
    if (const auto steps = sessionTexts::progress(event))
        showProgress(steps->first, steps->second);
}

void MainWindow::setReadEnabled(bool enabled)
{
    m_read->setEnabled(enabled);
}

// What the sequences and Load Default want; a lock holds it off until it ends.
void MainWindow::setWriteEnabled(bool enabled)
{
    m_writeWanted = enabled;
    m_write->setEnabled(enabled && !m_settingsLocked);
}

// Disabling the frames, not the controls, leaves each control's own enabled state
// alone: the rules and the tracker's reply may change it meanwhile, and it shows
// again when the frames are unlocked.
void MainWindow::setSettingsLocked(bool locked)
{
    m_settingsLocked = locked;
    m_write->setEnabled(m_writeWanted && !locked);
    QSet<QWidget *> frames;
    for (QWidget *field : m_fields)
        frames << field->parentWidget();
    for (QWidget *frame : frames)
        frame->setEnabled(!locked);
    m_port->setEnabled(!locked);
    m_loadDefault->setEnabled(!locked);
    // A file opened would change what a write sends; one saved would hold a read's
    // values half decoded.
    m_openFile->setEnabled(!locked);
    m_recentFiles->setEnabled(!locked);
    m_saveFile->setEnabled(!locked);
    m_verify->setEnabled(!locked);
}

void MainWindow::onReadClicked()
{
    finishStartup();
    // A click during a read is its Stop, which replaces nothing.
    const bool starting = m_core->session().task() == TrackerSession::Task::None;
    if (starting && !mayReplaceHandEdits())
        return;
    const QPointer<QWidget> focused = focusWidget();
    // Locked from the click on, through the pause in which a second click is still
    // the Stop of a read not yet begun.
    if (starting)
        setSettingsLocked(true);
    const SequenceResult result = m_core->read();
    if (starting && m_core->session().idle())
        setSettingsLocked(false);
    if (!starting) {
        runPendingShutdown();
        return;
    }
    // A reply that came only in part has replaced values all the same.
    if (result.outcome == Outcome::Done || !sameValues(*this, m_history->current()))
        m_history->filled(*this, ValuesOrigin::read(portText(), QDateTime::currentDateTime(),
                                                    m_core->readVersion()));
    showValuesOrigin();
    if (result.outcome == Outcome::Done)
        sayBackup(true);
    afterSequence(focused);
    runPendingShutdown();
}

void MainWindow::onWriteClicked()
{
    finishStartup();
    QPointer<QWidget> focused = focusWidget();
    const SequenceResult result = m_core->write();
    if (result.outcome == Outcome::Done) {
        ValuesOrigin origin = m_history->origin();
        origin.writtenTo = portText();
        origin.writtenAt = QDateTime::currentDateTime();
        m_history->kept(*this, origin);
        showValuesOrigin();
    }
    if (result.outcome == Outcome::CheckFailed && result.field) {
        // The value to mend gets the keyboard; the option group's first button stands
        // for the group.
        QWidget *control = m_fields[indexOf(*result.field)];
        if (control && control->isEnabled())
            focused = control;
    }
    afterSequence(focused);
    runPendingShutdown();
}

// The keyboard goes back where it was: a button disabled while it had it passed it on
// to the next control that could take it, or out of the window. The device label
// follows what the sequence found out about the port.
void MainWindow::afterSequence(QWidget *focused)
{
    if (focused && focused->isEnabled() && focused->window() == this)
        focused->setFocus(Qt::OtherFocusReason);
    else if (!focusWidget())
        m_read->setFocus(Qt::OtherFocusReason);
    if (m_refreshAfterSequence)
        refreshPorts();
    else
        updatePortDevice();
}

// Where the backup of the read went, at the end of the read's own words in the status
// line when it has room there, before any note on the port's choice. A backup that
// cannot be written is said there once, whatever the room: the line's "…" and its
// tooltip have the rest. The read still counts.
void MainWindow::sayBackup(bool nameKept)
{
    const BackupResult &backup = m_core->lastBackup();
    StatusText note;
    if (!backup.path.isEmpty() && nameKept) {
        note = [name = QFileInfo(backup.path).fileName()] {
            return tr(" (kept as %1)").arg(name);
        };
        const QString line = m_statusLine->lastVerdictLine() + note();
        const MessageLabel *label = m_statusLine->label();
        if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
            return;
    } else if (!backup.error.isEmpty() && !m_backupFailureSaid) {
        m_backupFailureSaid = true;
        note = [error = backup.error] {
            return tr(" (no backup kept: %1)").arg(error);
        };
    }
    if (note)
        m_statusLine->insertAfterVerdict(note);
}

void MainWindow::showTraffic()
{
    if (!m_trafficView)
        m_trafficView = new TrafficView(m_core->traffic(), m_services.files, this);
    m_trafficView->show();
    m_trafficView->raise();
    m_trafficView->activateWindow();
}

void MainWindow::showProgress(int done, int total)
{
    m_progress->setVisible(total > 0);
    m_progress->setRange(0, qMax(total, 1));
    m_progress->setValue(done);
}

void MainWindow::updatePortDevice()
{
    if (m_portEntries)
        m_portEntries->watch(); // the settings folder may have been made since
    const QString name = portText();
    // The port box's text names a port as it would be stored and opened.
    const auto number = isStoredComName(name) ? storedComNumber(name) : std::nullopt;
    PortDescription port;
    if (number) {
        // The lock of our own open port is no reason to call its device busy.
        SerialComm &comm = m_core->comm();
        const QString own = comm.isOpen()
                                ? devicePathForPort(comm.portNumber(), m_services.settingsFile)
                                : QString();
        port = describePort(*number, m_services.settingsFile, m_deviceList, own);
    }
    if (!m_justPlugged.isEmpty()) {
        port.text = m_justPlugged == name ? tr("Just plugged in: %1").arg(port.text)
                                          : tr("%1 was just plugged in").arg(m_justPlugged);
    }
    m_portDevice->setMessage(port.text);
    m_portDevice->setDetails(port.details);
    m_port->setToolTip(port.details);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Left unaccepted, the keys reach the window's undo and redo instead of the box's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        if (pressed == QKeySequence(QStringLiteral("Ctrl+Z")) ||
            pressed == QKeySequence(QStringLiteral("Ctrl+Shift+Z")))
            return true;
    }
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_title)
            setTitleLook(Qt::blue, true);
        else if (watched->objectName() == QLatin1String("backgroundButton"))
            setTitleLook(Qt::black, false);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::setTitleLook(const QColor &colour, bool underline)
{
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_title->setPalette(palette);
    QFont font = m_title->font();
    font.setUnderline(underline);
    m_title->setFont(font);
}

// The language is chosen in the menu bar, or from the window's own background and
// title line, whose context menu is the Language menu, or with Ctrl+L.
void MainWindow::buildLanguageMenu(QWidget *background)
{
    m_languageMenu = makeLanguageMenu(this, [this](const QString &code) {
        if (m_services.preferencesFile.isEmpty())
            return;
        const FileOutcome kept = code.isEmpty()
                                     ? forgetLanguage(m_services.preferencesFile)
                                     : rememberLanguage(m_services.preferencesFile, code);
        if (kept)
            return;
        // Said in the language just chosen, and again in the next one.
        setStatusText([forgotten = code.isEmpty(), reason = kept.reason()] {
            return (forgotten ? tr("The next start may still speak the language chosen before: "
                                   "%1")
                              : tr("The language is not remembered for the next start: %1"))
                .arg(reason);
        });
    });
    for (QWidget *where : {background, static_cast<QWidget *>(m_title)}) {
        where->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(where, &QWidget::customContextMenuRequested, this,
                [this, where](const QPoint &at) { m_languageMenu->popup(where->mapToGlobal(at)); });
    }
    auto *key = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this);
    connect(key, &QShortcut::activated, this,
            [this] { m_languageMenu->popup(m_title->mapToGlobal(m_title->rect().bottomLeft())); });
}

} // namespace rq817
