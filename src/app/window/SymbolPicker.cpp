#include "SymbolPicker.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace rq817 {
namespace {

enum Column { CodeColumn, NameColumn, SsidColumn };

// Where an item's symbol is in aprsSymbols().
constexpr int SymbolIndexRole = Qt::UserRole;

constexpr QChar AlternateTable = QLatin1Char('\\');

QString ssidColumnText(const std::optional<int> &ssid)
{
    if (!ssid)
        return {};
    return *ssid == 0 ? QCoreApplication::translate("rq817::SymbolPicker", "none")
                      : QStringLiteral("-%1").arg(*ssid);
}

} // namespace

QString symbolCaption(const AprsSymbol &symbol)
{
    QString name = symbol.displayName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

SymbolPicker::SymbolPicker(const AprsSymbol &current, const QString &overlayRefusal,
                           QWidget *parent)
    : QDialog(parent)
    , m_overlayRefusal(overlayRefusal)
{
    setObjectName(QStringLiteral("SymbolPickerDialog"));
    setWindowTitle(tr("Choose an APRS symbol"));
    resize(480, 440);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("SymbolSearch"));
    m_search->setPlaceholderText(tr("Type a name or a code, such as car or /k"));
    m_search->setAccessibleName(tr("Search symbols"));
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);
    auto *searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_search);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("SymbolList"));
    m_list->setAccessibleName(tr("APRS symbols"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({tr("Symbol"), tr("Name"), tr("SSID")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(CodeColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(SsidColumn, QHeaderView::ResizeToContents);
    fillList();

    m_overlay = new QLineEdit(this);
    m_overlay->setObjectName(QStringLiteral("SymbolOverlay"));
    m_overlay->setAccessibleName(tr("Overlay"));
    m_overlay->setMaxLength(1);
    m_overlay->setFixedWidth(m_overlay->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3);
    m_overlay->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-z]?")), m_overlay));
    // Overlays are capitals; a lower-case letter typed means the same.
    connect(m_overlay, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_overlay->setText(text.toUpper()); });
    auto *overlayLabel = new QLabel(tr("&Overlay (0-9, A-Z):"), this);
    overlayLabel->setBuddy(m_overlay);
    m_overlayNote = new QLabel(this);
    m_overlayNote->setObjectName(QStringLiteral("SymbolOverlayNote"));
    m_overlayNote->setTextFormat(Qt::PlainText);
    m_overlayNote->setWordWrap(true);

    m_found = new QLabel(this);
    m_found->setTextFormat(Qt::PlainText);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Choose"));
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SymbolPicker::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &SymbolPicker::reject);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search);
    auto *overlayRow = new QHBoxLayout;
    overlayRow->addWidget(overlayLabel);
    overlayRow->addWidget(m_overlay);
    overlayRow->addWidget(m_overlayNote, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_found, 1);
    bottom->addWidget(m_buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_list, 1);
    layout->addLayout(overlayRow);
    layout->addLayout(bottom);

    connect(m_search, &QLineEdit::textChanged, this, &SymbolPicker::applySearch);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &SymbolPicker::selectionMoved);
    connect(m_overlay, &QLineEdit::textChanged, this, &SymbolPicker::selectionMoved);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &SymbolPicker::accept);

    // The current symbol starts selected; one with an overlay is its alternate
    // table's symbol with the overlay filled in.
    const bool overlaid = !current.table.isNull() && current.table != QLatin1Char('/') &&
                          current.table != AlternateTable;
    const QString currentText = overlaid ? QString(AlternateTable) + current.code : current.text();
    const auto found =
        m_list->findItems(currentText, Qt::MatchExactly | Qt::MatchCaseSensitive, CodeColumn);
    m_list->setCurrentItem(found.isEmpty() ? m_list->topLevelItem(0) : found.front());
    if (overlaid && m_overlayRefusal.isEmpty())
        m_overlay->setText(QString(current.table));
    selectionMoved();
    applySearch();
    m_search->setFocus();
}

