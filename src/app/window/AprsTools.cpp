#include "AprsTools.h"

#include "Accessibility.h"
#include "AprsAdvice.h"
#include "AprsFrequencies.h"
#include "EnabledFollower.h"
#include "FieldControls.h"
#include "FieldDomain.h"
#include "FieldTable.h"
#include "Form.h"
#include "PositionEditor.h"
#include "ShownValues.h"
#include "SmartBeaconingPlot.h"
#include "SymbolPicker.h"
#include "TextBox.h"
#include "Translated.h"
#include "WindowKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <cmath>
#include <functional>

namespace rq817 {

// The window's texts keep the context their translations are made in ("rq817::MainWindow").
namespace {

// On the Frequency box itself, the key that opens a list.
QKeySequence frequencyBoxKey()
{
    return QKeySequence(QStringLiteral("Alt+Down"));
}

// The Symbol box is a list of "/" and "\": the alternate table's symbols with an
// overlay cannot be set there.
QString noOverlayInSymbolBox()
{
    //: %1 is the Symbol field's caption.
    return QCoreApplication::translate("rq817::MainWindow",
                                       "The %1 box holds / or \\ only, so no overlay can be set "
                                       "there; a fixed position text can carry one.")
        .arg(fieldCaption(Field::SymbolTable));
}

// Runs an action when a widget is clicked.
class ClickWatch : public QObject
{
public:
    ClickWatch(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

// The field the notes line's first note is about, kept on the label.
const char *const FirstNoteField = "rq817FirstNoteField";

// The symbol the two boxes name, if they name one.
std::optional<AprsSymbol> shownSymbol(const SettingsControls &controls)
{
    const QString table = controls.text(Field::SymbolTable);
    const QString code = controls.text(Field::SymbolCode);
    if (table.size() != 1 || code.size() != 1)
        return std::nullopt;
    return symbolFor(table.front(), code.front());
}

QString describeSymbol(const std::optional<AprsSymbol> &symbol)
{
    if (!symbol)
        //: %1 and %2 are the Symbol and Overlay fields' captions.
        return QCoreApplication::translate("rq817::MainWindow",
                                           "The %1 and %2 boxes name no APRS symbol.")
            .arg(fieldCaption(Field::SymbolTable), fieldCaption(Field::SymbolCode));
    QString text = QCoreApplication::translate("rq817::MainWindow", "Symbol: %1 (%2)")
                       .arg(symbol->displayName(), symbol->text());
    if (symbol->ssid)
        text += *symbol->ssid == 0
                    ? QCoreApplication::translate("rq817::MainWindow", ", usually with no SSID")
                    : QCoreApplication::translate("rq817::MainWindow", ", SSID -%1 suggested")
                          .arg(*symbol->ssid);
    return text + QLatin1Char('.');
}

// "144.390 MHz — North America, Chile, ..."
QString frequencyItem(const AprsFrequency &f)
{
    return QStringLiteral("%1 MHz \u2014 %2")
        .arg(QString::number(f.boxText.toDouble(), 'f', 3), f.regions);
}

// As many whole notes as two lines of the label hold, and how many more there are.
QString fittedNotes(const QStringList &notes, const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const int width = label.contentsRect().width();
    const int height = 2 * metrics.lineSpacing();
    auto fits = [&](const QString &text) {
        return metrics.boundingRect(QRect(0, 0, width, 100 * height), Qt::TextWordWrap, text)
                   .height() <= height;
    };
    for (qsizetype shown = notes.size(); shown > 0; --shown) {
        QString text = notes.mid(0, shown).join(QLatin1Char(' '));
        if (shown < notes.size())
            text += QCoreApplication::translate("rq817::MainWindow",
                                                " (%1 more: point here to read all)")
                        .arg(notes.size() - shown);
        if (fits(text))
            return text;
    }
    const QString more =
        notes.size() > 1
            ? QCoreApplication::translate("rq817::MainWindow", " (%1 more)").arg(notes.size() - 1)
            : QString();
    return metrics.elidedText(notes.front(), Qt::ElideRight,
                              2 * width - metrics.horizontalAdvance(more) - width / 8) +
           more;
}

} // namespace

AprsTools::AprsTools(Form &form, QWidget &window, FieldControls &fields, ShownValues &values)
    : QObject(&form)
    , m_window(window)
    , m_fields(fields)
    , m_values(values)
{
    m_symbolPicker = form.make<QPushButton>(QStringLiteral("symbolButton"));

    // Its key is the menu bar's.
    connect(m_symbolPicker, &QPushButton::clicked, this, &AprsTools::pickSymbol);
    // The picker changes the two boxes, so it can be used while they can.
    QWidget *symbolBox = m_fields.control(Field::SymbolTable);
    new EnabledFollower(symbolBox, m_symbolPicker);

    auto addPickerAction = [this](QMenu *menu) {
        // The key is shown, not bound: the window's own shortcut serves it.
        QAction *pick = menu->addAction(
            QCoreApplication::translate("rq817::MainWindow", "Choose Symbol by Name...\t%1")
                .arg(windowKeys::symbol().toString(QKeySequence::NativeText)));
        // After the menu has closed.
        connect(pick, &QAction::triggered, this, &AprsTools::pickSymbol, Qt::QueuedConnection);
    };
    symbolBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(symbolBox, &QWidget::customContextMenuRequested, this,
            [this, symbolBox, addPickerAction](const QPoint &at) {
                auto *menu = new QMenu(&m_window);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                addPickerAction(menu);
                menu->popup(symbolBox->mapToGlobal(at));
            });
    auto *codeBox = static_cast<TextBox *>(m_fields.control(Field::SymbolCode));
    codeBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(codeBox, &QWidget::customContextMenuRequested, this,
            [codeBox, addPickerAction](const QPoint &at) {
                QMenu *menu = codeBox->contextMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addSeparator();
                addPickerAction(menu);
                menu->popup(codeBox->mapToGlobal(at));
            });

    auto *frequencyBox = static_cast<TextBox *>(m_fields.control(Field::Frequency));
    frequencyBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frequencyBox, &QWidget::customContextMenuRequested, this,
            [this, frequencyBox](const QPoint &at) {
                QMenu *menu = frequencyBox->contextMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addSeparator();
                menu->addMenu(frequencyMenu(menu));
                menu->popup(frequencyBox->mapToGlobal(at));
            });
    // The key that works anywhere in the window is the menu bar's.
    auto *boxKey = new QShortcut(frequencyBoxKey(), frequencyBox);
    boxKey->setContext(Qt::WidgetShortcut);
    connect(boxKey, &QShortcut::activated, this, &AprsTools::openFrequencyMenu);

