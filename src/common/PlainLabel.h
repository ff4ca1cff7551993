#pragma once

#include <QString>

class QLabel;
class QWidget;

// A named label that shows its text as it stands: a name or a path is never read as markup.
QLabel *PlainLabel(QWidget *parent, const QString &name, const QString &text = QString());
