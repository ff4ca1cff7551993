#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: $FOVELLE_HOME points at a new empty folder, the
// settings store is emptied and no write fault is injected. Nothing reaches the real home.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
};

// The bytes of a file, or an empty array when it can't be read.
QByteArray FileBytes(const QString &path);
void WriteBytes(const QString &path, const QByteArray &bytes);