void SymbolPicker::fillList()
{
    const QVector<AprsSymbol> &symbols = aprsSymbols();
    QList<QTreeWidgetItem *> items;
    items.reserve(symbols.size());
    for (int i = 0; i < symbols.size(); ++i) {
        const AprsSymbol &s = symbols[i];
        auto *item = new QTreeWidgetItem({s.text(), s.displayName(), ssidColumnText(s.ssid)});
        item->setData(CodeColumn, SymbolIndexRole, i);
        items << item;
    }
    m_list->addTopLevelItems(items);
}

void SymbolPicker::applySearch()
{
    const QStringList words = m_search->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QSet<QString> matching;
    for (const AprsSymbol &s : findSymbols(words))
        matching.insert(s.text());
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        item->setHidden(!matching.contains(item->text(CodeColumn)));
    }
    if (!currentShownItem()) {
        QTreeWidgetItem *first = nullptr;
        for (int i = 0; i < m_list->topLevelItemCount() && !first; ++i) {
            if (!m_list->topLevelItem(i)->isHidden())
                first = m_list->topLevelItem(i);
        }
        m_list->setCurrentItem(first);
    }
    if (QTreeWidgetItem *item = currentShownItem())
        m_list->scrollToItem(item);

    const int shown = shownCount();
    if (shown == 0)
        m_found->setText(tr("No symbol matches \"%1\".").arg(m_search->text()));
    else if (words.isEmpty())
        m_found->setText(tr("%n symbols", nullptr, shown));
    else
        m_found->setText(shown == 1 ? tr("%n symbol matches", nullptr, shown)
                                    : tr("%n symbols match", nullptr, shown));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(shown > 0);
    selectionMoved();
}

void SymbolPicker::selectionMoved()
{
    QTreeWidgetItem *item = currentShownItem();
    const bool alternate =
        item && item->text(CodeColumn).front() == AlternateTable && m_overlayRefusal.isEmpty();
    m_overlay->setEnabled(alternate);
    if (!m_overlayRefusal.isEmpty())
        m_overlayNote->setText(m_overlayRefusal);
    else if (item && !alternate)
        m_overlayNote->setText(tr("Only the alternate table's symbols (\\) take an overlay."));
    else if (const auto overlaid = chosen(); overlaid && overlaid->table != AlternateTable)
        // Many overlays have a meaning of their own: "R&" is a receive-only IGate.
        m_overlayNote->setText(tr("%1: %2").arg(overlaid->text(), overlaid->displayName()));
    else
        m_overlayNote->clear();
}

QTreeWidgetItem *SymbolPicker::currentShownItem() const
{
    QTreeWidgetItem *item = m_list->currentItem();
    return item && !item->isHidden() ? item : nullptr;
}

int SymbolPicker::shownCount() const
{
    int shown = 0;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        shown += m_list->topLevelItem(i)->isHidden() ? 0 : 1;
    return shown;
}

std::optional<AprsSymbol> SymbolPicker::chosen() const
{
    const QTreeWidgetItem *item = currentShownItem();
    if (!item)
        return std::nullopt;
    const AprsSymbol &symbol = aprsSymbols().at(item->data(CodeColumn, SymbolIndexRole).toInt());
    if (m_overlay->isEnabled() && !m_overlay->text().isEmpty())
        return symbolFor(m_overlay->text().front(), symbol.code);
    return symbol;
}

void SymbolPicker::accept()
{
    // Enter with nothing matching keeps the picker open, the search still there.
    if (chosen())
        QDialog::accept();
}

// The search box keeps the keyboard, so that typing goes on filtering, while the
// keys that move through a list move through the symbols.
bool SymbolPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent *>(event)->modifiers());
            QCoreApplication::sendEvent(m_list, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<AprsSymbol> chooseSymbol(QWidget *parent, const AprsSymbol &current,
                                       const QString &overlayRefusal)
{
    SymbolPicker picker(current, overlayRefusal, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosen();
}

} // namespace rq817
