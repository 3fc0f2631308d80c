// The APRS tools of the window: the symbol picker for the Symbol and Overlay boxes, the
// APRS frequencies by region for the Frequency box, and the line of notes on the values
// shown. Each sets the boxes as a user would, so undo, the hand-edit mark and the
// rules see a hand change; none of them ever stops a write.
#include "MainWindow.h"
#include "Translated.h"

#include "Accessibility.h"
#include "AprsAdvice.h"
#include "AprsFrequencies.h"
#include "AprsSymbols.h"
#include "EnabledFollower.h"
#include "FieldDomain.h"
#include "FieldTable.h"
#include "SymbolPicker.h"
#include "TextBox.h"
#include "WindowKeys.h"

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

void MainWindow::buildAprsTools()
{
    m_symbolPicker = make<QPushButton>("symbolButton");

    // Its key is the menu bar's.
    connect(m_symbolPicker, &QPushButton::clicked, this, &MainWindow::pickSymbol);
    // The picker changes the two boxes, so it can be used while they can.
    QWidget *symbolBox = m_fields[indexOf(Field::SymbolTable)];
    new EnabledFollower(symbolBox, m_symbolPicker);

    auto addPickerAction = [this](QMenu *menu) {
        // The key is shown, not bound: the window's own shortcut serves it.
        QAction *pick =
            menu->addAction(tr("Choose Symbol by Name...\t%1")
                                .arg(windowKeys::symbol().toString(QKeySequence::NativeText)));
        // After the menu has closed.
        connect(pick, &QAction::triggered, this, &MainWindow::pickSymbol, Qt::QueuedConnection);
    };
    symbolBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(symbolBox, &QWidget::customContextMenuRequested, this,
            [this, symbolBox, addPickerAction](const QPoint &at) {
                auto *menu = new QMenu(this);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                addPickerAction(menu);
                menu->popup(symbolBox->mapToGlobal(at));
            });
    auto *codeBox = static_cast<TextBox *>(m_fields[indexOf(Field::SymbolCode)]);
    codeBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(codeBox, &QWidget::customContextMenuRequested, this,
            [codeBox, addPickerAction](const QPoint &at) {
                QMenu *menu = codeBox->contextMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addSeparator();
                addPickerAction(menu);
                menu->popup(codeBox->mapToGlobal(at));
            });

    auto *frequencyBox = static_cast<TextBox *>(m_fields[indexOf(Field::Frequency)]);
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
    connect(boxKey, &QShortcut::activated, this, &MainWindow::openFrequencyMenu);

    m_aprsNotes = plainLabel({}, "aprsNotesLine");
    m_aprsNotes->setWordWrap(true);
    m_aprsNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hideFromAssistiveTechnologyWhileEmpty(m_aprsNotes);
    // A click on a note takes the keyboard to the value it is about.
    new ClickWatch(m_aprsNotes, [this] {
        const QVariant field = m_aprsNotes->property(FirstNoteField);
        if (!field.isValid())
            return;
        QWidget *box = m_fields[field.toInt()];
        if (box->isEnabled())
            box->setFocus(Qt::MouseFocusReason);
    });

    // Every value may change a note: the symbol, the path, the SSID, the modes, the
    // rates, the frequency, the fixed position.
    for (const FieldRow &row : fieldTable()) {
        QWidget *widget = m_fields[indexOf(row.field)];
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            connect(edit, &QLineEdit::textChanged, this, &MainWindow::showAprsState);
        else if (auto *list = qobject_cast<QComboBox *>(widget))
            connect(list, &QComboBox::currentTextChanged, this, &MainWindow::showAprsState);
        else if (auto *check = qobject_cast<QCheckBox *>(widget))
            connect(check, &QCheckBox::stateChanged, this, &MainWindow::showAprsState);
    }
    // Shown afresh in a new language: what was shown is forgotten first.
    keepTranslated(m_symbolPicker, [this] {
        m_symbolPicker->setAccessibleName(tr("Choose symbol"));
        m_symbolPicker->setAccessibleDescription({});
        m_aprsNotes->setAccessibleDescription({});
        showAprsState();
    });
}

