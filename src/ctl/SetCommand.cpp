#include "SetCommand.h"

#include "Excerpt.h"
#include "FieldAssignments.h"

#include <QCoreApplication>
#include <QDateTime>

namespace rq817 {
namespace {

// Room for the longest refusal the checks word (the list of every field's name) and
// a few quoted values.
constexpr qsizetype LongestRefusal = 2000;

// The changes made, their notes said; or the status of the refusal, said too.
std::optional<ExitStatus> assign(TrackerSettings &settings, const QString &path,
                                 const QStringList &assignments, const QString &unchanged,
                                 const CtlContext &c)
{
    const auto result = applyAssignments(settings, assignments);
    if (const auto *refusal = std::get_if<AssignmentRefusal>(&result)) {
        // The refusal quotes what was given, which may hold anything: whatever part of
        // it came through whole is escaped and cut here, so that the sentence can
        // neither act on the terminal nor run to megabytes.
        QString sentence = excerpt(
            QStringLiteral("%1: %2 %3").arg(path, refusal->name, refusal->why), LongestRefusal);
        if (!sentence.endsWith(QLatin1Char('.')))
            sentence += QLatin1Char('.');
        c.err << sentence << ' ' << unchanged << '\n' << Qt::flush;
        return refusal->kind == AssignmentRefusal::Kind::Refused ? ExitStatus::CheckFailed
                                                                 : ExitStatus::Usage;
    }
    for (const QString &note : std::get<AssignmentNotes>(result).notes)
        c.err << QCoreApplication::translate("SetCommand", "Note: ") << note << '\n';
    c.err << Qt::flush;
    return std::nullopt;
}

} // namespace

ExitStatus setCommand(const CtlContext &c, const QString &path, const QStringList &assignments,
                      const QString &output)
{
    auto parsed = readConfigFile(path);
    if (const auto *error = std::get_if<ConfigError>(&parsed)) {
        c.err << error->message << '\n' << Qt::flush;
        return ExitStatus::BadFile;
    }
    ConfigFile file = std::get<ConfigFile>(std::move(parsed));
    const QString target = output.isEmpty() ? path : output;
    if (const auto refused =
            assign(file.settings, path, assignments,
                   QCoreApplication::translate("SetCommand", "%1 was not changed.").arg(target), c))
        return *refused;
    // Saved as the window saves: by this program, now, the tracker's version kept.
    file.program = programNameAndVersion();
    file.saved = QDateTime::currentDateTimeUtc();
    if (const auto error = writeConfigFile(target, file)) {
        c.err << *error << '\n' << Qt::flush;
        return ExitStatus::BadFile;
    }
    return ExitStatus::Success;
}

std::optional<ExitStatus> applyOverrides(ConfigFile &file, const QString &path,
                                         const QStringList &assignments, const CtlContext &c)
{
    return assign(file.settings, path, assignments,
                  QCoreApplication::translate("SetCommand", "Nothing was sent."), c);
}

} // namespace rq817
