/*
 * Gives each test its own program folder, an emptied settings store and no write fault hook,
 * clears the last two again at the end, and reads and writes whole files for the tests.
 */
#include "TestHome.h"

#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

TestHome::TestHome()
{
    qputenv("FOVELLE_HOME", QFile::encodeName(m_dir.path()));
    QSettings().clear();
    SetWriteFaultHook(nullptr);
}

TestHome::~TestHome()
{
    SetWriteFaultHook(nullptr);
    QSettings().clear();
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing doesn't create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