// The frequencies under the Frequency box, which gets the keyboard.
void MainWindow::openFrequencyMenu()
{
    QWidget *frequencyBox = m_fields[indexOf(Field::Frequency)];
    if (!frequencyBox->isEnabled())
        return;
    frequencyBox->setFocus(Qt::ShortcutFocusReason);
    QMenu *menu = frequencyMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(frequencyBox->mapToGlobal(frequencyBox->rect().bottomLeft()));
}

QMenu *MainWindow::frequencyMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("APRS frequencies"), parent);
    menu->setObjectName(QStringLiteral("AprsFrequencyMenu"));
    const QString shown = text(Field::Frequency);
    for (const AprsFrequency &f : aprsFrequencies()) {
        QAction *action = menu->addAction(frequencyItem(f));
        action->setCheckable(true);
        action->setChecked(sameChannel(shown, f.boxText));
        connect(action, &QAction::triggered, this, [this, boxText = f.boxText] {
            if (text(Field::Frequency) == boxText)
                return;
            setText(Field::Frequency, boxText);
            noteHandChange(Field::Frequency, false);
        });
    }
    return menu;
}

void MainWindow::pickSymbol()
{
    if (!m_symbolPicker->isEnabled())
        return;
    const std::optional<AprsSymbol> current = shownSymbol(*this);
    const auto picked = chooseSymbol(this, current.value_or(AprsSymbol{}), noOverlayInSymbolBox());
    // The list takes only its own items: a table character it lacks is never set.
    if (!picked || !fieldRow(Field::SymbolTable).items.contains(QString(picked->table)))
        return;
    if (current && current->text() == picked->text())
        return;
    setText(Field::SymbolTable, QString(picked->table));
    if (listener())
        listener()->itemPicked(Field::SymbolTable);
    setText(Field::SymbolCode, QString(picked->code));
    noteHandChange(Field::SymbolTable, false);
}

void MainWindow::showSymbol(const std::optional<AprsSymbol> &symbol, const QString &description)
{
    QString caption = tr("Choose Symbol...");
    if (symbol) {
        const QString tail = QStringLiteral(" (%1)...").arg(symbol->text());
        const QFontMetrics metrics = m_symbolPicker->fontMetrics();
        const int room = m_symbolPicker->width() - 16 - metrics.horizontalAdvance(tail);
        caption = metrics.elidedText(symbolCaption(*symbol), Qt::ElideRight, room) + tail;
    }
    m_symbolPicker->setText(caption);
    m_symbolPicker->setToolTip(
        tr("%1 Choose another by name (%2)")
            .arg(description, windowKeys::symbol().toString(QKeySequence::NativeText)));
    m_symbolPicker->setAccessibleDescription(description);
    for (Field f : {Field::SymbolTable, Field::SymbolCode}) {
        QWidget *box = m_fields[indexOf(f)];
        box->setToolTip(allowedValues(f) + QLatin1Char('\n') + description);
        box->setAccessibleDescription(description);
    }
}

void MainWindow::showAprsState()
{
    // Called for every value set while the window is still being made.
    if (!m_symbolPicker || !m_aprsNotes)
        return;

    const std::optional<AprsSymbol> symbol = shownSymbol(*this);
    const QString description = describeSymbol(symbol);
    if (description != m_symbolPicker->accessibleDescription())
        showSymbol(symbol, description);
    const QVector<Advice> advice = adviceFor(*this);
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
        tr("%1\n\nClick to go to the %2 box.").arg(all, m_fields[first]->accessibleName()));
    m_aprsNotes->setProperty(FirstNoteField, static_cast<int>(first));
    m_aprsNotes->setCursor(Qt::PointingHandCursor);
}

} // namespace rq817
