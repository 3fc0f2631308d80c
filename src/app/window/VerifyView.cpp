#include "VerifyView.h"

#include "FieldTable.h"
#include "ToolWindow.h"
#include "Translated.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rq817 {
namespace {

enum Column { FieldColumn, WrittenColumn, TrackerColumn, ResultColumn, Columns };

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

VerifyView::VerifyView(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_summary(new QLabel)
    , m_table(new QTableWidget(0, Columns))
{
    setObjectName(QStringLiteral("VerifyView"));
    closeOnEscape(this);
    resize(640, 560);

    m_summary->setObjectName(QStringLiteral("VerifySummary"));
    m_summary->setTextFormat(Qt::PlainText); // the tracker's texts are no markup
    m_summary->setWordWrap(true);

    m_table->setObjectName(QStringLiteral("VerifyTable"));
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *close = new QPushButton;
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    keepTranslated(this, [this, close] {
        setWindowTitle(tr("Verify"));
        m_table->setAccessibleName(tr("Values written and held by the tracker"));
        m_table->setHorizontalHeaderLabels(
            {tr("Field"), tr("Written"), tr("Tracker"), tr("Result")});
        close->setText(tr("Close"));
        // What is shown is said again in the new language.
        if (m_shown)
            fill();
        if (m_outdated)
            markOutdated();
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
}

void VerifyView::markOutdated()
{
    m_outdated = true;
    m_summary->setText(tr("The last verify could not read the tracker; these are the values "
                          "of the verify before it."));
}

void VerifyView::present(const Verification &verification)
{
    m_shown = verification;
    m_outdated = false;
    fill();
    show();
    raise();
    activateWindow();
}

void VerifyView::fill()
{
    const Verification &verification = *m_shown;
    m_summary->setText(verification.summary());
    m_table->setRowCount(static_cast<int>(verification.values.size()));
    int firstDiffering = -1;
    for (int row = 0; row < verification.values.size(); ++row) {
        const VerifiedValue &v = verification.values[row];
        const QString items[Columns] = {QString::fromLatin1(fieldRow(v.field).name), v.written,
                                        v.read, resultWord(v.result)};
        const bool differs = v.result == VerifiedValue::Result::Differs;
        if (differs && firstDiffering < 0)
            firstDiffering = row;
        for (int column = 0; column < Columns; ++column) {
            QTableWidgetItem *item = cell(items[column]);
            if (differs) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor(255, 215, 215));
                item->setForeground(Qt::black);
            } else if (v.result == VerifiedValue::Result::NotSent) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            }
            m_table->setItem(row, column, item);
        }
    }
    if (firstDiffering >= 0)
        m_table->scrollToItem(m_table->item(firstDiffering, 0));
}

} // namespace rq817
