#pragma once

#include <QString>
#include <QStringList>

namespace rq817 {

// The manual is the README installed with the program, beside its licence.
inline const QString ManualFileName = QStringLiteral("README.md");

// Where an installed program's documentation lies, in the order looked in: below the
// program's own prefix (bin/../share/doc/rq817-config), so that an installation
// anywhere finds its own, then in each of the system's data folders (XDG_DATA_HOME,
// XDG_DATA_DIRS), as QStandardPaths gives them.
QStringList manualFolders(const QString &programFolder, const QStringList &dataFolders);

// The manual in the first folder that holds it; empty when none does.
QString installedManual(const QStringList &folders);

} // namespace rq817