    m_aprsNotes = form.plainLabel({}, QStringLiteral("aprsNotesLine"));
    m_aprsNotes->setWordWrap(true);
    m_aprsNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hideFromAssistiveTechnologyWhileEmpty(m_aprsNotes);
    // A click on a note takes the keyboard to the value it is about.
    new ClickWatch(m_aprsNotes, [this] {
        const QVariant field = m_aprsNotes->property(FirstNoteField);
        if (!field.isValid())
            return;
        QWidget *box = m_fields.control(fieldTable().at(field.toInt()).field);
        if (box->isEnabled())
            box->setFocus(Qt::MouseFocusReason);
    });

    // Every value may change a note: the symbol, the path, the SSID, the modes, the
    // rates, the frequency, the fixed position.
    for (const FieldRow &row : fieldTable()) {
        QWidget *widget = m_fields.control(row.field);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            connect(edit, &QLineEdit::textChanged, this, &AprsTools::showAprsState);
        else if (auto *list = qobject_cast<QComboBox *>(widget))
            connect(list, &QComboBox::currentTextChanged, this, &AprsTools::showAprsState);
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            connect(check, &QCheckBox::stateChanged, this, &AprsTools::showAprsState);
    }
    // Shown afresh in a new language: what was shown is forgotten first.
    keepTranslated(m_symbolPicker, [this] {
        m_symbolPicker->setAccessibleName(
            QCoreApplication::translate("rq817::MainWindow", "Choose symbol"));
        m_symbolPicker->setAccessibleDescription({});
        m_aprsNotes->setAccessibleDescription({});
        showAprsState();
    });
    buildPositionTools(form);
}

QWidget *AprsTools::frequencyBox() const
{
    return m_fields.control(Field::Frequency);
}

// The frequencies under the Frequency box, which gets the keyboard.
void AprsTools::openFrequencyMenu()
{
    QWidget *frequencyBox = m_fields.control(Field::Frequency);
    if (!frequencyBox->isEnabled())
        return;
    frequencyBox->setFocus(Qt::ShortcutFocusReason);
    QMenu *menu = frequencyMenu(&m_window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(frequencyBox->mapToGlobal(frequencyBox->rect().bottomLeft()));
}

QMenu *AprsTools::frequencyMenu(QWidget *parent)
{
    auto *menu =
        new QMenu(QCoreApplication::translate("rq817::MainWindow", "APRS frequencies"), parent);
    menu->setObjectName(QStringLiteral("AprsFrequencyMenu"));
    const QString shown = m_fields.text(Field::Frequency);
    for (const AprsFrequency &f : aprsFrequencies()) {
        QAction *action = menu->addAction(frequencyItem(f));
        action->setCheckable(true);
        action->setChecked(sameChannel(shown, f.boxText));
        connect(action, &QAction::triggered, this, [this, boxText = f.boxText] {
            if (m_fields.text(Field::Frequency) == boxText)
                return;
            m_fields.setText(Field::Frequency, boxText);
            m_values.noteHandChange(Field::Frequency, false);
        });
    }
    return menu;
}

void AprsTools::pickSymbol()
{
    if (!m_symbolPicker->isEnabled())
        return;
    const std::optional<AprsSymbol> current = shownSymbol(m_fields);
    const auto picked =
        chooseSymbol(&m_window, current.value_or(AprsSymbol{}), noOverlayInSymbolBox());
    // The list takes only its own items: a table character it lacks is never set.
    if (!picked || !fieldRow(Field::SymbolTable).items.contains(QString(picked->table)))
        return;
    if (current && current->text() == picked->text())
        return;
    m_fields.setText(Field::SymbolTable, QString(picked->table));
    m_fields.notePicked(Field::SymbolTable);
    m_fields.setText(Field::SymbolCode, QString(picked->code));
    m_values.noteHandChange(Field::SymbolTable, false);
}

void AprsTools::showSymbol(const std::optional<AprsSymbol> &symbol, const QString &description)
{
    QString caption = QCoreApplication::translate("rq817::MainWindow", "Choose Symbol...");
    if (symbol) {
        const QString tail = QStringLiteral(" (%1)...").arg(symbol->text());
        const QFontMetrics metrics = m_symbolPicker->fontMetrics();
        const int room = m_symbolPicker->width() - 16 - metrics.horizontalAdvance(tail);
        caption = metrics.elidedText(symbolCaption(*symbol), Qt::ElideRight, room) + tail;
    }
    m_symbolPicker->setText(caption);
    m_symbolPicker->setToolTip(
        QCoreApplication::translate("rq817::MainWindow", "%1 Choose another by name (%2)")
            .arg(description, windowKeys::symbol().toString(QKeySequence::NativeText)));
    m_symbolPicker->setAccessibleDescription(description);
    for (Field f : {Field::SymbolTable, Field::SymbolCode}) {
        QWidget *box = m_fields.control(f);
        box->setToolTip(allowedValues(f) + QLatin1Char('\n') + description);
        box->setAccessibleDescription(description);
    }
}

void AprsTools::showAprsState()
{
    // Called for every value set while the window is still being made.
    if (!m_symbolPicker || !m_aprsNotes)
        return;

    const std::optional<AprsSymbol> symbol = shownSymbol(m_fields);
    const QString description = describeSymbol(symbol);
    if (description != m_symbolPicker->accessibleDescription())
        showSymbol(symbol, description);
    const QVector<Advice> advice = adviceFor(m_fields);
    QStringList notes;
    for (const Advice &a : advice)
        notes << a.text;
    const QString all = notes.join(QLatin1Char('\n'));
    if (all == m_aprsNotes->accessibleDescription())
        return;
    m_aprsNotes->setText(notes.isEmpty() ? QString() : fittedNotes(notes, *m_aprsNotes));
    m_aprsNotes->setAccessibleDescription(all);
    if (advice.isEmpty()) {
        m_aprsNotes->setToolTip({});
        m_aprsNotes->setProperty(FirstNoteField, QVariant());
        m_aprsNotes->unsetCursor();
        return;
    }
    const auto first = indexOf(advice.front().field);
    m_aprsNotes->setToolTip(
        QCoreApplication::translate("rq817::MainWindow", "%1\n\nClick to go to the %2 box.")
            .arg(all, m_fields.control(advice.front().field)->accessibleName()));
    m_aprsNotes->setProperty(FirstNoteField, static_cast<int>(first));
    m_aprsNotes->setCursor(Qt::PointingHandCursor);
}

void AprsTools::buildPositionTools(Form &form)
{
    auto *position = form.make<QPushButton>(QStringLiteral("positionButton"));
    m_position = position;
    keepTranslated(position, [position] {
        position->setText(QCoreApplication::translate("rq817::MainWindow", "Position..."));
        position->setToolTip(QCoreApplication::translate(
                                 "rq817::MainWindow",
                                 "Make the virtual GPS position from coordinates or a locator (%1)")
                                 .arg(windowKeys::position().toString(QKeySequence::NativeText)));
    });
    // Its key is the menu bar's.
    new EnabledFollower(m_fields.control(Field::VirtualGpsPosition), position);
    // OK puts the text into the box as typing would: the rules, undo and the mark of
    // hand edits see it as the user's change.
    connect(position, &QPushButton::clicked, this, [this] {
        constexpr Field f = Field::VirtualGpsPosition;
        // Inside the position text a symbol may carry an overlay, which the Symbol box
        // cannot: the picker offers overlays here.
        const auto choose = [](QWidget *parent, const AprsSymbol &current) {
            return chooseSymbol(parent, current);
        };
        auto *editor =
            new PositionEditor(m_fields.text(f), fieldRow(f).maxLength, choose, &m_window);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor, &QDialog::accepted, this, [this, editor] {
            if (!m_fields.control(f)->isEnabled() || editor->text() == m_fields.text(f))
                return;
            m_fields.setText(f, editor->text());
            m_values.noteHandChange(f, false);
        });
        editor->open();
    });

    // No room for a button in the frame: its context menu and a key offer the plot.
    QWidget *frame = form.frame(QStringLiteral("smartBeaconingFrame"));
    auto *plot = new QAction(frame);
    m_plot = plot;
    keepTranslated(frame, [plot] {
        plot->setText(QCoreApplication::translate("rq817::MainWindow", "Plot smart &beaconing..."));
    });
    plot->setObjectName(QStringLiteral("PlotSmartBeaconing"));
    plot->setShortcut(windowKeys::smartBeaconingPlot());
    frame->setContextMenuPolicy(Qt::ActionsContextMenu);
    frame->addAction(plot);
    // The key works wherever the focus is in the window, a locked frame included.
    m_window.addAction(plot);
    connect(plot, &QAction::triggered, this, &AprsTools::showPlot);
}

// Made the first time it is asked for.
void AprsTools::showPlot()
{
    {
        if (!m_smartBeaconingPlot) {
            m_smartBeaconingPlot =
                new SmartBeaconingPlot([this](Field f) { return m_fields.text(f); }, &m_window);
            for (Field f : SmartBeaconingFields)
                connect(qobject_cast<QLineEdit *>(m_fields.control(f)), &QLineEdit::textChanged,
                        m_smartBeaconingPlot, &SmartBeaconingPlot::refresh);
            connect(qobject_cast<QComboBox *>(m_fields.control(Field::TransMode)),
                    &QComboBox::currentTextChanged, m_smartBeaconingPlot,
                    &SmartBeaconingPlot::refresh);
        }
        m_smartBeaconingPlot->refresh();
        m_smartBeaconingPlot->show();
        m_smartBeaconingPlot->raise();
        m_smartBeaconingPlot->activateWindow();
    }
}

} // namespace rq817
