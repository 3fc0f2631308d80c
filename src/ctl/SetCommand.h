#pragma once

#include "ConfigFile.h"
#include "Ctl.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace rq817 {

// set FILE NAME=VALUE... [-o OUT]: the file with the changes, written whole over
// itself or to OUT; a change refused leaves both as they were.
ExitStatus setCommand(const CtlContext &c, const QString &path, const QStringList &assignments,
                      const QString &output);

// write FILE --set NAME=VALUE...: the changes put into the settings opened from `path`,
// the file itself untouched. The status to end with when one is refused (said on
// standard error), or nullopt when all were made.
std::optional<ExitStatus> applyOverrides(ConfigFile &file, const QString &path,
                                         const QStringList &assignments, const CtlContext &c);

} // namespace rq817
