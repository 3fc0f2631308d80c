#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace rq817 {

// Rows of words as lines, each column as wide as its widest word and two blanks
// apart; no blanks at the ends of lines.
QString alignedColumns(const QVector<QStringList> &rows);

} // namespace rq817
