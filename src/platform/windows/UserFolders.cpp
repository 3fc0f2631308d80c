#include "UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace rq817 {
namespace {

QString knownFolder(const KNOWNFOLDERID &id)
{
    wchar_t *path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

// A variable that names an absolute folder (APPDATA, LOCALAPPDATA) is taken as the
// user set it; otherwise the Known Folder it stands for.
QString userFolder(const char *variable, const KNOWNFOLDERID &id)
{
    const QString set = qEnvironmentVariable(variable);
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return QDir::cleanPath(QDir::fromNativeSeparators(set));
    return knownFolder(id);
}

QString programFolderOverride;
bool programFolderOverridden = false;

QString programFolder()
{
    if (programFolderOverridden)
        return programFolderOverride;
    return QCoreApplication::applicationDirPath();
}

// Whether a new file can be made in the folder: tried, as access rights, a
// read-only medium and virtualised folders all have their say only then.
bool folderTakesNewFiles(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const QString probe = folder + QStringLiteral("/.rq817-config-write-test");
    const HANDLE file = CreateFileW(QDir::toNativeSeparators(probe).toStdWString().c_str(),
                                    GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return true;
}

} // namespace

QString userConfigFolder()
{
    return userFolder("APPDATA", FOLDERID_RoamingAppData);
}

QString userStateFolder()
{
    return userFolder("LOCALAPPDATA", FOLDERID_LocalAppData);
}

// A copy unpacked from the zip keeps its settings with it; an installed one (its
// folder holds the uninstaller, or may not be written) keeps them in the user's
// roaming folder.
QString portStoreFolder()
{
    const QString program = programFolder();
    if (!QFile::exists(program + QStringLiteral("/uninstall.exe")) && folderTakesNewFiles(program))
        return program;
    return userConfigFolder() + QStringLiteral("/rq817-config");
}

void setProgramFolderForTests(const QString &folder)
{
    programFolderOverride = folder;
    programFolderOverridden = true;
}

} // namespace rq817
